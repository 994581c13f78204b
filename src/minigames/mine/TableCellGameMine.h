// One cell of the mine's grid: fogged, then rock that cracks under the pick, then a hole that shows what it held.
#pragma once

#include "engine/Animator.h"
#include "engine/Image.h"
#include "minigames/mine/MineOres.h"

// A partly dug cell counts on from SGMC_Game, one for each tap.
enum StatusGameMineCell { SGMC_Hide = -1, SGMC_OPened, SGMC_Null, SGMC_Game, SGMC_Game1, SGMC_Game2 };

class TableCellGameMine : public Component {
public:
    using Component::Component;

    std::function<void(TableCellGameMine&)> onDugOut;
    std::function<void(TableCellGameMine&)> onTouched;
    const GameMineData* gameMineData = nullptr;
    int Index = 0;

    bool isDug() const { return Status == SGMC_OPened; }
    // Starts over, fogged or already dug, and tells nobody.
    void reset(const GameMineData* ore, bool dug);
    // Lifts the fog.
    void open();
    // Digs the cell out, unless it is fogged or dug.
    void end();
    void OnEventTriggerClick();

private:
    void onCreate() override;
    bool isDiggable() const { return Status > SGMC_OPened; }
    void setStatus(StatusGameMineCell status);

    StatusGameMineCell Status = SGMC_Hide;
    Node* imageFog = find("imageFog");
    Image* imageIcon = find<Image>("imageIcon");
    std::vector<Node*> imageBg = findAll("imageBg");
    Animator* _animator = findComponent<Animator>();
};
