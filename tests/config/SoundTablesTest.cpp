/*
 * Compares the clips that the tables name with the files in the audio source folder, in both
 * directions, and checks that each source also exists as an .ogg asset.
 */
#include <gmock/gmock.h>

#include <set>

#include "config/ScripTableConfig.h"
#include "platform/Files.h"
#include "platform/Paths.h"

// A misspelt clip plays nothing and reports nothing, so only this comparison would show it.
TEST(SoundTables, NameExactlyTheClipsThatAreShipped) {
    ScripTableConfig config = ScripTableConfig::load(Paths::assetsDir() + "/tables");
    // Counts as named whether or not a table mentions it.
    std::set<std::string> named = {"effects/tap"};
    for (const ConfigGameEffectItem& effect : config.configSoundEffect.trees) named.insert(effect.effectAndroid);
    config.configGameSound.fields([&](std::string_view, const std::string& clip) { named.insert(clip); });

    std::set<std::string> shipped;
    for (const std::string& source : Files::listRecursive("assets/audio")) {
        // Tables name clips without an extension, so it is dropped before comparing.
        const std::string clip = source.substr(0, source.rfind('.'));
        EXPECT_TRUE(Files::exists(Paths::assetsDir() + "/audio/" + clip + ".ogg")) << clip;
        shipped.insert(clip);
    }
    EXPECT_THAT(named, testing::ContainerEq(shipped));
}
