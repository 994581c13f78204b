// The result of a drilling run: the money, the level's prizes and what was found on the way.
#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Text.h"
#include "minigames/drilling/DataMapExcavation.h"
#include "util/HugeInt.h"

// The declaration is enough here because open takes the map by reference; the source file includes
// the full type.
class ExcavationMap;

class ExcavationEndPanel : public Component {
public:
    using Component::Component;

    Button* buttonContinue = find<Button>("buttonContinue");

    // The panel stores neither the level nor the map, so it shows the state at this call and does
    // not follow later changes.
    void open(bool success, const HugeInt& money, const ConfigExcavationMile& level, const ExcavationMap& map);
    void close();

private:
    void addCell(Node* holder, const DataExcavationPrizeEnd& line) const;

    Text* textEnd = find<Text>("textEnd");
    Text* textEndSuccesPrize = find<Text>("textEndSuccesPrize");
    // The label at index i shows the count of bit kind i, so their order in the layout matters.
    std::vector<Text*> textEndBitCount = findAll<Text>("textEndBitCount");
    Node* _successSection = find("successSection");
    Node* _tallySection = find("tallySection");
    Node* contentSuccesPrize = find("contentSuccesPrize");
    Node* contentEndPrize = find("contentEndPrize");
    const Template& _cell = Layouts::named("PerfabItemPrizeExcavation");
};
