// Start-up, the overlay, advertisements, options and statistics, played by real taps.
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/Desktop.h"
#include "engine/LayoutReader.h"
#include "engine/Text.h"
#include "minigames/defence/SimgameVendingMachine.h"
#include "minigames/dodging/GameFallDown.h"
#include "minigames/drilling/RoleHand.h"
#include "minigames/drilling/SimgameExcavation.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/LocalAntiAddictionService.h"
#include "platform/Paths.h"
#include "play/PlayTest.h"
#include "shell/ADManager.h"
#include "shell/AudioManager.h"
#include "shell/HomeCanvasMgr.h"
#include "shell/MainCanvasControl.h"
#include "shell/SaveTransfer.h"
#include "ui/ModalDialog.h"
#include "ui/MoneyBar.h"
#include "ui/ObjectAddMoney60.h"
#include "ui/PanelDescription.h"
#include "ui/TopMoveTip.h"

using testing::ElementsAre;

namespace {

// The helpers reach the running game through the driver and name nodes by the same selectors as
// the scripts. dataFile alone goes past the game to the disk, so it does not depend on what the
// screen shows.
class ShellTest : public PlayTest {
protected:
    // A missing file and an empty one both come back as "", so comparing with "" passes in either
    // case.
    std::string dataFile(const std::string& name) { return Files::read(Paths::dataDir() + "/" + name).value_or(""); }

    // Earns two achievements not yet owned and returns the toasts that they show half a second later.
    std::vector<Node*> earnTwoToasts() {
        // The order of the conditions does the counting: ++earned is reached only for an
        // achievement not yet owned, and it gives 1 or 2, which is true. With fewer than two left
        // to earn, fewer toasts come back, hence the callers' check for a size of 2.
        int earned = 0;
        for (const auto& [name, honor] : game().mapHonors) {
            if (earned < 2 && !honor->bOwn && ++earned) game().addOwnHonor(*honor, false);
        }
        wait(0.5);
        return driver->find("#contentHonor")->children();
    }

    // Sets up the state that many tests build on: money in hand and ten houses that bring an
    // income. Restoring and deleting are judged by reading that 10 back, and the offline and pause
    // tests need the income to be above zero.
    void earnSomething() {
        game().addMoney(1000);
        game().addHouse("地摊", 10, false);
        game().updateMoney();
        wait(1.1);
    }

    // Asks for the point where a finger would land and drops it; only whether the driver could
    // give one matters. A DriveError becomes false, while an exception of another type still ends
    // the test.
    bool inSight(const std::string& target) {
        try {
            driver->pointOf(target);
            return true;
        } catch (const DriveError&) {
            return false;
        }
    }

    // Compares node pointers, so the target must itself be in the driver's list of buttons. This
    // is stricter than sees(): the text of a dialog waiting behind another can be seen while its
    // buttons are not reachable.
    bool reachable(const std::string& target) {
        const std::vector<Node*> buttons = driver->buttons();
        return std::ranges::find(buttons, driver->find(target)) != buttons.end();
    }

