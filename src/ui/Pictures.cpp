// The operations of the lower layers that take a widget.
#include "engine/Image.h"
#include "state/RoleItem.h"
#include "util/VKUtils.h"

// Returns whether the picture was set. Only a failure with `hide` changes the visibility; a later
// success does not show the image again.
bool VKUtils::LoadImage(Image* image, const std::string& name, bool hide) {
    if (!image) return false;
    if (image->setSprite(name)) return true;
    if (hide) image->setActive(false);
    return false;
}

void VKUtils::RemoveAllChilds(Node* node) {
    // Works on a copy of the list, so that destroying children cannot upset the loop.
    const std::vector<Node*> children = node->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->destroy();
}

bool RoleItem::LoadQualityImage(Image* image, bool checkImage) {
    const ConfigQualityTools* quality = GetConfigQuality();
    if (quality) VKUtils::LoadImage(image, quality->icon, false);
    // Needs an image that is not null, unlike LoadImage. The result tells whether there is a
    // quality, not whether its icon loaded.
    if (checkImage) image->setActive(quality != nullptr);
    return quality != nullptr;
}
