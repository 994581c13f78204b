/*
 * Maps each piece name to its piece across all sets; a name used twice keeps the last piece.
 */
#include "config/ConfigCollection.h"

int32_t ConfigCollectionItem::PercentLevel(int64_t level) const {
    return level >= 0 && level < std::ssize(CollectionLevelUpgrade) ? CollectionLevelUpgrade[level] : 0;
}

void ConfigCollection::init() {
    mapTree.clear();
    for (ConfigCollectionGroup& set : trees) {
        for (ConfigCollectionItem& piece : set.trees) {
            // Points into the vectors, so init must run again after they are copied or resized.
            piece.configCollectionGroup = &set;
            mapTree[piece.name] = &piece;
        }
    }
}

const ConfigCollectionItem* ConfigCollection::find(const std::string& name) const {
    const auto found = mapTree.find(name);
    return found == mapTree.end() ? nullptr : found->second;
}
