/*
 * Runs the exploration screen: taps become codes, and the codes open panels, draw orders, start
 * voyages and play advertisements. What lasts is kept in the saved voyage record; the handlers
 * change it, mostly through Voyage, and Reload() then brings the cards, pictures and order panel
 * in line. onUpdate() works out the time left from the stored departure and ends the voyage when
 * none remains, which also draws the next order. The ship cards have to be built before the first
 * Reload(), since it refreshes those it finds in the list.
 */
#include "minigames/explore/GameExploreControl.h"

#include "minigames/explore/Voyage.h"
#include "platform/Clock.h"
#include "shell/ADManager.h"
#include "shell/AudioManager.h"
#include "shell/MainCanvasControl.h"
#include "ui/Game.h"
#include "ui/ObjectAddMoney60.h"
#include "ui/PanelDescription.h"
#include "util/VKUtils.h"

using Voyage::saved;

REGISTER_MINI_GAME(GameExploreControl);

void GameExploreControl::onStart() {
    bindButtons();
    playBGM(tables().configGameSound.clipBackgroupExplore);
    buildShipCells();
    // A stored order is kept as long as hasOrder() accepts it. Drawing comes before Reload(), so
    // the first picture already shows the new destination.
    if (!Voyage::hasOrder()) SearchIndent();
    buildMapBook();
    Reload();
    contentShipStore->setActive(!Voyage::ownsShip());
}

void GameExploreControl::bindButtons() {
    static constexpr std::pair<const char*, Code> kButtons[] = {
        {"buttonMapBook", kMapBook},
        {"buttonOrder", kOrder},
        {"buttonShipStore", kShipStore},
        {"buttonAwardAD", kVoyageAD},
        {"contentShipStore/close", kCloseShipStore},
        {"shipHelp", kShipHelp},
        {"contentIndent/close", kCloseOrder},
        {"orderHelp", kOrderHelp},
        {"buttonResearch", kChangeOrder},
        {"buttonIndentPlay", kDepart},
        {"buttonResearchAD", kChangeOrderAD},
        {"buttonIndentQuickFull", kQuickFill},
        {"buttonDecompose", kDecompose},
        {"buttonLoadAll", kLoadAll},
        {"contentIndentShip/close", kCloseShipSwitcher},
        {"buttonSwitchShip", kShipSwitcher},
    };
    bindFrame("星际探索游戏说明");
    // The init-capture copies the code out of the structured binding, so each handler keeps its
    // own value after the loop has moved on.
    for (const auto& [path, code] : kButtons) onTap(path, [this, code = code] { OnClick(code); });
    for (const char* path : {"contentAward/close", "buttonAwardOK"}) {
        onTap(path, [this] { OnClickObject(contentAward); });
    }
    onTap("contentMapBook/close", [this] { OnClickCloseMapBook(); });
    // The end panel closes itself when its animation raises "end", so arrive() needs only to
    // activate it.
    componentOf<Animator>(*contentGameEnd)->onEvent("end", [this] { contentGameEnd->setActive(false); });
    // The slots are loaded again after a decomposition, so that their counts follow what the bag
    // holds then.
    contentDecompose->onConfirmed = [this] { contentIndent->FullIndent(); };
}

void GameExploreControl::buildShipCells() {
    // Each ship gets two cards, one in the store and one in the switcher. Both go into the same
    // list and share one handler, so a purchase in the store also updates the switcher.
    for (const Node* panel : {contentShipStore, contentIndentShip}) {
        for (const ConfigGameExploreShip& ship : tables().configGameExplore.trees) {
            PerfabShipItem* cell = spawn<PerfabShipItem>("PerfabShipItem", panel->find("ships"));
            cell->callback = [this](PerfabShipItem& tapped, int code) { OnToggleShipItemEvent(tapped, code); };
            cell->show(ship);
            perfabShipItem.push_back(cell);
        }
    }
}

void GameExploreControl::buildMapBook() {
    for (const ConfigGameExploreSpace& space : tables().configGameExplore.spaces) {
        PerfabExploreMapItem* page = spawn<PerfabExploreMapItem>("PerfabExploreMapItem", contentMapBookScrollView);
        page->show(space);
        // Pages of places not yet found are built too, but hidden. AddNewMapBook() later finds the
        // page by name and only has to show it.
        page->node.setActive(saved().isOverMap(space.name));
        mapExploreMapItem[space.name] = page;
    }
}

