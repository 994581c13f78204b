// The shipped layouts, file by file.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/Sprites.h"
#include "platform/Paths.h"
#include "play/PlayTest.h"
#include "ui/Game.h"
#include "ui/ItemTile.h"

namespace {

// Every layout file that ships, by its path below the layout folder.
std::vector<std::string> layoutFiles() {
    const std::filesystem::path folder = Paths::assetsDir() + "/layouts";
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder).string());
    }
    std::ranges::sort(files);
    return files;
}

void collectScripts(const Element& element, std::set<std::string>& scripts) {
    for (const std::string& script : element.attributes.words("script")) scripts.insert(script);
    for (const Element& child : element.children) collectScripts(child, scripts);
}

// Launching reads every file and builds every template, with its scripts bound to their nodes. Each file but the
// theme, which holds the palette and the styles, gives templates of its own.
TEST_F(PlayTest, EveryLayoutFileGivesTemplatesThatBuildAndNoneSkipsTheLoginCheck) {
    launch();
    std::map<std::string, std::vector<std::string>> templatesOf;
    std::set<std::string> scripts;
    for (const std::string& name : Layouts::names()) {
        const std::string& place = Layouts::named(name).attributes.place;
        templatesOf[place.substr(0, place.rfind(':'))].push_back(name);
        collectScripts(Layouts::named(name), scripts);
    }

    const std::vector<std::string> files = layoutFiles();
    ASSERT_GT(files.size(), 20u);
    size_t built = 0;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(file.ends_with(".xml"));
        EXPECT_EQ(file == "theme.xml", templatesOf[file].empty());
        for (const std::string& name : templatesOf[file]) {
            EXPECT_NO_THROW(Layouts::build(Layouts::named(name))) << name;
            ++built;
        }
    }
    EXPECT_EQ(built, Layouts::names().size());
    EXPECT_TRUE(scripts.contains("LoginCanvasControl"));
    EXPECT_FALSE(scripts.contains("LoginUIControl"));
}

