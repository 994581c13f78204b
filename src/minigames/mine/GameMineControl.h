// The mine: a fogged grid dug one layer at a time, a daily quota of layers, and bombs that clear a whole layer.
#pragma once

#include <optional>

#include "engine/Button.h"
#include "engine/Text.h"
#include "minigames/MiniGameScreen.h"
#include "minigames/mine/TableCellGameMine.h"

// Joins the grid cells, the ore tables and the buttons of the mine screen. Progress lives in the
// saved record; the members here are the scene nodes and what is worked out anew at each start.
// Cells report back through OnDelegate and OnDelegateTouched, which bindButtons connects.
class GameMineControl : public MiniGameScreen {
public:
    static constexpr emHouseObject minGameKey = emHouseObject::Game_Mine;
    // The number of cells in one row: index 8 lies in row 1, column 2.
    static constexpr int CountRowGameMine = 6;

    using MiniGameScreen::MiniGameScreen;

    void OnClickNext();
    void OnClickLookAD();
    void OnClickBomb();

private:
    void onStart() override;
    void onUpdate(float) override;
    void bindButtons();
    void calculateAD();
    void drawLayer();
    void showLayer();
    void revealAround(int index);
    void OnDelegate(TableCellGameMine& cell);
    void OnDelegateTouched(TableCellGameMine& cell);
    bool reachedBottom() const;
    bool layerDugOut() const;
    void updateNextButton();
    void reloadTools();

    // Empty until onStart fills it; drawLayer and showLayer use it without a check.
    std::optional<MineOres> _ores;
    // The layers allowed today, advertisements included; calculateAD must run again whenever
    // lookAD changes.
    int64_t MaxGameCount = 0;

    // Listed row by row, in step with saved().trees.
    std::vector<TableCellGameMine*> tableCellGameMine = findComponents<TableCellGameMine>("cell");
    Button* btnNext = find<Button>("btnNext");
    Button* btnLookAD = find<Button>("btnLookAD");
    Button* btnBobm = find<Button>("btnBobm");
    Text* texBobmCount = find<Text>("texBobmCount");
    Image* imageBobmPercent = find<Image>("imageBobmPercent");
    Text* txtMineDeep = find<Text>("txtMineDeep");
    Text* txtGameTip = find<Text>("footer/summary");
    Node* gameObjectParticle = find("gameObjectParticle");
    Animator* _shaft = findComponent<Animator>("shaft");
    const Template& preParticleMine = Layouts::named("MineChips");
    const Template& _blast = Layouts::named("MineBlast");
};
