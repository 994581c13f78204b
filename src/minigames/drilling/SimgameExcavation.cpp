/*
 * Runs a drilling visit: onStart loads the level and fits the drill, a start press spends a play
 * and a bit, and the head is let go once the start panel has slid away. While bGaming holds, each
 * late update moves the land after the head and turns its depth into drain and gauge readings.
 * OnGameEnd pays by depth and changes the saved level, but bGaming stays set until the end panel
 * is closed. Reload must run before the first CheckBit, which reads the level row that Reload
 * stores.
 */
#include "minigames/drilling/SimgameExcavation.h"

#include "platform/Clock.h"
#include "shell/ADManager.h"
#include "shell/AudioManager.h"
#include "shell/PackageCanvasControl.h"
#include "ui/Game.h"
#include "util/VKUtils.h"

namespace {

// Turns the head's position into depth: a y of -95 counts as 3 metres.
constexpr float kUnitsPerMetre = 30;
constexpr float kStartPanelAway = 890;
constexpr float kSlideSeconds = 0.2f;

RoleSimgameExcavation& saved() {
    return game().roleSimgameExcavation;
}

const ConfigSimgameExcavation& table() {
    return tables().configSimgameExcavation;
}

// The stock of the chosen kind of bit; null for the bare hand and for a kind that has run out.
int64_t* chosenBits() {
    // PlayBit 0 is the bare hand, so drill n draws on CountBit[n - 1]: PlayBit 2 looks at
    // CountBit[1], while 0 gives -1 and therefore null.
    const int64_t kind = saved().PlayBit - 1;
    const bool inStock = kind >= 0 && kind < std::ssize(saved().CountBit) && saved().CountBit[kind] > 0;
    return inStock ? &saved().CountBit[kind] : nullptr;
}

}  // namespace

REGISTER_MINI_GAME(SimgameExcavation);

void SimgameExcavation::onStart() {
    playBGM(tables().configGameSound.clipBackgroupExcavation);
    bindControls();
    map->prepare(*this);
    // Stops at the shorter of the two lists, so a counter without a stone, or a stone without a
    // counter, is passed over.
    for (size_t i = 0; i < std::min(perfabExcavationMine.size(), table().stones.size()); ++i) {
        perfabExcavationMine[i]->watch(table().stones[i]);
    }
    // Has to be known before _plays is built and before Reload, since both take it. It stays 0
    // when no house is configured or amount_game is not positive.
    if (!table().key_house.empty() && table().amount_game > 0) CountHouse = game().amountHouse(table().key_house);
    _plays.emplace(saved(), table(), CountHouse);
    _plays->resetOnNewDay(Clock::Now());

    map->Reset();
    Reload();
    CheckBit();
}

void SimgameExcavation::bindControls() {
    bindFrame("钻井游戏说明");
    onTap(buttonGameStart, [this] { OnClickGameStart(); });
    onTap(panelEnd->buttonContinue, [this] { OnClickGameEndClose(); });
    onTap(buttonAD, [this] { OnClickAD(); });
    onTap("buttonPackage", [this] { OnClickPackage(); });
    // A toggle's index is the very value kept in PlayBit, with 0 for the bare hand.
    for (int i = 0; i < std::ssize(toggleBit); ++i) toggleBit[i]->onChange = [this, i](bool) { OnToggleChange(i); };
    gameObjectControl->onSteer = [this](Vec2 direction) { OnEventTriggerDrag(direction); };
}

void SimgameExcavation::Reload() {
    // Starts at 1 because the bare hand has no stock to show. Toggle i reads CountBit[i - 1], and
    // at() throws if there are more drills than stock entries.
    for (size_t i = 1; i < toggleBit.size(); ++i) {
        const int64_t owned = saved().CountBit.at(i - 1);
        gameObjecRed[i]->setActive(owned > 0);
        toggleBit[i]->setInteractable(owned > 0);
        textBitCount[i]->setText(std::to_string(owned));
    }
    const size_t level = saved().LastLevelMap;
    for (size_t i = 0; i < gameObjectLevelMapBG.size(); ++i) {
        // The backgrounds repeat when there are more levels than pictures: with 3 of them, level 4
        // shows number 1.
        gameObjectLevelMapBG[i]->setActive(i == level % gameObjectLevelMapBG.size());
    }
    // at() throws for a level outside the table; the clamp in OnGameEnd keeps the saved level
    // inside it.
    const ConfigExcavationMile& row = table().listConfigExcavationMile.at(level);
    configExcavationMile = &row;
    map->CountHousePrizePecent = gainPerStep(CountHouse, row.amount_house, row.value_house);
    textHouseAttribute->setText(fmt::format("矿石密度{}%", map->CountHousePrizePecent));
    textPitName->setText(row.name);
    textPitInfo->setText(row.info);
}