void GameExploreControl::OnClick(int code) {
    switch (code) {
        case kMapBook:
            playEffect("manual");
            _emptyMapBook->setActive(saved().overMap.empty());
            return contentMapBook->setActive(true);
        case kOrder: return openOrder();
        case kShipStore: playEffect("cship"); return contentShipStore->setActive(true);
        case kVoyageAD:
            // The advertisement is offered only if it could still pay. The voyage may end while it
            // plays, so the reward checks the same condition again.
            if (Voyage::mayWatchAdvertisement()) playAD([this] { OnEventAD(); });
            return;
        case kCloseShipStore: return contentShipStore->setActive(false);
        case kShipHelp: return PanelDescription::open("星际飞船说明", contentDescription);
        case kCloseOrder: return contentIndent->node.setActive(false);
        case kOrderHelp: return PanelDescription::open("星际订单说明", contentDescription);
        case kChangeOrder: SearchIndent(); return Reload();
        case kDepart: return ExplorePlay();
        // Resetting the counter gives the player the order changes back. The present order stays
        // until one of them is used.
        case kChangeOrderAD: return playAD([] { saved().countADResearch = 0; });
        case kQuickFill: return contentIndent->AutoFullStones();
        case kDecompose: return contentDecompose->open(contentIndent->cargo());
        case kLoadAll: return contentIndent->FullIndent();
        case kCloseShipSwitcher: return contentIndentShip->setActive(false);
        case kShipSwitcher: contentIndent->FullIndent(); return contentIndentShip->setActive(true);
    }
}

void GameExploreControl::OnClickObject(Node* panel) {
    panel->setActive(false);
    playEffect("cdetermine");
}

void GameExploreControl::OnClickCloseMapBook() {
    contentMapBook->setActive(false);
    imageMapBookRed->setActive(false);
}

void GameExploreControl::OnToggleShipItemEvent(PerfabShipItem& cell, int code) {
    const ConfigGameExploreShip& ship = *cell.configGameExploreShip;
    const bool owned = saved().isExitShip(ship.name);
    // Ownership and price are checked again here because a card shows the state of its last
    // Reload(). A repeated buy tap therefore cannot charge twice, and a ship that is not owned
    // cannot be chosen.
    if (code == PerfabShipItem::kBuy && !owned && game().myBee() >= ship.price) {
        game().addBee(-ship.price);
        saved().addShip(ship.name);
        // A ship bought during a voyage is added but not made the current one: nowShip names the
        // ship under way, which the screen shows.
        if (!Voyage::isRunning()) saved().nowShip = ship.name;
    } else if (code == PerfabShipItem::kChoose && owned && !Voyage::isRunning()) {
        playEffect("chship");
        saved().nowShip = ship.name;
    }
    Reload();
}

void GameExploreControl::Reload() {
    const ConfigGameExploreShip* ship = Voyage::ship();
    const ConfigGameExploreSpace* space = Voyage::destination();
    for (PerfabShipItem* cell : perfabShipItem) cell->Reload();
    for (DestinationPicture* planet : _planets) planet->show(space);
    // The ship is tested first, as its image is read through the pointer. A picture also stays
    // hidden when setSprite() reports failure.
    for (Image* picture : _shipPictures) picture->setActive(ship && picture->setSprite(ship->image));
    // This builds the cargo anew from the saved order and loads every slot, so slots that the
    // player had emptied are filled again.
    contentIndent->Reload();
    contentShip->setActive(ship != nullptr);
    if (!ship) return textShipName->setText("请购买飞船");

    textShipName->setText(space ? fmt::format("飞船:{}<br>目的地:{}", ship->name, space->name) : ship->name);
    textShipDesc->setText(
        fmt::format("飞船信息:<br>航行速度:{:.2f}<br>续航距离:{:.2f}<br>收益率:{}<br>基础收益:{}<br>藏品获取率:{}",
                    ship->speed, ship->flyDistance, ship->income, ship->money, ship->percentAward));
}

void GameExploreControl::SearchIndent() {
    // Destinations are drawn from the owned ships' lists, so without a ship that the table knows
    // there is nothing to draw and the old order stays.
    if (!Voyage::ownsShip()) return;
    playEffect("chindent");
    Voyage::drawOrder();
}

void GameExploreControl::openOrder() {
    // During a voyage the same button leads to the income panel, matching the label that
    // onUpdate() gives it.
    if (Voyage::isRunning()) return ShowAwardContent();
    if (!Voyage::ownsShip()) return MessageBox::ShowOK("请先购买飞船！再进入星际订单操控台");
    if (!Voyage::ship()) return MessageBox::ShowOK("请购买飞船");
    if (!Voyage::hasOrder()) {
        SearchIndent();
        // The draw has just raised the counter by one. Clearing it leaves the player the full
        // number of changes for this first order.
        saved().countADResearch = 0;
    }
    Reload();
    playEffect("indent");
    contentIndent->node.setActive(true);
}

void GameExploreControl::ExplorePlay() {
    if (Voyage::isRunning()) return;
    // This check has to come before depart(), which dereferences the ship and the destination
    // without testing them.
    const std::string refusal = Voyage::refusal();
    if (!refusal.empty()) return MainCanvasControl::instance->addUpMessage(refusal);
    // The cargo goes in as the player left the slots. Reload() must not come earlier, because it
    // would replace that cargo with a freshly loaded one.
    floatMoney(Voyage::depart(contentIndent->cargo()));
    playEffect("getindent");
    contentIndent->node.setActive(false);
    Reload();
    ShowAwardContent();
}

void GameExploreControl::playAD(std::function<void()> reward) {
    ADManager::Instance().playGameEggAD(guarded([reward = std::move(reward)](int code) {
        // Any other code, such as one for a video that was broken off, drops the reward without a
        // message.
        if (code == ADManager::kRewarded) reward();
    }));
}

