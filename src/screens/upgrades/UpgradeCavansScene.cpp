/*
 * Shows the upgrades on offer on a fixed set of reusable cards, buys them singly or all at once,
 * and slides the list aside to uncover the owned ones. The offers come from HomeCanvasMgr, and
 * open deals them out to the cards from the front. The slide is driven by moveHave, which a tap
 * sets and which slide clears at either end. Buying a single card does not refill the list, so the
 * code that walks the cards has to expect some that are already bought.
 */
#include "screens/upgrades/UpgradeCavansScene.h"

#include <algorithm>

#include "screens/upgrades/UpgradeHaveClass.h"
#include "shell/AudioManager.h"
#include "shell/HomeCanvasMgr.h"
#include "ui/Game.h"

REGISTER_COMPONENT(UpgradeCavansScene);

namespace {
constexpr float kSlideSeconds = 0.2f;
// How far each sky picture rises over the length of the list, nearest first.
constexpr std::array<float, 4> kSkyTravel{1100, 500, 200, 100};
}  // namespace

void UpgradeCavansScene::onCreate() {
    onTap(_buyAll, [this] { OnClickUpgradeAll(); });
    onTap(_showOwned, [this] { OnClickShowOverUpgrade(1); });
    onTap(_hideOwned, [this] { OnClickShowOverUpgrade(0); });
    onTap(gameObjectHaveShow, [this] { OnClickCloseShowHave(); });
    onTap("gameObjectHaveShow/close", [this] { OnClickCloseShowHave(); });
    onTap("leave", [this] { clickClose(); });
    // A press on the enlarged card closes it, just like a press on the area around it.
    objectStreetShow->callback = [this](ObjectStreet&) { OnClickCloseShowHave(); };
    _offers->onScroll = [this](Vec2 position) { onValueChange(position.y); };
}

void UpgradeCavansScene::onStart() {
    // The cards are made only here, so this count is also the most offers that open can show.
    for (int i = 0; i < tables().configstreet.nStreetUpgradeMaxCount; ++i) {
        auto* card = listObjectStreet.emplace_back(spawn<ObjectStreet>("ObjectStreet", content));
        card->callback = [this](ObjectStreet& tapped) { onDelegateClick(tapped); };
    }
    for (RoleGameUpgradeGroup* group : game().listRoleGameUpgradeGroup) {
        auto* section = spawn<UpgradeHaveClass>("UpgradeHaveClass", contentHave);
        section->roleGameUpgradeGroup = group;
        section->callback = [this](RoleGameUpgrade& upgrade) { OnEventUpgradeCell(upgrade); };
    }
    HomeCanvasMgr::Instance->raiseAboveTabs(*gameObjectHaveShow);
    // The cards exist only from here on, so an earlier call would have had nothing to fill.
    open();
}

void UpgradeCavansScene::onUpdate(float seconds) {
    slide(seconds);
    // A hidden card still holds the offer of an earlier filling, so it must not count here.
    _buyAll->setInteractable(std::ranges::any_of(
        listObjectStreet, [](const ObjectStreet* card) { return card->node.isActive() && card->canBuy(); }));
}

void UpgradeCavansScene::onHide() {
    gameObjectHaveShow->setActive(false);
    // One step of the full duration finishes a slide that is under way: from 0.3 with moveHave at
    // -1 the sum is 1.3, clamped to 1. With moveHave at 0 nothing moves.
    slide(kSlideSeconds);
}

void UpgradeCavansScene::open() {
    // Hiding all the cards and then showing them from the front keeps the active ones together at
    // the start of the list, which OnClickUpgradeAll relies on.
    for (ObjectStreet* card : listObjectStreet) card->node.setActive(false);
    if (!HomeCanvasMgr::Instance) return;
    auto next = listObjectStreet.begin();
    for (const auto& offer : HomeCanvasMgr::Instance->listConfigStreetUpgradeItem) {
        if (next == listObjectStreet.end()) break;
        if (offer->own || !offer->acitve) continue;
        ObjectStreet& card = **next++;
        card.open(offer);
        card.node.setActive(true);
    }
    _noOffers->setActive(next == listObjectStreet.begin());
}

void UpgradeCavansScene::onDelegateClick(ObjectStreet& card) {
    if (!game().buyUpgrade(*card.configUpgradeItem->configStreetUpgradeItem)) return;
    playEffect("PurchaseUpgrade");
    card.celebrate();
}

void UpgradeCavansScene::OnClickUpgradeAll() {
    bool bought = false;
    for (const ObjectStreet* card : listObjectStreet) {
        // The first hidden card marks the end of the offers.
        if (!card->node.isActive()) break;
        const ConfigStreetUpgradeItem& row = *card->configUpgradeItem->configStreetUpgradeItem;
        // A card bought singly stays in place until the next refill, so it is passed over instead
        // of ending the run.
        if (game().checkUpgradeStreet(row.name)) continue;
        // The first purchase that fails ends the run; the cards after it are not tried.
        if (!game().buyUpgrade(row)) break;
        bought = true;
    }
    if (!bought) return;
    playEffect("OneClick");
    spawn("UpgradeSparks", _buyAll);
    // Refilled only after the loop, because open deals new offers to the very cards that the loop
    // reads.
    open();
    _offers->scrollToTop();
}

void UpgradeCavansScene::OnClickShowOverUpgrade(int show) {
    // Taps during a slide are ignored, so the two buttons cannot get out of step with the
    // movement.
    if (moveHave != 0) return;
    _showOwned->setActive(!show);
    _hideOwned->setActive(show);
    moveHave = show ? -1 : 1;
    playEffect(show ? "ViewedUpgrade" : "ViewUpgrade");
}

void UpgradeCavansScene::slide(float seconds) {
    // A frame of 0.05 seconds moves a quarter of the way: with moveHave at -1, 0.5 becomes 0.75.
    _uncovered = std::clamp(_uncovered - moveHave * seconds / kSlideSeconds, 0.f, 1.f);
    // The exact comparison works because clamp returns the bound itself once it is reached or
    // passed.
    if (_uncovered == (moveHave < 0 ? 1 : 0)) moveHave = 0;
    gameObjectBase->position.y = -_uncovered * node.size().y;
    gameObjectHave->setActive(_uncovered > 0);
}

void UpgradeCavansScene::OnEventUpgradeCell(const RoleGameUpgrade& upgrade) {
    objectStreetShow->show(upgrade);
    gameObjectHaveShow->setActive(true);
    playEffect("ExpansionInterface");
}

void UpgradeCavansScene::OnClickCloseShowHave() {
    gameObjectHaveShow->setActive(false);
    playEffect("CollapseInterface");
}

void UpgradeCavansScene::onValueChange(float value) {
    // A list that fits its area has nowhere to scroll, so the sky stays put.
    if (content->size().y <= _offers->size().y) return;
    for (size_t i = 0; i < std::min(objectSky.size(), kSkyTravel.size()); ++i) {
        // At a value of 0.25 the nearest picture stands at 0.75 * 1100 = 825 and the farthest at
        // 75.
        objectSky[i]->position.y = (1 - value) * kSkyTravel[i];
    }
}

void UpgradeCavansScene::close() {
    HomeCanvasMgr::Instance->BackHome(true, true);
}
