// The bar that joins a node of the technology tree to one of its parents.
#pragma once

#include "engine/Component.h"

class ImageLineEvolution : public Component {
public:
    using Component::Component;

    void SetLine(Vec2 child, Vec2 parent);
    void SetLineLight(bool lit);

private:
    Node* gameObjectLight = find("gameObjectLight");
    Node* gameObjecBlack = find("gameObjecBlack");
};
