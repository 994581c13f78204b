/*
 * Checks what the game reads from a save, what it writes back and what it refuses. Most tests
 * write a text to the save file, call start() to load it as a launch would, and look at the state,
 * the notices shown to the player and the next text written. Damage to the structure or to a
 * value's type rejects the whole save, while a number out of range is brought to the nearest
 * allowed value and the rest is kept. The same reading rules are tried for imports, which must
 * leave the running game alone when they fail.
 */
#include <fstream>
#include <regex>

#include "platform/Files.h"
#include "state/GameFixture.h"
#include "state/SaveText.h"

namespace {
// The fields go in as they are, without escaping, so a caller can pass broken JSON on purpose.
std::string withRole(const std::string& fields) {
    return R"({"version":1,"role":{)" + fields + "}}";
}

// The numbers of a save text that are below 0.
std::vector<std::string> negativeNumbers(const std::string& text) {
    // This looks at characters and does not parse JSON: a negative exponent counts too, so 1e-5
    // would be reported as -5.
    const std::regex negative(R"([-][0-9.e+]+)");
    std::vector<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), negative); match != std::sregex_iterator();
         ++match) {
        found.push_back(match->str());
    }
    return found;
}
}  // namespace

class Saving : public GameFixture {
protected:
    // The file has every key, in order, with a value that is not its default wherever the game keeps one. This adds
    // the rows that its names need.
    std::string fullSave() {
        // The rows must be in the tables before start(). A saved name without a row is dropped on
        // reading, and the text written back would then differ from the file.
        addHonorRows("h", HC_Customer, {1});
        table.configHonor.trees2 = {{"m", "", 1, 0, {}}};
        addUpgradeRow("u", emStreetUpgradeItem::click_pow);
        addNodeRow("n", emEvolution::EP_Offline, 1);
        addBuffRow("b", emGameBufferItem::Auto_Click);
        addSetRow();
        // The path is relative, so the tests have to run from the folder that holds tests.
        std::ifstream file("tests/state/full-save.json");
        std::string text(std::istreambuf_iterator<char>(file), {});
        // The game writes its text without white space, so the readable layout of the file is
        // removed before comparing. Spaces inside strings go as well, which means that no name or
        // value in the file may need one.
        std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
        return text;
    }

    // As a launch reads the text from disk, or as the player imports it into a new game.
    void take(const std::string& text, bool imported) {
        // The file of an earlier round would otherwise be loaded by start(), and the import would
        // not meet a new game.
        Files::remove(savePath("save8.json"));
        if (!imported) writeFile(text);
        start();
        if (imported) {
            // A failed assertion leaves this function but not the test that called it.
            ASSERT_TRUE(game.importSave(text));
        }
    }
};

TEST_F(Saving, AFullFileIsWrittenBackByteForByte) {
    const std::string text = fullSave();
    writeFile(text);
    start();
    // Thirty digits do not fit in 64 bits, so this amount shows that money is read without passing
    // through a machine integer.
    EXPECT_EQ(game.MyMoney(), HugeInt::Parse("123456789012345678901234567890"));
    EXPECT_EQ(game.bigMoneyTotalHistroy(), 6);
    EXPECT_EQ(game.bigPromotionHonor, 2);
    EXPECT_EQ(game.roleSimgameSave.bigGameMineMoney, 12);
    ASSERT_TRUE(game.save());
    // Comparing whole texts catches a lost key, a changed order and a different number format
    // alike.
    EXPECT_EQ(fileText(), text);
}

