/*
 * Stocks the shop with weighted random offers and controls when they may be replaced. The saved
 * assortment is the shared state: flushStore() rewrites it and loadStore() makes each slot read
 * its own entry. A restock comes from a first visit, from a press after the timer has run out, or
 * from a rewarded advertisement, which sets adFlag for onUpdate() to act on.
 */
#include "minigames/shop/GameStoreControl.h"

#include "platform/Clock.h"
#include "screens/MiniGameDoor.h"
#include "shell/ADManager.h"
#include "shell/AudioManager.h"
#include "shell/CanvasGameStreet.h"
#include "shell/PackageCanvasControl.h"
#include "ui/Game.h"
#include "ui/MessageBox.h"
#include "util/RandomWeightHelper.h"
#include "util/VKUtils.h"

namespace {

constexpr Color kClockReady{0, 1, 0};
constexpr Color kClockDimmed{0.5f, 0.5f, 0.5f};

bool hasAdsLeft() {
    return game().storeSave.countAD < tables().configStore.countMaxAD;
}

// Does nothing within the same day, so closing and reopening the shop does not give back used
// advertisements.
void resetAdsOnNewDay() {
    StoreSave& save = game().storeSave;
    const DateTime now = Clock::Now();
    if (!VKUtils::NewDayDateTime(DateTime(save.timeAD), now)) return;
    save.timeAD = now.Ticks();
    save.countAD = 0;
}

}  // namespace

REGISTER_MINI_GAME(GameStoreControl);

void GameStoreControl::onCreate() {
    bindFrame("商城游戏说明");
    onTap(button, [this] { onClickFlushStore(); });
    onTap("bag", [this] { OnClickEvent(kBag); });
    onTap("kitchen", [this] { OnClickEvent(kKitchen); });
    for (ObjectStoreItem* slot : listStoreItems) slot->onBought = [this] { _keeper->play("thanks"); };
}

void GameStoreControl::onStart() {
    playBGM(tables().configGameSound.clipBackgroupStroe);
    resetAdsOnNewDay();
    // A timer that has run out ends below 0; at exactly 0 the shop has never been stocked.
    game().storeSave.time != 0 ? loadStore() : flushStore(false);
}

void GameStoreControl::flushStore(bool free) {
    const ConfigStore& table = tables().configStore;
    StoreSave& save = game().storeSave;
    // Only a restock that does not come from an advertisement restarts the countdown.
    if (!free) save.time = static_cast<double>(table.timeStoreFlush);

    RandomWeightHelper<const ConfigStoreItem*> pool;
    for (const ConfigStoreItem& offer : table.trees) pool.AddWeightItem(&offer, offer.order);
    save.listStoreItem.clear();
    for (size_t slot = 0; slot < listStoreItems.size(); ++slot) {
        // A draw that gives nothing adds no entry. With three slots and two entries, the third
        // slot finds none and shows as empty.
        if (const ConfigStoreItem* offer = pool.GetRandomWeightValue()) save.listStoreItem.push_back({offer->name});
    }
    playEffect("storead");
    loadStore();
    _keeper->play("restock");
}

void GameStoreControl::loadStore() {
    for (size_t slot = 0; slot < listStoreItems.size(); ++slot) listStoreItems[slot]->show(slot);
}

void GameStoreControl::onUpdate(float) {
    // The exchange clears the flag as it reads it, so one reward restocks once.
    if (std::exchange(adFlag, false)) flushStore(true);
    textBee->setText(fmt::format("<sprite=0>{}", game().myBee()));
    showRestockClock();
}

void GameStoreControl::showRestockClock() {
    const double seconds = game().storeSave.time;
    // While the timer runs, the button is usable only if an advertisement is left to pay for an
    // early restock.
    button->setInteractable(seconds <= 0 || hasAdsLeft());
    if (seconds > 0) {
        imgTimer->color = button->isInteractable() ? Color{} : kClockDimmed;
        textTimer->setText("下轮商品刷新 " + VKUtils::FormatTime(static_cast<int64_t>(seconds)));
    } else {
        imgTimer->color = kClockReady;
        textTimer->setText("免费刷新");
    }
}

void GameStoreControl::onClickFlushStore() {
    // A press with the timer run out restocks directly and uses up no advertisement.
    if (game().storeSave.time <= 0) return flushStore(false);
    MessageBox::ShowAD("看广告刷新商店", guarded([this](MB_Staus answer) {
                           if (answer == MB_AD) ADEvent();
                       }));
}

void GameStoreControl::ADEvent() {
    if (!hasAdsLeft()) return;
    ADManager::Instance().playGameStoreAD(guarded([this](int code) {
        // The allowance is checked again because the callback runs after the advertisement, when
        // the count may have changed. Only a rewarded view is counted, so one broken off costs
        // nothing.
        if (code != ADManager::kRewarded || !hasAdsLeft()) return;
        ++game().storeSave.countAD;
        adFlag = true;
    }));
}

void GameStoreControl::OnClickEvent(int code) {
    // The bag leaves the shop in place; any other code leads to the kitchen.
    if (code == kBag) return PackageCanvasControl::Instance->openPackage();
    if (!mayEnterMiniGames()) return;
    // The shop goes only after the entry check has passed, so a refusal leaves it on screen.
    // Nothing of this object is used after this line.
    node.destroy();
    CanvasGameStreet::instance->OpenSimGame(emHouseObject::Game_Cooking);
}
