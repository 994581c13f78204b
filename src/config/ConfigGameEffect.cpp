/*
 * Looks the name up through mapTree; the result points into trees and lasts only while that row
 * does.
 */
#include "config/ConfigGameEffect.h"

const std::string* ConfigGameEffect::SoundEffect(const std::string& name) const {
    const ConfigGameEffectItem* row = mapTree.find(trees, name);
    return row ? &row->effectAndroid : nullptr;
}
