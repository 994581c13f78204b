// The shipped layouts.
#include <set>

#include "play/PlayTest.h"

namespace {

void collectScripts(const Element& element, std::set<std::string>& scripts) {
    for (const std::string& script : element.attributes.words("script")) scripts.insert(script);
    for (const Element& child : element.children) collectScripts(child, scripts);
}

// Launching reads every file and builds every template, with its scripts bound to their nodes.
TEST_F(PlayTest, EveryTemplateBuildsAndNoneSkipsTheLoginCheck) {
    launch();
    std::set<std::string> scripts;
    for (const std::string& name : Layouts::names()) {
        EXPECT_NO_THROW(Layouts::build(Layouts::named(name))) << name;
        collectScripts(Layouts::named(name), scripts);
    }
    EXPECT_TRUE(scripts.contains("LoginCanvasControl"));
    EXPECT_FALSE(scripts.contains("LoginUIControl"));
}

}  // namespace
