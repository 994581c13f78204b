// A person in the street: a head on a coat. The attribute coats lists the colours, of which each head has its own.
#pragma once

#include "engine/Component.h"
#include "engine/Image.h"

class StreetFigure : public Component {
public:
    explicit StreetFigure(Node& owner);

    // Without heads in the table the figure stays as the layout has it.
    void dressAtRandom();

private:
    Image* _head = find<Image>("head");
    Image* _coat = find<Image>("coat");
    std::vector<Color> _coats;
};
