/*
 * Checks what survives when a game ends, restarts or changes mode: ascension, a new game,
 * challenges, damaged saves and imports. The running game is kept in save8.json, and during a
 * challenge the free-play game waits in saveMain.json. Entering and leaving a challenge write
 * these files, so the tests compare file texts, spoil files or block writing, and then call
 * start() to see what is loaded. A step whose save fails must leave the running game in its old
 * mode with its old progress.
 */
#include <filesystem>

#include "platform/Files.h"
#include "state/GameFixture.h"
#include "state/SaveText.h"
#include "support/SavesWithoutAGame.h"

class Lifecycle : public GameFixture {
protected:
    // Starts a game with some of every kind of progress.
    void startPlayed() {
        addHonorRows("stalls", HC_HouseCount, {1}, "stall");
        addUpgradeRow("upgrade", emStreetUpgradeItem::click_pow);
        addNodeRow("node", emEvolution::EP_Offline, 10);
        addBuffRow("lasting", emGameBufferItem::Auto_Click).lifeTransfer = true;
        addBuffRow("passing", emGameBufferItem::Double_Second, "2");
        addSetRow();
        start();
        game.addMoney(5000);
        game.buyHouse(house("stall"));
        game.addBee(7);
        // The level costs one of the 7 beans, which is why 6 are expected after an ascension.
        game.buyHouseLevel(house("stall"));
        game.addRoleItem("gem", 3, false);
        game.addGameCollection("p1", 2)->level = 1;
        game.addGameBuffer("lasting", 50);
        game.addGameBuffer("passing", 50);
        game.roleAudioSave.volumeBGM = 0.9f;
        game.roleGamePlanetSave.level = 2;
        game.roleSimgameExcavation.CountBit[1] = game.roleSimgameExcavation.PlayBit = 2;
        game.roleSimgameExploreSave.addShip("ship");
        game.roleSimgameExploreSave.countADResearch = 4;
        game.NewContinuesDays();
        ownAllUpgrades();
        ownAllNodes();
    }
};

TEST_F(Lifecycle, AnAscensionKeepsTheLastingProgress) {
    // The 5000 earned pass the steps 10 and 20 but not 9999, so the last one shows that steps out
    // of reach are not awarded.
    addHonorRows("rich", HC_GodMaxMoney, {10, 20, 9999});
    addHonorRows("ascended", HC_GodCount, {0, 1});
    startPlayed();
    game.GameTransfer(game.pointsOfCycle());
    EXPECT_THAT(told.toasts, ElementsAre("stalls1", "rich10", "rich20", "ascended0"));
    EXPECT_EQ(told.offerReloads, 1);
    EXPECT_EQ(game.bigGamePoint, 1);
    EXPECT_EQ(game.pointsOfCycle(), 0);
    EXPECT_EQ(game.MyMoney(), 0);
    EXPECT_EQ(game.totalHouseCount, 0);
    EXPECT_EQ(game.totalOwnHouseKindCount, 0);
    EXPECT_FALSE(game.checkUpgradeStreet("upgrade"));
    EXPECT_FALSE(game.findGameBuffer("passing"));
    EXPECT_EQ(game.roleGamePlanetSave.level, 0);
    EXPECT_EQ(game.roleSimgameExcavation.PlayBit, 0);

    EXPECT_EQ(game.bigMoneyTotalHistroy(), 5000);
    EXPECT_EQ(game.findGameBuffer("lasting")->time, 50);
    EXPECT_EQ(game.findHouse("stall")->level, 1);
    EXPECT_EQ(game.myBee(), 6);
    EXPECT_EQ(game.finRoleItem("gem")->amount, 3);
    EXPECT_EQ(game.roleSimgameExcavation.CountBit[1], 2);
    EXPECT_TRUE(game.findEvolution("node")->Own);
    EXPECT_TRUE(game.roleSimgameExploreSave.isExitShip("ship"));

    // A new buff of the same name is added before the next tick, because clearing away the ended
    // one by name during updateRoleTime() would remove this one too.
    game.addGameBuffer("passing", 50);
    game.updateRoleTime(1);
    EXPECT_TRUE(game.findGameBuffer("passing")) << "the ended buff took its successor with it";
}

