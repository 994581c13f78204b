// The achievements tab: achievements, milestones, and the collections pane that slides in from the side. The
// collections' half is in GameHonorCollections.cpp.
#pragma once

#include <array>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/ScrollArea.h"
#include "screens/achievements/GameObjectCollectionCell.h"
#include "screens/achievements/GameObjectHonorCell.h"
#include "screens/achievements/StarRow.h"
#include "shell/ScreenPorts.h"

struct RoleGameHonor;

// Holds the tab's state and the nodes it drives. The nodes are looked up by name in the field
// initialisers, so they are ready before onCreate runs, and renaming one in the layout means
// renaming it here. The game data is not owned: the tab only points to it.
class GameHonorControl : public Component, public HonorScreenPort {
public:
    using Component::Component;

    // Shows the list whose toggle is on and hides the other.
    void OnToggleChanged();
    void OnClickShowCollection(int show);
    void OnEventHonorCell(const RoleGameHonor& honor);
    void hideHonorShow() { panelHonorShow->setActive(false); }
    // A tap on the panel and the cell's own close callback both end in hideHonorShow.
    void OnEventTriggeClose() { hideHonorShow(); }
    void OnEventTriggeCloseTip() { gameobjectHonorTip->setActive(false); }
    void OnClickMilestonesPrize(const std::string& name);
    // 0 opens the help for achievements, any other code the help for collections.
    void OnClickAsk(int code);
    // Hides whichever node it is given; the star-up pane uses it for its close button and for taps
    // beside it.
    void OnClickObject(Node& object);
    // Puts the collections pane away at once, without the slide.
    void TransferStatus() override;

    void OnEventCollectionSlot(RoleGameCollection& piece);
    // Does nothing until a piece has been chosen.
    void ReloadCollectionUpgrade();
    // Checks the price again itself, so a tap that comes when the piece cannot be starred up
    // changes nothing.
    void OnClickCollectionUpgrade();
    void OnClickCollectionExchange();

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate(float seconds) override;
    void onHide() override;
    void onDismiss(Node* dialog, const std::function<void()>& action);
    std::array<Node*, 4> dialogs() const;
    void scrollToNextMilestone();
    void showBadge();
    // Takes the wanted position, which may lie outside the range; it is the one place that moves
    // the pane.
    void slideTo(float x);

    void startCollections();
    void showStarUp(const RoleGameCollection& piece);
    void showExchange(const RoleGameCollection& piece);
    // `level` is the one held before the failure; the piece itself is at 0 by the time the player
    // answers.
    void offerToRestore(RoleGameCollection& piece, int64_t level);

    Node* contentHonor = find("honorGroups");
    Node* contentMilestone = find("contentMilestone");
    Toggle* toggleHonor = find<Toggle>("toggleHonor");
    Toggle* toggleMilestone = find<Toggle>("toggleMilestone");
    Node* scrollViewjHonor = find("scrollViewjHonor");
    ScrollArea* scrollViewMilestone = find<ScrollArea>("scrollViewMilestone");
    Node* gameobjectMilestone = find("gameobjectMilestone");
    Text* txtMilestoneCount = find<Text>("txtMilestoneCount");
    Text* txtHonorPercentAdd = find<Text>("txtHonorPercentAdd");
    Node* panelHonorShow = find("panelHonorShow");
    // Sits on the same node as panelHonorShow: the node is used to show and hide the panel, the
    // component to fill it.
    GameObjectHonorCell* gameObjectHonorCell = findComponent<GameObjectHonorCell>("panelHonorShow");
    Node* gameobjectHonorTip = find("gameobjectHonorTip");
    Text* txtHonorTip = find<Text>("txtHonorTip");
    GameObjectCollectionCell* gameObjectCollectionCell = findComponent<GameObjectCollectionCell>("itemCard");
    Node* contentDescription = find("contentDescription");
    // Its x is the state of the slide, from 0 when closed to kCollectionsInView when fully open.
    Node* rectTransformMove = find("rectTransformMove");
    // At 0 the pane rests and onUpdate leaves its position alone.
    int move = 0;  // 1 while the collections slide in, -1 while they slide out

    Node* _collections = find("collections");
    Node* contentCollection = find("contentCollection");
    Node* contentCollectionUpgrade = find("contentCollectionUpgrade");
    Text* txtCollectionUpgradeName = find<Text>("contentCollectionUpgrade/title");
    Image* imageCollectionUpgradeIcon = find<Image>("imageCollectionUpgradeIcon");
    StarRow* imageCollectionUpgradeStarBig = findComponent<StarRow>("starsNow");
    StarRow* imageCollectionUpgradeStarA = findComponent<StarRow>("starsBefore");
    StarRow* imageCollectionUpgradeStarB = findComponent<StarRow>("starsAfter");
    // The before-and-after comparison, hidden once the piece is at the top level.
    Node* contentCollectionUpgradeAB = find("contentCollectionUpgradeAB");
    Text* txtCollectionUpgradeData = find<Text>("txtCollectionUpgradeData");
    Text* txtCollectionUpgradeNeed = find<Text>("txtCollectionUpgradeNeed");
    // This button and the next are never shown together: the level decides which one is active.
    Button* buttonCollectionUpgrade = find<Button>("buttonCollectionUpgrade");
    Button* buttonCollectionExchange = find<Button>("buttonCollectionExchange");
    // Taken from the button, so it must stay declared after buttonCollectionExchange: fields are
    // initialised in the order of their declaration.
    Text* txtCollectionCount = buttonCollectionExchange->label();
    Text* _pieceInfo = find<Text>("pieceInfo");
    Text* _chance = find<Text>("chance");
    Animator* _showcase = findComponent<Animator>("showcase");
    // Null until the first tap on a slot, so each handler that uses it checks it first.
    RoleGameCollection* roleGameCollection = nullptr;  // the piece in the detail pane
};
