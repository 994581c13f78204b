// The five stars of a collection piece, of which as many are lit as its level.
#pragma once

#include "engine/Component.h"

class StarRow : public Component {
public:
    using Component::Component;

    void show(int64_t level);

private:
    std::vector<Node*> imageStar = findAll("star");
};
