/*
 * Grows a planet through its ages from elapsed time and taps. Calculate() copies the current age's
 * rates and goal into fields, which the frame update and the tap handler then use. Both add to the
 * same saved energy, but only grow() moves the planet to the next age, so energy gained by taps
 * counts towards it at the next timed step.
 */
#include "minigames/planet/GamePlanetControl.h"

#include "platform/Clock.h"
#include "shell/AudioManager.h"
#include "ui/Game.h"
#include "ui/ObjectAddMoney60.h"
#include "util/Saturating.h"
#include "util/VKUtils.h"

namespace {

// A tap gives this many times the number that it shows.
constexpr int64_t kTapFactor = 10;

RoleGamePlanetSave& saved() {
    return game().roleGamePlanetSave;
}
const std::vector<ConfigGamePlanetAge>& ages() {
    return tables().configGamePlanet.Ages;
}
// Saturates both the product and the sum, so a very long absence cannot overflow the energy.
void addEnergy(int64_t times, int64_t each) {
    saved().value = saturatingAdd(saved().value, saturatingMul(times, each));
}

}  // namespace

REGISTER_MINI_GAME(GamePlanetControl);

void GamePlanetControl::onStart() {
    bindFrame("星球培育游戏说明");
    gameObjectNumbersBase->pointer().onPress = [this](const PointerEvent& event) { OnClickEvent(event); };
    Calculate(false);
}

void GamePlanetControl::Calculate(bool reached) {
    // Cleared first, so that a saved level outside the table leaves all three at 0, which stops
    // both growth and taps.
    valueSecond = valueClick = valueLevel = 0;
    if (saved().level >= 0 && saved().level < std::ssize(ages())) {
        const ConfigGamePlanetAge& age = ages()[saved().level];
        valueSecond = age.valueSeconds;
        valueClick = age.valueClicks;
        valueLevel = age.value;
        if (age.reset && reached) saved().value = 0;
        txtTitleAge->setText(age.name);
        VKUtils::LoadImage(_globe, age.png, false);
    }
    txtSecondAdd->setText(fmt::format("{}/秒", valueSecond));
    showAges();
}

void GamePlanetControl::showAges() {
    for (Node* mark : _ages->children()) mark->destroy();
    for (int level = 0; level < std::ssize(ages()); ++level) {
        Node* mark = spawn(_ageMark, _ages);
        Image* picture = mark->find<Image>("picture");
        VKUtils::LoadImage(picture, ages()[level].png, true);
        // Ages not yet reached are grey.
        picture->grey = level > saved().level;
        mark->find<Text>("name")->setText(ages()[level].name);
        mark->find("current")->setActive(level == saved().level);
    }
}

void GamePlanetControl::onUpdate(float) {
    // Runs before the texts are set, so the bar and numbers show the energy and goal after this
    // frame's growth.
    grow();
    // An energy of 250 against a goal of 1000 gives 0.25, shown as 25.00%. A goal of 0 shows an
    // empty bar instead of dividing by zero.
    const double share = valueLevel > 0 ? std::clamp(static_cast<double>(saved().value) / valueLevel, 0.0, 1.0) : 0;
    _progress->fillAmount = static_cast<float>(share);
    txtPercent->setText(fmt::format("{:.2f}%", share * 100));
    txtEnergy->setText(fmt::format("<mspace=0.8em>{}</mspace>", saved().value));
}

// The first step after opening catches up the time away; a fresh planet has none.
void GamePlanetControl::grow() {
    const int64_t now = Clock::Now().Ticks();
    if (saved().lastTime == 0) saved().lastTime = now;
    const int64_t seconds = (now - saved().lastTime) / DateTime::TicksPerSecond;
    // lastTime stays put until a whole second has passed; moving it on every frame would round
    // each step down to 0. A clock that went backwards adds nothing.
    if (valueSecond <= 0 || seconds <= 0) return;
    addEnergy(seconds, valueSecond);
    saved().lastTime = now;
    if (saved().value < valueLevel) return;
    // At most one age is gained per step, however much energy came in, and the last age leads back
    // to the first. With five ages, level 4 is followed by 0.
    saved().level = saved().level < std::ssize(ages()) - 1 ? saved().level + 1 : 0;
    // Must follow the level change, as it loads the new age's rates and may empty the energy.
    Calculate(true);
    spawn(_dawn, gameObjectNumbersBase);
    _animator->play("dawn");
    playEffect("Prize");
}

void GamePlanetControl::OnClickEvent(const PointerEvent& event) {
    if (valueClick <= 0) return;
    auto* number = spawn<ObjectAddMoney60>(prefabNumbers, gameObjectNumbersBase);
    number->node.setCanvasPosition(event.position);
    number->play(valueClick, 1, 1);
    // With valueClick 5 the floating number gets 5 while the energy rises by 50.
    addEnergy(kTapFactor, valueClick);
    _animator->play("tap");
}
