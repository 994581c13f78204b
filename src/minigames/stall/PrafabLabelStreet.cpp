/*
 * Ties a goods label to one line of the stall and to the screen that sets how many units a tap
 * buys. Each refresh works out the offer again, so a change of stock, balance or quantity shows by
 * itself. A tap computes the same offer once more and carries it out, taking the money before it
 * adds the goods.
 */
#include "minigames/stall/PrafabLabelStreet.h"

#include "minigames/stall/GameStreetControl.h"
#include "shell/AudioManager.h"
#include "ui/Game.h"

REGISTER_COMPONENT(PrafabLabelStreet);

void PrafabLabelStreet::Open(const itemDataGameStreet& line, const GameStreetControl& screen) {
    // Only the addresses are kept, so the line and the screen must outlive the label's use of
    // them.
    _itemDataGameStreet = &line;
    gameStreetControl = &screen;
    const ConfigItemDataStreet& goods = *line.jsonData;
    textName->setText(goods.name);
    textUnlock->setText(goods.int_house.ToString() + goods.key_house);
    icon->setSprite(goods.icon);
    onTap(button, [this] { OnClick(); });
    node.setActive(true);
    refresh();
}

StreetRules::Restock PrafabLabelStreet::offer() const {
    return StreetRules::restock(*_itemDataGameStreet->jsonData, _itemDataGameStreet->amount(),
                                gameStreetControl->multiple);
}

void PrafabLabelStreet::refresh() {
    const bool active = _itemDataGameStreet->active;
    button->setInteractable(active);
    _open->setActive(active);
    _locked->setActive(!active);
    // A locked line has no stock or price to show, so the rest is skipped.
    if (!active) return;

    const int32_t stock = _itemDataGameStreet->amount();
    const StreetRules::Restock restock = offer();
    const std::string price = amountText(restock.price);
    textCount->setText(game()._autobuy ? "∞" : std::to_string(stock));
    textPrice->setText(restock.canBuy ? price : inRed(price));
    imageEmpty->setActive(!game()._autobuy && stock == 0);
    // A hand points at empty goods until the player has sold some for the first time.
    _guide->setActive(imageEmpty->isActive() && restock.canBuy && game().roleSimgameSave.bigStreetSellCount.IsZero());
}

void PrafabLabelStreet::OnClick() {
    const StreetRules::Restock restock = offer();
    // This covers both a balance that is too small and a stock that is already full.
    if (!restock.canBuy) return;
    playEffect("sPurchase");
    game().addMoney(-restock.price);
    game().addItemStreet(_itemDataGameStreet->jsonData->name, restock.amountBuy);
    game().updateMoney();
    animator->play("bought");
}
