/*
 * Builds the small table and the new state that the tests play on. The constructor fills in
 * defaults, a test adds its rows, and start() then readies the table, replaces the state and reads
 * the save, so rows belong before start(). The reference game is bound once, which relies on
 * StartFresh() putting the new state in the same place.
 */
#include "state/GameFixture.h"

#include "platform/Files.h"
#include "platform/Paths.h"

namespace {
template <class Row>
Row& addRow(std::vector<Row>& rows, const std::string& name) {
    rows.emplace_back().name = name;
    return rows.back();
}
}  // namespace

GameFixture::GameFixture() {
    Paths::setDataDir(folder.path());
    // Time stays here until a test moves it, so spans of time away are exact.
    Clock::Fix(*DateTime::Parse("2024-03-05 12:00:00"));
    addHouseRow("stall", 10, 100).minigame = emHouseObject::Game_Street;
    addHouseRow("shop", 100, 1000);
    addHouseRow("mall", 1000, 10000);
    table.configHouse.maxAmount = 100;
    table.configHouse.maxLevel = 3;
    table.configHouse.percentAdd = 1.5f;
    table.configGame.offline = 50;
    table.configTransfer.value = "1000";
    table.configTransfer.pecentAdd = 2;
    table.configTransfer.isGamePointOver = true;
    table.configUsedTools.maxCount = 999;
    table.configGoldBee.ownMaxCount = 50000;
    table.configGoldBee.lifeMaxCount = 3;
    table.configGoldBee.timeSeconds = 600;
    table.configstreet.nStreetUpgradeMaxCount = 2;
    table.configSimgameExcavation.listConfigExcavationMile.resize(3);
    table.configEvolutionTree.treePromotion.resize(3);
    for (ConfigPromotion& track : table.configEvolutionTree.treePromotion) track.percentBase = 50;
}

GameFixture::~GameFixture() {
    // Members are destroyed after this body, so the state that points to table and told is
    // replaced while both still exist.
    Zentavo::StartFresh();
    Clock::UseSystem();
    Paths::setDataDir("");
}

void GameFixture::start() {
    table.init();
    // Cleared before the save is read, so told holds what this launch reports and nothing from
    // before a restart.
    told = {};
    Zentavo::StartFresh();
    game.config = &table;
    game.setListener(&told);
    game.load();
    game.read();
}

void GameFixture::saveAndRestart() {
    // A failed ASSERT leaves this function, not the test that called it, which would go on without
    // the restart.
    ASSERT_TRUE(game.save());
    start();
}

ConfigHouseObject& GameFixture::addHouseRow(const std::string& name, int output, int price) {
    ConfigHouseObject& row = addRow(table.configHouse.trees, name);
    row.output = std::to_string(output);
    row.price = std::to_string(price);
    row.percent = "10";
    return row;
}

ConfigStreetUpgradeItem& GameFixture::addUpgradeRow(const std::string& name, emStreetUpgradeItem kind,
                                                    std::string value) {
    ConfigStreetUpgradeItem& row = addRow(table.configstreetupgrade.trees, name);
    row._class = kind;
    row.value = std::move(value);
    return row;
}

ConfigEvolutionItem& GameFixture::addNodeRow(const std::string& name, emEvolution kind, int64_t value,
                                             std::string key) {
    ConfigEvolutionItem& row = addRow(table.configEvolutionTree.trees, name);
    row._class = kind;
    row.llValue = value;
    row.key = std::move(key);
    return row;
}

ConfigGameBufferItem& GameFixture::addBuffRow(const std::string& name, emGameBufferItem kind, std::string times) {
    ConfigGameBufferItem& row = addRow(table.configBuffer.trees, name);
    row._class = kind;
    row.times = std::move(times);
    row.value = "300";
    return row;
}

ConfigUsedToolItem& GameFixture::addItemRow(const std::string& name, emStoreItem usage, std::string value) {
    ConfigUsedToolItem& row = addRow(table.configUsedTools.trees, name);
    row.useStoreItem = usage;
    row.value = std::move(value);
    return row;
}

void GameFixture::addHonorRows(const std::string& prefix, emHonorClass kind, std::vector<int> targets,
                               std::string house) {
    for (const int target : targets) {
        // The prefix "taps" with the target 2 gives the row "taps2", the name that an award puts
        // into told.toasts.
        ConfigHonorItem& row = addRow(table.configHonor.trees, prefix + std::to_string(target));
        row.honorClass = kind;
        row.value = std::to_string(target);
        row.value_key = house;
    }
}

ConfigCollectionGroup& GameFixture::addSetRow() {
    ConfigCollectionGroup& set = addRow(table.configCollection.trees, "set");
    set.addValue = 1000;
    // Growing set.trees does not move the set itself, so the returned reference stays good.
    for (const char* name : {"p1", "p2"}) addRow(set.trees, name).addValue = 100;
    return set;
}

void GameFixture::ownAllUpgrades() {
    // The names come from the state's own list, so start() must have run first.
    for (const RoleGameUpgrade* upgrade : game.listRoleGameUpgrade) game.addUpgradeStreet(upgrade->name);
    game.updateMoney();
}

void GameFixture::ownAllNodes() {
    // Ownership is set directly, with no points paid. The effects must therefore be worked out
    // afterwards: first those of the nodes, then the income that uses them.
    for (const auto& [name, node] : game.mapRoleEvolution) node->Own = true;
    game.calculateEvolution();
    game.updateMoney();
}

std::string GameFixture::fileText(const std::string& name) const {
    // A missing file gives this text, so it can be told from an empty one.
    return Files::read(savePath(name)).value_or("(no file)");
}

void GameFixture::writeFile(const std::string& text, const std::string& name) const {
    ASSERT_TRUE(Files::writeAtomic(savePath(name), text));
}
