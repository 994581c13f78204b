// A value chosen by dragging sideways. It fills the image named "fill" and moves the node named "handle" along the
// node named "track".
#pragma once

#include "engine/Image.h"

class Slider : public Node {
public:
    Slider() { blocks = true; }

    std::function<void(double value)> onChange;

    double value() const { return _value; }
    void setValue(double value);
    void setValueSilently(double value);
    // The value is kept inside, without telling.
    void setRange(double min, double max);

    void configure(const Attributes& attributes) override;

protected:
    bool takesDrag(Vec2) const override { return true; }
    void press(const PointerEvent& event) override { drag(event); }
    void drag(const PointerEvent& event) override;

private:
    Node* _track = nullptr;
    Image* _fill = nullptr;
    Node* _handle = nullptr;
    double _min = 0;
    double _max = 1;
    double _value = 0;
    bool _wholeNumbers = false;
};
