// One node of the technology tree.
#pragma once

#include <map>
#include <string>

struct ConfigEvolutionItem;

struct RoleEvolution {
    std::string name;
    const ConfigEvolutionItem* configEvolutionItem = nullptr;
    std::map<std::string, RoleEvolution*> mapParent;
    bool Own = false;
    bool isSelected = false;  // chosen on the ascension screen, not bought yet

    bool isOpen() const { return Own || isSelected; }

    bool isUnLock() const {
        for (const auto& [parentName, parent] : mapParent) {
            if (!parent->isOpen()) return false;
        }
        return true;
    }
};
