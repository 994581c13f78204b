// The shipped layouts, file by file.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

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

}  // namespace
