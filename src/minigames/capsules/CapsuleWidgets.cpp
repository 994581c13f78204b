/*
 * Gives the capsules a random look and a random push, and runs an award slot from filled to
 * opened. A slot reports its taps and the end of its animation through onClicked and onOpened,
 * which its owner must set beforehand.
 */
#include "minigames/capsules/CapsuleWidgets.h"

#include "shell/AudioManager.h"
#include "util/Random.h"
#include "util/VKUtils.h"

namespace {

constexpr float kKickShare = 0.6f;

}  // namespace

REGISTER_COMPONENT(CapsuleShell);
REGISTER_COMPONENT(EggBall);
REGISTER_COMPONENT(ObjectAwardItem);

void CapsuleShell::pickLook() {
    dynamic_cast<Image&>(node).setSprite(_looks[Random::Range(0, static_cast<int>(_looks.size()))]);
}

void EggBall::play(float power) {
    // A power of 10 gives a push between -6 and 6 along each axis.
    _body->applyImpulse(Vec2{Random::Range(-kKickShare, kKickShare), Random::Range(-kKickShare, kKickShare)} * power);
}

void ObjectAwardItem::onCreate() {
    onTap("button", [this] { OnClick(); });
    animator->onEvent("end", [this] { OnAnimatorOpenEnd(); });
}

void ObjectAwardItem::open(const ConfigGameEggPrize* newPrize) {
    prize = newPrize;
    node.setActive(false);
    if (!prize) return;
    VKUtils::LoadImage(icon, prize->icon, false);
    txtName->setText(prize->name);
    imageLight->setActive(prize->_class == emGameEggPrize::collection);
}

void ObjectAwardItem::play() {
    node.setActive(true);
    animator->play("show_icon");
    playEffect("Prize");
}
