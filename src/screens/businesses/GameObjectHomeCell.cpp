/*
 * Draws one business on the home list and refreshes it on every update. The standing decides
 * between a hidden name, a greyed row and a full one, while the shared offer fills the buy button.
 * Name and level are compared with what was last written, and the other texts are rebuilt each
 * time. The sparkles are placed last because they depend on the income text.
 */
#include "screens/businesses/GameObjectHomeCell.h"

#include "ui/Game.h"
#include "util/VKUtils.h"

namespace {

constexpr float kSparkleGap = 50;

}  // namespace

REGISTER_COMPONENT(GameObjectHomeCell);

void GameObjectHomeCell::onStart() {
    // A row that was never bound stays inert: it gets no tap handler, and onUpdate() returns early
    // too.
    if (!roleHouseObject) return;
    onTap(btnBuy, [this] { OnClickBuy(); });
    VKUtils::LoadImage(_icon, roleHouseObject->configHouseObject->icon, true);
    // The tint is mixed into the present colour, so running this twice would tint the tile twice.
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
    // The name is compared separately because Shown holds only the address of the business, which
    // stays the same when the business is renamed.
    if (shown != _shown || house.name != _shownName) {
        _name->setText(now == Standing::Secret ? "？？？"
                       : units > 0             ? fmt::format("{}X{}", house.name, units)
                                               : house.name);
        _level->setText(fmt::format("lv.{}", shown.level));
        _shown = shown;
        _shownName = house.name;
    }
    // The texts are put together in one kept buffer, which needs no new memory from frame to frame.
    _composed.clear();
    // A locked business leaves the buffer empty, which clears the income text. setText() must run
    // before the buffer is reused for the button below.
    if (house.active) _composed.append("收益:").append(amountText(house.bigSecondMoney));
    _income->setText(_composed);

    const Offer onOffer = offer();
    btnBuy->setInteractable(onOffer.canBuy);
    _composed.assign("<size=70%>").append(onOffer.title).append("</size><br>").append(onOffer.price);
    btnBuy->label()->setText(_composed);
    showLock(now);
    showSparkles(units > 0 && now != Standing::Secret && !game().roleAudioSave.bCloseParticle);
}

void GameObjectHomeCell::showLock(Standing now) {
    const bool locked = now != Standing::Unlocked;
    // The row's own node must be an Image; the reference cast throws std::bad_cast otherwise.
    dynamic_cast<Image&>(node).grey = _tile->grey = _icon->grey = locked;
    _name->opacity = locked ? _lockedNameOpacity : 1;
    _icon->blur = locked ? _lockedBlur : 0;
    // A business that is next in line is greyed and blurred but not covered.
    gameObjectUnLock->setActive(now == Standing::Secret);
}

void GameObjectHomeCell::showSparkles(bool shown) {
    gameObjectMoneyAnimator->setActive(shown);
    if (!shown) return;
    // Measured from the text as rendered, so the income must be set before this runs. With the
    // text at x = 100 and a right edge of 80, the sparkles sit at 100 + 80 + 50 = 230.
    const float textEnd = _income->localPosition().x + _income->renderedRect().max.x;
    gameObjectMoneyAnimator->setLocalPosition({textEnd + kSparkleGap, _income->localPosition().y});
    const bool buffed = roleHouseObject->buildProfit.percentAddBuff > 0;
    gameObjectBuff->setActive(buffed);
    animatorBuff->speed = buffed ? 2 : 1;
}
