/*
 * Plays the newspaper game, in which three stories are offered and one may be picked a day.
 * SetUp() leaves one story in the table, so each redraw gives a known result, and sets the quotas
 * to one. The tests move the clock or damage the save while the screen is closed, then open it to
 * see what it makes of them.
 */
#include "platform/Clock.h"
#include "play/PlayTest.h"

namespace {

class NewspaperTest : public PlayTest {
protected:
    void SetUp() override {
        enterHome();
        table().games = table().gamesAD = table().countAD = 1;
        table().count_house = 0;
        table().trees = {{"号外", {"头版头条", "细雨绵绵"}, 1}};
        table().init();
    }
    void open() { openMiniGame(emHouseObject::Game_News); }
    static ConfigGameNews& table() { return tables().configGameNews; }
    static RoleNewsSave& saved() { return game().roleNewsSave; }
};

TEST_F(NewspaperTest, OneStoryADayStartsItsBuffs) {
    open();
    run("tap #story1 ; tap #story2 ; until 今日已完成");
    // The pick is saved counting from one, with 0 for none: story1 gives 2, and the later tap on
    // story2 does not replace it.
    EXPECT_EQ(saved().select, 2);
    EXPECT_TRUE(game().findGameBuffer("头版头条"));
    EXPECT_TRUE(game().findGameBuffer("细雨绵绵"));
    // The day ends at midnight: from noon, 11:59 later is the same day and two minutes more the next.
    for (const auto& [shift, select] : {std::pair{0, 2}, {86400, 0}, {-86400, 0}, {43140, 1}, {120, 0}}) {
        tap("返回");
        Clock::Advance(shift);
        open();
        EXPECT_EQ(saved().select, select) << shift;
        // After a change of day this picks the first story, so the next round starts from 1; on
        // the same day it changes nothing.
        tap("#story0");
    }
}

TEST_F(NewspaperTest, RedrawsComeFromTheQuotaTheExtraRefreshAndCouponsBeforeThePick) {
    const RoleItem* coupons = game().addRoleItem("刷新券", 2, false);
    open();
    run("tap #btnFlushFree ; until 刷新次数1/1 ; tap #btnFlushAD ; until 刷新次数1/2");
    run("tap #btnFlushFree ; until 明天再来吧! ; tap #btnFlushFree");
    // A fourth, unknown story shows that the coupon replaces the whole list instead of adding to
    // it.
    saved().buffs->push_back("旧闻");
    tap("#btnFlushCard");
    EXPECT_EQ(saved().buffs->size(), 3u);
    EXPECT_EQ(saved().countGameFree, 2);
    run("wait 0.5 ; tap #story0 ; tap #btnFlushCard ; until 刷新券明天再用");
    EXPECT_EQ(coupons->amount, 1);
    EXPECT_EQ(saved().select, 1);
}

TEST_F(NewspaperTest, DamagedStoriesAreDrawnAgainForFree) {
    for (const std::vector<std::string>& keys : {std::vector<std::string>{"号外"}, {"号外", "旧闻", "号外"}}) {
        // With today's date the redraw can come only from the damage, not from a new day.
        saved().lastTime = Clock::Now().Ticks();
        saved().buffs = keys;
        open();
        EXPECT_EQ(saved().buffs, std::vector<std::string>(3, "号外"));
        EXPECT_EQ(saved().countGameFree, 0);
        tap("返回");
    }
}

}  // namespace
