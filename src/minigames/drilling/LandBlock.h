// A tile of loosened dirt. Tiles are laid around the drill head; those that it touches go, and the rest line the
// tunnel.
#pragma once

#include "engine/Component.h"
#include "engine/Image.h"

class LandBlock : public Component {
public:
    using Component::Component;
    static constexpr int32_t kKeysPerRow = 1000;

    int32_t level = 0;
    int32_t index = 0;  // its key in the map

    void SetEnabel(bool shown) { node.setActive(shown); }
    void Reset() { node.destroy(); }

private:
    void onStart() override;

    Image* image = find<Image>("image");
    std::string imageGreen = node.attributes().required("surface");
    std::vector<std::string> imageLevel = node.attributes().words("levels");
};