// Distance in CIELAB (1976), where about 2 is the least difference that an eye sees side by side.
double labDistance(const Color& a, const Color& b) {
    const auto lab = [](const Color& c) {
        const auto linear = [](float v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        const double r = linear(c.r), g = linear(c.g), b = linear(c.b);
        const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
        const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
        const double y = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
        const double z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
        return std::array{116 * y - 16, 500 * (x - y), 200 * (y - z)};
    };
    const auto [l1, a1, b1] = lab(a);
    const auto [l2, a2, b2] = lab(b);
    return std::hypot(l1 - l2, a1 - a2, b1 - b2);
}

// What a button element of the layouts shows: its own colours and those of its styles, used or unusable, on or off.
class ButtonColours {
public:
    using Looks = std::map<std::string, std::string>;  // by attribute

    ButtonColours() {
        for (const std::string& file : layoutFiles()) {
            pugi::xml_document& document = _documents.emplace_back();
            EXPECT_TRUE(document.load_file((Paths::assetsDir() + "/layouts/" + file).c_str())) << file;
            for (const pugi::xml_node style : document.child("layout").children("style")) {
                _styles[style.attribute("name").value()] = style;
            }
        }
    }
    Looks ofStyle(const std::string& name) const { return looksOf(_styles.at(name)); }
    // Every button and toggle of every file.
    std::vector<Looks> buttons() const {
        std::vector<Looks> found;
        for (const pugi::xml_document& document : _documents) {
            for (const pugi::xpath_node button : document.select_nodes("//button | //toggle")) {
                found.push_back(looksOf(button.node()));
            }
        }
        return found;
    }

private:
    // Styles apply in order beneath the element's own attributes, each above the styles that it names.
    Looks looksOf(const pugi::xml_node& element) const {
        Looks looks;
        std::istringstream names(element.attribute("style").value());
        for (std::string name; names >> name;) {
            if (!_styles.contains(name)) continue;
            for (const auto& [key, value] : looksOf(_styles.at(name))) looks[key] = value;
        }
        for (const char* key : {"color", "on-color", "disabled-color"}) {
            const std::string value = element.attribute(key).value();
            if (!value.empty() && !value.starts_with('$')) looks[key] = value;
        }
        return looks;
    }

    std::vector<pugi::xml_document> _documents;
    std::map<std::string, pugi::xml_node> _styles;
};

// The destructive button must not pass for any other at a glance, whatever the light of the screen: its face stands
// far from every colour that another button of the layouts shows, used or unusable, on or off.
TEST_F(PlayTest, TheDestructiveButtonLooksLikeNoOtherButton) {
    launch();
    const ButtonColours layouts;
    const std::string face = layouts.ofStyle("danger").at("color");
    const Color danger = *Color::parse(face);
    std::set<std::string> others;
    for (const ButtonColours::Looks& looks : layouts.buttons()) {
        if (looks.contains("color") && looks.at("color") == face) continue;  // a destructive one
        for (const auto& [key, colour] : looks) others.insert(colour);
    }
    size_t compared = 0;
    for (const std::string& colour : others) {
        SCOPED_TRACE(colour);
        const std::optional<Color> other = Color::parse(colour);
        ASSERT_TRUE(other);
        if (other->a == 0) continue;
        EXPECT_GE(labDistance(danger, *other), 20);
        ++compared;
    }
    EXPECT_GE(compared, 10u) << "gold, green, red, blue, plain, the tab's on colour, the unusable looks and more";
}

// A colour from 0xAARRGGBB, made opaque.
Color unpacked(uint32_t pixel) {
    const auto channel = [&](int shift) { return static_cast<float>((pixel >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0)};
}

// The colour of a frame picture's rim: the first solid pixel down the middle of its top side.
std::optional<Color> rimOf(const Sprite& frame) {
    const Bitmap pixels = frame.pixelsAt(static_cast<int>(frame.size.x), static_cast<int>(frame.size.y));
    for (int y = 0; y < pixels.height / 4; ++y) {
        const uint32_t pixel = pixels.at(pixels.width / 2, y);
        if ((pixel >> 24) >= 0xF0) return unpacked(pixel);
    }
    return std::nullopt;
}

// The solid colours that a node shows under whatever lies on it: its own shape and those of the pictures around it.
void collectPanels(const Node& node, std::set<uint32_t>& panels) {
    for (const Node* above = &node; above; above = above->parent()) {
        const auto* image = dynamic_cast<const Image*>(above);
        if (image && !image->sprite && image->color.a >= 0.9f) panels.insert(image->color.packed());
    }
}

void collectTiles(Node& node, std::vector<const Button*>& tiles, std::set<uint32_t>& panels) {
    if (node.component<ItemTile>()) {
        tiles.push_back(&dynamic_cast<const Button&>(node));
        collectPanels(node, panels);
    }
    for (Node* child : node.children()) collectTiles(*child, tiles, panels);
}

// A tile of every quality shows where it ends, on every light face or panel that a layout puts it on or that any card
// of the game is made of: the lowest quality by the tile's own edge, which no use of the tile takes away, the others
// by their frames.
TEST_F(PlayTest, ATileOfEveryQualityShowsItsEdgeOnEveryPanel) {
    launch();
    std::vector<std::unique_ptr<Node>> built;
    std::vector<const Button*> tiles;
    std::set<uint32_t> panels;
    for (const std::string& name : Layouts::names()) {
        collectTiles(*built.emplace_back(Layouts::build(Layouts::named(name))), tiles, panels);
    }
    // The cards, sheets and wells that tiles are put on as they are made, and the face of an unusable tile.
    for (const char* light : {"paper", "cream", "sand", "straw"}) panels.insert(Color::named(light).packed());
    ASSERT_GT(tiles.size(), 10u);

    std::map<int, Color> edges;
    for (const Button* tile : tiles) {
        SCOPED_TRACE(tile->name);
        ASSERT_GT(tile->shape.border, 0);
        edges.emplace(0, tile->shape.borderColor);
        EXPECT_EQ(tile->shape.borderColor, edges.at(0)) << "one edge for every tile";
    }
    for (const ConfigQualityTools& quality : tables().configUsedTools.treesQuality) {
        if (quality.quality == 0) continue;
        const Sprite* frame = Sprites::find(quality.icon);
        ASSERT_TRUE(frame) << quality.icon;
        const std::optional<Color> rim = rimOf(*frame);
        ASSERT_TRUE(rim) << quality.icon;
        edges.emplace(quality.quality, *rim);
    }
    ASSERT_EQ(edges.size(), 5u);

    for (const auto& [quality, edge] : edges) {
        for (const uint32_t packed : panels) {
            SCOPED_TRACE(testing::Message() << "quality " << quality << " on " << std::hex << packed);
            EXPECT_GE(labDistance(edge, unpacked(packed)), 10);
        }
    }
}

}  // namespace
