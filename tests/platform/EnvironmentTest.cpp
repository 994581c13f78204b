/*
 * Checks what the program takes from its surroundings: the time, the folders, the settings and the
 * device's identifier. Environment variables, the clock and the data folder are shared by the
 * whole process, so each test that changes one puts it back, variables through ScopedVariable.
 */
#include <gmock/gmock.h>

#include <ctime>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "support/TempDir.h"
#include "util/VKUtils.h"

namespace {

class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : _name(name) {
        // Copied before setenv, which may invalidate what getenv returned. It stays empty if the
        // variable was not set, so that the destructor unsets it instead of leaving an empty
        // value.
        if (const char* previous = std::getenv(name)) _previous = previous;
        setenv(name, value.c_str(), 1);
        tzset();
    }
    ~ScopedVariable() {
        _previous ? setenv(_name, _previous->c_str(), 1) : unsetenv(_name);
        tzset();
    }

private:
    const char* _name;
    std::optional<std::string> _previous;
};

}  // namespace

TEST(Clock, FrameStepsAddUpWithoutDrift) {
    Clock::Fix(DateTime::Parse("2024-05-01 23:00:00").value());
    // 216,000 steps make exactly one hour, although 1/60 has no exact binary form; an error in
    // each step would show in the sum.
    for (int frame = 0; frame < 60 * 3600; ++frame) Clock::Advance(1.0 / 60);
    EXPECT_EQ(Clock::Now(), DateTime::Parse("2024-05-02 00:00:00"));
    Clock::UseSystem();
}

TEST(Clock, TheSystemTimeIsLocal) {
    // POSIX counts the offset westwards, so CST-8 is eight hours ahead of universal time.
    const ScopedVariable zone("TZ", "CST-8");
    const DateTime universal = DateTime(DateTime::UnixEpochTicks).AddSeconds(std::time(nullptr));
    EXPECT_NEAR(Clock::Now().SecondsSince(universal), 8 * 3600, 60);
}

TEST(Paths, DefaultsFollowTheDesktopsConventions) {
    const TempDir folder;
    const ScopedVariable home("HOME", folder.path()), config("XDG_CONFIG_HOME", ""), data("XDG_DATA_HOME", "relative");
    EXPECT_EQ(Paths::dataDir(), folder.file(".local/share/zentavo"));
    EXPECT_EQ(Paths::documentsDir(), folder.file("Documents"));

    // Shadows the relative value set above, which was ignored. Destruction in reverse order
    // restores that one first, then the value from before the test.
    const ScopedVariable absoluteData("XDG_DATA_HOME", "/data/");
    ASSERT_TRUE(Files::writeAtomic(folder.file(".config/user-dirs.dirs"), "# x\nXDG_DOCUMENTS_DIR=\"$HOME/文档\"\n"));
    EXPECT_EQ(Paths::dataDir(), "/data/zentavo");
    EXPECT_EQ(Paths::documentsDir(), folder.file("文档"));
}

TEST(Settings, AVariableReplacesTheDefaultUnlessItIsEmpty) {
    const ScopedVariable empty("ZENTAVO_SAVE_TRANSFER_KEY", "");
    EXPECT_EQ(Settings::saveTransferKey(), "PmRsAtWz");
    const ScopedVariable key("ZENTAVO_SAVE_TRANSFER_KEY", "12345678");
    EXPECT_EQ(Settings::saveTransferKey(), "12345678");
}

TEST(DeviceIdentity, IsAGuidKeptInTheSaveFolder) {
    const TempDir folder;
    Paths::setDataDir(folder.path());
    const std::string identifier = VKUtils::GetDeviceID();
    Paths::setDataDir("");
    EXPECT_THAT(identifier, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(Files::read(folder.file("SaveFiles/userid.data")), identifier);
}
