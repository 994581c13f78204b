/*
 * Checks that files are replaced whole or not at all, that failures carry a text and a code, and
 * that a data folder has one holder at a time. Each test works in its own TempDir, so none depends
 * on what another wrote.
 */
#include "platform/Files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/DataFolderLock.h"
#include "support/TempDir.h"

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Files, WriteCreatesFoldersReplacesAndLeavesNothingBehind) {
    const TempDir folder;
    const std::string path = folder.file("a/b/save.json");
    // Zero bytes show that the content is handled by its length and not as a C string.
    const std::string content(200'000, '\0');
    ASSERT_TRUE(Files::writeAtomic(path, content));
    EXPECT_EQ(Files::read(path), content);
    ASSERT_TRUE(Files::writeAtomic(path, "new"));
    EXPECT_EQ(Files::read(path), "new");
    EXPECT_THAT(Files::listRecursive(folder.path()), ElementsAre("a/b/save.json"));
    EXPECT_TRUE(Files::remove(path));
    EXPECT_FALSE(Files::exists(path));
    // Removing what is already gone counts as success.
    EXPECT_TRUE(Files::remove(path));
}

TEST(Files, AFailedWriteKeepsTheOldContentAndSaysWhy) {
    const TempDir folder;
    const std::string path = folder.file("save.json");
    ASSERT_TRUE(Files::writeAtomic(path, "old"));
    // A folder under the temporary name makes the write fail before the old file is touched. This
    // relies on writeAtomic using the path with .tmp added.
    ASSERT_TRUE(Files::createFolders(path + ".tmp"));
    Files::Error error;
    EXPECT_FALSE(Files::writeAtomic(path, "new", &error));
    EXPECT_THAT(error.text, HasSubstr(path));
    EXPECT_EQ(error.code, std::errc::is_a_directory);
    EXPECT_EQ(Files::read(path), "old");
    EXPECT_FALSE(Files::writeAtomic(path + "/below-a-file", "new"));
}

TEST(Files, ReadRefusesWhatIsMissingTooLargeOrNoFile) {
    const TempDir folder;
    ASSERT_TRUE(Files::writeAtomic(folder.file("five"), "12345"));
    // Opening a pipe that has no writer would normally block, so read has to refuse it without
    // waiting.
    ASSERT_EQ(mkfifo(folder.file("pipe").c_str(), 0600), 0);
    // The limit is inclusive: five bytes pass with a limit of 5 and are too large for the 4 used
    // below.
    EXPECT_EQ(Files::read(folder.file("five"), 5), "12345");
    // The first entry spells out std::pair because the list's element type is deduced from it; the
    // bare braces after it give none.
    for (const auto& [name, code] : {std::pair{"five", std::errc::file_too_large},
                                     {"missing", std::errc::no_such_file_or_directory},
                                     {"pipe", std::errc::invalid_argument},
                                     {".", std::errc::is_a_directory}}) {
        Files::Error error;
        EXPECT_FALSE(Files::read(folder.file(name), 4, &error)) << name;
        EXPECT_THAT(error.text, HasSubstr(folder.file(name)));
        EXPECT_EQ(error.code, code) << name;
    }
}

TEST(Files, MovingAsideOverwritesNothing) {
    const TempDir folder;
    const std::string path = folder.file("save");
    for (const char* content : {"first", "second"}) {
        ASSERT_TRUE(Files::writeAtomic(path, content));
        EXPECT_EQ(Files::read(Files::moveAside(path).value()), content);
    }
    // The second move found save.damaged taken and went on to a numbered name.
    EXPECT_THAT(Files::list(folder.path()), ElementsAre("save.damaged", "save.damaged-2"));
    EXPECT_FALSE(Files::moveAside(path));
}

TEST(DataFolderLock, AdmitsOneHolderAtATime) {
    const TempDir folder;
    const std::string data = folder.file("data");
    {
        // Both locks belong to one process, so the lock must also conflict within it, which POSIX
        // record locks do not. The block ends their lives before the folder is tried again.
        const DataFolderLock first(data), second(data);
        EXPECT_TRUE(first.held());
        EXPECT_FALSE(second.held());
        EXPECT_THAT(second.error(), HasSubstr("already running"));
    }
    EXPECT_TRUE(DataFolderLock(data).held());
    ASSERT_TRUE(Files::writeAtomic(folder.file("file"), ""));
    EXPECT_THAT(DataFolderLock(folder.file("file")).error(), HasSubstr("cannot use"));
}
