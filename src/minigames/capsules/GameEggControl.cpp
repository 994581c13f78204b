/*
 * Runs a visit to the capsule machine, from spending tickets to paying out prizes. A draw button
 * fills _unpaid, starts the machine's animation and leaves the rest to callbacks: the animation's
 * end shows the award panel, the slots open one after another along their next links, and the last
 * one pays and shows the total. nGameing blocks further draws, videos and closing until the panel
 * is closed. Payment happens once, however the draw ends, because settle empties _unpaid.
 */
#include "minigames/capsules/GameEggControl.h"

#include <utility>

#include "minigames/capsules/CapsuleTickets.h"
#include "shell/ADManager.h"
#include "shell/AudioManager.h"
#include "shell/MainCanvasControl.h"
#include "state/TableNumbers.h"
#include "ui/Game.h"
#include "ui/ObjectAddMoney60.h"
#include "ui/PanelDescription.h"
#include "util/VKUtils.h"

namespace {

// A draw of ten tickets gives twelve capsules.
constexpr int kTenTickets = 10;
constexpr int kTenCapsules = 12;
constexpr int kSingleDraw = 1;
constexpr int kTenDraw = 100;
constexpr size_t kSingleSlot = 4;

}  // namespace

REGISTER_MINI_GAME(GameEggControl);

void GameEggControl::onStart() {
    bindButtons();
    _animator->onEvent("shake", [this] { addFroce(_shakePower); });
    _animator->onEvent("end", [this] { onAnimatorComplete(); });
    // Pays a pending draw before the final save, or its tickets would be saved as spent without
    // the prizes.
    _finalSave = game().beforeFinalSave.subscribe([this] { settle(); });
    playBGM(tables().configGameSound.clipBackgroupEgg);
    _pool.emplace(tables().configGameEgg);
    // Refills first, since a new day resets the video count that the button below depends on.
    updateMoney();
    if (CapsuleTickets::giveFirstGift()) {
        MainCanvasControl::instance->addUpMessage(
            fmt::format("第一次进入游戏，免费赠送{}抽奖券", tables().configGameEgg.countFirstGame));
    }
    buttonAD->setInteractable(CapsuleTickets::advertisementsLeft() > 0);
    txtMoneyGame->setText("经营收益:" + amountText(_moneyGame));
    enterBuffMode();
}

void GameEggControl::bindButtons() {
    onTap("footer/back", [this] { clickClose(); });
    onTap("footer/home", [this] { clickHome(); });
    onTap("help", [this] { OnClickAsk(); });
    onTap(btnPlayOnce, [this] { OnClickPlayOnce(false); });
    onTap(btnPlayTen, [this] { OnClickPlayOnce(true); });
    onTap(buttonAD, [this] { OnClickAD(); });
    onTap(btnCloseAwardPanel, [this] { onClickCloseAwardShow(); });
    for (Node* closer : {GameObjectAwardShow, GameObjectAwardShow->find("close")}) {
        onTap(closer, [this] { onPointClickAwardShow(); });
    }
    for (ObjectAwardItem* slot : awards) {
        slot->onOpened = [this](ObjectAwardItem& opened) { OnAwardOpenEnd(opened); };
        slot->onClicked = [this](ObjectAwardItem& clicked) { clickAwardItem(clicked); };
    }
}

// A buff that starts during the visit counts from the next one.
void GameEggControl::enterBuffMode() {
    const BuffPtr buff = game().findGameBufferForClass(emGameBufferItem::Game_EggGame_NowBuffer);
    if (!buff || buff->time <= 0) return;
    roleItemBuffer = buff;
    llBuffGameDouble = tableNumber<int64_t>(buff->configGameBufferItem->times);
    txtGameBuffing->setText("当前处于buff状态\n不会掉落金钱，藏品，只会掉落buff");
    txtGameBuffing->setActive(true);
    btnPlayOnce->label()->setText(fmt::format(R"(单抽(<sprite=0><color="red">X{}</color>))", llBuffGameDouble));
    btnPlayTen->label()->setText(
        fmt::format(R"(12抽(<sprite=0><color="red">X{}</color>))", llBuffGameDouble * kTenTickets));
}

// The machine's own money is its tickets.
void GameEggControl::updateMoney() {
    const int64_t advertisementsBefore = CapsuleTickets::advertisementsLeft();
    txtGameFreeTime->setText(VKUtils::FormatTimeHours(CapsuleTickets::refill(), true, true));
    // Wakes the button when the count rises, which happens on a new day; waking it at any count
    // above zero would end its rest while a video plays.
    if (CapsuleTickets::advertisementsLeft() > advertisementsBefore) buttonAD->setInteractable(true);
}

void GameEggControl::onUpdate(float) {
    updateMoney();
    txtGameCount->setText(fmt::format("<sprite=0>X{}", CapsuleTickets::held()));
    textbuttonAD->setActive(buttonAD->isInteractable());
    textbuttonAD->setText(fmt::format("X{}", CapsuleTickets::advertisementsLeft()));

    const BuffPtr buff = roleItemBuffer.lock();
    // The visible buff text is itself the mode flag that OnClickPlayOnce reads, so hiding it here
    // returns the machine to plain draws at the plain price.
    if (!txtGameBuffing->isActive() || (buff && buff->time > 0)) return;
    txtGameBuffing->setActive(false);
    btnPlayOnce->label()->setText("单抽(<sprite=0>X1)");
    btnPlayTen->label()->setText("12抽(<sprite=0>X10)");
}

