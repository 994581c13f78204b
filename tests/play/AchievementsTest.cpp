// Achievements, their toasts, milestones and collections, by real taps.
#include "play/PlayTest.h"
#include "screens/achievements/GameHonorControl.h"
#include "shell/HomeCanvasMgr.h"
#include "util/Random.h"

namespace {

class AchievementsTest : public PlayTest {
protected:
    void SetUp() override { enterHome(); }

    // Tops the owned achievements up to total rather than adding that many: with 3 owned, earn(5)
    // adds 2, and earn(3) adds none. The owned count is read again for each entry, and entries
    // already owned are passed over.
    static void earn(int64_t total) {
        for (const auto& [name, honor] : game().mapHonors) {
            if (std::ssize(game().mapHonorsOwn) < total && !honor->bOwn) game().addOwnHonor(*honor, false);
        }
    }

    // An item without a stack counts as 0, so differences before and after a payment work for
    // items never held.
    static int64_t held(const std::string& item) {
        const RoleItem* stack = game().finRoleItem(item);
        return stack ? stack->amount : 0;
    }

    int toasts() { return driver->find("#contentHonor")->childCount(); }

    // The first set's piece of that index, owned with these copies and stars.
    static RoleGameCollection& give(size_t index, int64_t count, int64_t level) {
        RoleGameCollection& piece = *game().listRoleGameCollectionGroup.front()->trees.at(index);
        game().addGameCollection(piece.name, 0);
        piece.count = count;
        piece.level = level;
        return piece;
    }

    void openFirstDrawer() {
        run("tap 成就 ; tap #showCollections ; wait 0.3");
        tap(game().listRoleGameCollectionGroup.front()->name);
    }

    Node& slot(int index) { return *driver->find("#contentCollection")->find(fmt::format("slot{0}", index)); }
    void tapSlot(int index) {
        driver->tap(driver->pointOf(slot(index)));
        wait(0.3);
    }

