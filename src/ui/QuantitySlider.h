// Chooses a whole number with a slider and a button on either side of it.
#pragma once

#include "engine/Component.h"
#include "engine/Slider.h"

class QuantitySlider : public Component {
public:
    using Component::Component;

    std::function<void(int64_t)> onChange;

    int64_t value() const { return static_cast<int64_t>(_slider->value()); }
    // Sets the range and the value, and reports the value even if it is the same as before.
    void reset(int64_t min, int64_t max, int64_t value);
    void step(int by) { _slider->setValue(_slider->value() + by); }

private:
    void onCreate() override;
    void report() const;

    Slider* _slider = find<Slider>("slider");
};
