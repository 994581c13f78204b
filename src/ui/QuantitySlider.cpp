#include "ui/QuantitySlider.h"

namespace {

// A slider counts in doubles, which hold whole numbers exactly only this far.
constexpr int64_t kLargestExact = int64_t{1} << 53;

}  // namespace

REGISTER_COMPONENT(QuantitySlider);

void QuantitySlider::onCreate() {
    onTap("less", [this] { step(-1); });
    onTap("more", [this] { step(1); });
    _slider->onChange = [this](double) { report(); };
}

void QuantitySlider::reset(int64_t min, int64_t max, int64_t value) {
    _slider->setRange(static_cast<double>(min), static_cast<double>(std::min(max, kLargestExact)));
    _slider->setValueSilently(static_cast<double>(value));
    report();
}

void QuantitySlider::report() const {
    if (onChange) onChange(value());
}
