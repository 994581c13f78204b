// The upgrades tab: the cheapest unlocked offers as cards, and behind them the upgrades that are already owned.
#pragma once

#include "engine/Button.h"
#include "engine/ScrollArea.h"
#include "screens/upgrades/ObjectStreet.h"

class UpgradeCavansScene : public Component {
public:
    using Component::Component;

    // Refills the cards. Until then a bought card stays where it is, so that the list never moves under the finger.
    void open();
    void onDelegateClick(ObjectStreet& card);
    void OnClickUpgradeAll();
    void OnClickShowOverUpgrade(int show);
    void OnEventUpgradeCell(const RoleGameUpgrade& upgrade);
    void OnClickCloseShowHave();
    // From 1 at the top of the list to 0 at its end.
    void onValueChange(float value);
    void clickClose() { close(); }
    void close();

private:
    void onCreate() override;
    void onStart() override;
    void onShow() override { open(); }
    void onUpdate(float seconds) override;
    void onHide() override;
    void slide(float seconds);

    ScrollArea* _offers = find<ScrollArea>("offers");
    Node* content = _offers->content();
    Node* _noOffers = find("noOffers");
    std::vector<Node*> objectSky = findAll("objectSky");
    Node* gameObjectBase = find("gameObjectBase");
    Node* gameObjectHave = find("gameObjectHave");
    Node* contentHave = find("contentHave");
    Node* _showOwned = find("showOwned");
    Node* _hideOwned = find("hideOwned");
    Button* _buyAll = find<Button>("buyAll");
    Node* gameObjectHaveShow = find("gameObjectHaveShow");
    ObjectStreet* objectStreetShow = findComponent<ObjectStreet>("objectStreetShow");

    std::vector<ObjectStreet*> listObjectStreet;
    int moveHave = 0;      // -1 while the owned view is being uncovered, 1 while it is being covered
    float _uncovered = 0;  // how far the list has slid down, as a share of the tab's height
};
