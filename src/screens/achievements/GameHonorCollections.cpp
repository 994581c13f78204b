// The collections pane of the achievements tab: its drawers, and the star-up and exchange of the chosen piece.
#include <algorithm>

#include "screens/achievements/GameHonorControl.h"
#include "screens/achievements/perfabs_drawerCollection.h"
#include "shell/ADManager.h"
#include "shell/AudioManager.h"
#include "shell/MainCanvasControl.h"
#include "ui/Game.h"
#include "util/Random.h"

namespace {

// Chances are in hundredths of a percent: 2500 is shown as 25% and wins on draws from 0 to 2499.
constexpr int kCertain = 10000;

std::string targetOf(const RoleGameCollection& piece) {
    const std::string& house = piece.configCollectionItem->targetHouse;
    return house.empty() ? "全体" : house;
}

std::string markedCount(int64_t count, bool enough) {
    return enough ? fmt::format("<color=#00821F>{0}</color>", count) : inRed(std::to_string(count));
}

// Both the button's state and the tap handler ask this, so what the pane offers and what a tap
// does cannot differ.
bool canExchange(const RoleGameCollection& piece) {
    return piece.own && piece.count >= tables().configCollection.exchange;
}

}  // namespace

// Called once from onStart. The drawers hand back the piece that was tapped, and everything after
// that works on the one pane they share.
void GameHonorControl::startCollections() {
    for (RoleGameCollectionGroup* set : game().listRoleGameCollectionGroup) {
        auto* drawer = spawn<perfabs_drawerCollection>("perfabs_drawerCollection", contentCollection);
        drawer->roleGameCollectionGroup = set;
        drawer->callback = [this](RoleGameCollection& piece) { OnEventCollectionSlot(piece); };
    }
    onTap(buttonCollectionUpgrade, [this] { OnClickCollectionUpgrade(); });
    onTap(buttonCollectionExchange, [this] { OnClickCollectionExchange(); });
    onDismiss(contentCollectionUpgrade, [this] { OnClickObject(*contentCollectionUpgrade); });
}

void GameHonorControl::OnEventCollectionSlot(RoleGameCollection& piece) {
    // Only the address is kept, so the piece must outlive its stay in the pane. It is set before
    // the reload, which does nothing without a piece.
    roleGameCollection = &piece;
    playEffect("clickcollection");
    contentCollectionUpgrade->setActive(true);
    ReloadCollectionUpgrade();
}

// Redraws the whole pane from the chosen piece. Every handler that changes the piece ends here, so
// no text or button is left showing the old count or level.
void GameHonorControl::ReloadCollectionUpgrade() {
    if (!roleGameCollection) return;
    const RoleGameCollection& piece = *roleGameCollection;
    txtCollectionUpgradeName->setText(piece.name);
    _pieceInfo->setText(piece.configCollectionItem->info);
    // The icon is hidden when setSprite reports that it has no picture to show.
    imageCollectionUpgradeIcon->setActive(imageCollectionUpgradeIcon->setSprite(piece.configCollectionItem->icon));
    imageCollectionUpgradeStarBig->show(piece.level);

    // A piece at the top level has no next level to show or buy, so the exchange takes the place
    // of the star-up.
    const bool atTop = piece.level >= RoleGameCollection::kMaxLevel;
    contentCollectionUpgradeAB->setActive(!atTop);
    buttonCollectionUpgrade->setActive(!atTop);
    buttonCollectionExchange->setActive(atTop);
    atTop ? showExchange(piece) : showStarUp(piece);
}

// Reached only below kMaxLevel, so level + 1 is at most the top level.
void GameHonorControl::showStarUp(const RoleGameCollection& piece) {
    imageCollectionUpgradeStarA->show(piece.level);
    imageCollectionUpgradeStarB->show(piece.level + 1);
    _chance->setText(fmt::format("成功率{0}%", piece.PercentLevelLast() / 100));
    txtCollectionUpgradeData->setText(fmt::format("[{0}]收益增加:{1}% >> {2}%", targetOf(piece),
                                                  piece.GetAddValue() / 100,
                                                  piece.GetAddValueForLevel(piece.level + 1) / 100));
    txtCollectionUpgradeNeed->setText(
        fmt::format("升级需要:{0}/{1}", markedCount(piece.count, canStarUp(piece)), piece.GetUpgradeNeedCount()));
    buttonCollectionUpgrade->setInteractable(canStarUp(piece));
}