TEST_F(Saving, NullValuesAndUnknownNamesGiveDefaults) {
    // These are gaps and not damage: null, an empty amount, an unknown key and names without a row
    // each fall back to a default, and the player gets no notice.
    writeFile(withRole(R"("money":null,"roleAudioSave":null,"listHouse":[null,{"name":"gone","amount":3}],"later":[1],
                          "roleSimgameSave":{"StreetMoney":""},"listStreet":["gone"],
                          "listBufferSave":[{"name":"gone","time":5}])"));
    start();
    EXPECT_THAT(told.notices, IsEmpty());
    EXPECT_EQ(game.roleAudioSave.volumeBGM, 0.2f);
    EXPECT_EQ(game.totalHouseCount, 0);
    EXPECT_THAT(game.saveText(), testing::StartsWith(R"({"version":1,"role":{"money":"0",)"));
}

TEST_F(Saving, AnUnreadableSaveIsKeptAsideAndRefusedAsAnImport) {
    // The valid money stands behind 100000 keys, so it is the number of keys that gets this text
    // refused.
    std::string countlessKeys;
    for (int key = 0; key < 100000; ++key) countlessKeys += "\"k" + std::to_string(key) + "\":0,";
    // Where a text holds a good money of 5 beside one bad value, reading 0 afterwards proves that
    // the whole save was refused and not just that value. Types are strict in both directions:
    // money must be a string of digits, so 5 without quotes and 1.5 are refused, while skinMap
    // must not be a string.
    const std::string texts[] = {R"({"version":1,"role":{"money":"5")",
                                 "[1]",
                                 "\xff\xfe",
                                 std::string(100000, '[') + std::string(100000, ']'),
                                 withRole(countlessKeys + R"("money":"5")"),
                                 withRole(R"("money":5)"),
                                 withRole(R"("money":"1.5")"),
                                 withRole(R"("money":")" + std::string(100000, '9') + '"'),
                                 withRole(R"("money":"5","skinMap":"1")"),
                                 withRole(R"("money":"5","listHouse":{})"),
                                 withRole(R"("money":"5","storeSave":{"time":1e999})"),
                                 withRole(R"("money":"5","roleSimgameSave":{"GameEggMoney":"lots"})"),
                                 withRole(R"("money":"5","roleSimgameExploreSave":{"money2":"1e9"})"),
                                 withRole(R"("money":"5","dataSave":{"role":{"dataSave":{}}})")};
    for (int number = 1; const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 80));
        // Files put aside in earlier rounds stay, so the names count up: save8.json.damaged, then
        // save8.json.damaged-2, then save8.json.damaged-3.
        const std::string aside = "save8.json.damaged" + (number > 1 ? "-" + std::to_string(number) : "");
        ++number;
        writeFile(text);
        start();
        EXPECT_EQ(game.MyMoney(), 0);
        EXPECT_THAT(told.notices, ElementsAre(testing::EndsWith(savePath(aside))));
        // Playing on and saving writes a new save8.json, and this must not touch the copy put
        // aside.
        game.addMoney(9);
        ASSERT_TRUE(game.save());
        // Comparing inside EXPECT_TRUE keeps a failure from printing the texts, the longest of
        // which has over a million characters.
        EXPECT_TRUE(fileText(aside) == text);

        // A refused import changes neither the money in play nor the file on disk.
        EXPECT_FALSE(game.importSave(text));
        EXPECT_EQ(game.MyMoney(), 9);
        EXPECT_EQ(fileText(), game.saveText());
    }
    EXPECT_FALSE(game.importSave("null"));
}

