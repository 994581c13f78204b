// Builds the run-time records from the tables.
#include <deque>

#include "state/RecordLists.h"
#include "state/Zentavo.h"

// A deque never moves its elements, so the lists and indexes can point into it.
struct Zentavo::Records {
    std::deque<OreExchange> ores;
    std::deque<RoleGameHonor> honors;
    // Holds both the chains of loadHonors, one for each honor class, and the display tabs of
    // loadHonorTabs.
    std::deque<RoleGameHonorGroup> honorGroups;
    std::deque<RoleGameMilestone> milestones;
    std::deque<RoleGameCollection> pieces;
    std::deque<RoleGameCollectionGroup> sets;
    std::deque<RoleHouseObject> houses;
    std::deque<RoleEvolution> nodes;
    std::deque<RoleGameUpgrade> upgrades;
    std::deque<RoleGameUpgradeGroup> upgradeGroups;
};

namespace {
// The returned reference stays valid while more records are added at the end, which is what lets
// callers store its address.
template <class Record>
Record& addNamed(std::deque<Record>& owner, const std::string& name) {
    Record& record = owner.emplace_back();
    record.name = name;
    return record;
}

// Also files the record under its name. If a name comes twice, both records stay in the deque and
// the index points to the later one.
template <class Record>
Record& addNamed(std::deque<Record>& owner, const std::string& name, std::map<std::string, Record*>& index) {
    return *(index[name] = &addNamed(owner, name));
}
}  // namespace

void Zentavo::load() {
    // The records double as the mark that loading is done. A second run would append every list
    // again.
    if (_records) return;
    _records = std::make_shared<Records>();
    loadOres();
    loadHonors();
    // Needs the chains that loadHonors has filled, because the tabs take their honors from them.
    loadHonorTabs();
    loadMilestones();
    loadCollections();
    loadHouses();
    loadEvolution();
    loadUpgrades();
}

void Zentavo::loadOres() {
    for (const ConfigOreExchange& row : config->configOres.treesExchange) {
        OreExchange& rung = addNamed(_records->ores, row.name, mapExchange);
        rung.name_target = row.name_target;
        rung.amount = row.amount;
        rung.configUsedToolItem = config->findToolItem(row.name);
        rung.configUsedToolItemTarget = config->findToolItem(row.name_target);
    }
    // Links are set in a second pass because a rung may name a target whose row comes later in the
    // table. A target without a row of its own ends the ladder with a null next.
    for (OreExchange& rung : _records->ores) rung.next = findIn(mapExchange, rung.name_target);
}

void Zentavo::loadHonors() {
    for (int index = 0; index < emHonorClass::HC_Max; ++index) {
        // Creates a chain for each class, even one that stays empty, so that the position in the
        // list equals the class number used as an index below.
        listRoleGameHonorGroup.push_back(&_records->honorGroups.emplace_back());
        listRoleGameHonorGroup.back()->index = index;
    }
    for (const ConfigHonorItem& row : config->configHonor.trees) {
        RoleGameHonor& honor = addNamed(_records->honors, row.name, mapHonors);
        // Points into the table instead of copying the row, so the table must stay in place as
        // long as the records do.
        honor.configHonorItem = &row;
        honor.init();
        // An honor of a class outside the range can still be found by name but belongs to no
        // chain.
        if (row.honorClass < emHonorClass::HC_Max) listRoleGameHonorGroup[row.honorClass]->Add(honor);
    }
    for (RoleGameHonorGroup* chain : listRoleGameHonorGroup) chain->Sort();
}

void Zentavo::loadHonorTabs() {
    for (const ConfigHonorShowItem& row : config->configHonor.configHonorShow.trees) {
        RoleGameHonorGroup& tab = addNamed(_records->honorGroups, row.name);
        listRoleGameHonorGroupShow.push_back(&tab);
        for (const emHonorClass honorClass : row.honorClass) {
            // Such a class has no chain, and using it as an index would run past the list.
            if (honorClass >= emHonorClass::HC_Max) continue;
            for (RoleGameHonor* honor : listRoleGameHonorGroup[honorClass]->listRoleGameHonorUnSort) {
                tab.Add(*honor);
                // When two tabs list the same class, both show the honor, but it points back to
                // the later tab.
                honor->roleGameHonorGroupShow = &tab;
            }
        }
    }
}

