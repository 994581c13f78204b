/*
 * Checks how owned businesses, upgrades, nodes, honors, buffs, collections and challenge modes add
 * up to income and tap money, and how amounts are printed. The tests fill the config tables first,
 * then call start(), change the running game and read its totals. A field written directly on a
 * game object reaches those totals only after a recalculation such as updateMoney(). The figures
 * rest on unit outputs of 10 for a stall, 100 for a shop and 1000 for the mall.
 */
#include "state/GameFixture.h"

using enum emGameBufferItem;
using enum emEvolution;
using Income = GameFixture;

TEST_F(Income, LevelBonusIsTheWholePartOfThePower) {
    start();
    // The level is set after addHouse() has returned, so the updateMoney() below has to bring it
    // into the income. A stall then earns 30 instead of 10, and five earn 150.
    game.addHouse("stall", 5, false)->level = 2;
    game.updateMoney();
    EXPECT_EQ(game.MyIncreaseMoney(), 150);
    EXPECT_EQ(house("stall").bigSecondMoneyOne, 30);
    EXPECT_EQ(house("shop").bigSecondMoneyOne, 0);
    EXPECT_EQ(game.bigMoneyClick(), 1);
}

TEST_F(Income, EveryStepOfTheIncomeAndTapChainsTruncates) {
    addUpgradeRow("all", emStreetUpgradeItem::house_money_percent, "1000");
    addUpgradeRow("tap1", emStreetUpgradeItem::click_pow);
    addUpgradeRow("tap2", emStreetUpgradeItem::click_pow);
    addUpgradeRow("share", emStreetUpgradeItem::click_money, "100");
    addNodeRow("tap", EP_ClickMoney, 5000);
    addHonorRows("h", HC_Customer, {1});
    table.configHonor.trees.back().addValue = 500;
    addBuffRow("income", Double_Second, "2");
    addBuffRow("taps", Double_Click, "3");
    start();
    game.addHouse("stall", 5, false);
    game.bigGamePoint = 3;
    game.addOwnHonor("h1", true);
    game.addGameBuffer("income", 0);
    game.addGameBuffer("taps", 0);
    ownAllUpgrades();
    ownAllNodes();
    EXPECT_EQ(game.MoneySeconds, 60);
    EXPECT_EQ(game.MyIncreaseMoney(), 120);
    // Two doublings take the tap from 1 to 4, and 1% of the buffed income of 120 adds 1. The 50%
    // node brings this to 7 and the triple buff to 21. A share of the unbuffed 60 would add
    // nothing and end at 18.
    EXPECT_EQ(game.bigMoneyClick(), 21);
}

// One doubling with a 1% share of 50000 gives 2 + 500 = 502; doubling the sum would give 1002.
TEST_F(Income, TapMoneyIsDoubledBeforeItTakesItsShareOfIncome) {
    const struct {
        int doublings;
        const char* share;
        int tap;
    } cases[] = {{3, "", 8}, {0, "100", 501}, {1, "100", 502}};
    table.configHouse.trees[0].output = "50000";
    for (const auto& [doublings, share, tap] : cases) {
        table.configstreetupgrade.trees.clear();
        for (int k = 0; k < doublings; ++k) addUpgradeRow("pow" + std::to_string(k), emStreetUpgradeItem::click_pow);
        if (*share) addUpgradeRow("share", emStreetUpgradeItem::click_money, share);
        start();
        game.addHouse("stall", 1, false);
        ownAllUpgrades();
        EXPECT_EQ(game.MyIncreaseMoney(), 50000);
        EXPECT_EQ(game.bigMoneyClick(), tap) << doublings << " doublings, share " << share;
    }
}