void GameExploreControl::OnEventAD() {
    floatMoney(Voyage::rewardAdvertisement());
    // An open panel is redrawn, since the voyage is now shorter and the advertisement button has
    // to go. If the player has closed it meanwhile, it stays closed.
    if (contentAward->isActive()) ShowAwardContent();
}

void GameExploreControl::floatMoney(const HugeInt& money) {
    if (money > 0)
        spawn<ObjectAddMoney60>("ObjectAddMoney60", contentDescription->find("moneySpot"))->play(money, 0.3f, 2);
}

void GameExploreControl::ShowAwardContent() {
    contentAward->setActive(true);
    textAwardTip->setText(fmt::format("触发\"{}\"图鉴", saved().spaceShip));
    // The place enters the map book as soon as this panel is shown, which ExplorePlay() does right
    // after departure. Opening the panel again adds nothing, because names already in the book are
    // skipped.
    AddNewMapBook(saved().spaceShip);
    textAwartData->setText(
        fmt::format("航行用时:{}<color=#eecf6b>(广告{}倍速)</color><line-height=50><br></line-height>"
                    "基础收益:{}<color=#eecf6b>(广告X2)</color><line-height=50><br></line-height>"
                    "订单收益:{}<color=#eecf6b>(广告X2)</color>",
                    VKUtils::FormatTimeHours(Voyage::seconds(), true, true), tables().configGameExplore.countADSpeed,
                    Zentavo::FormatToStringCNUNIT(saved().money1), Zentavo::FormatToStringCNUNIT(saved().money2)));
    buttonAwardAD->setActive(Voyage::mayWatchAdvertisement());
    showAwardTiles();
}

void GameExploreControl::showAwardTiles() {
    // Tiles are filled from the front: the collection piece first, then the tools until the tiles
    // run out. A name that the tables do not know takes no tile, and the tiles left over are
    // hidden. With a piece and two known tools, used ends at 3.
    size_t used = 0;
    if (const ConfigCollectionItem* piece = tables().configCollection.find(saved().Collection)) {
        perfabShowItem[used++]->ShowConfigCollectionItem(piece);
    }
    for (const auto& [name, count] : saved().IndentOutput) {
        const ConfigUsedToolItem* item = tables().findToolItem(name);
        if (item && used < perfabShowItem.size()) perfabShowItem[used++]->ShowConfigUsedToolItem(item, count);
    }
    for (size_t i = 0; i < perfabShowItem.size(); ++i) perfabShowItem[i]->node.setActive(i < used);
    _awardTiles->setActive(used > 0);
}

void GameExploreControl::AddNewMapBook(const std::string& name) {
    const auto page = mapExploreMapItem.find(name);
    // The test keeps a name from being listed twice and lights the red points for a new find only.
    if (page == mapExploreMapItem.end() || saved().isOverMap(name)) return;
    saved().overMap.push_back(name);
    for (Node* shown : {&page->second->node, page->second->RedPoint, imageMapBookRed}) shown->setActive(true);
}

void GameExploreControl::onUpdate(float) {
    // The clock runs first, because it may end the voyage; the lines below then already show the
    // port in the same update.
    runVoyageClock();
    const bool away = Voyage::isRunning();
    textBee->setText(fmt::format("<sprite=0>{}", game().myBee()));
    imageBGStar->setActive(!away);
    gameObjectStart->setActive(away);
    textTitleTip->setActive(away);
    _buttonOrder->label()->setText(away ? "航行收益" : "星际订单");
}

void GameExploreControl::runVoyageClock() {
    if (!Voyage::isRunning()) return textShipTime->setText("未出航");
    const DateTime now = Clock::Now();
    const DateTime departure = saved().timeGameStart;
    // If the clock has been set back to before the departure, the voyage starts over from now with
    // its full length. Otherwise the time left would exceed that length and the route would get a
    // negative fill.
    if (now < departure) {
        saved().timeGameStart = now.Ticks();
        return MessageBox::ShowOK("航行时间出错，已纠正飞行出发时间!");
    }
    const auto length = static_cast<double>(Voyage::seconds());
    const double secondsLeft = length - now.SecondsSince(departure);
    // Returning here also keeps a length of 0 out of the division below, as the time left is then
    // never above 0. With a length of 7200 seconds and 1800 gone, 5400 are left and the route is
    // filled to 0.25.
    if (secondsLeft <= 0) return arrive();
    _route->fillAmount = static_cast<float>(1 - secondsLeft / length);
    textShipTime->setText(fmt::format("已出航<br>出发时间:{}<br>剩余回归时间:{}",
                                      departure.ToString("yyyy/M/d H:mm:ss"),
                                      VKUtils::FormatTimeHours(static_cast<int64_t>(secondsLeft), true, true)));
}

void GameExploreControl::arrive() {
    // The panel is closed before the new order overwrites the destination that it names.
    // Voyage::arrive() has to precede SearchIndent(): it clears the change counter, which the draw
    // then raises to 1.
    contentAward->setActive(false);
    contentGameEnd->setActive(true);
    Voyage::arrive();
    SearchIndent();
    Reload();
}
