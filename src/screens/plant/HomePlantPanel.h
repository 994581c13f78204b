// The potted plant on its balcony: harvesting its gold beans, talking to it and its daily care.
#pragma once

#include "engine/Animator.h"
#include "engine/Particles.h"
#include "screens/plant/PlantCare.h"
#include "screens/plant/PlantTalk.h"
#include "ui/ItemTile.h"

class HomePlantPanel : public Component, public PlantTalk {
public:
    using Component::Component;

    enum Code { Help = -100, Close = 0, Harvest = 1, Talk = 2, Water = 10, Fertilise = 11, ControlPests = 12 };

    void OnClick(int code);
    void OnEventTouchCloseTalk() { gameObjectTalk->setActive(false); }
    void OnClickCloseObject(Node* panel) { panel->setActive(false); }
    // Offers the video once all care is used up. True when the refusal is to be withheld.
    bool OnClickPlantEvent();
    void OnEventAD(int code);

private:
    void onCreate() override;
    void onStart() override { fillPools(); }
    void onUpdate(float) override;

    void showBeans();
    void showCare();
    void harvest();
    void chat();
    // Plays the action's sound and motion, or refuses it when the day's uses are gone.
    bool beginCare(PlantCare::Action action);
    void water();
    void fertilise();
    void controlPests();

    Text* _beanCount = find<Text>("beanCount");
    Text* _timer = find<Text>("timer");
    Button* _harvest = find<Button>("harvest");
    std::vector<Node*> gameObjectBee = findAll("bean");
    Animator* _plant = findComponent<Animator>("plant");
    Particles* _harvestBurst = find<Particles>("harvestBurst");
    std::vector<Particles*> _careBursts = findAll<Particles>("careBurst");
    std::vector<Node*> _careButtons = findAll("care");
    Node* posMoney = find("posMoney");
    const Template& _floatingAmount = Layouts::named("ObjectAddMoney60");

    Node* gameObjectTalk = find("gameObjectTalk");
    Text* _line = find<Text>("gameObjectTalk/line");
    Node* gameObjectOutput = find("gameObjectOutput");
    ItemTile* _prize = findComponent<ItemTile>("prize");
    Text* _prizeName = find<Text>("prizeName");
};