// The coloured number is the price of one exchange, not the player's stock; the stock stands on
// the button.
void GameHonorControl::showExchange(const RoleGameCollection& piece) {
    txtCollectionUpgradeData->setText(
        fmt::format("[{0}]收益增加:{1}%(最高等级)", targetOf(piece), piece.GetAddValue() / 100));
    txtCollectionUpgradeNeed->setText(
        fmt::format("转换比例:{0}/1", markedCount(tables().configCollection.exchange, canExchange(piece))));
    txtCollectionCount->setText(fmt::format("随机转换({0})", piece.count));
    buttonCollectionExchange->setInteractable(canExchange(piece));
}

void GameHonorControl::OnClickCollectionUpgrade() {
    if (!roleGameCollection || !canStarUp(*roleGameCollection)) return;
    RoleGameCollection& piece = *roleGameCollection;
    // The price is paid before the draw and is not given back on failure.
    piece.count -= piece.GetUpgradeNeedCount();
    if (Random::Range(0, kCertain) < piece.PercentLevelLast()) {
        ++piece.level;
        playEffect("fcollection");
        _showcase->play("success");
        spawn("HonorConfetti", &_showcase->node);
    } else {
        // The old level is passed by value before the reset below, so the offer still knows it. A
        // piece at level 0 has lost nothing and gets no offer.
        if (piece.level > 0) offerToRestore(piece, piece.level);
        piece.level = 0;
        playEffect("scollection");
        _showcase->play("failure");
    }
    ReloadCollectionUpgrade();
    // Success and failure can both change the level, so the flag is raised either way.
    game().resetUpdateMoney = true;
}

// The reward goes to the piece that failed, whichever one the pane shows by the time the video ends.
void GameHonorControl::offerToRestore(RoleGameCollection& piece, int64_t level) {
    const auto restore = guarded([this, &piece, level](int code) {
        // Nothing is restored unless the video was rewarded and the piece is still owned when it
        // ends.
        if (code != ADManager::kRewarded || !piece.own) return;
        // The piece may have been starred up again in the meantime. After a fall from 3, a piece
        // now at 1 returns to 3, but one now at 4 keeps its 4.
        piece.level = std::max(piece.level, level);
        game().resetUpdateMoney = true;
        ReloadCollectionUpgrade();
    });
    MessageBox::ShowAD("升级失败，等级降为0，是否看广告恢复到升星前的等级？", [restore](MB_Staus answer) {
        if (answer == MB_AD) ADManager::Instance().playGameMineAD(restore);
    });
}

void GameHonorControl::OnClickCollectionExchange() {
    if (!roleGameCollection || !canExchange(*roleGameCollection)) return;
    RoleGameCollection& piece = *roleGameCollection;
    // A copy, so that taking out the piece itself leaves the set untouched.
    std::vector<RoleGameCollection*> others = piece.roleGameCollectionGroup->trees;
    std::erase_if(others, [&](const RoleGameCollection* other) { return other->name == piece.name; });
    // Leaves before anything is paid when the set holds no other piece.
    if (others.empty()) return;

    // The index stays inside the list because Range leaves out its upper bound: three others give
    // 0, 1 or 2, each a different piece.
    const std::string& name = others[Random::Range(0, static_cast<int>(others.size()))]->name;
    game().addGameCollection(name, 1);
    MainCanvasControl::instance->addUpMessage(fmt::format("成功兑换藏品[{0}]", name));
    // Only the count pays for the exchange; the piece keeps its level, so it can be exchanged
    // again while enough copies remain.
    piece.count -= tables().configCollection.exchange;
    _showcase->play("success");
    ReloadCollectionUpgrade();
}
