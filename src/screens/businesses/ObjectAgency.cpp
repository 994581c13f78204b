/*
 * Fills a business's row on the business tab and handles its three buttons: buying units, entering
 * the mini-game and asking for the level-up panel. Fixed content such as pictures and texts is set
 * once at the start, and the rest is read from the business on every update. The level-up request
 * is passed to the owner through the callback, so the row knows nothing of the panel.
 */
#include "screens/businesses/ObjectAgency.h"

#include "screens/MiniGameDoor.h"
#include "shell/AudioManager.h"
#include "shell/CanvasGameStreet.h"
#include "ui/Game.h"
#include "util/VKUtils.h"

namespace {

constexpr Color clrCanLevel{1, 218.f / 255, 0, 1};
constexpr Color kTooFewBeans{0.5f, 0.5f, 0.5f, 1};

}  // namespace

REGISTER_COMPONENT(ObjectAgency);

// The business must be bound before this runs, since the pointer is used without a check.
void ObjectAgency::onStart() {
    onTap(btnBuy, [this] { onClick(); });
    onTap(btnGame, [this] { onClickSimGame(); });
    onTap(btnBee, [this] { OnClickUpgrade(); });

    const ConfigHouseObject& row = *roleHouseObject->configHouseObject;
    VKUtils::LoadImage(_picture, row.png, true);
    _gameBadge->setActive(row.minigame != emHouseObject::Game_null);
    // The badge's visibility doubles as the test for a mini-game, so it has to be set first.
    if (_gameBadge->isActive()) VKUtils::LoadImage(imageIconMiniGame, row.icon_minigame, true);
    find<Text>("name")->setText(row.name);
    _info->setText(row.info);
    // The buy button keeps the shared look of a usable button; the business's colour stays on its own badge.
    imageLevelColor->color = baseColor();
    btnGame->color = btnGame->color.mixed(baseColor(), _tileTint);
    onUpdate(0);
}

void ObjectAgency::onUpdate(float) {
    const RoleHouseObject& house = *roleHouseObject;
    const bool secret = standing() == Standing::Secret;
    gameObjectUnlock->setActive(secret);
    _baseInfo->setActive(!secret);
    // The remaining nodes keep old values while the row is secret; the update that reveals them
    // also refreshes them.
    if (secret) return;

    btnGame->grey = _picture->grey = imageLevelColor->grey = !house.active;
    // The picture follows the unlocking but the badge follows the units, so an unlocked business
    // with 0 units has a coloured picture and a grey badge.
    _gameBadge->grey = imageIconMiniGame->grey = house.houseDataGame.amount <= 0;
    _info->setActive(house.active);
    _units->setText(std::to_string(house.houseDataGame.amount));
    _totalIncome->setText(house.active ? "总收益:" + amountText(house.bigSecondMoney) : "");
    _unitIncome->setText(house.active ? "单个收益:" + amountText(house.bigSecondMoneyOne) : "");
    showLevel();
    showOffer();
}

void ObjectAgency::showLevel() {
    const int64_t level = roleHouseObject->houseDataGame.level;
    // With a maxLevel of 5, level 4 still enables the button, while level 5 disables it and hides
    // the level image.
    btnBee->setInteractable(level < tables().configHouse.maxLevel);
    imageLevel->setActive(btnBee->isInteractable());
    // Too few beans only change the colour. The button stays usable, so the panel can still be
    // asked for.
    imageLevel->color = game().canBuyHouseLevel(*roleHouseObject) ? clrCanLevel : kTooFewBeans;
    _level->setText(std::to_string(level));
}

void ObjectAgency::showOffer() {
    const Offer onOffer = offer();
    btnBuy->setInteractable(onOffer.canBuy);
    btnBuy->label()->setText(onOffer.price);
    _priceTitle->setText(onOffer.title);
    // Copied on each update so that the title follows the label's current colour.
    _priceTitle->setColor(btnBuy->label()->color());
}

void ObjectAgency::onClickSimGame() {
    const emHouseObject minigame = roleHouseObject->configHouseObject->minigame;
    // The button is only greyed, never disabled here, so a tap can arrive without a mini-game or
    // without units.
    if (minigame == emHouseObject::Game_null || roleHouseObject->houseDataGame.amount <= 0) return;
    if (!mayEnterMiniGames()) return;
    playEffect("MiniGame");
    CanvasGameStreet::instance->OpenSimGame(minigame);
}

void ObjectAgency::OnClickUpgrade() {
    // The owner may have set no callback, and calling an empty std::function would throw.
    if (callback) callback(*this);
}
