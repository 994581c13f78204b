/*
 * Runs the daily newspaper: it draws the stories, lets the player redraw them and gives the buffs
 * of the picked one. All progress lives in the saved record, and the click handlers change that
 * record and then call Reload(), which derives the quota, stories and buttons from it again.
 * Clearing the saved story keys is how a redraw is requested, since showStories() draws whenever
 * they are absent.
 */
#include "minigames/newspaper/GameNewsControl.h"

#include "platform/Clock.h"
#include "shell/AudioManager.h"
#include "shell/MainCanvasControl.h"
#include "ui/Game.h"
#include "util/Saturating.h"
#include "util/VKUtils.h"

namespace {

RoleNewsSave& saved() {
    return game().roleNewsSave;
}
const ConfigGameNews& table() {
    return tables().configGameNews;
}
RoleItem* heldCoupons() {
    return game().finRoleItem(emStoreItem::Item_game_ad);
}

// With 25 houses, count_house 10 and games 3, the quota is 2 + 3 = 5. One extra refresh with
// gamesAD 2 makes it 5 * 2 * 2 = 20. The result is the total for the day, compared with the
// redraws already used, not the number still left.
int64_t redrawQuota() {
    const int64_t fromHouses = table().count_house ? game().amountHouse(table().key_house) / table().count_house : 0;
    const int64_t daily = fromHouses + table().games;
    if (saved().countGameAD <= 0) return daily;
    return saturatingMul(daily, table().gamesAD * (int64_t{saved().countGameAD} + 1));
}

// Every needed key must still exist in the table. A single unknown key fails the whole set, and
// showStories() then draws all the stories anew.
bool hasSavedStories(size_t count) {
    const auto& keys = saved().buffs;
    return keys && keys->size() >= count &&
           std::all_of(keys->begin(), keys->begin() + count, [](const std::string& key) { return table().find(key); });
}

}  // namespace

REGISTER_MINI_GAME(GameNewsControl);

void GameNewsControl::onStart() {
    bindFrame("星球日报游戏说明");
    onTap(btnFlushFree, [this] { OnClickFlush(kRedraw); });
    onTap(btnFlushCard, [this] { OnClickFlush(kCoupon); });
    onTap(btnFlushAD, [this] { OnClickFlush(kExtraRefresh); });
    int index = 0;
    for (TabelCellNewsOne* cell : tabelCellNewsOne) {
        // Numbered from 1, because a saved select of 0 means that nothing is picked yet.
        cell->Index = ++index;
        onTap(cell->button, [this, cell] { OnEventSelectNewsOne(*cell); });
    }
    // The pool must be filled before Reload(), which may draw from it at once.
    for (const ConfigNewsOne& story : table().trees) randomWeightHelper.AddWeightItem(story.key, story.order);
    Reload();
}

void GameNewsControl::Reload() {
    const DateTime now = Clock::Now();
    // A new day clears the pick, the stories and the counters together. This comes before the
    // quota is computed, as redrawQuota() reads countGameAD.
    if (VKUtils::NewDayDateTime(saved().lastTime, now)) {
        saved() = {};
        saved().lastTime = now.Ticks();
    }
    maxFlushCount = redrawQuota();
    _date->setText(fmt::format("{}年{}月{}日", now.Year(), now.Month(), now.Day()));
    showStories();
    showButtons();
}

void GameNewsControl::showStories() {
    if (!hasSavedStories(tabelCellNewsOne.size())) {
        saved().buffs.emplace(tabelCellNewsOne.size());
        for (std::string& key : *saved().buffs) key = randomWeightHelper.GetRandomWeightValue();
    }
    for (TabelCellNewsOne* cell : tabelCellNewsOne) {
        cell->show(table().find((*saved().buffs)[cell->Index - 1]));
        cell->showPick(saved().select);
    }
}

void GameNewsControl::showButtons() {
    const bool picked = saved().select > 0;
    const bool redrawLeft = saved().countGameFree < maxFlushCount;
    _invitation->setActive(!picked);
    _farewell->setActive(picked);
    // The extra refresh takes the place of the free button only once the quota is used up and
    // extras remain; otherwise the free button stays visible, disabled if it has nothing to offer.
    btnFlushAD->setActive(!picked && !redrawLeft && saved().countGameAD < table().countAD);
    btnFlushFree->setActive(!btnFlushAD->isActive());
    btnFlushFree->setInteractable(!picked && redrawLeft);
    btnFlushFree->label()->setText(picked ? "今日已完成" : redrawLeft ? "刷新" : "明天再来吧!");
    txtFlushCountTip->setText(fmt::format("刷新次数{}/{}", saved().countGameFree, maxFlushCount));

    const int64_t coupons = heldCoupons() ? heldCoupons()->amount : 0;
    btnFlushCard->setInteractable(coupons > 0);
    btnFlushCard->label()->setText(fmt::format("使用\n刷新券{}", coupons));
}

void GameNewsControl::OnEventSelectNewsOne(const TabelCellNewsOne& cell) {
    if (saved().select > 0) return;
    saved().select = cell.Index;
    // Gives exactly the buffs that the cell resolved for display, so this must run before Reload()
    // fills the cells again.
    for (const ConfigGameBufferItem* buff : cell.aryConfigGameBufferItem) game().addGameBuffer(buff->name, 0);
    playEffect("Prize");
    Reload();
}

// The coupon button stays usable after the day's pick while coupons are held, so it tells why it draws nothing.
void GameNewsControl::OnClickFlush(Flush code) {
    if (saved().select > 0) {
        if (code == kCoupon) MainCanvasControl::instance->addUpMessage("今天已经选好新闻了，刷新券明天再用吧");
        return;
    }
    // An extra refresh only raises the quota. The stories stay, and the player spends the new
    // redraws through the free button.
    if (code == kExtraRefresh && saved().countGameAD < table().countAD) {
        ++saved().countGameAD;
    } else if (code == kCoupon && heldCoupons() && game().spendRoleItem(heldCoupons()->name, 1)) {
        saved().countGameCard = saturatingInt32(int64_t{saved().countGameCard} + 1);
        turnPage();
    } else if (code == kRedraw && saved().countGameFree < maxFlushCount) {
        saved().countGameFree = saturatingInt32(int64_t{saved().countGameFree} + 1);
        turnPage();
    }
    Reload();
}

void GameNewsControl::turnPage() {
    saved().buffs.reset();
    _page->play("turn");
    playEffect("next");
}
