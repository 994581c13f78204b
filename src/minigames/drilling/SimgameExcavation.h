// The drilling game's screen. The player picks a drill and steers it down through a map before its energy runs out; a
// run pays by its depth, and leads one level on or one level back.
#pragma once

#include "engine/Audio.h"
#include "minigames/MiniGameScreen.h"
#include "minigames/drilling/ExcavationEndPanel.h"
#include "minigames/drilling/ExcavationMap.h"
#include "minigames/drilling/ExcavationPlays.h"
#include "minigames/drilling/ExcavationSlide.h"
#include "minigames/drilling/PerfabExcavationMine.h"
#include "ui/Joystick.h"

class SimgameExcavation : public MiniGameScreen {
public:
    static constexpr emHouseObject minGameKey = emHouseObject::Game_Excavation;

    using MiniGameScreen::MiniGameScreen;

    ExcavationMap* map = findComponent<ExcavationMap>("map");
    RoleHand* roleHand = map->roleHand;
    bool bGaming = false;   // from the start press until the end panel is closed
    int32_t milesRole = 0;  // the run's depth in metres

    void OnClickGameStart();
    void OnClickGameEndClose();
    void OnClickAD();
    void OnClickPackage();
    void OnToggleChange(int index);
    void OnGameEnd(bool success);

private:
    void onStart() override;
    void onUpdate(float) override;
    void onLateUpdate(float) override;
    void bindControls();

    // The level's settings and the stock of drill bits.
    void Reload();
    // Fits the chosen drill, or the bare hand when none of its kind is left, with full energy.
    void CheckBit();
    void showAttributes();
    void showPlays();
    void showEnergy();
    void measureDepth();
    void playDrillSound();
    void OnEventTriggerDrag(Vec2 direction) { roleHand->steer(direction); }
    void OnActionEventUp();
    void OnActionEventDown();

    ExcavationSlide* gameObjectStart = findComponent<ExcavationSlide>("gameObjectStart");
    ExcavationEndPanel* panelEnd = findComponent<ExcavationEndPanel>("panelEnd");
    Joystick* gameObjectControl = findComponent<Joystick>("gameObjectControl");
    Node* gameObjectControlArrow = find("gameObjectControlArrow");
    Animator* _workshop = findComponent<Animator>("workshop");
    Node* _gauges = find("gauges");
    std::vector<Node*> gameObjectLevelMapBG = findAll("gameObjectLevelMapBG");
    std::vector<PerfabExcavationMine*> perfabExcavationMine = findComponents<PerfabExcavationMine>("counter");
    std::vector<Toggle*> toggleBit = findAll<Toggle>("toggleBit");
    std::vector<Node*> gameObjecRed = findAll("gameObjecRed");
    std::vector<Text*> textBitCount = findAll<Text>("textBitCount");
    std::vector<Text*> textRoleAttribute = findAll<Text>("textRoleAttribute");
    Text* textPitName = find<Text>("textPitName");
    Text* textPitInfo = find<Text>("textPitInfo");
    Text* textHouseAttribute = find<Text>("textHouseAttribute");
    Text* textGameCount = find<Text>("textGameCount");
    Text* textGameCountTimes = find<Text>("footer/summary");
    Text* textPowerSlider = find<Text>("textPowerSlider");
    Image* imagePowerSlider = find<Image>("energy/fill");
    Text* textDeep = find<Text>("textDeep");
    Button* buttonGameStart = find<Button>("buttonGameStart");
    Button* buttonAD = find<Button>("buttonAD");
    Text* textbuttonAD = find<Text>("textbuttonAD");

    AudioSource audiosourceGame;
    int64_t CountHouse = 0;  // taken once for the visit
    std::optional<ExcavationPlays> _plays;
    const ConfigExcavationMile* configExcavationMile = nullptr;
};
