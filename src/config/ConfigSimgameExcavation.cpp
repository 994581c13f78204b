/*
 * Picks the attributes of a drill bit by reference, so the result lives only as long as the table.
 */
#include "config/ConfigSimgameExcavation.h"

const ConfigBitAttribute& ConfigSimgameExcavation::bitAttribute(emKindExcavationBit bit) const {
    switch (bit) {
        case emKindExcavationBit::KEB_Silver: return BitAttributeSilver;
        case emKindExcavationBit::KEB_Gold: return BitAttributeGold;
        case emKindExcavationBit::KEB_Diamond: return BitAttributeDiamond;
        // KEB_Copper ends up here, as does a value outside the enum.
        default: return BitAttributeCopper;
    }
}