void Zentavo::loadMilestones() {
    for (const ConfigHonorMilestone& row : config->configHonor.trees2) {
        RoleGameMilestone& milestone = addNamed(_records->milestones, row.name, mapMilestones);
        milestone.configHonorMilestone = &row;
        treeMilestones.push_back(&milestone);
    }
    // Sorted only once the list is complete, so the order does not depend on the order of the
    // table rows.
    sortAndChain(treeMilestones);
}

void Zentavo::loadCollections() {
    for (const ConfigCollectionGroup& setRow : config->configCollection.trees) {
        // The pieces of a hidden set get no record either, so addGameCollection returns null for
        // their names unless another set lists them.
        if (setRow.hide) continue;
        RoleGameCollectionGroup& set = addNamed(_records->sets, setRow.name);
        set.configCollectionGroup = &setRow;
        for (const ConfigCollectionItem& row : setRow.trees) {
            RoleGameCollection& piece = addNamed(_records->pieces, row.name, _mapRoleGameCollection);
            piece.configCollectionItem = &row;
            set.trees.push_back(&piece);
        }
        // Runs after the pieces are attached, so the set is initialised with its full list.
        set.init();
        listRoleGameCollectionGroup.push_back(&set);
    }
}

void Zentavo::loadHouses() {
    for (const ConfigHouseObject& row : config->configHouse.trees) {
        RoleHouseObject& house = addNamed(_records->houses, row.name, mapRoleHouseObject);
        house.configHouseObject = &row;
        house.init();
        // Houses form a two-way chain in table order: with rows A, B and C, B has A as previous
        // and C as next. The first house has nothing to link back to.
        if (!treeRoleHouseObject.empty()) {
            house.previous = treeRoleHouseObject.back();
            house.previous->next = &house;
        }
        treeRoleHouseObject.push_back(&house);
    }
}

void Zentavo::loadEvolution() {
    for (const ConfigEvolutionItem& row : config->configEvolutionTree.trees) {
        addNamed(_records->nodes, row.name, mapRoleEvolution).configEvolutionItem = &row;
    }
    // Waits until all nodes exist, since a parent may stand below its child in the table. Parent
    // names that match no node are left out.
    for (RoleEvolution& node : _records->nodes) {
        for (const std::string& parentName : node.configEvolutionItem->name_parents) {
            if (RoleEvolution* parent = findEvolution(parentName)) node.mapParent[parentName] = parent;
        }
    }
}

void Zentavo::loadUpgrades() {
    // Groups come first because each upgrade below looks up its own by ShowKind.
    for (const ConfigStreetUpgradeShowKind& kind : config->configstreetupgrade.treesKind) {
        listRoleGameUpgradeGroup.push_back(&addNamed(_records->upgradeGroups, kind.key, mapRoleGameUpgradeGroup));
    }
    for (const ConfigStreetUpgradeItem& row : config->configstreetupgrade.trees) {
        RoleGameUpgrade& upgrade = addNamed(_records->upgrades, row.name, mapRoleGameUpgrade);
        upgrade.configStreetUpgradeItem = &row;
        listRoleGameUpgrade.push_back(&upgrade);
        upgrade.roleGameUpgradeGroup = findIn(mapRoleGameUpgradeGroup, row.ShowKind);
        // An upgrade with an unknown kind has a null group, yet stays in the full list and in the
        // index, so users of the group pointer must check it.
        if (upgrade.roleGameUpgradeGroup) upgrade.roleGameUpgradeGroup->listRoleGameUpgrade.push_back(&upgrade);
    }
}