TEST_F(Lifecycle, AnAscensionInV12AwardsNothingAndTheClockTurnedBackStartsThePlantAfresh) {
    addHonorRows("rich", HC_GodMaxMoney, {10});
    addHonorRows("ascended", HC_GodCount, {1});
    for (const auto& [mode, toasts] :
         {std::pair{CM_Free, std::vector<std::string>{"rich10", "ascended1"}}, {CM_ChallengeMode_V12, {}}}) {
        start();
        game.modeChallenge = mode;
        game.addMoney(100);
        // The plant's last time now lies in the future, as after the clock was turned back. The
        // exact comparison below works because the test clock moves only when it is advanced.
        game.roleGoldBeeSave.lastTime = Clock::Now().Ticks() + 10'000'000;
        game.GameTransfer(0);
        EXPECT_EQ(told.toasts, toasts) << mode;
        EXPECT_EQ(game.roleGoldBeeSave.lastTime, Clock::Now().Ticks()) << mode;
    }
}

TEST_F(Lifecycle, StartingUnitsAreGrantedOnceHoweverOftenAskedFor) {
    addNodeRow("start", emEvolution::EP_HouseBegining, 5, "stall");
    addHonorRows("units", HC_HouseTotalCount, {5, 6});
    start();
    ownAllNodes();
    game.GameTransfer(1);
    // GameTransfer() has already granted the 5 units; a second grant would make 10 and also bring
    // the toast for 6.
    game.newGameHouse();
    EXPECT_EQ(game.totalHouseCount, 5);
    EXPECT_THAT(told.toasts, ElementsAre("units5"));
}

TEST_F(Lifecycle, ANewGameIsAFreshOneButForThreeCounters) {
    start();
    // These values match those that startPlayed() and the line after it leave behind. They outlast
    // NewGameData(), so the fresh game needs them too before the two save texts can be equal.
    game.myBeeMax(7);
    game.roleSimgameExploreSave.countADResearch = 4;
    game.roleSimgameExploreSave.timeGaming = 9;
    const std::string fresh = game.saveText();

    startPlayed();
    game.roleSimgameExploreSave.timeGaming = 9;
    game.isChallengeOver = true;
    told.setDailyAdCount({3, 4});
    game.NewGameData();
    EXPECT_EQ(game.saveText(), fresh);
    EXPECT_FALSE(game.isChallengeOver);

    game.addMoney(100);
    game.buyHouse(house("stall"));
    // The same honor is announced a second time, which shows that the new game had forgotten it.
    EXPECT_THAT(told.toasts, ElementsAre("stalls1", "stalls1"));
}

class Challenge : public Lifecycle {
protected:
    Challenge() {
        addHonorRows("prize", HC_Customer, {1});
        table.configChallenge.configChallengeItems = {{CM_ChallengeMode_V2, "second", "", "prize1"}};
    }

    // A failed ASSERT in a helper ends only the helper, so the calling test runs on and may report
    // further failures.
    void enter() { ASSERT_TRUE(game.NewChallengeSave(CM_ChallengeMode_V2)); }

    void win() {
        game.addMoney(1000000);
        game.checkChallengeGoal();
    }

    // Nothing can be written to the file while its temporary name is a folder.
    void block(const std::string& name) { std::filesystem::create_directories(savePath(name + ".tmp/x")); }
};

TEST_F(Challenge, TheFreePlayGameWaitsUnchanged) {
    startPlayed();
    const std::string freePlay = game.saveText();
    enter();
    EXPECT_EQ(game.MyMoney(), 0);
    EXPECT_EQ(game.totalHouseCount, 0);
    // A challenge can be entered only from free play; accepting this call would put the challenge
    // game in the place of the waiting one.
    EXPECT_FALSE(game.NewChallengeSave(CM_ChallengeMode_V3));

    game.addMoney(777);
    game.addHouse("shop", 2, false);
    const std::string inChallenge = game.saveText();
    saveAndRestart();
    EXPECT_EQ(game.modeChallenge, CM_ChallengeMode_V2);
    EXPECT_EQ(game.MyMoney(), 777);
    EXPECT_EQ(game.saveText(), inChallenge);

    ASSERT_TRUE(game.NewChallengeSave(CM_Free));
    EXPECT_EQ(game.saveText(), freePlay);
    EXPECT_FALSE(game.NewChallengeSave(CM_Free));
}

TEST_F(Challenge, TheRewardOfAWonChallengeIsSavedAtOnce) {
    start();
    enter();
    game.addMoney(999999);
    game.checkChallengeGoal();
    EXPECT_FALSE(game.isChallengeOver);
    win();
    // Reaching the goal again must not announce the win or count it a second time.
    win();
    EXPECT_THAT(told.notices, ElementsAre("挑战模式任务已完成！"));
    game.NewChallengeSave(CM_Free);
    EXPECT_FALSE(game.isChallengeOver);
    // There is no save() before this restart, so the prize and the count can only come from what
    // leaving the challenge wrote.
    start();
    EXPECT_TRUE(game.isOwnHonor("prize1"));
    ASSERT_TRUE(game.FindChallenge("second"));
    EXPECT_EQ(game.FindChallenge("second")->count, 1);
}

