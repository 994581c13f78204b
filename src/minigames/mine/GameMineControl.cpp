/*
 * Runs the mine screen on top of the saved record, which holds the current layer, the layers
 * finished today and the advertisements watched. onStart resumes the saved layer or draws a new
 * one, and showLayer copies the record into the cells. A dug cell reports to OnDelegate, which
 * collects its ore, marks the record as opened and lifts the fog around it. Once a cell in the
 * last row is dug, the player may go down, as long as the daily quota from calculateAD allows
 * another layer. The buttons are brought up to date in every frame.
 */
#include "minigames/mine/GameMineControl.h"

#include "platform/Clock.h"
#include "shell/ADManager.h"
#include "shell/AudioManager.h"
#include "shell/MainCanvasControl.h"
#include "shell/PackageCanvasControl.h"
#include "ui/Game.h"
#include "ui/MessageBox.h"
#include "util/Saturating.h"
#include "util/VKUtils.h"

namespace {

constexpr int64_t kMostBombsShown = 999;

RoleGameMineSave& saved() {
    return game().roleGameMineSave;
}
const ConfigOres& table() {
    return tables().configOres;
}
// The count must be positive because calculateAD divides by it when this holds.
bool houseAddsLayers() {
    return !table().key_house.empty() && table().count_house > 0;
}
bool advertisementLeft() {
    return saved().lookAD < table().countAD;
}
RoleItem* heldBombs() {
    return game().finRoleItem(emStoreItem::Item_game_mine_open);
}

void resetOnNewDay() {
    const int64_t now = Clock::Now().Ticks();
    if (!VKUtils::NewDayDateTime(saved().timeLast, now)) return;
    saved().lookAD = saved().countGameDay = 0;
    saved().timeLast = now;
    // An empty list no longer matches the number of cells, which makes onStart draw a fresh layer.
    saved().trees.clear();
}

}  // namespace

REGISTER_MINI_GAME(GameMineControl);

void GameMineControl::onStart() {
    bindButtons();
    _ores.emplace();
    txtGameTip->setActive(houseAddsLayers());
    txtGameTip->setText(fmt::format("每{}{}增加1游戏次数", table().count_house, table().key_house));
    // This must come before calculateAD, which reads lookAD, and before the check of the saved
    // layer, which it may clear.
    resetOnNewDay();
    calculateAD();
    if (saved().trees.size() != tableCellGameMine.size()) drawLayer();
    showLayer();
    playBGM(tables().configGameSound.clipBackgroupMine);
}

void GameMineControl::bindButtons() {
    bindFrame("挖矿游戏说明");
    onTap(btnNext, [this] { OnClickNext(); });
    onTap(btnLookAD, [this] { OnClickLookAD(); });
    onTap(btnBobm, [this] { OnClickBomb(); });
    onTap("btnPackage", [] { PackageCanvasControl::Instance->openPackage(); });
    int index = 0;
    for (TableCellGameMine* cell : tableCellGameMine) {
        // The index is the cell's place both in the grid and in saved().trees, so the order of the
        // cells must stay the same between sessions.
        cell->Index = index++;
        cell->onDugOut = [this](TableCellGameMine& dug) { OnDelegate(dug); };
        cell->onTouched = [this](TableCellGameMine& touched) { OnDelegateTouched(touched); };
    }
}

void GameMineControl::onUpdate(float) {
    txtMineDeep->setText(fmt::format("{}米", game().roleSimgameSave.GameMineDeep));
    reloadTools();
    updateNextButton();
}

void GameMineControl::reloadTools() {
    const int64_t bombs = heldBombs() ? heldBombs()->amount : 0;
    btnBobm->setInteractable(bombs > 0);
    texBobmCount->setText(bombs > kMostBombsShown ? "999+" : std::to_string(bombs));
    // The picture shows the part still missing: a score of 30 out of 100 fills 0.7 of it. The
    // lower bound of 1 avoids a division by zero.
    const float charge = static_cast<float>(saved().bobmScroe) / std::max<int64_t>(1, table().bobmRecharge);
    imageBobmPercent->fillAmount = std::clamp(1 - charge, 0.f, 1.f);
}

void GameMineControl::calculateAD() {
    const int64_t daily =
        table().games + (houseAddsLayers() ? game().amountHouse(table().key_house) / table().count_house : 0);
    // An advertisement is worth gamesAD times the daily quota. With 10 games, 7 houses at one game
    // per 3, and gamesAD 1, daily is 10 + 2 = 12; two advertisements then raise the maximum to 12
    // + 12 * 2 = 36. Saturating arithmetic keeps large table values from wrapping round.
    const int64_t CountLookAD = saturatingMul(daily, table().gamesAD);
    MaxGameCount = saturatingAdd(daily, saturatingMul(CountLookAD, std::max<int64_t>(0, saved().lookAD)));
    btnLookAD->label()->setText(fmt::format("观看广告\n增加<color=#D44949>{}</color>层", CountLookAD));
}

