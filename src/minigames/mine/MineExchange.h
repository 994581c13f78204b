// The row of ores that the player owns, and the panel that trades one of them for the next.
#pragma once

#include "config/ConfigUsedTools.h"
#include "ui/ItemTile.h"
#include "ui/QuantitySlider.h"

class TableCellGetGameMine : public Component {
public:
    using Component::Component;

    const ConfigUsedToolItem* item = nullptr;
    int64_t lEnoughCount = 0;  // the count turns red below this

    void show(const ConfigUsedToolItem& ore);
    int64_t amount() const;

private:
    void onUpdate(float) override;

    ItemTile* _tile = findComponent<ItemTile>("tile");
    Text* textName = find<Text>("textName");
};

class MineExchange : public Component {
public:
    using Component::Component;

    // 0 makes the exchange that the panel shows; any other goes up the whole chain.
    void OnClickExchange(int all);

private:
    void onStart() override;
    void OnDelegateGetGameMine(size_t index);
    void onSliderChanged(int64_t count);
    bool exchangeChain();

    std::vector<const ConfigUsedToolItem*> _ores;
    std::vector<TableCellGetGameMine*> tableCellGetGameMine = findComponents<TableCellGetGameMine>("stock");
    Node* panelExchange = find("panelExchange");
    TableCellGetGameMine* tableCellGetGameMineFrom = findComponent<TableCellGetGameMine>("from");
    TableCellGetGameMine* tableCellGetGameMineTarget = findComponent<TableCellGetGameMine>("target");
    Text* txtExchange = find<Text>("txtExchange");
    Text* txtTargetCount = find<Text>("txtTargetCount");
    QuantitySlider* sliderExchange = findComponent<QuantitySlider>("sliderExchange");
    Button* btnExchange = find<Button>("btnExchange");
};