// Restores full energy as well, so it must not run during a run. OnToggleChange turns a change
// away while bGaming is set, and OnClickGameStart finishes a pending slide before it begins.
void SimgameExcavation::CheckBit() {
    if (!chosenBits()) saved().PlayBit = 0;
    const int64_t choice = saved().PlayBit;
    roleHand->Avatar(choice);
    // Set silently, because onChange would lead through OnToggleChange back into this method.
    toggleBit[choice]->setOnSilently(true);

    // Drill 1 is kind 0 of the enum. The bare hand takes a default-built set of attributes instead
    // of a table row.
    const ConfigBitAttribute bit =
        choice > 0 ? table().bitAttribute(static_cast<emKindExcavationBit>(choice - 1)) : ConfigBitAttribute{};
    // The bit's values are percentages: a speed of 100 doubles speedPix.
    roleHand->speed = table().speedPix * (1 + bit.speed / 100);
    // This divides the drain, so a larger powerReduce makes the energy last longer: 100 halves the
    // drain.
    roleHand->speedPower = configExcavationMile->energy_game_seconds * (1 + bit.powerReduce / 100);
    roleHand->speedWork = bit.work / 100;
    roleHand->doubleWork = bit.doublePercent / 100;
    roleHand->PowerPlay = configExcavationMile->energy_consume_start;
    roleHand->PowerMiles = 0;
    roleHand->Power = roleHand->PowerMax = table().energy;
    showAttributes();
}

void SimgameExcavation::showAttributes() {
    textRoleAttribute[0]->setText(fmt::format("挖掘效率:{:.2f}", roleHand->speedWork));
    textRoleAttribute[1]->setText(fmt::format("挖掘速度:{:.2f}", roleHand->speed));
    // The drain before any depth is added: a PowerPlay of 6 over a speedPower of 3 shows 2.00.
    textRoleAttribute[2]->setText(fmt::format("挖掘消耗:{:.2f}", roleHand->PowerPlay / roleHand->speedPower));
    textRoleAttribute[3]->setText(fmt::format("挖掘暴击:{:.2f}", roleHand->doubleWork));
}

// A run keeps the drill that it started with: another would come unpaid, and with full energy.
void SimgameExcavation::OnToggleChange(int index) {
    // The handler runs for either state, so a toggle that has just gone off is ignored here.
    if (!toggleBit[index]->isOn()) return;
    if (bGaming) return toggleBit[saved().PlayBit]->setOnSilently(true);
    playEffect("selectbit");
    saved().PlayBit = index;
    CheckBit();
}

void SimgameExcavation::onUpdate(float) {
    // Runs during a drilling run too, so the refill countdown goes on meanwhile.
    showPlays();
}

// After the drill head has moved, so that the land does not trail it by a frame.
void SimgameExcavation::onLateUpdate(float) {
    if (!bGaming) return;
    map->followHead();
    measureDepth();
    showEnergy();
    gameObjectControlArrow->rotation = roleHand->node.rotation;
}

void SimgameExcavation::showPlays() {
    // Asked before the counts are read, so that whatever it changes shows in the same frame. An
    // empty result hides the countdown.
    const std::optional<int64_t> wait = _plays->refill(Clock::Now());
    textGameCountTimes->setActive(wait.has_value());
    if (wait) textGameCountTimes->setText("增加游戏次数倒计时 " + VKUtils::FormatTimeHours(*wait, true, true));

    const int64_t plays = _plays->available();
    textGameCount->setText(fmt::format("{}({})/{}", plays, saved().CountGameAD, _plays->CountGameMax));
    buttonGameStart->setInteractable(plays > 0);
    // An ad is offered only between runs, once the plays are used up and while ads are left.
    buttonAD->setActive(plays <= 0 && !bGaming && _plays->adsLeft() > 0);
    textbuttonAD->setText(fmt::format("X{}", _plays->adsLeft()));
}

void SimgameExcavation::showEnergy() {
    // Without a maximum the gauge reads empty instead of dividing by zero. An energy of 45 out of
    // 60 gives 0.75, shown as 75.00%.
    const float share = roleHand->PowerMax > 0 ? roleHand->Power / roleHand->PowerMax : 0;
    textPowerSlider->setText(fmt::format("{:.2f}%", share * 100));
    imagePowerSlider->fillAmount = share;
}

