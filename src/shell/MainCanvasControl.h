// The overlay above every screen of the home scene, and the game's heartbeat: it loads the game, steps it every frame,
// saves it, and shows what the state has to say. Its options, save transfer and statistics are components of their own.
#pragma once

#include <deque>

#include "engine/Animator.h"
#include "engine/Text.h"
#include "state/GameListener.h"
#include "ui/MessageBox.h"

class MainCanvasControl : public Component, public GameListener, public MessageBox::Host {
public:
    using Component::Component;
    static inline Handle<MainCanvasControl> instance;

    // Queued; one starts each second.
    void addUpMessage(const std::string& text) override { listTextUpMessage.push_back(text); }
    void OpenPanelOption();

    void Show(int code, const std::string& text, MessageBox::Answer ua) override;
    void onClickCloseTip(MB_Staus code);

    void addOwnHonorView(const ConfigHonorItem& honor) override;
    void OnCloseAllHonorPanel();
    void HelpBuffer();
    // Refreshes the buff effect now, and starts the wait for the next refresh.
    void CoroutineFuncBuffer();

    void ShowOfflinePanel(bool show, int64_t lastTicks, int64_t totalSeconds) override;
    void OnClickOffline(int code);
    void OnEventOffLineADFix(int code);

private:
    void onCreate() override;
    void onUpdate(float seconds) override;
    void onAppPause(bool paused) override;
    void onAppQuit() override;
    void onDestroy() override;

    void showNotice(const std::string& text) override { Show(0, text, {}); }
    void reloadUpgrade() override;
    DailyAdCount dailyAdCount() const override;
    void setDailyAdCount(const DailyAdCount& count) override;

    void bindButtons();
    void showNextTopMessage(float seconds);
    void payMultipliedOffline();

    Node* objTipBase = find("objTipBase");
    Text* textTip = find<Text>("textTip");
    Animator* animatorTip = findComponent<Animator>("tipButtons");
    Node* contentHonor = find("contentHonor");
    Node* btnHonorClose = find("btnHonorClose");
    Node* particleSystemBuffer = find("particleSystemBuffer");
    Node* _topMessages = find("topMessages");
    Node* panleOffline = find("panleOffline");
    Text* txtOffline = find<Text>("txtOffline");
    Text* txtOfflineTime = find<Text>("txtOfflineTime");
    Text* txtOfflineDouble = find<Text>("txtOfflineDouble");
    const Template& gameObjectHonorCell = Layouts::named("HonorToast");
    const Template& _topMessage = Layouts::named("TopMoveTip");

    MessageBox::Answer _answer;
    std::deque<std::string> listTextUpMessage;
    float timeUpMessage = 0;
    float timeUpdate = 0;
    float time_auto_save = 0;
    bool _pause = false;
};