    // Where the node lies, whether it is in sight or not.
    void tapWhere(const std::string& target) {
        // The node must exist, since the result of find is used unchecked. Canvas y grows upwards
        // and the tap counts from the top, so y is turned over: on a canvas 1920 high, a centre at
        // y 1800 is tapped at 120. The tap goes to whatever lies in front there, which lets a test
        // prove that a covered button takes nothing.
        const Vec2 centre = driver->find(target)->canvasBounds().center();
        driver->tap(Vec2{centre.x, driver->stage().canvas().size().y - centre.y});
    }
};

TEST_F(ShellTest, FirstRunAsksForConsentAndThenWaitsForTheStartButton) {
    launch();
    wait(1.9);
    EXPECT_EQ(driver->stage().sceneName(), "SplashScene");
    run("until 同意 ; tap 同意 ; wait 1");
    EXPECT_EQ(dataFile("privacy.txt"), "privacy");
    EXPECT_EQ(driver->stage().sceneName(), "LoginScene");

    // Same data folder, new start: the consent is on disk by now, so the script can wait for the
    // start button without meeting the question again.
    launch();
    run("until 开始游戏 ; tap 开始游戏 ; until 主页");
    EXPECT_EQ(dataFile("login.txt"), R"({"platform":"qilmo"})");
    EXPECT_EQ(AudioManager::instance->audiosource.looping(), tables().configGameSound.clipBackgroupHome);

    run("back ; wait 0.3 ; tap 退出");
    EXPECT_TRUE(driver->stage().quitRequested());
    // With both privacy.txt and login.txt written, the home screen must come up without a single
    // tap.
    launch();
    run("until 主页");
}

TEST_F(ShellTest, RefusingConsentQuitsAndWritesNothing) {
    launch();
    run("until 同意 ; tap #refuse");
    EXPECT_TRUE(driver->stage().quitRequested());
    // The game is shut down before the folder is listed, so a file written on the way out would be
    // caught too.
    quit();
    EXPECT_THAT(Files::list(Paths::dataDir()), testing::IsEmpty());
}

TEST_F(ShellTest, AFailedCheckBringsTheStartButtonBack) {
    // One failure is ordered, so the first tap on the start button fails its check and the second
    // tap, on the same button, gets through. In between, login.txt must not have been written.
    LocalAntiAddictionService::Instance().failNextChecks(1);
    launch();
    run("until 同意 ; tap 同意 ; tap 开始游戏 ; wait 1");
    EXPECT_EQ(driver->stage().sceneName(), "LoginScene");
    EXPECT_EQ(dataFile("login.txt"), "");
    run("tap 开始游戏 ; until 主页");
}

// The restorer of a scene without an overlay builds the game's records before it reads the save into them.
TEST_F(ShellTest, ASceneWithoutTheOverlayRestoresTheSavedGame) {
    enterHome();
    earnSomething();
    quit();
    // Without the stored consent the next start stops at the question, which keeps the game in a
    // scene that has no overlay.
    Files::remove(Paths::dataDir() + "/privacy.txt");
    launch();
    run("until 同意");
    // A layout of one node, built from text in memory, brings in the restoring script and nothing
    // else of the home screen.
    const TemplateMap templates =
        readLayouts({{"restorer.xml", "<layout><node name='Restorer' script='CanvasGame'/></layout>"}});
    driver->stage().canvas().add(Layouts::build(templates.at("Restorer")));
    wait(0.1);
    EXPECT_EQ(game().amountHouse("地摊"), 10);
}

TEST_F(ShellTest, ASecondCopyOnTheSameFolderRefusesToStart) {
    enterHome();
    // The lock here is a temporary that ends with the statement; it is refused because the running
    // game has the folder.
    EXPECT_FALSE(DataFolderLock(Paths::dataDir()).held());
    quit();
    // quit() has to come first, or this lock would be refused like the one above. As a named
    // object it lasts to the end of the test, so the folder is still taken when launch() tries.
    const DataFolderLock other(Paths::dataDir());
    EXPECT_THROW(launch(), std::runtime_error);
}

TEST_F(ShellTest, HoursAwayArePaidAndTheAdvertisementPaysThemAgain) {
    enterHome();
    earnSomething();
    const HugeInt before = game().MyMoney();
    quit();
    // The clock moves between quit() and launch(), so the three hours count as time away and
    // appear as 03小时.
    Clock::Advance(3 * 3600);

    launch();
    run("until 累计离线时长:03小时 ; wait 0.3");
    const HugeInt offline = game().bigMoneyOffline;
    // Sixty times the income serves below as slack for what the game earns by itself during the
    // waits. The offline amount has to exceed that slack, or the upper bound after the early close
    // could not tell a refused reward from a paid one.
    ASSERT_GT(offline, game().MyIncreaseMoney() * 60);
    EXPECT_GE(game().MyMoney(), before + offline);

    run("tap #offlineAD ; wait 2 ; tap #AdInterlude/close ; wait 6");
    EXPECT_LT(game().MyMoney(), before + offline + game().MyIncreaseMoney() * 60)
        << "closing early forfeits the reward";

    tap("#offlineAD");
    watchAd();
    // The advertisement pays on top of the amount already credited at loading, so the money must
    // reach the old sum plus the offline amount plus that amount times offlineADDouble.
    const HugeInt extra = offline * tables().configGame.offlineADDouble;
    EXPECT_GE(game().MyMoney(), before + offline + extra);
    EXPECT_TRUE(sees("获得离线收益:" + amountText(extra)));
    EXPECT_FALSE(sees("累计离线时长"));

    quit();
    // 2 * 86400 + 300 seconds are two days and five minutes. The hours in between are zero and are
    // still written out, as 00小时.
    Clock::Advance(2 * 86400 + 300);
    launch();
    run("until 累计离线时长:02天:00小时:05分钟");
}

// Money from taps alone brings the panel back, with nothing earned while away: no advertisement is offered for that.
TEST_F(ShellTest, NothingEarnedAwayIsShownWithoutAnAdvertisementToMultiplyIt) {
    enterHome();
    // Money without a single house: there is something to come back to, but no income that could
    // add up during the hour away.
    game().addMoney(1000);
    quit();
    Clock::Advance(3600);
    launch();
    run("until 累计离线时长:01小时 ; wait 0.3");
    EXPECT_TRUE(sees("已获得:0"));
    EXPECT_FALSE(driver->find("#offlineAD"));
    tap("#offlineOK");
    EXPECT_FALSE(sees("累计离线时长"));
}

TEST_F(ShellTest, AClockSetBackIsRepairedByAnAdvertisement) {
    enterHome();
    earnSomething();
    quit();
    // The save was made an hour later than the time the next start will read, so its lastTicks
    // lies in the future until the advertisement has been watched.
    Clock::Advance(-3600);
    launch();
    run("until 累计离线时长 ; wait 0.3");
    EXPECT_FALSE(sees("离线时间异常")) << "the question waits for the welcome-back panel";
    run("tap #offlineOK ; until 离线时间异常 ; wait 0.3");
    EXPECT_GT(game().lastTicks(), Clock::Now().Ticks());
    tap("#tipAD");
    watchAd();
    EXPECT_LE(game().lastTicks(), Clock::Now().Ticks());
}

TEST_F(ShellTest, TheGameSavesEveryMinuteAndOnPauseAndStandsStillWhilePaused) {
    enterHome();
    earnSomething();
    // Nothing has been saved so far, so the file found after the next 60 seconds must come from
    // the timer.
    EXPECT_FALSE(Files::exists(Zentavo::SaveFile()));
    wait(60);
    EXPECT_TRUE(Files::exists(Zentavo::SaveFile()));

    // The timer's file is removed so that the one found after pausing can only have been written
    // by the pause.
    Files::remove(Zentavo::SaveFile());
    driver->stage().setAppPaused(true);
    EXPECT_TRUE(Files::exists(Zentavo::SaveFile()));
    // Read after the pause has begun, so that income from the frames before it does not blur the
    // comparison.
    const HugeInt money = game().MyMoney();
    wait(3);
    EXPECT_EQ(game().MyMoney(), money);
    driver->stage().setAppPaused(false);
    wait(1.1);
    EXPECT_GT(game().MyMoney(), money);
}

TEST_F(ShellTest, AnUnreadableSaveIsKeptAndThePlayerIsToldWhere) {
    enterHome();
    quit();
    // Written while no game is running, so that no save can replace the broken text before the
    // next start reads it.
    Files::writeAtomic(Zentavo::SaveFile(), "{broken");
    launch();
    run("until save8.json.damaged ; wait 0.3 ; tap 确定");
    EXPECT_EQ(dataFile("SaveFiles/save8.json.damaged"), "{broken");
}

TEST_F(ShellTest, AdvertisementsAreCountedAndFreePastTheDailyLimit) {
    enterHome();
    // With one advertisement allowed, the first request shows the interlude and the second is
    // already past the limit.
    tables().configAD.freeADCount = 1;
    std::vector<int> codes;
    const auto note = [&](int code) { codes.push_back(code); };

    ADManager::Instance().playGameMineAD(note);
    tap("电脑");
    EXPECT_FALSE(driver->find("#game0")) << "the interlude blocks what is beneath it";
    watchAd();
    ADManager::Instance().playGameMineAD(note);
    // Every request answers 0 and then 1. The second pair is there without a frame having passed
    // since the request, so the free advertisement answers within the call; it also leaves
    // countLookAD at 1.
    EXPECT_THAT(codes, ElementsAre(0, 1, 0, 1));
    EXPECT_EQ(game().countLookAD, 1);

    // A restart on the same day keeps the day's count, and 86400 skipped seconds bring it back to
    // zero.
    enterHome();
    EXPECT_EQ(ADManager::Instance().countADOneDay, 1);
    run("skip 86400 ; wait 0.1");
    EXPECT_EQ(ADManager::Instance().countADOneDay, 0);
}

// Each run is looked at while the interlude covers it and again after it has closed.
TEST_F(ShellTest, AnAdvertisementHoldsTheActionGamesBeneathIt) {
    enterHome();
    // progress reads a figure that moves while the game runs: a timer in two games, the height of
    // the hand in the drilling. It is first shown to change within half a second, since an
    // unchanged value under the interlude would otherwise prove nothing. BackHome at the end
    // clears the screen for the next game.
    const auto heldByAdvertisement = [this](const std::string& game, const std::function<float()>& progress) {
        SCOPED_TRACE(game);
        const float start = progress();
        wait(0.5);
        const float before = progress();
        ASSERT_NE(before, start) << "the run is under way";
        ADManager::Instance().playGameEggAD({});
        wait(3);
        EXPECT_EQ(progress(), before);
        watchAd();
        wait(0.5);
        EXPECT_NE(progress(), before);
        HomeCanvasMgr::Instance->BackHome(true, true);
        wait(0.3);
    };

    openMiniGame(emHouseObject::Game_FallDown);
    auto& dodging = shown<GameFallDown>("GameFallDown");
    dodging.OnClick(GameFallDown::Start);
    wait(3.5);
    heldByAdvertisement("dodging", [&] { return dodging.timeGame; });

    openMiniGame(emHouseObject::Game_Excavation);
    tap("开始钻井");
    auto& drilling = shown<SimgameExcavation>("SimgameExcavation");
    heldByAdvertisement("drilling", [&] { return drilling.roleHand->localPostion().y; });

    openMiniGame(emHouseObject::Game_VendingMachine);
    tap("开始游戏");
    auto& defence = shown<SimgameVendingMachine>("SimgameVendingMachine");
    heldByAdvertisement("defence", [&] { return defence.timeGame; });
}

TEST_F(ShellTest, AScreenThatClosesUnderItsAdvertisementGetsNoAnswer) {
    enterHome();
    // One advertisement allowed and time left on the store's clock: in this state the restock
    // button asks for an advertisement.
    tables().configStore.countMaxAD = 1;
    game().storeSave.time = 1000;
    openMiniGame(emHouseObject::Game_Store);
    run("tap #restock ; until 看广告刷新商店 ; wait 0.3 ; tap #tipAD ; wait 1");
    // The store goes away while the interlude is still playing. Its answer must then be dropped,
    // so countAD stays 0, while the count of watched videos, which belongs to the game, goes up.
    HomeCanvasMgr::Instance->BackHome(true, true);
    watchAd();
    EXPECT_EQ(game().storeSave.countAD, 0);
    EXPECT_EQ(game().countLookAD, 1) << "the video itself was watched";
}

// Boxes asked for at once open one after another, each with its own answer; the box that an answer opens comes first.
TEST_F(ShellTest, NoticesOpenOneAtATimeAndEveryAnswerArrives) {
    enterHome();
    std::vector<std::string> answers;
    // The unary plus turns the enum value into a number for the text: OK is 0, cancel 1 and the
    // advertisement 2. The boxes are asked for without a frame in between, so they really compete
    // for the screen.
    MessageBox::ShowOK("甲", [&](MB_Staus answer) { answers.push_back(fmt::format("first {}", +answer)); });
    MessageBox::ShowOKCancel("乙", [&](MB_Staus answer) {
        answers.push_back(fmt::format("second {}", +answer));
        // Asked for from inside an answer while 丁 is already waiting; 丙 must still be shown before
        // it.
        MessageBox::ShowAD("丙", [&](MB_Staus next) { answers.push_back(fmt::format("third {}", +next)); });
    });
    MainCanvasControl::instance->Show(7, "丁", {});
    run("wait 0.3");
    EXPECT_TRUE(sees("甲"));
    EXPECT_FALSE(sees("乙"));
    run("tap 确定 ; wait 0.3");
    EXPECT_TRUE(sees("乙"));
    run("tap 取消 ; wait 0.3");
    EXPECT_TRUE(sees("丙")) << "the answer's box comes before the one that waited";
    EXPECT_FALSE(sees("丁"));
    run("tap 看广告 ; wait 0.3");
    EXPECT_THAT(answers, ElementsAre("first 0", "second 1", "third 2"));

    // An unknown layout is the OK box, and a box without an answer only closes.
    EXPECT_TRUE(sees("丁"));
    EXPECT_TRUE(sees("确定"));
    EXPECT_FALSE(sees("取消"));
    EXPECT_FALSE(sees("看广告"));
    tap("确定");
    EXPECT_FALSE(sees("丁"));
}

// The state's notices at loading, and the dialogs that a player opens one over another, are met one at a time.
TEST_F(ShellTest, OnlyTheFrontDialogIsAnsweredAndTheOthersWaitBehindIt) {
    enterHome();
    earnSomething();
    quit();
    Files::writeAtomic(Zentavo::SaveFile(), "{broken");
    launch();
    run("until save8.json.damaged ; wait 0.3");
    // Comes in while the notice about the damaged save is still open, so it has to wait for that
    // answer.
    game().listener().showNotice("挑战模式任务已完成！");
    run("tap 确定 ; wait 0.3");
    EXPECT_TRUE(sees("挑战模式任务已完成")) << "the second notice waited for the first";
    run("tap 确定 ; wait 0.3");
    EXPECT_FALSE(sees("挑战模式任务已完成"));

    enterHome();
    run("tap #btnShowMenu ; tap #menuAscension ; tap 前往飞升 ; wait 1 ; tap #challenges ; wait 0.5");
    ASSERT_TRUE(inSight("#gameObjectChallenge/close"));
    run("tap #gameObjectChallenge/help ; wait 0.5");
    EXPECT_TRUE(sees("挑战模式说明"));
    EXPECT_TRUE(sees("心无旁骛")) << "the list waits in sight, dimmed";
    EXPECT_FALSE(inSight("#gameObjectChallenge/close")) << "one close button in sight";
    run("tap #PanelDescription/close ; wait 0.3");
    EXPECT_TRUE(reachable("#gameObjectChallenge/close"));
}

// A box that a dialog opens stays in front of it until it is answered, however long the player takes; the dialog waits
// behind it, in sight, and takes no finger until the box is answered.
TEST_F(ShellTest, ABoxOverADialogStaysInFrontUntilAnsweredAndTheDialogComesBack) {
    enterHome();
    // A directory at the path of the export file makes writing there fail, which is what brings up
    // the error box.
    std::filesystem::create_directories(SaveTransfer::LocalFile());
    openOptions();
    run("tap 导出到文件 ; wait 0.3 ; tap 确定 ; until 保存文件失败! ; wait 0.3");
    // Looks again at every second for five seconds, so a box that closed by itself or slipped
    // behind the options would be noticed.
    for (int second = 0; second < 5; ++second) {
        SCOPED_TRACE(second);
        EXPECT_TRUE(sees("保存文件失败!"));
        EXPECT_TRUE(reachable("#tipOK"));
        EXPECT_TRUE(sees("音效")) << "the options wait behind the box, in sight";
        EXPECT_FALSE(inSight("#panelOption/close"));
        wait(1);
    }
    // Taps by position, because the ordinary tap is for targets in sight. If either button took
    // the finger, the options would close or the export panel would open.
    tapWhere("#panelOption/close");
    tapWhere("#exportFile");
    EXPECT_TRUE(sees("保存文件失败!")) << "the options took no tap";
    EXPECT_FALSE(sees("把当前存档写入下面的文件"));

    tap("确定");
    wait(0.3);
    EXPECT_FALSE(sees("保存文件失败!"));
    EXPECT_TRUE(reachable("#panelOption/close"));
    EXPECT_TRUE(reachable("#exportFile"));
    EXPECT_FALSE(sees("把当前存档写入下面的文件")) << "the export panel closed behind the box";

    // Also where the front dialog's dimming does not reach, a dialog that waits takes no finger.
    Node* corner = MainCanvasControl::instance->node.add(std::make_unique<Node>());
    // A 300 by 300 node at the middle of the bottom edge becomes the parent of the help page, so
    // the dimming covers little and the close button of the options lies outside it.
    corner->anchorMin = corner->anchorMax = {0.5f, 0};
    corner->sizeDelta = {300, 300};
    PanelDescription::open("挑战模式说明", corner);
    wait(0.3);
    ASSERT_TRUE(sees("挑战模式说明"));
    tapWhere("#panelOption/close");
    EXPECT_TRUE(sees("音效"));
    run("tap #PanelDescription/close ; wait 0.3");
    EXPECT_TRUE(reachable("#panelOption/close"));
}

// Whatever passes over the screen for a moment keeps out of the way of the open dialog's card: the toasts, the top
// messages all through their slide, and an amount earned meanwhile, which rises from above the card, undimmed.
TEST_F(ShellTest, ToastsMessagesAndGainsKeepClearOfTheOpenDialog) {
    enterHome();
    PanelDescription::open("挑战模式说明", driver->find("#tabPanel2"));
    run("wait 0.5");
    const ModalDialog* dialog = ModalDialog::front();
    ASSERT_TRUE(dialog);
    // The card and the screen are measured once, before anything passes over; the checks in every
    // frame below compare with these rectangles.
    const Rect card = dialog->cardBounds();
    const Rect screen = MainCanvasControl::instance->node.canvasBounds();
    // Only the height counts: something beside the card at the same height is not clear. Touching
    // is allowed, so with a card from y 400 to y 1200, a toast whose lower edge is at 1200 passes.
    const auto clear = [&card](const Node& passing) {
        const Rect bounds = passing.canvasBounds();
        return bounds.min.y >= card.max.y || bounds.max.y <= card.min.y;
    };

    game().addOwnHonor(*game().mapHonors.begin()->second, false);
    MainCanvasControl::instance->addUpMessage("第一条");
    auto* gain = spawn<ObjectAddMoney60>("ObjectAddMoney60", driver->find("#gameObjectMoney1"));
    gain->play(1234, 0.3f, 2);
    const float barEdge = shownWith<MoneyBar>().at(0)->canvasBounds().min.y;
    // Goes frame by frame instead of waiting, so a slide that crosses the card for a single frame
    // fails the test. What is not on the screen in a frame is skipped, and the checks after the
    // loop make sure that the message and the amount were there.
    for (int frame = 0; frame < 120; ++frame) {
        driver->frame();
        if (driver->find("#ObjectAddMoney60")) {
            auto* amount = gain->node.find<Text>("text");
            // Measures the drawn text, not the node's box, so the limit is on what the player sees
            // of the amount.
            EXPECT_LE(amount->canvasTransform().bounds(amount->renderedRect()).max.y, barEdge) << frame;
        }
        if (Node* toast = driver->find("#HonorToast")) {
            EXPECT_TRUE(clear(*toast)) << frame;
            // The part of the toast within the screen is as high as the whole toast, so nothing is
            // cut off at the top or bottom.
            EXPECT_EQ(toast->canvasBounds().intersection(screen).height(), toast->canvasBounds().height()) << frame;
            if (driver->find("#ObjectAddMoney60")) {
                auto* amount = gain->node.find<Text>("text");
                EXPECT_FALSE(toast->canvasBounds().overlaps(amount->canvasTransform().bounds(amount->renderedRect())))
                    << frame;
            }
        }
        if (Node* message = driver->find("#TopMoveTip")) {
            EXPECT_TRUE(clear(*message)) << frame;
        }
    }
    EXPECT_TRUE(driver->find("#TopMoveTip")) << "the message is still on its way";
    ASSERT_TRUE(driver->find("#ObjectAddMoney60"));
    EXPECT_TRUE(dialog->holds(gain->node)) << "in front of the dimming";
    EXPECT_TRUE(card.contains(gain->node.canvasPosition())) << "the rise would not fit above the card, below the money";

    // The home screen's own amounts stay behind a notice of the overlay.
    run("tap #PanelDescription/close ; wait 0.3");
    MessageBox::ShowOK("甲");
    auto* behind = spawn<ObjectAddMoney60>("ObjectAddMoney60", driver->find("#gameObjectMoney1"));
    behind->play(1234, 0.3f, 2);
    run("wait 0.1");
    // The same kind of amount as before, but this time the front dialog is a box of the overlay,
    // and it must not take the amount in front of its dimming.
    EXPECT_FALSE(ModalDialog::front()->holds(behind->node));
    run("tap 确定 ; wait 0.3");

    // A card that leaves no room for them above or below: the toasts stay on the screen, over the card's foot.
    run("tap #btnShowMenu ; tap #menuAscension ; tap 前往飞升 ; wait 1 ; tap #challenges ; wait 0.5");
    // The tall card makes it impossible to stay clear of it, so from here on only being whole on
    // the screen is required.
    const std::vector<Node*> toasts = earnTwoToasts();
    ASSERT_EQ(toasts.size(), 2U);
    for (const Node* toast : toasts) {
        EXPECT_EQ(toast->canvasBounds().intersection(screen).height(), toast->canvasBounds().height());
    }
}

// Without a dialog, the toasts leave the money in sight and move off the figures that a screen keeps clear: here the
// plant's bean count, which lies where they would come.
TEST_F(ShellTest, ToastsLeaveTheMoneyAndAScreensMainFiguresInSight) {
    enterHome();
    openMenu();
    run("tap #menuPlant ; wait 0.5");
    const std::vector<Node*> toasts = earnTwoToasts();
    ASSERT_EQ(toasts.size(), 2U);
    for (const char* figure : {"#HomePlantPanel/money", "#beanCount"}) {
        SCOPED_TRACE(figure);
        const Rect bounds = driver->find(figure)->canvasBounds();
        // Full overlap is tested here, so a toast may stand beside a figure at the same height,
        // unlike with the dialog's card.
        for (const Node* toast : toasts) EXPECT_FALSE(toast->canvasBounds().overlaps(bounds));
    }
}

TEST_F(ShellTest, TopMessagesStartOneASecond) {
    enterHome();
    for (const char* text : {"第一条", "第二条"}) MainCanvasControl::instance->addUpMessage(text);
    // Both messages were handed in at the same moment. At 0.9 seconds the second is still held
    // back, at 1.2 it has started, and at 4.2 it must be gone.
    wait(0.9);
    EXPECT_TRUE(sees("第一条"));
    EXPECT_FALSE(sees("第二条"));
    wait(0.3);
    EXPECT_TRUE(sees("第二条"));
    wait(3);
    EXPECT_FALSE(sees("第二条"));
}

// However many messages arrive together, in any window, with or without a card in their way: those on the screen stand
// one under the other in the order in which they came, whole, and below the money.
TEST_F(ShellTest, TopMessagesThatArriveTogetherStackWholeBelowTheMoney) {
    // The first four sizes have the same 9:16 shape at different scales; 720x1600 is narrower and
    // 1280x1600 wider. That covers rounding as well as changes in the layout.
    const std::vector<std::pair<int, int>> sizes{{540, 960},  {1080, 1920}, {1062, 1888},
                                                 {729, 1296}, {720, 1600},  {1280, 1600}};
    for (const auto& size : sizes) {
        // Set before enterHome(), so that the game starts afresh in the new window.
        windowSize = size;
        enterHome();
        for (const bool tallCard : {false, true}) {
            if (tallCard)
                run("tap #btnShowMenu ; tap #menuAscension ; tap 前往飞升 ; wait 1 ; tap #challenges ; wait 0.5");
            for (const int count : {1, 2, 3, 6}) {
                SCOPED_TRACE(fmt::format("{}x{}, {} messages{}", size.first, size.second, count,
                                         tallCard ? " over a tall card" : ""));
                for (int i = 0; i < count; ++i) {
                    // Every other one takes two lines.
                    const std::string text =
                        i % 2 ? "：获得满载奖励[面粉X6]，获得满载奖励[下弦月屑X1]，获得满载奖励" : "";
                    MainCanvasControl::instance->addUpMessage(fmt::format("第{}条", i + 1) + text);
                }
                size_t together = 0;
                // One message starts each second, so the time grows with the count, and three more
                // seconds let the last one leave. Six messages are followed for 540 frames, nine
                // seconds at 60 frames a second.
                for (int frame = 0; frame < (count + 3) * 60; ++frame) {
                    driver->frame();
                    const Rect screen = MainCanvasControl::instance->node.canvasBounds();
                    const std::vector<Node*> bars = shownWith<MoneyBar>();
                    // Where no money bar is shown, the upper edge of the screen is the limit.
                    const float ceiling = bars.empty() ? screen.max.y : bars.front()->canvasBounds().min.y;
                    const std::vector<Node*> tips = shownWith<TopMoveTip>();
                    together = std::max(together, tips.size());
                    for (size_t i = 0; i < tips.size(); ++i) {
                        const Rect bounds = tips[i]->canvasBounds();
                        EXPECT_GE(bounds.min.y, screen.min.y) << frame;
                        EXPECT_LE(bounds.max.y, ceiling) << frame;
                        if (i > 0) {
                            EXPECT_LE(bounds.max.y, tips[i - 1]->canvasBounds().min.y)
                                << frame << " under the one before";
                        }
                    }
                }
                // With a start every second and a little over two seconds on the screen, a fourth
                // message starts after the first has gone. So 1, 2, 3 and 6 messages give at most
                // 1, 2, 3 and 3 together.
                EXPECT_EQ(together, std::min<size_t>(count, 3)) << "a message shows for a little over two seconds";
                EXPECT_TRUE(shownWith<TopMoveTip>().empty());
            }
        }
    }
}

TEST_F(ShellTest, EveryHelpPageOpensAndAnUnknownKeyOpensNothing) {
    enterHome();
    Node* parent = &MainCanvasControl::instance->node;
    PanelDescription::open("没有这一页", parent);
    EXPECT_FALSE(driver->find("#PanelDescription"));
    // Goes through the configuration itself, so a page added there is covered without a change
    // here. Each page has to be gone before the next opens, or its close button could be mistaken
    // for the next one's.
    for (const ConfigDescriptionItem& page : ConfigObject::instance->description.configDescription.trees) {
        PanelDescription::open(page.key, parent);
        wait(0.3);
        EXPECT_TRUE(sees(page.title));
        tap("#PanelDescription/close");
        EXPECT_FALSE(driver->find("#PanelDescription"));
    }
}

TEST_F(ShellTest, OptionsTakeEffectAtOnceAndSurviveARestart) {
    enterHome();
    game().addMoney(123456);
    openOptions();
    EXPECT_FALSE(sees("玩家社区"));
    // A tap lands on the middle of the slider, which sets the volume to about 0.5. The skin is
    // tapped in the same run while its deed is still missing, and that tap must change nothing.
    run("tap #sliderBGM ; tap #toggleEffect ; tap #toggleKexue ; tap #toggleSkin2");
    EXPECT_NEAR(AudioManager::instance->audiosource.volume(), 0.5, 0.01);
    EXPECT_EQ(game().MoneyToStringUnit(), "1.23E5");
    EXPECT_EQ(game().skinMap, 0) << "a skin needs its deed";

    // Receiving the deed raises a notice over the options, so it has to be answered before the
    // skin can be chosen.
    game().addRoleItem("云顶豪宅地契", 1, false);
    run("wait 0.3");
    EXPECT_FALSE(reachable("#toggleSkin2")) << "the deed's notice comes before the options";
    run("tap 确定 ; wait 0.3 ; tap #panelOption/close");
    openOptions();
    tap("#toggleSkin2");

    // The restart shows that skin, volume and muting were stored and not merely held in memory.
    enterHome();
    EXPECT_EQ(game().skinMap, 2);
    EXPECT_NEAR(AudioManager::instance->audiosource.volume(), 0.5, 0.01);
    EXPECT_TRUE(AudioEffectManager::instance->audiosource.isMuted());
}

TEST_F(ShellTest, TheCommunityButtonOpensOnlyWebAddresses) {
    // The order matters: the web address is opened first, and the file address must then leave the
    // last opened link as it was.
    for (const char* link : {"https://example.org/players", "file:///etc/passwd"}) {
        setenv("ZENTAVO_COMMUNITY_LINK", link, 1);
        enterHome();
        openOptions();
        tap("玩家社区");
        EXPECT_EQ(Desktop::lastOpenedLink(), "https://example.org/players");
    }
    // The variable belongs to the process, so it would otherwise reach later tests, and the
    // options test expects no community button.
    unsetenv("ZENTAVO_COMMUNITY_LINK");
}

TEST_F(ShellTest, StatisticsShowTheFiguresAndFoldAway) {
    enterHome();
    game().roleSimgameSave.bigStreetMoney = 12345;
    openOptions();
    // 90061 seconds are 86400 + 3600 + 60 + 1, shown as one day, one hour and one minute. The
    // expected text stops at the first digit of the seconds, since the game goes on counting while
    // the panel opens.
    game().timesGameTotal = 90061;
    run("tap 数据统计 ; wait 0.3");
    EXPECT_TRUE(driver->find("游戏在线游玩总时间:01天:01小时:01分:0"));
    EXPECT_TRUE(driver->find("通过地摊赚取到的金钱:1.23万(5)"));
    // The second heading lies out of sight until a tap on the first one folds its section away.
    EXPECT_FALSE(sees("行为统计"));
    tap("游戏货币和收益统计");
    EXPECT_TRUE(sees("行为统计"));
}

TEST_F(ShellTest, DeletingTheSaveStartsOverOnlyWhenConfirmed) {
    enterHome();
    earnSomething();
    openOptions();
    run("tap 删除存档 ; wait 0.3 ; tap 取消");
    EXPECT_EQ(game().amountHouse("地摊"), 10);
    run("tap 删除存档 ; wait 0.3");
    EXPECT_TRUE(driver->find("#tipDestroy") && !driver->find("#tipOK")) << "the confirmation looks destructive";
    run("tap 确定");
    EXPECT_EQ(game().MyIncreaseMoney(), 0);
    // The zero income above shows the running game reset; starting again shows that the old save
    // does not come back from disk either.
    enterHome();
    EXPECT_EQ(game().amountHouse("地摊"), 0);
}

TEST_F(ShellTest, EachActionOfTheShellHasItsSound) {
    enterHome();
    earnSomething();
    // The actions run in this order on one game, and later ones rely on earlier ones: the toggles
    // and small panels need the options open, and the last tap needs the offline panel, which
    // stays open because its advertisement was closed early.
    const std::pair<std::function<void()>, const char*> actions[] = {
        {[this] { tap("#tabButton0"); }, "Shop"},
        {[this] { tap("#tabButton1"); }, "Upgrade"},
        {[this] { tap("#tabButton3"); }, "Achievement"},
        {[this] { tap("#tabButton4"); }, "Computer"},
        {[this] { tap("#tabButton2"); }, "Office"},
        {[this] { openOptions(); }, "ExpansionInterface"},
        {[this] { tap("#toggleKexue"); }, "Scientific"},
        {[this] { tap("#toggleEffect"); }, "Disable"},
        {[this] { run("tap #copyright ; wait 0.3 ; tap #gameObjectCopyRight/close"); }, "Copyright"},
        {[this] { run("tap #thanks ; wait 0.3 ; tap #gameObjectThanks/close"); }, "thanks"},
        {[this] { tap("#panelOption/close"); }, "Close"},
        {[this] {
             quit();
             Clock::Advance(3600);
             launch();
             run("until 离线收益X ; wait 0.3 ; tap #offlineAD ; wait 0.3 ; tap #AdInterlude/close ; wait 0.3");
         },
         "Offline"},
        {[this] { tap("#offlineOK"); }, "bye"},
    };
    for (const auto& [action, effect] : actions) {
        // The result is dropped on purpose: the call uses up earlier sounds, so the check after
        // the action hears only what the action caused.
        heard(effect);
        action();
        EXPECT_TRUE(heard(effect)) << effect;
    }
}

TEST_F(ShellTest, TheBackKeyAsksToLeaveOnlyFromTheTabs) {
    enterHome();
    run("back ; wait 0.1");
    EXPECT_TRUE(sees("要收摊了吗"));
    run("tap 继续经营 ; wait 0.1");
    EXPECT_FALSE(sees("要收摊了吗"));

    openMiniGame(emHouseObject::Game_Street);
    run("back ; wait 0.1");
    EXPECT_FALSE(sees("要收摊了吗"));
    EXPECT_TRUE(driver->find("#GameStreetControl"));
}

TEST_F(ShellTest, ScreensComeBackToTheTabTheyLeftOrToTheHomeTabWithItsTune) {
    enterHome();
    const std::string& tune = tables().configGameSound.clipBackgroupHome;
    HomeCanvasMgr& tabs = *HomeCanvasMgr::Instance;
    tap("#tabButton0");
    // Leaves the tabs, comes back and reports whether the home tune was started on the way.
    // heardClip is called once beforehand to use up earlier starts of the tune.
    const auto comeBack = [&](bool toHome, bool withTune) {
        tabs.LeaveHome();
        wait(0.1);
        EXPECT_FALSE(driver->find("#tabBar"));
        heardClip(tune);
        tabs.BackHome(toHome, withTune);
        wait(0.1);
        return heardClip(tune);
    };
    EXPECT_FALSE(comeBack(false, false));
    EXPECT_TRUE(driver->find("#tabPanel0"));
    EXPECT_TRUE(comeBack(false, true));
    EXPECT_TRUE(driver->find("#tabPanel0"));
    // Going to the home tab starts the tune although withTune is false. This case comes last
    // because it gives up tab 0, which the two cases before it need as the tab they left.
    EXPECT_TRUE(comeBack(true, false));
    EXPECT_TRUE(driver->find("#tabPanel2"));
    EXPECT_FALSE(driver->find("#tabPanel0"));
}

}  // namespace