TEST_F(Challenge, SomeAreWonByOwningABusinessAndV5StartsWithARobot) {
    addHouseRow("虚无连锁店", 1, 1);
    start();
    game.NewChallengeSave(CM_ChallengeMode_V15);
    win();
    // Money alone does not win V15; the named business has to be owned as well.
    EXPECT_FALSE(game.isChallengeOver);
    game.addHouse("虚无连锁店", 1, false);
    game.checkChallengeGoal();
    EXPECT_TRUE(game.isChallengeOver);

    game.NewChallengeSave(CM_Free);
    game.NewChallengeSave(CM_ChallengeMode_V5);
    // Restarting without a save() shows that the robot is part of the save written on entry, and
    // that loading does not grant another.
    start();
    ASSERT_TRUE(game.finRoleItem("自动点击机器人"));
    EXPECT_EQ(game.finRoleItem("自动点击机器人")->amount, 1);
}

TEST_F(Challenge, TheSecondFileMayBeMissingDamagedOrForeign) {
    for (const std::string damage : {"", "{broken", R"({"version":1,"role":{"money":"1"}})"}) {
        for (const bool restart : {false, true}) {
            Files::remove(savePath("save8.json"));
            start();
            game.addMoney(4242);
            enter();
            const std::string kept = fileText("saveMain.json");
            writeFile(damage, "saveMain.json");
            if (damage.empty()) Files::remove(savePath("saveMain.json"));
            if (restart) {
                // The second file is rebuilt from the main save alone, so during a challenge that
                // save has to carry the free-play game as well.
                start();
                EXPECT_EQ(fileText("saveMain.json"), kept);
            }
            EXPECT_TRUE(game.save());
            const bool foreign = damage.starts_with(R"({"version")");
            // A readable save of another game is put right on restart, while save() without a
            // restart is checked only for the missing and the broken file. Leaving the challenge
            // must bring back 4242 in each case.
            if (restart || !foreign) {
                EXPECT_EQ(fileText("saveMain.json"), kept) << damage;
            }
            EXPECT_TRUE(game.NewChallengeSave(CM_Free));
            EXPECT_EQ(game.MyMoney(), 4242) << damage;
        }
    }
}

// The free-play game waits whole in the second file, so a damaged save loses only the challenge.
TEST_F(Challenge, ADamagedSaveGivesTheFreePlayGameBack) {
    start();
    game.addMoney(4242);
    enter();
    game.addMoney(777);
    ASSERT_TRUE(game.save());
    const std::string saved = fileText();
    // Cutting off the end leaves JSON that no longer parses, as after an interrupted write.
    const std::string damaged = saved.substr(0, saved.size() - 200);
    writeFile(damaged);
    start();
    EXPECT_EQ(game.modeChallenge, CM_Free);
    EXPECT_EQ(game.MyMoney(), 4242);
    EXPECT_EQ(fileText("save8.json.damaged"), damaged);
    EXPECT_THAT(told.notices,
                ElementsAre(AllOf(HasSubstr("已恢复挑战开始时（2024-03-05 12:00）保存的自由模式游戏"),
                                  HasSubstr("包括挑战"), testing::EndsWith(savePath("save8.json.damaged")))));
    ASSERT_TRUE(game.save());
    // Once the rescued game is saved, the next start is an ordinary one and must not repeat the
    // notice.
    start();
    EXPECT_EQ(game.MyMoney(), 4242);
    EXPECT_THAT(told.notices, IsEmpty());
}

