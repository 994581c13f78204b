// The shipped layouts, file by file.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>

#include "engine/Color.h"
#include "platform/Paths.h"
#include "play/PlayTest.h"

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

// The destructive button must not pass for any other at a glance, whatever the light of the screen: its face stands
// far from every colour that another button style of the theme shows, used or unusable, on or off.
TEST_F(PlayTest, TheDestructiveButtonLooksLikeNoOtherButton) {
    launch();
    pugi::xml_document theme;
    ASSERT_TRUE(theme.load_file((Paths::assetsDir() + "/layouts/theme.xml").c_str()));
    std::map<std::string, pugi::xml_node> styles;
    for (const pugi::xml_node style : theme.child("layout").children("style"))
        styles[style.attribute("name").value()] = style;
    // The styles below "raised", the face of every button, and the colours that each shows.
    const auto isButton = [&styles](std::string name) {
        for (int depth = 0; depth < 8 && styles.contains(name); ++depth) {
            if (name == "raised") return true;
            name = styles[name].attribute("style").value();
        }
        return false;
    };
    std::map<std::string, std::vector<std::string>> colours;
    for (const auto& [name, style] : styles) {
        for (const char* key : {"color", "on-color", "disabled-color"}) {
            if (const char* value = style.attribute(key).value(); *value) colours[name].push_back(value);
        }
    }

    const Color danger = *Color::parse(styles.at("danger").attribute("color").value());
    size_t compared = 0;
    for (const auto& [name, shown] : colours) {
        if (name == "danger" || !(isButton(name) || name == "unusable-at-night" || name == "badge")) continue;
        for (const std::string& colour : shown) {
            SCOPED_TRACE(name + " " + colour);
            const std::optional<Color> other = Color::parse(colour);
            ASSERT_TRUE(other);
            EXPECT_GE(labDistance(danger, *other), 20);
            ++compared;
        }
    }
    EXPECT_GE(compared, 8u) << "gold, green, red, blue, plain, the tab's on colour, the unusable looks";
}

}  // namespace
