// Export and import, by clipboard and by file.
#include <sys/stat.h>

#include <filesystem>

#include "engine/Desktop.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "play/PlayTest.h"
#include "shell/HomeCanvasMgr.h"
#include "shell/SaveExport.h"
#include "shell/SaveTransfer.h"
#include "state/SaveText.h"
#include "support/SavesWithoutAGame.h"
#include "util/Log.h"

namespace {

// The default key, which is also the vector, in the form that openssl takes.
constexpr const char* kCipher =
    "openssl enc -des-cbc -provider legacy -provider default -K 506d52734174577a -iv 506d52734174577a";

// Tests both ways of moving a save, from the options panel down to the files on disk. Each test
// starts with seven stalls. Most add five after exporting, so that 7 means the import took effect
// and 12 means the current game was left alone.
class SaveTransferTest : public PlayTest {
protected:
    void SetUp() override {
        enterHome();
        game().addHouse("地摊", 7, false);
    }

    // Closes the message and the options panel again, so that the caller is back on the home
    // screen and can open the options anew.
    std::string exportToClipboard() {
        openOptions();
        run("tap 导出到剪贴板 ; until 已经复制当前游戏存档到剪贴板! ; wait 0.3 ; tap 确定 ; tap #panelOption/close");
        return Desktop::clipboard();
    }

    // For texts that parse: the question about overwriting appears only after the text has been
    // read, so with a damaged one this would wait in vain.
    void importFromClipboard(const std::string& text) {
        Desktop::setClipboard(text);
        openOptions();
        run("tap 从剪贴板导入 ; until 您确认覆盖当前数据吗 ; wait 0.3 ; tap 确定");
    }

    // Stops after the first confirmation. What comes next depends on the file and on the day's
    // imports, so the caller checks it.
    void askToImportFile() { run("tap 从文件导入 ; wait 0.3 ; tap 确定 ; wait 0.3"); }