void GameMineControl::drawLayer() {
    MineOres::Pool pool = _ores->pool();
    // Every record starts over as unopened and nameless; a cell for which the pool gives nothing
    // keeps the empty name.
    saved().trees.assign(tableCellGameMine.size(), {});
    for (RoleGameMineItemSave& cell : saved().trees) {
        if (const GameMineData* ore = pool.GetRandomWeightValue()) cell.name = ore->configOreItem->name;
    }
}

void GameMineControl::showLayer() {
    for (TableCellGameMine* cell : tableCellGameMine) {
        const RoleGameMineItemSave& record = saved().trees[cell->Index];
        cell->reset(_ores->find(record.name), record.opened);
    }
    // The fog is lifted in a second pass because a dug cell opens neighbours on all sides, and a
    // reset that came later would undo that. The first row is always open, which gives the player
    // a place to start.
    for (TableCellGameMine* cell : tableCellGameMine) {
        if (cell->Index < CountRowGameMine) cell->open();
        if (cell->isDug()) revealAround(cell->Index);
    }
}

void GameMineControl::revealAround(int index) {
    for (TableCellGameMine* cell : tableCellGameMine) {
        const int rows = std::abs(cell->Index / CountRowGameMine - index / CountRowGameMine);
        // Rows and columns are compared separately so that the reach does not wrap at the edge.
        // Cells 11 and 12 are consecutive, but lie at row 1, column 5 and row 2, column 0, so
        // neither opens the other.
        const int columns = std::abs(cell->Index % CountRowGameMine - index % CountRowGameMine);
        if (rows <= 1 && columns <= 1) cell->open();
    }
}

void GameMineControl::OnDelegateTouched(TableCellGameMine& cell) {
    spawn(preParticleMine, gameObjectParticle)->setCanvasPosition(cell.node.canvasPosition());
    playEffect("Mining");
}

void GameMineControl::OnDelegate(TableCellGameMine& cell) {
    if (cell.gameMineData && cell.gameMineData->collect()) playEffect("BombCharge");
    // The record may have been replaced since the layer was shown.
    if (cell.Index < std::ssize(saved().trees)) saved().trees[cell.Index].opened = true;
    revealAround(cell.Index);
}

// The fog lifts only beside a dug cell, so a hole in the last row means one in every row.
bool GameMineControl::reachedBottom() const {
    // The range needs at least one full row of cells.
    return std::any_of(tableCellGameMine.end() - CountRowGameMine, tableCellGameMine.end(),
                       [](const TableCellGameMine* cell) { return cell->isDug(); });
}

void GameMineControl::updateNextButton() {
    // countGameDay counts the layers already left, so the one on screen is one higher. With a
    // maximum of 12 and 11 layers left behind, layer 12 is the last and the way down is closed.
    const int64_t layer = saturatingAdd(saved().countGameDay, 1);
    const bool last = layer >= MaxGameCount;
    // The advertisement button takes the place of the next button on the last layer, while the
    // day's allowance lasts.
    btnLookAD->setActive(last && advertisementLeft());
    btnNext->setActive(!btnLookAD->isActive());
    btnNext->setInteractable(!last && reachedBottom());
    btnNext->label()->setText(last ? "明天再来吧！"
                                   : fmt::format("前往下一层<size=50%>({}/{})</size>", layer, MaxGameCount));
}

void GameMineControl::OnClickNext() {
    if (saved().countGameDay >= MaxGameCount) return;
    game().addGameMineDeep();
    ++saved().countGameDay;
    playEffect("next");
    // The new records must exist before showLayer reads them.
    drawLayer();
    showLayer();
    // Updating at once closes the button for the new layer without waiting for the next frame.
    updateNextButton();
    _shaft->play("descend");
}

void GameMineControl::OnClickLookAD() {
    if (!advertisementLeft()) return;
    const auto reward = guarded([this](int code) {
        // The allowance is checked again because time passes between the question and the reward.
        if (code != ADManager::kRewarded || !advertisementLeft()) return;
        ++saved().lookAD;
        // MaxGameCount depends on lookAD, so the new layers open up only after this.
        calculateAD();
    });
    MessageBox::ShowAD("是否观看广告增加层数?", guarded([reward](MB_Staus answer) {
                           if (answer == MB_AD) ADManager::Instance().playGameMineAD(reward);
                       }));
}

bool GameMineControl::layerDugOut() const {
    return std::ranges::all_of(tableCellGameMine, [](const TableCellGameMine* cell) { return cell->isDug(); });
}

// Each cell lifts the fog from those after it, so one pass collects the whole layer. A layer with nothing left to
// dig keeps the bomb for the next one.
void GameMineControl::OnClickBomb() {
    const RoleItem* bombs = heldBombs();
    if (!bombs) return;
    if (layerDugOut()) return MainCanvasControl::instance->addUpMessage("这一层已经挖空了，炸弹留到下一层再用吧");
    // The bomb is paid for before any cell is touched, so a failed payment leaves the layer as it
    // was.
    if (!game().spendRoleItem(bombs->name, 1)) return;
    playEffect("Bomb");
    spawn(_blast, gameObjectParticle);
    _shaft->play("quake");
    for (TableCellGameMine* cell : tableCellGameMine) cell->end();
}
