// The planet: its energy grows with time and with taps, and carries it from age to age. It pays nothing.
#pragma once

#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "minigames/MiniGameScreen.h"

class GamePlanetControl : public MiniGameScreen {
public:
    static constexpr emHouseObject minGameKey = emHouseObject::Game_Planet;

    using MiniGameScreen::MiniGameScreen;

    // Loads the current age. An age with `reset` empties the energy only when the planet has just reached it:
    // opening the screen must not take away what the player gathered in the age.
    void Calculate(bool reached);
    void OnClickEvent(const PointerEvent& event);

private:
    void onStart() override;
    void onUpdate(float) override;
    void grow();
    void showAges();

    int64_t valueSecond = 0;
    int64_t valueClick = 0;
    int64_t valueLevel = 0;

    Text* txtEnergy = find<Text>("txtEnergy");
    Text* txtPercent = find<Text>("txtPercent");
    Text* txtSecondAdd = find<Text>("txtSecondAdd");
    Text* txtTitleAge = find<Text>("txtTitleAge");
    Node* gameObjectNumbersBase = find("gameObjectNumbersBase");
    Image* _globe = find<Image>("globe");
    Image* _progress = find<Image>("progress/fill");
    Node* _ages = find("ages");
    Animator* _animator = findComponent<Animator>("planet");
    const Template& prefabNumbers = Layouts::named("ObjectAddMoney60");
    const Template& _ageMark = Layouts::named("PlanetAgeMark");
    const Template& _dawn = Layouts::named("PlanetDawn");
};