    // The scripted dice live until the end of this function, so they cover both the tap and the
    // frames of the wait. In these tests a roll of 0 succeeds and 9999 fails.
    void starUp(int roll) {
        const Random::Script dice{static_cast<double>(roll)};
        tap("#buttonCollectionUpgrade");
        wait(0.3);
    }
};

TEST_F(AchievementsTest, AnEarnedAchievementIsNewUntilTheTabIsLeftAndOnlyItOpensTheCard) {
    const RoleGameHonorGroup& group = *game().listRoleGameHonorGroupShow.front();
    const RoleGameHonor& first = *group.listRoleGameHonor[0];
    const RoleGameHonor& second = *group.listRoleGameHonor[1];
    tap("成就");
    tap(group.name);
    game().addMoney(first.value_Bigint);
    run("until " + first.name + " ; wait 0.3 ; tap #HonorToast/close");
    EXPECT_EQ(toasts(), 0);
    EXPECT_TRUE(sees(fmt::format("{0}(1/{1})新!", group.name, group.listRoleGameHonor.size())));
    // The bonus is stored in hundredths of a percent: an addValue of 500 reads as 5%.
    EXPECT_TRUE(sees(fmt::format("成就总加成:{0}%", first.configHonorItem->addValue / 100)));

    const auto icons = driver->find("#honorGroups")->find("content")->children();
    driver->tap(driver->pointOf(*icons[0]));
    // Waiting longer than a toast lasts proves that the card, unlike a toast, stays until it is
    // closed.
    wait(tables().configGame.timeShowHonor + 1);
    EXPECT_TRUE(sees(fmt::format("成就加成{0}%", first.configHonorItem->addValue / 100)));
    tap("#panelHonorShow/close");
    driver->tap(driver->pointOf(*icons[1]));
    EXPECT_TRUE(sees(second.configHonorItem->info));
    EXPECT_FALSE(driver->find("#panelHonorShow"));

    // Going to another tab and back is what clears the mark; merely looking at the achievement
    // does not count here.
    run("wait 0.3 ; tap #gameobjectHonorTip/close ; tap 电脑 ; tap 成就 ; wait 0.1");
    EXPECT_FALSE(first.isNew);
    EXPECT_FALSE(sees("新!"));
}

// Achievements earned in one frame are announced two at a time, each for its whole time, in the order in which they
// were earned, the older above; the close-all button takes those that wait as well.
TEST_F(AchievementsTest, ToastsComeTwoAtATimeInOrderEachForItsWholeTime) {
    std::vector<std::string> earned;
    for (const auto& [name, honor] : game().mapHonors) {
        if (std::ssize(earned) == 5) break;
        if (honor->bOwn) continue;
        game().addOwnHonor(*honor, false);
        earned.push_back(honor->configHonorItem->name);
    }
    ASSERT_EQ(earned.size(), 5U);
    // Names of the visible toasts from top to bottom. Height is negated so that the ascending sort
    // puts the uppermost first, and the sees check drops toasts that have a node but are not in
    // view.
    const auto shownToasts = [this] {
        std::vector<std::pair<float, std::string>> toasts;
        for (const Node* toast : driver->find("#contentHonor")->children()) {
            toasts.emplace_back(-toast->canvasPosition().y, toast->find<Text>("txtName")->plainText());
        }
        std::ranges::sort(toasts);
        std::vector<std::string> names;
        for (const auto& [height, name] : toasts) {
            if (sees(name)) names.push_back(name);
        }
        return names;
    };
    const float shown = static_cast<float>(tables().configGame.timeShowHonor);
    // Five toasts make three turns: 0 and 1, 2 and 3, then 4 alone. The min keeps the last turn
    // from running past the end.
    for (size_t first = 0; first < earned.size(); first += 2) {
        const std::vector<std::string> turn(earned.begin() + first,
                                            earned.begin() + std::min(first + 2, earned.size()));
        SCOPED_TRACE(turn.front());
        // The checks of a turn fall at 0.3, shown - 0.3 and shown + 0.1 seconds. Each turn
        // therefore runs 0.1 longer than a toast, and the 0.3 margin absorbs that drift over three
        // turns.
        wait(0.3);
        EXPECT_EQ(shownToasts(), turn);
        wait(shown - 0.6);
        EXPECT_EQ(shownToasts(), turn) << "not pushed out by the next";
        wait(0.4);
        for (const std::string& name : turn) EXPECT_FALSE(sees(name));
    }

    // The argument is a total, hence the current count plus five. Five is more than the two shown
    // at once, so some are still waiting when the button is tapped.
    earn(std::ssize(game().mapHonorsOwn) + 5);
    wait(0.3);
    EXPECT_TRUE(sees("全部"));
    tap("#btnHonorClose");
    wait(0.3);
    EXPECT_EQ(toasts(), 0);
    EXPECT_FALSE(driver->find("#btnHonorClose"));
}

TEST_F(AchievementsTest, AMilestoneShowsItsPrizesWhileReadyAndPaysThemOnce) {
    const ConfigHonorMilestone& row = *game().treeMilestones.front()->configHonorMilestone;
    const ConfigHonorMilestonePrize& prize = row.prizes.front();
    run("tap 成就 ; tap 里程碑");
    EXPECT_FALSE(driver->find("#btnPrize0"));
    earn(row.value);
    wait(0.1);
    EXPECT_TRUE(driver->find("#gameobjectMilestone"));
    // With a single milestone ready the marker shows without a number.
    EXPECT_FALSE(driver->find("#txtMilestoneCount"));
    run("tap #btnPrize0 ; wait 0.3");
    EXPECT_TRUE(sees(prize.name));
    tap("#itemCard/txtName");

    // Taken just before claiming, so that an amount already held does not disturb the check of
    // what was paid.
    const int64_t before = held(prize.name);
    tap("#buttonjCanGet");
    EXPECT_EQ(held(prize.name), before + prize.count);
    EXPECT_TRUE(sees("已领取"));
    for (const char* gone : {"#buttonjCanGet", "#btnPrize0", "#gameobjectMilestone"}) EXPECT_FALSE(driver->find(gone));

    // One milestone is claimed already. Reaching index 9 makes ten reached and nine ready, which
    // still shows a plain number; reaching index 10 makes ten ready, and the marker turns to 9+.
    earn(game().treeMilestones.at(9)->configHonorMilestone->value);
    wait(0.1);
    EXPECT_FALSE(sees("9+"));
    earn(game().treeMilestones.at(10)->configHonorMilestone->value);
    wait(0.1);
    EXPECT_TRUE(sees("9+"));
}

TEST_F(AchievementsTest, APrizeCardFramesOnlyItemsAboveTheLowestQuality) {
    // try_emplace keeps the first item found for each quality, so the card is opened once per
    // quality and not once per item.
    std::map<int32_t, const ConfigUsedToolItem*> oneOfEachQuality;
    for (const ConfigUsedToolItem& item : tables().configUsedTools.trees)
        oneOfEachQuality.try_emplace(item.quality, &item);
    ASSERT_TRUE(oneOfEachQuality.contains(0));
    tap("成就");
    for (const auto& [quality, row] : oneOfEachQuality) {
        const ConfigUsedToolItem& item = *row;
        SCOPED_TRACE(item.name);
        // Calls the handler directly, because any item can then be shown without a milestone that
        // pays it.
        shown<GameHonorControl>("tabPanel3").OnClickMilestonesPrize(item.name);
        wait(0.1);
        // A frame needs both a quality above 0 and a row for that quality; an item whose quality
        // has no row is expected to go without.
        const bool framed = tables().configUsedTools.findQuality(item.quality) != nullptr;
        EXPECT_EQ(driver->find("#itemCard")->find("quality")->isShown(), item.quality > 0 && framed);
        tap("#itemCard/close");
    }
}

TEST_F(AchievementsTest, TheMilestonesOpenWithTheNextOneToClaimInSight) {
    const auto& milestones = game().treeMilestones;
    earn(milestones.back()->configHonorMilestone->value);
    const size_t next = milestones.size() - 2;
    // Marks all but the last two as claimed. With 20 milestones, 0 to 17 are claimed and 18 is
    // next, far enough down that the first must have scrolled out of sight. The list needs more
    // than two rows for this to hold.
    for (size_t i = 0; i < next; ++i) milestones[i]->code = RoleGameMilestone::kReached + 1;
    run("tap 成就 ; tap 里程碑 ; wait 0.3");
    EXPECT_TRUE(sees(milestones[next]->configHonorMilestone->info));
    EXPECT_FALSE(sees(milestones.front()->configHonorMilestone->info));
}

TEST_F(AchievementsTest, AStarUpSpendsCopiesAndRaisesTheSetOnceItIsComplete) {
    const RoleGameCollectionGroup& set = *game().listRoleGameCollectionGroup.front();
    RoleGameCollection& piece = give(0, 3, 0);
    openFirstDrawer();
    // A piece that is not owned opens no upgrade card.
    tapSlot(1);
    EXPECT_FALSE(driver->find("#contentCollectionUpgrade"));
    EXPECT_TRUE(slot(0).find("imageRedPoint")->isActive());

    // Every other piece gets a star, so the set lacks only the first star of piece 0 and its bonus
    // must rise with that one upgrade.
    for (size_t i = 1; i < set.trees.size(); ++i) give(i, 0, 1);
    tapSlot(0);
    EXPECT_TRUE(sees("升级需要:3/2"));
    const HugeInt bonus = game().HouseMoneyPercentCollection;
    // The first upgrade spends 2 of the 3 copies. The second finds 1 of the 4 it now needs and
    // must change nothing, so the level stays at 1 and the red point goes out.
    starUp(0);
    starUp(0);
    EXPECT_EQ(piece.level, 1);
    EXPECT_TRUE(sees("升级需要:1/4"));
    EXPECT_GT(game().HouseMoneyPercentCollection, bonus);
    tap("#contentCollectionUpgrade/close");
    EXPECT_FALSE(slot(0).find("imageRedPoint")->isActive());
    EXPECT_TRUE(sees(fmt::format("1总收益加成:{0}%", set.getAddValue() / 100)));

    HomeCanvasMgr::Instance->TransferStatus();
    EXPECT_EQ(driver->find("#rectTransformMove")->position.x, 0);
}

TEST_F(AchievementsTest, TheAdvertisementRestoresThePieceThatFailedWhicheverIsShownByThen) {
    RoleGameCollection& failed = give(0, 16, 3);
    RoleGameCollection& other = give(1, 0, 1);
    openFirstDrawer();
    tapSlot(0);
    starUp(9999);
    EXPECT_EQ(failed.level, 0);
    tap("#tipAD");
    // Puts another piece on the card before the advertisement ends; the reward must still go to
    // the piece that failed.
    shown<GameHonorControl>("tabPanel3").OnEventCollectionSlot(other);
    watchAd();
    EXPECT_EQ(failed.level, 3);
    // An attempt at this level costs 8 copies. The advertisement gives back the stars but not the
    // copies, so 16 becomes 8, and the second failure uses up the rest.
    EXPECT_EQ(failed.count, 8);
    EXPECT_EQ(other.level, 1);

    tap("#contentCollectionUpgrade/close");
    tapSlot(0);
    starUp(9999);
    tap("取消");
    EXPECT_EQ(failed.level, 0);
    EXPECT_EQ(failed.count, 0);
}

TEST_F(AchievementsTest, ATopLevelPieceIsExchangedForAnotherOfItsSet) {
    const int rate = tables().configCollection.exchange;
    // One copy short of two exchanges: at a rate of 10, 19 copies pay for one and leave 9, so the
    // second tap must do nothing.
    RoleGameCollection& piece = give(0, 2 * rate - 1, RoleGameCollection::kMaxLevel);
    const RoleGameCollection& next = *piece.roleGameCollectionGroup->trees[1];
    openFirstDrawer();
    tapSlot(0);
    EXPECT_FALSE(driver->find("#buttonCollectionUpgrade"));
    // A roll of 0 lands on index 1, the first piece of the set other than the one given up. The
    // script must outlive the run below.
    const Random::Script dice{0};
    run("tap 随机转换 ; tap 随机转换 ; until 成功兑换藏品[" + next.name + "]");
    EXPECT_EQ(piece.count, rate - 1);
    EXPECT_EQ(next.count, 1);
    tap("#contentCollectionUpgrade/close");
    EXPECT_TRUE(slot(1).find("imageIcon")->isActive());
}

}  // namespace
