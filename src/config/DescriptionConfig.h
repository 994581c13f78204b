// The help pages.
#pragma once

#include <string>
#include <vector>

#include "config/Fields.h"
#include "config/RowIndex.h"

// One line of a page: a text or the name of a picture.
struct ConfigDescriptionOne {
    NAMED_ENUM(emDescriptionKind, CDO_Text, CDO_Image)

    emDescriptionKind kind = CDO_Text;
    std::string value;
    RECORD_FIELDS(kind, value)
};
using emDescriptionKind = ConfigDescriptionOne::emDescriptionKind;

struct ConfigDescriptionItem {
    std::string key, title;
    std::vector<ConfigDescriptionOne> trees;
    RECORD_FIELDS(key, title, trees)
};

struct ConfigDescription {
    std::vector<ConfigDescriptionItem> trees;
    RECORD_FIELDS(trees)

    // Derived by init.
    RowIndex<> mapTree;

    void init() { mapTree.build(trees, &ConfigDescriptionItem::key); }
    const ConfigDescriptionItem* find(const std::string& key) const { return mapTree.find(trees, key); }
};

struct DescriptionConfig {
    ConfigDescription configDescription;

    // Reads and indexes description.json of the folder. Throws TableError.
    static DescriptionConfig load(const std::string& folder);
    void init() { configDescription.init(); }
};
