/*
 * Presses only note where the fingers are; the next update pays them, and after them the automatic
 * tap. Both go through payTap(), which has the game add the money and then shows the amount and
 * the coins. The combo in countClick grows with the player's taps alone, but sizes the coin burst
 * of both kinds.
 */
#include "screens/home/HomeTapping.h"

#include <bit>

#include "engine/Particles.h"
#include "engine/Stage.h"
#include "shell/AudioManager.h"
#include "state/TableNumbers.h"
#include "ui/Game.h"
#include "ui/ObjectAddMoney60.h"

namespace {

constexpr float kComboSeconds = 0.5f;
constexpr float kLockSeconds = 0.05f;
constexpr int kLargestBurst = 10;

// One more coin each time the combo doubles.
int burstOfCombo(int64_t taps) {
    // The bit width is 1 for 1 tap, 2 for 2 and 3, 3 for 4 to 7, and reaches the cap of 10 at 512.
    // The lower bound gives one coin when the combo is still 0.
    return std::clamp(static_cast<int>(std::bit_width(static_cast<uint64_t>(taps))), 1, kLargestBurst);
}

// The coins also shine brighter as the burst grows.
Color shineOfBurst(int burst) {
    // One coin gives 165.5 / 255, about 0.65; ten would give 260 / 255 and are cut to 1.
    const float grey = std::min((burst * 105.f / kLargestBurst + 155) / 255, 1.f);
    return {grey, grey, grey, 1};
}

}  // namespace

REGISTER_COMPONENT(HomeTapping);

void HomeTapping::onCreate() {
    find("tapArea")->pointer().onPress = [this](const PointerEvent&) { noteFingers(); };
    _buffChanges = game().addBuffChangeEvent([this](const BuffPtr& buff) { OnBuffChangeEvent(*buff); });
}

void HomeTapping::OnBuffChangeEvent(const RoleItemBuffer& buff) {
    if (buff.checkClass(emGameBufferItem::Auto_Click)) findAutoClick();
}

void HomeTapping::findAutoClick() {
    const BuffPtr buff = game().findGameBufferForClass(emGameBufferItem::Auto_Click);
    // Held weakly, so the automatic taps also stop when the game lets go of the buff.
    _RoleItemBufferAutoClick = buff;
    if (buff) timeBufferAutoClick = tableNumber<float>(buff->configGameBufferItem->times);
}

// Fingers that land in one frame are one touch, so they are paid together in the update that follows.
void HomeTapping::noteFingers() {
    // Each press reads all touches afresh; without clearing, two presses in one frame would count
    // their fingers twice.
    _fingers.clear();
    for (const Input::Touch& touch : Stage::instance().input().touches()) {
        // One finger is taken even when TouchfingerCount is 0, and three when it is 2.
        if (std::ssize(_fingers) <= game().TouchfingerCount) _fingers.push_back(touch.position);
    }
}

void HomeTapping::onUpdate(float seconds) {
    touchCount = 0;
    if (timeClick >= 0) timeClick -= seconds;
    if (timeClick1 >= 0) timeClick1 -= seconds;
    if (!_fingers.empty()) onPointClickHome();
    _fingers.clear();
    tapAutomatically(seconds);
}

void HomeTapping::onPointClickHome() {
    // A press that comes too early is dropped whole and does not prolong the combo.
    if (game().modeChallenge == enChallengeMode::CM_ChallengeMode_V5 || timeClick1 > 0) return;
    if (timeClick <= 0) countClick = 0;
    for (const Vec2 finger : _fingers) {
        // Paid before it is counted, so the first tap of a combo throws the burst for 0.
        payTap(finger, false);
        ++countClick;
    }
    game().updateClickContinueCounts(countClick);
    timeClick = kComboSeconds;
    timeClick1 = kLockSeconds;
}

void HomeTapping::tapAutomatically(float seconds) {
    const BuffPtr buff = _RoleItemBufferAutoClick.lock();
    // The countdown stands last in the condition, so it runs only while the buff has time left.
    if (!buff || buff->time <= 0 || (time_AutoClick -= seconds) >= 0) return;
    // Adding keeps the overshoot: at an interval of 0.5 and a timer of -0.02, the next tap is due
    // in 0.48.
    time_AutoClick += timeBufferAutoClick;
    payTap(objAutoClickTarget->canvasPosition(), true);
}

void HomeTapping::payTap(Vec2 canvasPoint, bool isAuto) {
    bool bDouble = false;
    const HugeInt money = game().addTouchMoney(bDouble, isAuto);
    clickAddMoney(money, canvasPoint, bDouble);
}

void HomeTapping::clickAddMoney(const HugeInt& money, Vec2 canvasPoint, bool bDouble) {
    // Several taps in one frame share one reaction and one sound, but each gets its own amount and
    // coins.
    if (touchCount++ == 0) {
        _skins->reactToTap();
        AudioEffectManager::instance->playClip(_clipMoneyLess);
    }
    auto* amount = bDouble ? spawn<ObjectAddMoney60>(_criticalAmount, gameObjectMoney2)
                           : spawn<ObjectAddMoney60>(_amount, gameObjectMoney1);
    amount->node.setCanvasPosition(canvasPoint);
    bDouble ? amount->playDouble(money, 1) : amount->play(money, 1, 1);
    throwCoins(canvasPoint);
}

void HomeTapping::throwCoins(Vec2 canvasPoint) {
    burstCount = burstOfCombo(countClick);
    if (game().roleAudioSave.bCloseParticle) return;
    auto* coins = spawn<Particles>(_burst, gameObjectMoney0);
    coins->setCanvasPosition(canvasPoint);
    coins->burstCount = burstCount;
    coins->startColor = shineOfBurst(burstCount);
}