TEST_F(Saving, ValuesAreBroughtIntoRange) {
    addSetRow();
    ConfigGameBufferItem& buff = addBuffRow("b", emGameBufferItem::Double_Second_AD);
    buff.key_house = "stall";
    buff.limit = 3600;
    // With two ages the highest level is 1, so the saved 9 becomes 1.
    table.configGamePlanet.Ages.resize(2);
    writeFile(withRole(R"("skinMap":99999999999,"time":9223372036854775807,"challengeMode":-3,
        "listHouse":[{"name":"stall","amount":9000000000000,"level":999},{"name":"shop","amount":-4,"level":-1}],
        "listBufferSave":[{"name":"b","time":1e300,"value1":9000000000000}],
        "roleGameHonor":{"collection2":[{"name":"p1","amount":1,"level":70}]},
        "roleGoldBeeSave":{"lastTime":-9223372036854775807,"myBee":70000},"roleGamePlanetSave":{"level":9},
        "promotionSave":{"bigPromotionTotal":"999999999999999999999"},
        "roleSimgameExcavation":{"CountBit":[7],"LastLevelMap":50,"PlayBit":-2})"));
    start();
    EXPECT_EQ(game.modeChallenge, CM_Free);
    EXPECT_EQ(game.skinMap, 2);
    EXPECT_EQ(game.lastTicks(), DateTime::MaxTicks);
    EXPECT_EQ(game.roleGoldBeeSave.lastTime, 0);
    // The total is the stall alone: its 9000000000000 units are cut to 100, and the shop's -4
    // counts as 0. The levels below work alike, with 999 cut to 3 and -1 counted as 0.
    EXPECT_EQ(game.totalHouseCount, 100);
    EXPECT_EQ(game.TotalLevelHouse(), 3);
    EXPECT_EQ(game.checkGameCollection("p1")->level, 5);
    EXPECT_LT(game.bigPromotionTotal, 100000);
    // The huge value1 of the buff must not make the income grow into a number too long to work
    // with.
    EXPECT_LT(game.MyIncreaseMoney().BitLength(), 2000u);
    // A list that is too short keeps its values and is filled up with zeros to four entries.
    EXPECT_THAT(game.roleSimgameExcavation.CountBit, ElementsAre(7, 0, 0, 0));
    EXPECT_EQ(game.roleSimgameExcavation.LastLevelMap, 2);
    EXPECT_EQ(game.roleSimgameExcavation.PlayBit, 0);
    EXPECT_EQ(game.findGameBuffer("b")->time, 3600);
    EXPECT_EQ(game.myBee(), 50000);
    EXPECT_EQ(game.roleGamePlanetSave.level, 1);

    // The role nested in dataSave belongs to a challenge, so its mode is held between V1 and V15.
    // 0 becomes V1 there, whereas the outer role falls back to CM_Free.
    for (const auto& [saved, mode] : {std::pair{"99", CM_ChallengeMode_V15}, {"0", CM_ChallengeMode_V1}}) {
        writeFile(withRole(std::string(R"("dataSave":{"role":{"challengeMode":)") + saved + "}}"));
        start();
        EXPECT_EQ(game.modeChallenge, mode);
    }
}

// Whether a save comes from the disk or from an import, no amount, total or count is taken below 0, nor written so.
TEST_F(Saving, NoNumberIsTakenBelowZero) {
    const std::string full = fullSave();
    // Puts a minus before each value that starts with a digit, quoted or not: "money":"12" becomes
    // "money":"-12". Values that are negative already do not match and stay as they are.
    std::string negated = std::regex_replace(full, std::regex(R"(([:\[,]"?)([0-9]))"), "$1-$2");
    // The value is a function because it has to be read after take() has loaded the text. HugeInt
    // serves as the common type for plain counts and long amounts.
    const struct {
        std::string text;
        std::function<HugeInt()> value;
    } cases[] = {
        {withRole(R"("money":"-99999999999999999999999999")"), [&] { return game.MyMoney(); }},
        {withRole(R"("moneyTotal":"-5")"), [&] { return game.bigMoneyTotal(); }},
        {withRole(R"("countADOneDay":-7)"), [&] { return HugeInt(told.dailyAdCount().countADOneDay); }},
        {withRole(R"("countLookAD":-3)"), [&] { return HugeInt(game.countLookAD); }},
        {withRole(R"("clickTotal":"-8")"), [&] { return game.SelfclickTotal; }},
        {withRole(R"("roleSimgameSave":{"GameEggMoney":"-4"})"), [&] { return game.roleSimgameSave.bigGameEggMoney; }},
        {withRole(R"("listHouse":[{"name":"stall","amount":1,"money":"-6"}])"),
         [&] { return house("stall").houseDataGame.money; }},
        {withRole(R"("dataSave":{"role":{"challengeMode":2,"money":"-3"}})"), [&] { return game.MyMoney(); }},
        {negated, [&] { return game.MyMoney() + game.bigGamePoint + game.countHomeClickPops + game.myBeeTotal(); }},
    };
    // Without this check, a pattern that matched nothing would let the last case test an ordinary
    // save.
    ASSERT_THAT(negativeNumbers(negated), testing::SizeIs(testing::Gt(100u)));
    for (const bool imported : {false, true}) {
        for (const auto& [text, value] : cases) {
            SCOPED_TRACE(text.substr(0, 80) + (imported ? " imported" : " read"));
            take(text, imported);
            EXPECT_THAT(told.notices, IsEmpty());
            // A negative number counts as out of range and not as damage, so it becomes 0 without
            // a notice.
            EXPECT_EQ(value(), 0);
            // A restock timer that has run out stays below 0.
            EXPECT_THAT(negativeNumbers(game.saveText()), testing::Each("-1.5"));
            // The file is checked as well as the text, since saving is a separate path that ends
            // on disk.
            ASSERT_TRUE(game.save());
            EXPECT_THAT(negativeNumbers(fileText()), testing::Each("-1.5"));
        }
    }
}

// Play goes on from a date at the end of the calendar without passing it.
TEST_F(Saving, TheTimeOfASaveStaysInTheCalendar) {
    writeFile(withRole(R"("time":9223372036854775807)"));
    start();
    game.OnceStep(0);
    // A step of 5 seconds would carry the date past the end if the sum were not capped.
    game.OnceStep(5);
    EXPECT_EQ(game.lastTicks(), DateTime::MaxTicks);
    // The comma at the end keeps a longer number that begins with the same digits from matching.
    const std::string written = R"("time":)" + std::to_string(DateTime::MaxTicks) + ",";
    ASSERT_TRUE(game.save());
    EXPECT_THAT(fileText(), HasSubstr(written));
    // The cap also holds on writing, for a date that was set in play and never read from a file.
    game.lastTicks(INT64_MAX);
    EXPECT_THAT(game.saveText(), HasSubstr(written));
}

// A damaged save may multiply money and the statistics' totals beyond what is read; the game must still read what it
// writes.
TEST_F(Saving, AnAmountTooLongToReadIsSavedAsTheLargestThatIsRead) {
    // The longest amount that is read has 4096 digits, all nines. 10 to the power of 5000 has 5001
    // digits and is saved as those nines, while a negative amount is saved as 0.
    const HugeInt huge = HugeInt::Pow(10, 5000), longest = HugeInt::Pow(10, 4096) - 1;
    const std::string nines(4096, '9');
    for (const auto& [money, written] : {std::pair{huge, nines}, {longest, nines}, {-huge, std::string("0")}}) {
        start();
        // Each round loads the save of the round before, so the difference is added to arrive at
        // exactly the amount under test.
        game.addMoney(money - game.MyMoney());
        game.roleSimgameSave.bigGameEggMoney = money;
        ASSERT_TRUE(game.save());
        start();
        EXPECT_THAT(told.notices, IsEmpty());
        EXPECT_EQ(game.MyMoney().ToString(), written);
        EXPECT_EQ(game.roleSimgameSave.bigGameEggMoney.ToString(), written);
    }
}

TEST_F(Saving, FilesOfVersion0ListOnlyThePiecesOwned) {
    addSetRow();
    // A text without a version counts as version 0. There, collection names the pieces owned, and
    // an entry in collection2 does not make p2 owned despite its amount of 3. In version 1 an
    // entry in collection2 is enough.
    writeFile(R"({"role":{"listFragment":[{"name":"shard","count":4}],
                  "roleGameHonor":{"collection":["p1"],"collection2":[{"name":"p2","amount":3}]}}})");
    start();
    EXPECT_TRUE(game.isExistCollection("p1"));
    EXPECT_FALSE(game.isExistCollection("p2"));
    EXPECT_EQ(game.countFragment("shard"), 4);
}