// Such a save is damage too. The free-play game waiting in the second file, during a challenge or left from the last
// one, takes its place and stays whole through the next challenge; without one a new game begins. The player is told
// either way, and no import takes such a text for a game.
TEST_F(Challenge, ASaveWithoutAGameGivesTheFreePlayGameBack) {
    enum SecondFile { None, WithoutAGame, DuringAChallenge, AfterAChallenge };
    for (const SecondFile second : {None, WithoutAGame, DuringAChallenge, AfterAChallenge}) {
        for (const std::string& text : savesWithoutAGame()) {
            SCOPED_TRACE(testing::PrintToString(text.substr(0, 40)) + " second file " + std::to_string(second));
            // Files left by the previous combination, above all saveMain.json, could rescue a game
            // where none should be found.
            std::filesystem::remove_all(savePath(""));
            start();
            game.addMoney(4242);
            if (second != None) enter();
            game.addMoney(777);
            if (second == AfterAChallenge) {
                ASSERT_TRUE(game.NewChallengeSave(CM_Free));
            }
            ASSERT_TRUE(game.save());
            if (second == WithoutAGame) writeFile("{}", "saveMain.json");
            // This relies on the order of the enumerators: the two cases with a usable second file
            // come last.
            const bool rescued = second >= DuringAChallenge;

            writeFile(text);
            start();
            EXPECT_EQ(game.modeChallenge, CM_Free);
            EXPECT_FALSE(game.importSave(text));
            if (rescued) {
                EXPECT_EQ(game.MyMoney(), 4242);
                EXPECT_EQ(fileText("save8.json.damaged"), text);
                EXPECT_THAT(told.notices,
                            ElementsAre(AllOf(testing::StartsWith("存档是空的，已恢复挑战开始时（2024-03-05 12:00）"),
                                              testing::EndsWith(savePath("save8.json.damaged")))));
            } else {
                EXPECT_EQ(game.MyMoney(), 0);
                EXPECT_FALSE(Files::exists(savePath("save8.json.damaged")));
                EXPECT_THAT(told.notices, ElementsAre("存档是空的，已开始新游戏。"));
            }
            enter();
            game.addMoney(5);
            ASSERT_TRUE(game.NewChallengeSave(CM_Free));
            start();
            EXPECT_THAT(told.notices, IsEmpty());
            // The 5 earned in the challenge must not reach free play, so the result is 4242 or 0
            // and not 5 more.
            EXPECT_EQ(game.MyMoney(), rescued ? 4242 : 0);
        }
    }
}

TEST_F(Challenge, NoEntryWithoutItsSave) {
    for (const std::string name : {"save8.json", "saveMain.json"}) {
        start();
        game.addMoney(55);
        block(name);
        // V5 is chosen because it hands out a robot on entry. A robot found after the refusal
        // would mean that the game had been changed before both files were written.
        EXPECT_FALSE(game.NewChallengeSave(CM_ChallengeMode_V5));
        EXPECT_EQ(game.modeChallenge, CM_Free);
        EXPECT_EQ(game.MyMoney(), 55);
        EXPECT_FALSE(game.finRoleItem("自动点击机器人"));
        EXPECT_THAT(told.notices, ElementsAre(HasSubstr("保存失败")));
        std::filesystem::remove_all(savePath(""));
    }
}

TEST_F(Challenge, NoExitAndNoRewardWithoutItsSave) {
    start();
    enter();
    win();
    // The block comes after the win, so the prize is due but cannot be stored. The challenge has
    // to stay open and won, with the prize not yet given, so that leaving can be tried again.
    block("save8.json");
    EXPECT_FALSE(game.save());
    EXPECT_TRUE(log.contains("save Exception+"));
    EXPECT_FALSE(game.NewChallengeSave(CM_Free));
    EXPECT_EQ(game.modeChallenge, CM_ChallengeMode_V2);
    EXPECT_TRUE(game.isChallengeOver);
    EXPECT_EQ(game.MyMoney(), 1000000);
    EXPECT_FALSE(game.isOwnHonor("prize1"));
}

TEST_F(Challenge, TheFreePlayStreakAndTheDaysAdvertisementsGoOn) {
    start();
    enter();
    Clock::Advance(86400);
    told.setDailyAdCount({3, 99});
    // A save on the second day of the challenge also carries the streak into the waiting game,
    // raising it to 2. Without this, the third day would look like a gap and the streak would not
    // reach 3.
    game.save();
    const auto waiting = game.ReadMainData();
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->role.roleSimgameSave.GameContinuesDays, 2);
    Clock::Advance(86400);
    start();
    game.NewChallengeSave(CM_Free);
    EXPECT_EQ(game.roleSimgameSave.GameContinuesDays, 3);
    EXPECT_EQ(told.dailyAdCount().countADOneDay, 3);
}

TEST_F(Challenge, AnImportReplacesBothGames) {
    start();
    game.addMoney(11);
    enter();
    game.addMoney(22);
    const std::string exported = game.saveText();
    // This also ends the challenge, as the enter() below succeeds only from free play. The 33 and
    // the won challenge are there to be replaced by the import.
    game.NewGameData();
    game.addMoney(33);
    enter();
    win();
    // With both files gone, the waiting 11 can come only from the exported text, which therefore
    // holds the challenge and the free-play game together.
    std::filesystem::remove_all(savePath(""));

    ASSERT_TRUE(game.importSave(exported));
    EXPECT_EQ(fileText(), exported);
    EXPECT_EQ(game.MyMoney(), 22);
    EXPECT_FALSE(game.isChallengeOver);
    const auto waiting = game.ReadMainData();
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->role.money, 11);

    block("save8.json");
    EXPECT_FALSE(game.importSave("{}"));
    // A failed import must not touch the running game, so the 22 stay.
    EXPECT_EQ(game.MyMoney(), 22);
}