void SimgameExcavation::measureDepth() {
    // Down is negative y, and part of a metre is dropped. The depth follows the head's present
    // position, so steering back up lowers it; above the surface it is 0.
    milesRole = static_cast<int32_t>(std::max(0.f, -roleHand->localPostion().y) / kUnitsPerMetre);
    // Feeds the depth back into the head's drain, which therefore changes only with whole metres.
    roleHand->PowerMiles =
        gainPerStep(milesRole, configExcavationMile->energy_miles, configExcavationMile->energy_consume);
    textDeep->setText(fmt::format("深度:{}米", milesRole));
}

void SimgameExcavation::OnClickGameStart() {
    if (_plays->available() <= 0) return;
    // The drill is refitted when the start panel is back, and a quick finger does not wait for that.
    gameObjectStart->finish();
    playEffect("exstart");
    game().addGameExcavationPlayCount(1);
    milesRole = 0;
    playDrillSound();
    _plays->spend(Clock::Now());
    // The bit is paid for at the start, while PlayBit keeps its value. Using the last one leaves
    // the drill fitted for this run, and the next CheckBit falls back to the bare hand.
    if (int64_t* bits = chosenBits()) --*bits;

    // Set before the panel slides, so that the drill can no longer be swapped while the head still
    // waits for OnActionEventUp.
    bGaming = true;
    buttonGameStart->setActive(false);
    _workshop->play("away");
    gameObjectControl->node.setActive(true);
    gameObjectStart->MoveTo({gameObjectStart->node.localPosition().x, kStartPanelAway}, kSlideSeconds,
                            [this] { OnActionEventUp(); });
}

void SimgameExcavation::playDrillSound() {
    // The volume and the mute setting are read once, at the start of the run. Without a clip, or
    // when muted, the run goes on in silence.
    const std::string* clip = tables().configSoundEffect.SoundEffect(saved().PlayBit > 0 ? "excavating" : "handex");
    if (!clip || game().roleAudioSave.muteEffect) return;
    audiosourceGame.setVolume(game().roleAudioSave.volumeEffect);
    audiosourceGame.loop(*clip);
}

void SimgameExcavation::OnActionEventUp() {
    roleHand->Play();
    showEnergy();
    _gauges->setActive(true);
}

void SimgameExcavation::OnGameEnd(bool success) {
    // Measured anew, since the stored depth dates from the last late update and the head may have
    // moved since.
    measureDepth();
    game().addGameExcavationDeep(milesRole);
    audiosourceGame.stop();
    playEffect(success ? "fcollection" : "GameOver");
    gameObjectControl->node.setActive(false);

    const ConfigExcavationMile& level = *configExcavationMile;
    // Paid after a failure too: with MoneySeconds 10, priceSucces 2 and 50 metres it comes to
    // 1000. A run of less than one metre earns nothing.
    const HugeInt money = game().MoneySeconds * level.priceSucces * milesRole;
    if (money > 0) game().addMoney(money);
    if (success) {
        for (const auto& prize : level.HappyEndGamePrize) game().addRoleItem(prize.name, prize.count, false);
    }
    const int32_t lastLevel = static_cast<int32_t>(table().listConfigExcavationMile.size()) - 1;
    // With 5 levels, a win on level 4 stays at 4, and a loss on level 0 stays at 0.
    saved().LastLevelMap = std::clamp(saved().LastLevelMap + (success ? 1 : -1), 0, lastLevel);
    // Still the row of the run just played: LastLevelMap has moved on, but configExcavationMile
    // changes only with Reload.
    panelEnd->open(success, money, level, *map);
}

void SimgameExcavation::OnClickGameEndClose() {
    panelEnd->close();
    bGaming = false;
    _gauges->setActive(false);
    buttonGameStart->setActive(true);
    _workshop->play("back");
    gameObjectStart->MoveTo({}, kSlideSeconds, [this] { OnActionEventDown(); });
    playEffect("excontinuing");
    // The new land and level are put in place while the panel slides back; the drill is refitted
    // when the slide ends.
    map->Reset();
    Reload();
}

void SimgameExcavation::OnActionEventDown() {
    Reload();
    CheckBit();
}

void SimgameExcavation::OnClickAD() {
    if (_plays->adsLeft() <= 0) return;
    ADManager::Instance().playGameExcavationAD(guarded([this](int code) {
        // Only a rewarded ad counts; any other code leaves the plays as they are.
        if (code == ADManager::kRewarded) _plays->rewardAd();
    }));
}

void SimgameExcavation::OnClickPackage() {
    PackageCanvasControl::Instance->openPackage();
}