TEST_F(Saving, SomeBuffsEndWhenTheGameIsClosed) {
    addBuffRow("kept", emGameBufferItem::Auto_Click);
    addBuffRow("dropped", emGameBufferItem::Auto_Click).offlineDelete = true;
    start();
    game.addGameBuffer("kept", 12.5);
    game.addGameBuffer("dropped", 12.5);
    saveAndRestart();
    ASSERT_EQ(game.listRoleBuffer.size(), 1u);
    EXPECT_EQ(game.findGameBuffer("kept")->time, 12.5);
}

// A save from before a buff was renamed keeps the buff running under its new name.
TEST_F(Saving, ARenamedBuffKeepsRunning) {
    addBuffRow("人手一份", emGameBufferItem::House_Amount_Money_Seconds).limit = 3600;
    // The second name merely begins like the old one. It must match as a whole to be renamed, so
    // that entry is dropped as unknown.
    writeFile(withRole(R"("listBufferSave":[{"name":"洛阳纸贵","time":1200.5},{"name":"洛阳纸贵x","time":5}])"));
    start();
    ASSERT_EQ(game.listRoleBuffer.size(), 1u);
    EXPECT_EQ(game.findGameBuffer("人手一份")->time, 1200.5);
    // The second round shows that the new name is what gets written, so the renaming is needed
    // once per save.
    saveAndRestart();
    EXPECT_EQ(game.findGameBuffer("人手一份")->time, 1200.5);
    EXPECT_THAT(fileText(), testing::Not(HasSubstr("洛阳纸贵")));
}

TEST_F(Saving, UnpaidMoneyIsSettledBeforeTheFinalSaveOnly) {
    start();
    const Subscription cashBox = game.beforeFinalSave.subscribe([&] { game.addMoney(8); });
    // An ordinary save must not run the subscribers. If it did, the 8 would be paid twice and 16
    // would come back.
    game.save();
    game.settleAndSave();
    start();
    EXPECT_EQ(game.MyMoney(), 8);
}

TEST_F(Saving, OneImportADayIsFree) {
    start();
    EXPECT_FALSE(game.readLog());
    // One import counted for today uses up the free one.
    ASSERT_TRUE(game.SaveDataLog({0, Clock::Now().Ticks(), 1}));
    EXPECT_FALSE(game.readLog()->FreeRead());
    // A count below 0 would make every import free.
    ASSERT_TRUE(game.SaveDataLog({0, Clock::Now().Ticks(), -5}));
    EXPECT_EQ(game.readLog()->save_count, 0);
    Clock::Fix(*DateTime::Parse("2024-04-05 12:00:00"));
    EXPECT_TRUE(game.readLog()->FreeRead());
}