    // Changes the parsed wrapper and writes it out again, so the result is still well-formed and
    // differs only in the field that was changed. The text must be a valid export, as the parse
    // result is used unchecked.
    static std::string altered(const std::string& exported, const std::function<void(DataSaveOutput&)>& change) {
        DataSaveOutput wrapper = *SaveText::parse<DataSaveOutput>(exported);
        change(wrapper);
        return SaveText::write(wrapper);
    }
};

TEST_F(SaveTransferTest, TheClipboardCarriesAGameAndImportingCreatesTheSaveFolder) {
    const std::string exported = exportToClipboard();
    game().addHouse("地摊", 5, false);
    // The import has to create the folder before it can write the save.
    std::filesystem::remove_all(Paths::dataDir() + "/SaveFiles");
    importFromClipboard(exported);
    EXPECT_EQ(game().amountHouse("地摊"), 7);
    // The file must hold exactly the text that was packed into the export, not a rewritten form of
    // it.
    EXPECT_EQ(Files::read(Zentavo::SaveFile()), SaveExport::unwrap(exported));
    EXPECT_FALSE(sees("从剪贴板导入"));
}

TEST_F(SaveTransferTest, TheFirstFileImportOfADayIsFreeAndTheNextCostsAnAdvertisement) {
    openOptions();
    askToImportFile();
    // An attempt without a file does not use up the free import: it is still offered below.
    run("until 本地档案文件不存在 ; tap 确定 ; tap 取消");
    run("tap 导出到文件 ; wait 0.3 ; tap 确定 ; until 保存文件完成 ; wait 0.3 ; tap 确定");

    game().addHouse("地摊", 5, false);
    askToImportFile();
    run("until 每天只有一次免费机会。 ; tap 确定");
    EXPECT_EQ(game().amountHouse("地摊"), 7);

    // The import of the day is remembered in the files, so a restart does not make the next one
    // free.
    enterHome();
    game().addHouse("地摊", 5, false);
    openOptions();
    askToImportFile();
    run("until 看广告读取存档 ; tap #tipAD");
    // Nothing is replaced until the advertisement has played to its end.
    EXPECT_EQ(game().amountHouse("地摊"), 12);
    watchAd();
    EXPECT_EQ(game().amountHouse("地摊"), 7);
    EXPECT_EQ(game().readLog()->save_count, 2);
}

// Both imports: the free-play game waiting behind the challenge is written to the second file, and the offers are
// those of the challenge that was read.
TEST_F(SaveTransferTest, AnImportedChallengeBringsItsFreePlayGameAlong) {
    ASSERT_TRUE(game().NewChallengeSave(enChallengeMode::CM_ChallengeMode_V1));
    const std::string exported = exportToClipboard();
    // The outer record of an export is the free-play game, with the running challenge nested
    // inside it. Without the nested part it is what the second file should contain.
    DataSave freePlay = *SaveText::parse<DataSave>(*SaveExport::unwrap(exported));
    freePlay.role.dataSave.reset();

    for (const bool byFile : {false, true}) {
        SCOPED_TRACE(byFile ? "file" : "clipboard");
        ASSERT_TRUE(game().NewChallengeSave(enChallengeMode::CM_Free));
        // The game to be replaced differs in both parts: 57 stalls in free play, and a challenge
        // without street upgrades. Anything left over from it would show in the checks below.
        game().addHouse("地摊", 50, false);
        ASSERT_TRUE(game().NewChallengeSave(enChallengeMode::CM_ChallengeMode_V12));
        ASSERT_TRUE(HomeCanvasMgr::Instance->listConfigStreetUpgradeItem.empty());
        if (byFile) {
            // Written directly, because exporting now would save the wrong game.
            Files::writeAtomic(SaveTransfer::LocalFile(), exported);
            openOptions();
            askToImportFile();
            run("until 每天只有一次免费机会。 ; tap 确定");
        } else {
            importFromClipboard(exported);
        }
        EXPECT_EQ(game().modeChallenge, enChallengeMode::CM_ChallengeMode_V1);
        EXPECT_NE(game().ChallengeRoleHouseEvent, nullptr);
        EXPECT_FALSE(HomeCanvasMgr::Instance->listConfigStreetUpgradeItem.empty());
        ASSERT_NE(game().ReadMainData(), nullptr);
        // Both are compared as written text, which covers every saved field at once.
        EXPECT_EQ(SaveText::write(*game().ReadMainData()), SaveText::write(freePlay));
        // Starts the game again from the imported files, so the second round does not lean on
        // state in memory.
        enterHome();
    }
    // Leaving the challenge brings back the free-play game that came with the import, with its
    // seven stalls instead of 57.
    ASSERT_TRUE(game().NewChallengeSave(enChallengeMode::CM_Free));
    EXPECT_EQ(game().amountHouse("地摊"), 7);
}

TEST_F(SaveTransferTest, AnExportWhoseSaveFailsSaysSo) {
    game().save();
    std::filesystem::remove(Zentavo::SaveFile());
    // A folder that is not empty takes the place of the save file, so a finished save cannot be
    // moved there.
    std::filesystem::create_directories(Zentavo::SaveFile() + "/in-the-way");
    Desktop::setClipboard("untouched");
    openOptions();
    run("tap 导出到剪贴板 ; until 保存文件失败! ; wait 0.3");
    EXPECT_TRUE(sees("当前游戏无法保存"));
    run("tap 确定 ; tap 导出到文件 ; wait 0.3 ; tap 确定 ; until 保存文件失败!");
    // The save is written before anything is exported, so a failure leaves the clipboard as it was
    // and creates no file.
    EXPECT_EQ(Desktop::clipboard(), "untouched");
    EXPECT_FALSE(Files::exists(SaveTransfer::LocalFile()));
}

// A confirmed import whose save cannot be written is no unreadable text: the box says that saving failed, and why.
TEST_F(SaveTransferTest, AnImportThatCannotBeSavedSaysSo) {
    const Log::Capture log;
    const std::string exported = exportToClipboard();
    Files::writeAtomic(SaveTransfer::LocalFile(), exported);
    game().addHouse("地摊", 5, false);
    // Puts the twelve stalls on disk while saving still works; after the next line it no longer
    // does.
    game().save();
    // Blocks the temporary file that a save is written to first. The save file itself stays
    // readable, unlike in the test above.
    std::filesystem::create_directories(Zentavo::SaveFile() + ".tmp/in-the-way");
    importFromClipboard(exported);
    run("until 导入的存档保存失败，当前游戏保持不变! ; wait 0.3");
    EXPECT_TRUE(sees("这里是一个文件夹，不是文件"));
    tap("确定");
    askToImportFile();
    run("until 每天只有一次免费机会。 ; tap 确定 ; until 导入的存档保存失败，当前游戏保持不变!");
    EXPECT_FALSE(sees("存档文件解析错误!") || sees("解析本地档案文件失败!"));
    EXPECT_EQ(game().amountHouse("地摊"), 12);
    // A failed import is not recorded, so it does not use up the day's free one.
    EXPECT_FALSE(game().readLog());
    EXPECT_TRUE(log.contains("Is a directory"));
}

// The player reads in Chinese why the documents file could not be written or read; the system's words go to the log.
// A file that could not be read is told apart from a text that was read and is no save.
TEST_F(SaveTransferTest, FileFailuresGiveAChineseReason) {
    const Log::Capture log;
    std::filesystem::create_directories(SaveTransfer::LocalFile() + "/in-the-way");
    openOptions();
    run("tap 导出到文件 ; wait 0.3 ; tap 确定 ; until 保存文件失败! ; wait 0.3");
    EXPECT_TRUE(sees("这里是一个文件夹，不是文件"));
    tap("确定");

    const std::string file = SaveTransfer::LocalFile();
    // Each way of failing pairs the Chinese reason on the screen with the system's words in the
    // log. The oversized file is one byte above the limit. The pipe has no writer, so simply
    // opening it to read would wait forever instead of failing.
    const struct {
        const char* reason;
        const char* systemWords;
        std::function<void()> make;
    } failures[] = {
        {"这里是一个文件夹，不是文件", "Is a directory",
         [&] { std::filesystem::create_directories(file + "/in-the-way"); }},
        {"文件太大", "File too large", [&] { Files::writeAtomic(file, std::string(SaveText::kMaxBytes + 1, ' ')); }},
        {"这不是普通的文件", "Invalid argument", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        // Reading the memory of a process from its start always fails so.
        {"存储设备读写出错", "Input/output error", [&] { std::filesystem::create_symlink("/proc/self/mem", file); }},
    };
    for (const auto& [reason, systemWords, make] : failures) {
        SCOPED_TRACE(systemWords);
        // Clears whatever the previous case left, be it a folder, a file or a pipe. A link is
        // removed without touching what it points to.
        std::filesystem::remove_all(file);
        make();
        askToImportFile();
        run("until 读取本地档案文件失败! ; wait 0.3");
        EXPECT_TRUE(sees(reason));
        EXPECT_FALSE(sees(systemWords));
        EXPECT_FALSE(sees("解析本地档案文件失败!"));
        EXPECT_TRUE(log.contains(systemWords));
        // Closes the message and then the import panel, so the next case can ask again.
        run("tap 确定 ; tap 取消");
    }
    EXPECT_FALSE(game().readLog());
}

TEST_F(SaveTransferTest, NoDamagedImportChangesTheGameOrItsFile) {
    const std::string good = exportToClipboard();
    // The cases follow the layers of the format: first the outer text, then the fields of the
    // wrapper, then its packed data. The last ones are packed correctly and fail only once the
    // save inside is unpacked or read.
    const std::pair<const char*, std::string> damaged[] = {
        {"empty", ""},
        {"no record", "null"},
        {"not JSON", "夜市"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"another kind", altered(good, [](auto& w) { w.key = "other"; })},
        {"another version", altered(good, [](auto& w) { w.version = "1.0.1"; })},
        {"size too small", altered(good, [](auto& w) { w.size /= 2; })},
        {"size negative", altered(good, [](auto& w) { w.size = -1; })},
        {"size absurd", altered(good, [](auto& w) { w.size = INT64_MAX; })},
        {"not Base64", altered(good, [](auto& w) { w.data = "!!!"; })},
        {"cipher text changed", altered(good, [](auto& w) { w.data.replace(200, 4, "AAAA"); })},
        {"save is null", *SaveExport::wrap("null")},
        {"save of the wrong types", *SaveExport::wrap(R"({"role":[1,2]})")},
        {"inflates beyond the bound", *SaveExport::wrap(std::string(SaveText::kMaxBytes + 1, ' '))},
    };
    std::vector<std::pair<std::string, std::string>> cases(std::begin(damaged), std::end(damaged));
    for (const std::string& save : savesWithoutAGame()) {
        // The start of the save is enough to tell the cases apart in a failure message.
        cases.emplace_back("save without a game " + testing::PrintToString(save.substr(0, 40)),
                           *SaveExport::wrap(save));
    }
    // The damaged texts come from an export with seven stalls, so a partly applied import would
    // show as a number other than twelve.
    game().addHouse("地摊", 5, false);
    game().save();
    // The game saves itself now and then meanwhile, always with its twelve stalls.
    const auto stallsInFile = [] {
        const auto save = SaveText::parse<DataSave>(Files::read(Zentavo::SaveFile()).value_or(""));
        // A file that is missing, unreadable or without stalls gives -1, which fails the
        // comparison too.
        return save && !save->role.listHouse.empty() ? save->role.listHouse[0].amount : -1;
    };
    openOptions();
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        Desktop::setClipboard(text);
        // A damaged text is refused at once, before the question about overwriting is asked.
        run("tap 从剪贴板导入 ; wait 0.3");
        EXPECT_TRUE(sees("存档文件解析错误!"));
        tap("确定");
        // The same text goes through the file import, which has its own message and asks for
        // confirmation before it reads.
        Files::writeAtomic(SaveTransfer::LocalFile(), text);
        askToImportFile();
        EXPECT_TRUE(sees("解析本地档案文件失败!"));
        run("tap 确定 ; tap 取消");
        EXPECT_EQ(game().amountHouse("地摊"), 12);
        EXPECT_EQ(stallsInFile(), 12);
    }
    // None of the refused imports was recorded.
    EXPECT_FALSE(game().readLog());
}

TEST_F(SaveTransferTest, StandardToolsReadAndWriteTheSameFormat) {
    const std::string exported = exportToClipboard();
    // Runs in the test's own folder. The status of a pipeline is that of its last command, so a
    // failure further up shows only in the contents checked afterwards.
    const auto shell = [this](const std::string& command) {
        return std::system(("cd '" + folder.path() + "' && " + command).c_str());
    };
    // Only the packed data goes to the tools; the wrapper around it is JSON.
    Files::writeAtomic(folder.file("given"), SaveText::parse<DataSaveOutput>(exported)->data);
    // Undoes the export from the outside in: Base64, then the cipher, then gzip.
    ASSERT_EQ(shell(fmt::format("base64 -d given | {} -d | gunzip > save", kCipher)), 0);
    EXPECT_EQ(Files::read(folder.file("save")), Files::read(Zentavo::SaveFile()));

    // The same steps in the opposite order. Base64 is written without line breaks, since it goes
    // into the wrapper as a single value.
    ASSERT_EQ(shell(fmt::format("gzip -9 < save | {} | base64 -w0 > made", kCipher)), 0);
    game().addHouse("地摊", 5, false);
    // The key, version and size of the game's own export are kept, and the data made by the tools
    // takes the place of its own. Another gzip may compress the same save to different bytes, so
    // the import has to unpack it and cannot rely on a familiar result.
    importFromClipboard(altered(exported, [this](auto& w) { w.data = *Files::read(folder.file("made")); }));
    EXPECT_EQ(game().amountHouse("地摊"), 7);
}

}  // namespace