void GameEggControl::OnClickPlayOnce(bool ten) {
    if (nGameing > 0) return;
    const bool bBuffGameStatus = txtGameBuffing->isActive();
    const int plays = ten ? kTenTickets : 1;
    // At a buff factor of 3, ten tickets become a cost of 30.
    const int64_t cost = plays * (bBuffGameStatus ? llBuffGameDouble : 1);
    if (CapsuleTickets::held() < cost) return offerTickets();
    // Drawn before the tickets are spent, so a mode with nothing to give costs nothing.
    _unpaid = _pool->randPrize(ten ? kTenCapsules : 1, bBuffGameStatus);
    if (_unpaid.empty()) return;

    CapsuleTickets::spend(cost);
    // Counts 10 for the large draw, not the 12 capsules it gives.
    game().addGameEggCount(plays);
    // Set before fillSlots, which reads it to choose the first slot.
    nGameing = ten ? kTenDraw : kSingleDraw;
    fillSlots();
    imgeDownBall->pickLook();
    for (Button* button : {btnPlayOnce, btnPlayTen}) button->setInteractable(false);
    btnCloseAwardPanel->setActive(false);
    playEffect(ten ? "tenPressCapsule" : "PressCapsule");
    _animator->play(ten ? "11drow" : "1drow");
}

void GameEggControl::offerTickets() {
    if (CapsuleTickets::advertisementsLeft() == 0) {
        return MessageBox::ShowOK("没有足够的抽奖券,请等待时间刷新,或者到其他小游戏获取额外抽奖券!");
    }
    MessageBox::ShowAD("没有足够的抽奖券，是否观看广告增加抽奖券？", guarded([this](MB_Staus answer) {
                           if (answer == MB_AD) OnClickAD();
                       }));
}

void GameEggControl::fillSlots() {
    for (ObjectAwardItem* slot : awards) slot->open(nullptr);
    // A single capsule opens in slot 4; a large draw fills from slot 0.
    const size_t first = nGameing == kSingleDraw ? kSingleSlot : 0;
    awardsFirst = awards[first];
    for (size_t i = 0; i < _unpaid.size(); ++i) {
        awards[first + i]->open(_unpaid[i]);
        // The last filled slot gets null, which ends the chain; a draw of fewer prizes than slots
        // thus stops early.
        awards[first + i]->next = i + 1 < _unpaid.size() ? awards[first + i + 1] : nullptr;
    }
}

void GameEggControl::addFroce(float power) {
    for (EggBall* ball : eggBall) ball->play(power);
}

void GameEggControl::showEnd() {
    gameobjectAward->setActive(true);
    _awardGrid->play(nGameing == kSingleDraw ? "single" : "twelve");
    awardsFirst->play();
}

void GameEggControl::OnAwardOpenEnd(ObjectAwardItem& slot) {
    if (!slot.next) return showPayout();
    awardsFirst = slot.next;
    awardsFirst->play();
}

// A draw that is cut short by a pause or by quitting is paid here, and only here.
void GameEggControl::settle() {
    if (_unpaid.empty()) return;
    // The list is emptied before pay runs, so a later call from the save, the panel or onDestroy
    // pays nothing more.
    _payout = CapsulePrizes::pay(std::exchange(_unpaid, {}));
    _moneyGame += _payout.money;
}

void GameEggControl::showPayout() {
    // Does nothing if a save has already settled this draw; the figures below then come from what
    // that call stored.
    settle();
    btnCloseAwardPanel->setActive(true);
    if (_payout.buffs > 0) playEffect("BuffRise");
    txtMoneyGame->setText("经营收益:" + amountText(_moneyGame));
    if (_payout.money > 0) spawn<ObjectAddMoney60>("ObjectAddMoney60", objEffect)->play(_payout.money, 0.3f, 2);
    playEffect("MoneyRise");
}

void GameEggControl::onClickCloseAwardShow() {
    for (Button* button : {btnPlayOnce, btnPlayTen}) button->setInteractable(true);
    gameobjectAward->setActive(false);
    // The panel's close button stays hidden until showPayout, so the machine becomes idle only
    // after the payout.
    nGameing = 0;
}

void GameEggControl::clickAwardItem(ObjectAwardItem& slot) {
    if (!slot.prize) return;
    GameObjectAwardShow->find<Text>("title")->setText(slot.prize->name);
    GameObjectAwardShow->find<Text>("textAwardShowInfo")->setText(slot.prize->info);
    VKUtils::LoadImage(GameObjectAwardShow->find<Image>("AwardShowIcon"), slot.prize->icon, false);
    GameObjectAwardShow->setActive(true);
}

// The button rests until the video answers; a video closed before its reward sends no answer, and the button then
// waits for the next visit, or for the next day's advertisements.
void GameEggControl::OnClickAD() {
    // Checked again here because the ticket offer calls this directly, without the button's own
    // state.
    if (nGameing > 0 || CapsuleTickets::advertisementsLeft() == 0) return;
    buttonAD->setInteractable(false);
    ADManager::Instance().playGameEggAD(guarded([this](int code) {
        if (code == ADManager::kRewarded) CapsuleTickets::rewardAdvertisement();
        // Recounts after the reward, so the button stays off once the day's last video is used.
        buttonAD->setInteractable(CapsuleTickets::advertisementsLeft() > 0);
    }));
}

void GameEggControl::OnClickAsk() {
    PanelDescription::open("扭蛋游戏说明", &node);
}

void GameEggControl::OnClickClose(int code) {
    // Ignored while a draw is running; a screen destroyed some other way still pays through
    // onDestroy.
    if (nGameing == 0) MiniGameScreen::OnClickClose(code);
}
