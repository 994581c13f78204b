// Pays the taps on the home screen, the player's and the auto-click buff's, and shows what each one earned.
#pragma once

#include "screens/home/HomeSkins.h"
#include "state/RoleItem.h"
#include "util/HugeInt.h"
#include "util/Signal.h"

class HomeTapping : public Component {
public:
    using Component::Component;

    int64_t countClick = 0;  // taps paid in this combo
    int burstCount = 0;

    void findAutoClick();

private:
    void onCreate() override;
    void onShow() override { findAutoClick(); }
    void OnBuffChangeEvent(const RoleItemBuffer& buff);
    void onUpdate(float seconds) override;
    void onHide() override { _fingers.clear(); }
    void noteFingers();
    void onPointClickHome();
    void tapAutomatically(float seconds);
    void payTap(Vec2 canvasPoint, bool isAuto);
    void clickAddMoney(const HugeInt& money, Vec2 canvasPoint, bool bDouble);
    void throwCoins(Vec2 canvasPoint);

    HomeSkins* _skins = findComponent<HomeSkins>("skins");
    Node* objAutoClickTarget = find("objAutoClickTarget");
    Node* gameObjectMoney0 = find("gameObjectMoney0");
    Node* gameObjectMoney1 = find("gameObjectMoney1");
    Node* gameObjectMoney2 = find("gameObjectMoney2");
    const Template& _burst = Layouts::named("HomeTapBurst");
    const Template& _amount = Layouts::named("HomeTapAmount");
    const Template& _criticalAmount = Layouts::named("HomeCriticalAmount");
    std::string _clipMoneyLess = node.attributes().required("tap-sound");

    std::vector<Vec2> _fingers;  // on the glass when one last came down in this frame
    float timeClick = 0;         // a tap within this time continues the combo
    float timeClick1 = 0;        // a tap within this time is ignored
    int touchCount = 0;          // effects shown in this frame

    std::weak_ptr<RoleItemBuffer> _RoleItemBufferAutoClick;
    float timeBufferAutoClick = 0;  // between two automatic taps
    float time_AutoClick = 0;       // until the next one
    Subscription _buffChanges;
};
