/*
 * Checks seeded and scripted random draws, and the weighted pool built on them. A Random::Script
 * in scope supplies the draws, so a test can name the exact pool entry it expects. The pool
 * helpers start each test from the same contents.
 */
#include <gtest/gtest.h>

#include <set>

#include "util/RandomWeightHelper.h"

namespace {

std::set<int> valuesDrawn(int min, int max) {
    std::set<int> values;
    // With three possible values, 200 draws leave practically no chance that one is missed.
    for (int draw = 0; draw < 200; ++draw) values.insert(Random::Range(min, max));
    return values;
}

RandomWeightHelper<std::string> examplePool() {
    RandomWeightHelper<std::string> pool;
    pool.AddWeightItem("A", 3);
    pool.AddWeightItem("B", 1);
    pool.AddWeightItem("C", 6);
    // The repeated key changes nothing: the total weight stays 10.
    pool.AddWeightItem("A", 100);
    return pool;
}

}  // namespace

TEST(Random, CoversTheRangeWithoutItsUpperBound) {
    Random::Seed(1);
    EXPECT_EQ(valuesDrawn(-1, 2), (std::set{-1, 0, 1}));
    EXPECT_EQ(valuesDrawn(0, 0), std::set{0});
    // With reversed bounds the first argument is still included and the second still left out.
    EXPECT_EQ(valuesDrawn(3, 1), (std::set{2, 3}));
    float sum = 0;
    for (int draw = 0; draw < 1000; ++draw) sum += Random::Range(2.0f, 4.0f);
    EXPECT_NEAR(sum / 1000, 3.0f, 0.1f);
}

TEST(Random, ASeedRepeatsAndAScriptComesFirst) {
    Random::Seed(7);
    const int first = Random::Range(0, INT_MAX);
    Random::Seed(7);
    const Random::Script script{99, 0.25};
    EXPECT_EQ(Random::Range(0, 10), 9);
    EXPECT_EQ(Random::Range(0.0f, 1.0f), 0.25f);
    // The two scripted draws did not advance the generator, so this is still its first number
    // after the seed.
    EXPECT_EQ(Random::Range(0, INT_MAX), first);
}

TEST(RandomWeightHelper, SectionsFollowTheOrderOfAddition) {
    auto pool = examplePool();
    EXPECT_EQ(pool.GetAllWeight(), 10);
    // A owns 0 to 2, B owns 3 and C owns 4 to 9, so the script hits both edges of A and C.
    const Random::Script script{0, 2, 3, 4, 9};
    for (const char* key : {"A", "A", "B", "C", "C"}) EXPECT_EQ(pool.GetRandomWeightValue(), key);
}

TEST(RandomWeightHelper, OnlyARecoverableDrawComesBack) {
    auto pool = examplePool();
    const Random::Script script{0, 0};
    EXPECT_EQ(pool.GetRandomWeightDeleteValueIrrecoverable(), "A");
    EXPECT_EQ(pool.GetRandomWeightDeleteValueRecoverable(), "B");
    EXPECT_EQ(pool.Count(), 1);
    pool.Recovery();
    // Only B, of weight 1, returns to join C, of weight 6.
    EXPECT_EQ(pool.GetAllWeight(), 7);
}

TEST(RandomWeightHelper, AnEmptyOrWeightlessPoolYieldsNothing) {
    const Log::Capture log;
    RandomWeightHelper<const char*> pool;
    EXPECT_EQ(pool.GetAllWeight(), 1);
    EXPECT_EQ(pool.GetRandomWeightValue(), nullptr);
    EXPECT_TRUE(log.contains("随机池中无种子"));
    pool.AddWeightItem("weightless", 0);
    EXPECT_EQ(pool.GetRandomWeightDeleteValueIrrecoverable(), nullptr);
    EXPECT_TRUE(log.contains("未找到值"));
    EXPECT_EQ(pool.Count(), 1);
}