TEST_F(Income, BonusesAimedAtOneBusinessLeaveTheOthersAlone) {
    addUpgradeRow("stall x2", emStreetUpgradeItem::percent_house).target_house = "stall";
    addUpgradeRow("all x2", emStreetUpgradeItem::percent_house);
    // Each full 4 stalls give the shop 25%. Ten stalls hold two fours, so it gains 50% and the
    // last two stalls add nothing.
    auto& synergy = addUpgradeRow("synergy", emStreetUpgradeItem::marginal);
    synergy.key_house = "stall";
    synergy.target_house = "shop";
    synergy.llValue1 = 4;
    synergy.llValue2 = 2500;
    addNodeRow("mall", EP_HouseMoeny, 10000, "mall");
    auto& perUnit = addNodeRow("units", EP_HouseMaxCountAddPercent, 0);
    perUnit.llValue1 = 5;
    perUnit.llValue2 = 500;
    start();
    game.addHouse("stall", 10, false);
    game.addHouse("shop", 1, false);
    game.addHouse("mall", 1, false);
    ownAllUpgrades();
    ownAllNodes();
    // The stalls earn 100, doubled twice and raised by the 10% of the units node: 440. The shop's
    // 100 is doubled once, then raised by 50% and 10%: 330. The mall's 1000 is doubled by the
    // general upgrade and by its own node, then raised by 10%: 4400.
    EXPECT_EQ(house("stall").bigSecondMoney, 440);
    EXPECT_EQ(house("shop").bigSecondMoney, 330);
    EXPECT_EQ(house("mall").bigSecondMoney, 4400);
}

TEST_F(Income, EachBuffClassRaisesItsOwnLayer) {
    const struct {
        emGameBufferItem kind;
        const char* house;
        int income;
    } cases[] = {{Double_Second, "stall", 800},
                 {Double_Second_AD, "", 400},
                 {Game_House_NowPercent, "stall", 200},
                 {Game_Bee_NowPercent, "", 110},
                 {House_Amount_Money_Seconds, "stall", 130}};
    for (const auto& [kind, name, income] : cases) {
        table.configBuffer.trees.clear();
        addBuffRow("buff", kind, kind == House_Amount_Money_Seconds ? "300" : "3").key_house = name;
        start();
        game.addHouse("stall", 10, false);
        // Overwriting value1 shows where a kind takes its strength from: Double_Second_AD
        // multiplies by the 4 set here, not by the row's 3, and 1000 gives Game_Bee_NowPercent its
        // 10%.
        game.addGameBuffer("buff", 0)->value1 = kind == Double_Second_AD ? 4 : 1000;
        game.updateMoney();
        EXPECT_EQ(game.MyIncreaseMoney(), income) << enumName(kind);
        EXPECT_EQ(game.MoneySeconds, 100);
    }
}

TEST_F(Income, TheStrongestCriticalTapWinsInAnyOrder) {
    addUpgradeRow("a", emStreetUpgradeItem::click_pow_percent_x2, "500");
    addUpgradeRow("b", emStreetUpgradeItem::click_pow_percent_x3, "200");
    addUpgradeRow("c", emStreetUpgradeItem::click_pow_percent_x3, "900");
    addUpgradeRow("d", emStreetUpgradeItem::click_pow_percent_x2, "700");
    start();
    ownAllUpgrades();
    // The higher multiplier wins over the higher percentage, so d with 700 loses to b with 200.
    // Between the equal multipliers of b and c, the one listed first stays.
    EXPECT_EQ(game.SelfDouble, 3);
    EXPECT_EQ(game.SelfDoublePercent, 200);
}

TEST_F(Income, TheCollectionPromotionRaisesOnlySetBonuses) {
    addSetRow();
    start();
    game.bigPromotionCollection = 1;
    game.addGameCollection("p1", 1);
    game.updateMoney();
    EXPECT_EQ(game.HouseMoneyPercentCollection, 100);
    game.addGameCollection("p2", 1);
    game.updateMoney();
    EXPECT_EQ(game.HouseMoneyPercentCollection, 1700);

    game.checkGameCollection("p1")->level = 5;
    game.checkGameCollection("p2")->level = 2;
    game.updateMoney();
    EXPECT_EQ(game.HouseMoneyPercentCollection, 13500 + 24300 + 900);
}

