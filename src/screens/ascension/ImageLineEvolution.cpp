#include "screens/ascension/ImageLineEvolution.h"

REGISTER_COMPONENT(ImageLineEvolution);

// Unturned, the bar points straight up from its foot. It lies under the nodes.
void ImageLineEvolution::SetLine(Vec2 child, Vec2 parent) {
    node.position = child;
    node.setHeight(std::max(distance(child, parent), 1.f));
    node.rotation = child == parent ? 0 : (parent - child).angle() - 90;
    node.sendToBack();
}

void ImageLineEvolution::SetLineLight(bool lit) {
    gameObjectLight->setActive(lit);
    gameObjecBlack->setActive(!lit);
}
