// The tunnel that the drill head leaves behind. Its attributes are `bore` and `wall` (widths), and `wall-colors` and
// `floor-colors`, which hold one colour for each level.
#pragma once

#include "engine/Component.h"

class ExcavationTunnel : public Component {
public:
    using Component::Component;

    // Fills the tunnel in, to start anew at a point of this node's space.
    void restart(int level, Vec2 from);
    void digTo(Vec2 point);

private:
    class Picture;

    void onCreate() override;
    std::vector<Color> readColors(std::string_view attribute) const;

    float _bore = node.attributes().number("bore");
    float _wall = node.attributes().number("wall");
    std::vector<Color> _wallColors = readColors("wall-colors");
    std::vector<Color> _floorColors = readColors("floor-colors");
    int _level = 0;
    std::vector<Vec2> _path;  // evenly spaced
    Vec2 _face;               // where the digging has got to
};