// In V2 the shop's 100 is left out. In V3 three stalls give 2 * 30 with the shop idle, while a
// fourth gives 2 * (40 + 100) = 280. In V13 seven stalls turn income and tap negative, and eight
// double both.
TEST_F(Income, ChallengesChangeTheRules) {
    const struct {
        enChallengeMode mode;
        int stalls, shops, income, tap;
    } cases[] = {{CM_ChallengeMode_V2, 1, 1, 10, 1},   {CM_ChallengeMode_V3, 3, 1, 60, 1},
                 {CM_ChallengeMode_V3, 4, 1, 280, 1},  {CM_ChallengeMode_V13, 7, 0, -70, -1},
                 {CM_ChallengeMode_V13, 8, 0, 160, 2}, {CM_ChallengeMode_V13, 1, 0, 10, 1}};
    for (const auto& [mode, stalls, shops, income, tap] : cases) {
        start();
        game.modeChallenge = mode;
        game.addHouse("stall", stalls, false);
        game.addHouse("shop", shops, false);
        game.updateMoney();
        EXPECT_EQ(game.MyIncreaseMoney(), income) << mode << " with " << stalls;
        EXPECT_EQ(game.bigMoneyClick(), tap) << mode << " with " << stalls;
    }
}

// Converting a floating-point value beyond the int64 range is undefined in C++, so the limit has
// to apply before the conversion.
TEST_F(Income, HugeLevelAndStarBonusesSaturate) {
    table.configHouse.percentAdd = 1e9f;
    addSetRow().doubleStarsValue = 100000;
    addNodeRow("more", EP_HouseMoeny, 10000, "stall");
    start();
    game.addHouse("stall", 1, false)->level = 2;
    game.addGameCollection("p1", 1)->level = 5;
    ownAllNodes();
    EXPECT_EQ(house("stall").buildProfit.percentAdd, INT64_MAX);
    EXPECT_EQ(game.checkGameCollection("p1")->GetAddValue(), INT64_MAX);
}

TEST_F(Income, AmountsFollowTheChosenNotation) {
    start();
    game.addMoney(123456);
    // 12.3456 is cut to 12.34, not rounded to 12.35.
    EXPECT_EQ(game.MoneyToString(), "12.34万");
    game.roleAudioSave.bScientificNotation = true;
    EXPECT_EQ(game.MoneyToStringUnit(), "1.23E5");
    EXPECT_EQ(Zentavo::FormatToStringCN(999), "999");
    EXPECT_EQ(Zentavo::_mapBigInteger.at("亿"), 100000000);
}

// Amounts that are written again and again, that share a place among the kept texts, or that change by one, and the
// notation switched between them: each text is the one that the amount and the notation give at that moment.
TEST_F(Income, AKeptAmountTextIsAlwaysTheCurrentOne) {
    start();
    std::vector<HugeInt> amounts{0, 1, -1, 999, 1000, 9999, 10000, 123456, 123457};
    // Steps of seven digits reach each position within the four-digit units such as 万 and 亿: 4,
    // 11, 18 and 25 leave the remainders 0, 3, 2 and 1.
    for (unsigned power = 4; power <= 200; power += 7) {
        const HugeInt big = HugeInt::Pow(10, power);
        amounts.insert(amounts.end(), {big - 1, big, big + 1, -big, big * 3 + 12345});
    }
    // Beyond the range of a double, where every amount falls in the same place.
    amounts.insert(amounts.end(), {HugeInt::Pow(10, 400), HugeInt::Pow(10, 400) + 1, HugeInt::Pow(10, 400) * 7});
    for (int pass = 0; pass < 3; ++pass) {
        for (size_t index = 0; index < amounts.size(); ++index) {
            const bool scientific = (index + pass) % 3 == 0;
            game.roleAudioSave.bScientificNotation = scientific;
            const HugeInt& amount = amounts[index];
            const std::string expected = scientific ? UnitText::scientific(amount) : UnitText::withUnit(amount);
            EXPECT_EQ(Zentavo::FormatToStringCN(amount), expected) << amount << (scientific ? " scientific" : "");
            // Asking at once for the same amount in the other notation catches a text kept by
            // amount alone.
            game.roleAudioSave.bScientificNotation = !scientific;
            EXPECT_EQ(Zentavo::FormatToStringCN(amount),
                      scientific ? UnitText::withUnit(amount) : UnitText::scientific(amount))
                << amount;
        }
    }
}
