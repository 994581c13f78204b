// The sound effects by name.
#pragma once

#include <string>
#include <vector>

#include "config/Fields.h"
#include "config/RowIndex.h"

struct ConfigGameEffectItem {
    std::string name;
    std::string effectWin, effectAndroid, effectIOS;  // only effectAndroid is played
    RECORD_FIELDS(name, effectWin, effectAndroid, effectIOS)
};

struct ConfigGameEffect {
    std::vector<ConfigGameEffectItem> trees;
    RECORD_FIELDS(trees)

    // Derived by init.
    RowIndex<> mapTree;

    void init() { mapTree.build(trees, &ConfigGameEffectItem::name); }
    // The name of the clip to play, or null.
    const std::string* SoundEffect(const std::string& name) const;
};
