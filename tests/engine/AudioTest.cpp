// Sound sources over a device that plays into nothing, and with no device at all.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "platform/Paths.h"

namespace {

// A clip that the build baked, as a sound of a few seconds.
std::string bakedClip() {
    // Takes whichever .ogg the directory lists first, in no fixed order, and names it relative to
    // the audio folder without its ending, as in "music/" plus the stem.
    for (const auto& entry : std::filesystem::directory_iterator(Paths::assetsDir() + "/audio/music")) {
        if (entry.path().extension() == ".ogg") return "music/" + entry.path().stem().string();
    }
    return "";
}

class AudioTest : public testing::Test {
protected:
    explicit AudioTest(const char* driver = "dummy") {
        // SDL reads this variable when its audio subsystem starts, so it has to be set before
        // Audio::open().
        setenv("SDL_AUDIODRIVER", driver, 1);
        Audio::setListener([this](const std::string& clip) { heard.push_back(clip); });
        Audio::open();
    }
    // An empty tone means that no baked clip was found; the fatal check here keeps the test body
    // from running without one.
    void SetUp() override { ASSERT_NE(tone, ""); }
    // The listener captures this fixture, so it is cleared before `heard` goes away. Quitting the
    // subsystem lets the next test start SDL with its own driver.
    ~AudioTest() override {
        Audio::close();
        Audio::setListener({});
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        unsetenv("SDL_AUDIODRIVER");
    }

    // The level of each channel that is playing.
    static std::vector<int> playingLevels() {
        std::vector<int> levels;
        // Passing -1 to these mixer calls reads the channel count and the volume without changing
        // them.
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
            if (Mix_Playing(channel)) levels.push_back(Mix_Volume(channel, -1));
        }
        // Sorted, so that expectations don't depend on which channel a sound landed on.
        std::ranges::sort(levels);
        return levels;
    }

    const std::string tone = bakedClip();
    std::vector<std::string> heard;
};

class SilentAudioTest : public AudioTest {
protected:
    // SDL has no driver by this name, so no device can be opened.
    SilentAudioTest() : AudioTest("no-such-device") {}
};

TEST_F(AudioTest, EffectsOverlapAndFollowTheirSourcesVolumeAndMute) {
    {
        AudioSource effects;
        effects.setVolume(0.5f);
        effects.playOnce(tone);
        effects.playOnce(tone);
        effects.playOnce("missing");
        // Half of MIX_MAX_VOLUME (128) is 64. The missing clip takes no channel.
        EXPECT_EQ(playingLevels(), (std::vector<int>{64, 64}));

        effects.setMuted(true);
        EXPECT_EQ(playingLevels(), (std::vector<int>{0, 0}));
        effects.setMuted(false);
        // A volume above 1 is held at full level.
        effects.setVolume(2);
        EXPECT_EQ(playingLevels(), (std::vector<int>{MIX_MAX_VOLUME, MIX_MAX_VOLUME}));

        AudioSource other;
        other.setVolume(0.25f);
        other.playOnce(tone);
        EXPECT_EQ(playingLevels(), (std::vector<int>{32, MIX_MAX_VOLUME, MIX_MAX_VOLUME}));
    }
    // Both sources have left their scope, and their sounds ended with them.
    EXPECT_TRUE(playingLevels().empty());
    // The listener is told of each clip asked for, even one that can't be found.
    EXPECT_EQ(heard, (std::vector<std::string>{tone, tone, "missing", tone}));
}

TEST_F(AudioTest, MusicLoopsUntilReplacedAndIsMutedWithItsSource) {
    AudioSource music(AudioSource::Kind::Music);
    music.setVolume(0.5f);
    music.loop(tone);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(music.looping(), tone);
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    music.setMuted(true);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);

    // Asking for a missing clip still ends the loop that was playing.
    music.loop("missing");
    EXPECT_FALSE(Mix_PlayingMusic());
    music.loop(tone);
    music.stop();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(music.looping(), "");
}

TEST_F(SilentAudioTest, WithoutADeviceEverySourceWorksAndNothingIsHeard) {
    AudioSource music(AudioSource::Kind::Music);
    AudioSource effects;
    music.loop(tone);
    music.setVolume(0.3f);
    effects.playOnce(tone);
    effects.setMuted(true);
    EXPECT_EQ(music.looping(), tone);
    EXPECT_FLOAT_EQ(music.volume(), 0.3f);
    EXPECT_TRUE(effects.isMuted());
    EXPECT_FALSE(Mix_PlayingMusic());
    // Requests reach the listener without a device too.
    EXPECT_EQ(heard, (std::vector<std::string>{tone, tone}));
}

}  // namespace
