// The business tab: every business in detail, and the panel in which its levels are bought with gold beans.
#pragma once

#include "engine/ScrollArea.h"
#include "screens/businesses/ObjectAgency.h"

class AgencyCavansScene : public Component {
public:
    using Component::Component;

    // Matches the signature of ObjectAgency::callback, through which a row hands itself over by
    // reference.
    void OnEventUpgradeLevel(ObjectAgency& row);
    void OpenUpgrade();
    void OnClickUpgradeLevel();
    void OnScrollViewChange(Vec2 position);
    void review();
    // Hides whichever node is passed in and leaves objectAgencyUpgrade as it was, so a hidden
    // panel does not mean that no row is chosen.
    void OnClickGameObject(Node& panel) { panel.setActive(false); }
    void onClickBack() { close(); }
    void close();

private:
    void onStart() override;
    // Runs review() on each update whatever the elapsed time, so review() must bear being repeated
    // when nothing has changed.
    void onUpdate(float) override { review(); }

    ScrollArea* _list = find<ScrollArea>("agencies");
    Node* rectTransformCloud = find("rectTransformCloud");
    Text* _beans = find<Text>("beans");
    Node* gameObjectUpgradeLevel = find("gameObjectUpgradeLevel");
    Text* _title = find<Text>("gameObjectUpgradeLevel/title");
    Image* _picture = find<Image>("levelPicture");
    Text* _costLine = find<Text>("levelCost");
    Text* _bonusLine = find<Text>("levelBonus");
    Text* _tip = find<Text>("levelTip");
    Button* _levelUp = find<Button>("btnLevelUp");
    Animator* _cheer = findComponent<Animator>("levelStage");
    const Template& _rowTemplate = Layouts::named("ObjectAgency");

    // Null at first, so check it before use.
    ObjectAgency* objectAgencyUpgrade = nullptr;
};
