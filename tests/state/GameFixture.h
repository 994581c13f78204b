// A fresh game on a small table, with its own data folder, a stopped clock and a listener that notes what it is told.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "state/Zentavo.h"
#include "support/TempDir.h"
#include "util/Log.h"

using enum enChallengeMode;
using enum emHonorClass;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Told : GameListener {
    std::vector<std::string> toasts, messages, notices;
    std::vector<int64_t> secondsAway;
    int offerReloads = 0;

    void addOwnHonorView(const ConfigHonorItem& honor) override { toasts.push_back(honor.name); }
    void addUpMessage(const std::string& text) override { messages.push_back(text); }
    void showNotice(const std::string& text) override { notices.push_back(text); }
    void ShowOfflinePanel(bool, int64_t, int64_t seconds) override { secondsAway.push_back(seconds); }
    void reloadUpgrade() override { ++offerReloads; }
};

// The table starts with the businesses "stall" (earns 10, costs 100), "shop" (100, 1000) and "mall" (1000, 10000),
// whose prices grow by 10 %. A test adds the rows that it needs and then calls start().
class GameFixture : public testing::Test {
protected:
    GameFixture();
    ~GameFixture() override;

    // As a launch of the game does: a new state that reads whatever save there is.
    void start();
    void saveAndRestart();

    // A returned row is good until the next is added to its table.
    ConfigHouseObject& addHouseRow(const std::string& name, int output, int price);
    ConfigStreetUpgradeItem& addUpgradeRow(const std::string& name, emStreetUpgradeItem kind, std::string value = "");
    ConfigEvolutionItem& addNodeRow(const std::string& name, emEvolution kind, int64_t value, std::string key = "");
    ConfigGameBufferItem& addBuffRow(const std::string& name, emGameBufferItem kind, std::string times = "");
    ConfigUsedToolItem& addItemRow(const std::string& name, emStoreItem usage, std::string value = "");
    // One achievement per target, named by the prefix and the target.
    void addHonorRows(const std::string& prefix, emHonorClass kind, std::vector<int> targets, std::string house = "");
    // The set "set" (bonus 1000) of the pieces "p1" and "p2" (100 each).
    ConfigCollectionGroup& addSetRow();

    RoleHouseObject& house(const std::string& name) { return *game.findRoleHouse(name); }
    void ownAllUpgrades();
    void ownAllNodes();

    std::string savePath(const std::string& name) const { return folder.file("SaveFiles/" + name); }
    std::string fileText(const std::string& name = "save8.json") const;
    void writeFile(const std::string& text, const std::string& name = "save8.json") const;

    TempDir folder;
    Log::Capture log;
    ScripTableConfig table;
    Told told;
    Zentavo& game = Zentavo::StartFresh();
};
