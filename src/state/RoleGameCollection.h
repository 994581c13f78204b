// Collection pieces and the sets they belong to. Bonuses are in hundredths of a percent.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct ConfigCollectionGroup;
struct ConfigCollectionItem;
struct RoleGameCollectionGroup;

struct RoleGameCollection {
    static constexpr int64_t kMaxLevel = 5;

    std::string name;
    const ConfigCollectionItem* configCollectionItem = nullptr;
    RoleGameCollectionGroup* roleGameCollectionGroup = nullptr;
    bool own = false;
    int64_t count = 0;  // copies held
    int64_t level = 0;  // stars

    void init(int flag = 0);
    int64_t GetAddValueForLevel(int64_t starLevel) const;
    int64_t GetAddValue() const { return GetAddValueForLevel(level); }
    // The copies that a star-up from that level costs.
    static int64_t GetUpgradeNeedCountForLevel(int64_t starLevel) { return 2 * starLevel + 2; }
    int64_t GetUpgradeNeedCount() const { return GetUpgradeNeedCountForLevel(level); }
    // The chance out of 10,000 that the next star-up succeeds.
    int PercentLevelLast() const;
};

struct RoleGameCollectionGroup {
    std::string name;
    const ConfigCollectionGroup* configCollectionGroup = nullptr;
    std::vector<RoleGameCollection*> trees;
    std::map<std::string, RoleGameCollection*> mapCollection;
    int ownCount = 0;   // as of the last check()
    int64_t level = 0;  // the lowest star level of a complete set, as of the last check()

    void init();
    void check();
    bool own() const;
    int64_t getAddValue() const;
};
