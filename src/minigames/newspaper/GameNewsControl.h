// The newspaper: three stories a day, of which the player picks one for its buffs, after a limited number of redraws.
#pragma once

#include "engine/Animator.h"
#include "minigames/MiniGameScreen.h"
#include "minigames/newspaper/TabelCellNewsOne.h"
#include "util/RandomWeightHelper.h"

class GameNewsControl : public MiniGameScreen {
public:
    static constexpr emHouseObject minGameKey = emHouseObject::Game_News;
    // kRedraw and kCoupon replace the stories; kExtraRefresh only enlarges the quota for kRedraw.
    enum Flush { kRedraw, kCoupon, kExtraRefresh };

    using MiniGameScreen::MiniGameScreen;

    // Brings the whole screen in line with the saved record, starting a new day first if one has
    // begun.
    void Reload();
    void OnClickFlush(Flush code);
    void OnEventSelectNewsOne(const TabelCellNewsOne& cell);

private:
    void onStart() override;
    void showStories();
    void showButtons();
    void turnPage();

    // Filled once in onStart() with story keys weighted by their order.
    RandomWeightHelper<std::string> randomWeightHelper;
    // Total free redraws for the day, recomputed by each Reload() because an extra refresh raises
    // it.
    int64_t maxFlushCount = 0;

    std::vector<TabelCellNewsOne*> tabelCellNewsOne = findComponents<TabelCellNewsOne>("story");
    Button* btnFlushCard = find<Button>("btnFlushCard");
    Button* btnFlushFree = find<Button>("btnFlushFree");
    Button* btnFlushAD = find<Button>("btnFlushAD");
    Text* txtFlushCountTip = find<Text>("footer/summary");
    Text* _date = find<Text>("date");
    Node* _invitation = find("invitation");
    Node* _farewell = find("farewell");
    Animator* _page = findComponent<Animator>("page");
};
