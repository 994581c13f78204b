/*
 * Keeps the dug path as a list of points and paints it as overlapping discs through a child node.
 * restart must come before the first digTo, which reads the last point of the path.
 */
#include "minigames/drilling/ExcavationTunnel.h"

#include "engine/Painter.h"

namespace {

constexpr float kSpacing = 26;
// The discs that make up the tunnel take these shares of its width in turn, so that its walls are rough.
constexpr float kRoughness[] = {1, 0.92f, 1.08f, 0.92f, 1, 1, 1.08f, 0.92f, 0.92f, 1.08f, 1};

}  // namespace

REGISTER_COMPONENT(ExcavationTunnel);

// All of the wall is drawn before any of the floor, so the tunnel opens into itself where it crosses.
class ExcavationTunnel::Picture : public Node {
public:
    explicit Picture(const ExcavationTunnel& tunnel) : _tunnel(tunnel) {}

private:
    void draw(Painter& painter, const Rect&) override {
        // The wall lies on both sides, so a bore of 100 with a wall of 10 gives discs 120 wide
        // before roughness.
        drawLayer(painter, _tunnel._bore + 2 * _tunnel._wall, _tunnel._wallColors);
        drawLayer(painter, _tunnel._bore, _tunnel._floorColors);
    }

    void drawLayer(Painter& painter, float width, const std::vector<Color>& colors) const {
        // Levels beyond the last colour start again at the first: with 5 colours, level 7 takes
        // index 2. The list must not be empty, or the modulo would divide by zero.
        const Color color = colors[_tunnel._level % colors.size()];
        for (size_t i = 0; i < _tunnel._path.size(); ++i) {
            // The share follows from the point's index, so a disc keeps its size from one frame to
            // the next.
            drawDisc(painter, _tunnel._path[i], width * kRoughness[i % std::size(kRoughness)], color);
        }
        // The face can be almost a full spacing ahead of the last path point, and its own disc
        // closes that gap.
        drawDisc(painter, _tunnel._face, width, color);
    }

    static void drawDisc(Painter& painter, Vec2 center, float width, Color color) {
        const Rect area = Rect::around(center, {width, width});
        if (!painter.isVisible(area)) return;
        Shape disc;
        disc.radius = width / 2;
        painter.drawTexture(painter.textureOf(disc, {width, width}, color), area, Color{});
    }

    const ExcavationTunnel& _tunnel;
};

void ExcavationTunnel::onCreate() {
    node.add(std::make_unique<Picture>(*this))->setLocalPosition({});
}

std::vector<Color> ExcavationTunnel::readColors(std::string_view attribute) const {
    std::vector<Color> colors;
    for (const std::string& word : node.attributes().words(attribute))
        colors.push_back(node.attributes().toColor(word));
    if (colors.empty()) node.attributes().fail("a tunnel needs \"" + std::string(attribute) + "\"");
    return colors;
}

void ExcavationTunnel::restart(int level, Vec2 from) {
    _level = level;
    _path = {from};
    _face = from;
}

void ExcavationTunnel::digTo(Vec2 point) {
    _face = point;
    // From a last point at 0, digging to 60 adds points at 26 and 52; the remaining 8 count
    // towards the next call.
    while (distance(_path.back(), point) >= kSpacing) {
        _path.push_back(_path.back() + (point - _path.back()).normalized() * kSpacing);
    }
}
