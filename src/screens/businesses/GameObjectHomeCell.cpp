#include "screens/businesses/GameObjectHomeCell.h"

#include "ui/Game.h"
#include "util/VKUtils.h"

namespace {

constexpr float kSparkleGap = 50;

}  // namespace

REGISTER_COMPONENT(GameObjectHomeCell);

void GameObjectHomeCell::onStart() {
    if (!roleHouseObject) return;
    onTap(btnBuy, [this] { OnClickBuy(); });
    VKUtils::LoadImage(_icon, roleHouseObject->configHouseObject->icon, true);
    _tile->color = _tile->color.mixed(baseColor(), _tileTint);
    onUpdate(0);
}

void GameObjectHomeCell::onUpdate(float) {
    if (!roleHouseObject) return;
    const RoleHouseObject& house = *roleHouseObject;
    const int64_t units = house.houseDataGame.amount;
    const Standing now = standing();
    // The name and the level are written out again only when what they show has changed.
    const Shown shown{&house, units, house.houseDataGame.level, now};
    if (shown != _shown || house.name != _shownName) {
        _name->setText(now == Standing::Secret ? "？？？"
                       : units > 0             ? fmt::format("{}X{}", house.name, units)
                                               : house.name);
        _level->setText(fmt::format("lv.{}", shown.level));
        _shown = shown;
        _shownName = house.name;
    }
    _income->setText(house.active ? "收益:" + amountText(house.bigSecondMoney) : "");

    const Offer onOffer = offer();
    btnBuy->setInteractable(onOffer.canBuy);
    btnBuy->label()->setText("<size=70%>" + onOffer.title + "</size><br>" + onOffer.price);
    showLock(now);
    showSparkles(units > 0 && now != Standing::Secret && !game().roleAudioSave.bCloseParticle);
}

void GameObjectHomeCell::showLock(Standing now) {
    const bool locked = now != Standing::Unlocked;
    dynamic_cast<Image&>(node).grey = _tile->grey = _icon->grey = locked;
    _name->opacity = locked ? _lockedNameOpacity : 1;
    _icon->blur = locked ? _lockedBlur : 0;
    gameObjectUnLock->setActive(now == Standing::Secret);
}

void GameObjectHomeCell::showSparkles(bool shown) {
    gameObjectMoneyAnimator->setActive(shown);
    if (!shown) return;
    const float textEnd = _income->localPosition().x + _income->renderedRect().max.x;
    gameObjectMoneyAnimator->setLocalPosition({textEnd + kSparkleGap, _income->localPosition().y});
    const bool buffed = roleHouseObject->buildProfit.percentAddBuff > 0;
    gameObjectBuff->setActive(buffed);
    animatorBuff->speed = buffed ? 2 : 1;
}
