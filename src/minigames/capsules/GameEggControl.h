// The capsule machine: tickets buy capsules, which roll out and open one by one.
#pragma once

#include <optional>

#include "engine/Button.h"
#include "minigames/MiniGameScreen.h"
#include "minigames/capsules/CapsulePrizes.h"
#include "minigames/capsules/CapsuleWidgets.h"
#include "state/Zentavo.h"

// Tickets live in CapsuleTickets and the odds in CapsulePrizes; this class holds the state of one
// visit and the draw in progress. The widget pointers are looked up while the object is
// constructed, so the layout's nodes must exist by then.
class GameEggControl : public MiniGameScreen {
public:
    static constexpr emHouseObject minGameKey = emHouseObject::Game_Egg;
    static constexpr const char* keyGame = "超市";

    using MiniGameScreen::MiniGameScreen;

    void OnClickPlayOnce(bool ten);
    void OnClickAD();
    void OnClickAsk();
    void OnClickClose(int code) override;
    void clickClose() { OnClickClose(kBackToTab); }
    void clickHome() { OnClickClose(kBackHome); }
    void onClickCloseAwardShow();
    void clickAwardItem(ObjectAwardItem& slot);
    void onPointClickAwardShow() { GameObjectAwardShow->setActive(false); }

private:
    void onStart() override;
    void onUpdate(float) override;
    // Pays a draw that is still open when the screen goes away.
    void onDestroy() override { settle(); }

    void bindButtons();
    void updateMoney();
    void enterBuffMode();
    void offerTickets();
    void fillSlots();
    void addFroce(float power);
    void onAnimatorComplete() { showEnd(); }
    void showEnd();
    void OnAwardOpenEnd(ObjectAwardItem& slot);
    void settle();
    void showPayout();

    Text* txtMoneyGame = find<Text>("footer/summary");
    Text* txtGameCount = find<Text>("txtGameCount");
    Text* txtGameFreeTime = find<Text>("txtGameFreeTime");
    Text* txtGameBuffing = find<Text>("txtGameBuffing");
    Button* btnPlayOnce = find<Button>("btnPlayOnce");
    Button* btnPlayTen = find<Button>("btnPlayTen");
    Button* buttonAD = find<Button>("buttonAD");
    Text* textbuttonAD = find<Text>("textbuttonAD");
    Animator* _animator = findComponent<Animator>("machine");
    std::vector<EggBall*> eggBall = findComponents<EggBall>("ball");
    CapsuleShell* imgeDownBall = findComponent<CapsuleShell>("imgeDownBall");
    Node* gameobjectAward = find("gameobjectAward");
    Animator* _awardGrid = findComponent<Animator>("awardGrid");
    // The order matters: a large draw fills from the front, and a single one uses index 4, so
    // twelve are needed.
    std::vector<ObjectAwardItem*> awards = findComponents<ObjectAwardItem>("award");
    Node* btnCloseAwardPanel = find("btnCloseAwardPanel");
    Node* GameObjectAwardShow = find("GameObjectAwardShow");
    Node* objEffect = find("objEffect");
    float _shakePower = node.attributes().number("shake");

    // Empty until onStart builds it from the config table.
    std::optional<CapsulePrizes> _pool;
    // The slot now opening, moved along the next links by OnAwardOpenEnd.
    ObjectAwardItem* awardsFirst = nullptr;
    // Prizes drawn but not yet credited; empty means nothing is owed.
    CapsulePrizes::Prizes _unpaid;
    CapsulePrizes::Payout _payout;
    HugeInt _moneyGame;  // the wages of this visit
    // Weak, so the visit does not keep a buff alive; onUpdate takes a lost one as ended.
    std::weak_ptr<RoleItemBuffer> roleItemBuffer;
    int64_t llBuffGameDouble = 1;
    // 0 when idle; from the press of a draw button until its award panel is closed, 1 or 100.
    int nGameing = 0;
    // Declared last, so it is destroyed before the members that its callback uses.
    Subscription _finalSave;
};
