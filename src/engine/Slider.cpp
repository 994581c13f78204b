/*
 * Keeps a number within a range and shows it as a share of the track; dragging, `setValue` and
 * `setRange` all end in `setValueSilently`, which rounds, clamps and moves the picture.
 */
#include "engine/Slider.h"

void Slider::configure(const Attributes& attributes) {
    Node::configure(attributes);
    _track = find("track");
    _fill = find<Image>("fill");
    _handle = find("handle");
    _wholeNumbers = attributes.flag("whole");
    _value = attributes.number("value");
    // Comes last, because it clamps and shows the value just read.
    setRange(attributes.number("min"), attributes.number("max", 1));
}

void Slider::setRange(double min, double max) {
    _min = min;
    _max = std::max(min, max);
    setValueSilently(_value);
}

void Slider::setValueSilently(double value) {
    _value = std::clamp(_wholeNumbers ? std::round(value) : value, _min, _max);
    // A range of one value shows full, unless there is nothing to choose.
    const float share = _max > _min ? static_cast<float>((_value - _min) / (_max - _min)) : _value > 0 ? 1 : 0;
    _fill->fillAmount = share;
    _handle->anchorMin.x = _handle->anchorMax.x = share;
}

void Slider::setValue(double value) {
    const double before = _value;
    setValueSilently(value);
    // Compares the value after rounding and clamping, so a drag within one whole step tells
    // nobody.
    if (_value != before && onChange) onChange(_value);
}

void Slider::drag(const PointerEvent& event) {
    const Rect track = _track->rect();
    if (track.width() <= 0) return;
    // With a range of 0 to 10, a point 100 along a track 400 wide gives 2.5.
    setValue(_min + (_max - _min) * (_track->fromCanvas(event.position).x - track.min.x) / track.width());
}
