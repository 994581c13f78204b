/*
 * Moves one cell from fog through its cracking stages to a dug hole. open() lifts the fog, taps
 * advance the stage, and end() finishes the dig and reports it through onDugOut; reset() sets the
 * state without calling either callback.
 */
#include "minigames/mine/TableCellGameMine.h"

#include "util/VKUtils.h"

REGISTER_COMPONENT(TableCellGameMine);

void TableCellGameMine::onCreate() {
    onTap(&node, [this] { OnEventTriggerClick(); });
}

void TableCellGameMine::setStatus(StatusGameMineCell status) {
    Status = status;
    imageFog->setActive(status == SGMC_Hide);
    // Hide (-1) and OPened (0) share background 0; the later stages use the background of their
    // own number.
    for (int i = 0; i < std::ssize(imageBg); ++i) imageBg[i]->setActive(i == std::max<int>(status, 0));
    const std::string icon = isDug() && gameMineData ? gameMineData->icon() : "";
    imageIcon->setActive(!icon.empty() && VKUtils::LoadImage(imageIcon, icon, false));
}

void TableCellGameMine::reset(const GameMineData* ore, bool dug) {
    gameMineData = ore;
    setStatus(dug ? SGMC_OPened : SGMC_Hide);
}

void TableCellGameMine::open() {
    if (Status != SGMC_Hide) return;
    setStatus(gameMineData ? SGMC_Game : SGMC_Null);
    _animator->play("reveal");
}

void TableCellGameMine::end() {
    if (!isDiggable()) return;
    setStatus(SGMC_OPened);
    _animator->play("found");
    onDugOut(*this);
}

void TableCellGameMine::OnEventTriggerClick() {
    if (!isDiggable()) return;
    onTouched(*this);
    // For an ore with count 3, SGMC_Game gives 1 and SGMC_Game1 gives 2, so both crack further,
    // and the third tap digs it out. SGMC_Game2 is the last stage, so a higher count still takes
    // three taps. A cell without ore goes at the first.
    const int taps = Status - SGMC_Game + 1;
    if (gameMineData && Status < SGMC_Game2 && taps < gameMineData->configOreItem->count) {
        setStatus(static_cast<StatusGameMineCell>(Status + 1));
        _animator->play("crack");
    } else {
        end();
    }
}
