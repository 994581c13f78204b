/*
 * Draws the cells of the exploration screen and turns taps on them into changes or callbacks. An
 * order slot edits the count of the cargo line it points to and then tells its owner to recompute.
 * A ship card reports which button was tapped and leaves buying or choosing to its callback. On
 * slots and cards show() has to run before Reload(), which reads through the pointer that show()
 * stores.
 */
#include "minigames/explore/ExploreCells.h"

#include "minigames/explore/Voyage.h"
#include "shell/AudioManager.h"
#include "ui/Game.h"
#include "util/VKUtils.h"

REGISTER_COMPONENT(PerfabIndentItem);
REGISTER_COMPONENT(PerfabShipItem);
REGISTER_COMPONENT(DestinationPicture);
REGISTER_COMPONENT(PerfabExploreMapItem);

void PerfabIndentItem::onCreate() {
    for (Node* target : {&node, &_tile->node}) onTap(target, [this] { OnClick(); });
}

void PerfabIndentItem::show(IndentGood* good) {
    indentGood = good;
    node.setActive(good != nullptr);
    if (!good) return;
    if (good->configUsedToolItem) _tile->show(*good->configUsedToolItem);
    textName->setText(good->name);
    _foodTag->setActive(good->isFoods);
    Reload();
}

void PerfabIndentItem::Reload() {
    textCount->setText(fmt::format("{}/{}", indentGood->count, indentGood->need));
    // The cast keeps the division fractional: 3 loaded of 12 needed fill 0.25 of the gauge, where
    // whole numbers would give 0.
    _gauge->fillAmount = indentGood->isFull() ? 1 : static_cast<float>(indentGood->count) / indentGood->need;
    imageAdd->setActive(indentGood->count == 0);
    imageReduce->setActive(indentGood->count != 0);
}

void PerfabIndentItem::FullIndent() {
    if (!indentGood) return;
    indentGood->load();
    Reload();
}

void PerfabIndentItem::OnClick() {
    // A loaded slot is emptied and an empty one is loaded. If loading leaves the count at 0, the
    // tap ends without a sound or a callback.
    if (indentGood->count > 0) {
        indentGood->count = 0;
        playEffect("remove");
    } else {
        indentGood->load();
        if (indentGood->count == 0) return;
        playEffect("supp");
    }
    Reload();
    callback();
}

void PerfabShipItem::onCreate() {
    onTap(buttonChoose, [this] { callback(*this, kChoose); });
    onTap(buttonBuy, [this] { callback(*this, kBuy); });
}

void PerfabShipItem::show(const ConfigGameExploreShip& ship) {
    configGameExploreShip = &ship;
    textLease->setText(fmt::format("出行消耗:<sprite=0>{}", ship.lease));
    textName->setText(ship.name);
    textDesc->setText(fmt::format("航行速度:{:.2f}<br>航行距离{:.2f}", ship.speed, ship.flyDistance));
    VKUtils::LoadImage(imageIcon, ship.image, false);
    Reload();
}

void PerfabShipItem::Reload() {
    const ConfigGameExploreShip& ship = *configGameExploreShip;
    // A price below 1 means that the ship is not for sale. The buy and choose buttons take turns
    // on this flag, so one of the two is shown.
    const bool forSale = ship.price >= 1 && !Voyage::saved().isExitShip(ship.name);
    const bool chosen = Voyage::saved().nowShip == ship.name;
    const std::string offer = fmt::format("购买需要<br><sprite=0>{}", ship.price);
    const bool affordable = game().myBee() >= ship.price;
    textBuy->setText(affordable ? "<color=#00821F>" + offer + "</color>" : offer);
    buttonBuy->setActive(forSale);
    buttonBuy->setInteractable(affordable);
    imageMask->setActive(forSale);
    buttonChoose->setActive(!forSale);
    buttonChoose->setInteractable(!chosen);
    imageActived->setActive(chosen);
}

void DestinationPicture::show(const ConfigGameExploreSpace* space) {
    node.setActive(space != nullptr);
    if (!space) return;
    // The row is the distance from the table's first element, so the space has to point into that
    // table and not to a copy. The remainder reuses pictures when the table is longer: with 5
    // pictures, row 7 shows picture 2.
    const auto row = static_cast<size_t>(space - tables().configGameExplore.spaces.data());
    dynamic_cast<Image&>(node).setSprite(_pictures[row % _pictures.size()]);
}

void PerfabExploreMapItem::show(const ConfigGameExploreSpace& space) {
    textName->setText(space.name);
    if (!space.events.empty()) textData->setText(space.events[0]);
    if (space.events.size() > 1) textUser->setText(space.events[1]);
    _planet->show(&space);
}
