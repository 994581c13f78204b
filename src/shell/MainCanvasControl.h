// The overlay above every screen of the home scene, and the game's heartbeat: it loads the game, steps it every frame,
// saves it, and shows what the state has to say. Its options, save transfer and statistics are components of their own.
#pragma once

#include <deque>
#include <functional>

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

    // A box asked for while another notice is open waits for it, unless the answer of the box that closed asks for it.
    void Show(int code, const std::string& text, MessageBox::Answer ua) override;
    void onClickCloseTip(MB_Staus code);

    // Toasts show one at a time, each for its whole time, in the order of their achievements.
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
    void stackTopMessages(float seconds);
    static float topOfMessages(const Rect& stack, const Rect& room);
    void showNextToast();
    // Notices are the message box and the welcome-back panel; they open one after another.
    bool noticeOpen() const { return objTipBase->isActive() || panleOffline->isActive(); }
    void openNotice(std::function<void()> open);
    void showNextNotice();
    void openOfflinePanel(int64_t lastTicks, int64_t totalSeconds);
    void showBox(int code, const std::string& text, MessageBox::Answer ua);
    void keepMessagesClear();
    void payMultipliedOffline();

    Node* objTipBase = find("objTipBase");
    Text* textTip = find<Text>("textTip");
    Animator* animatorTip = findComponent<Animator>("tipButtons");
    Node* contentHonor = find("contentHonor");
    Node* btnHonorClose = find("btnHonorClose");
    Node* particleSystemBuffer = find("particleSystemBuffer");
    Node* _topMessages = find("topMessages");
    Node* panleOffline = find("panleOffline");
    Node* offlineAD = find("offlineAD");
    Text* txtOffline = find<Text>("txtOffline");
    Text* txtOfflineTime = find<Text>("txtOfflineTime");
    Text* txtOfflineDouble = find<Text>("txtOfflineDouble");
    const Template& gameObjectHonorCell = Layouts::named("HonorToast");
    const Template& _topMessage = Layouts::named("TopMoveTip");

    const float _toastsPlace = contentHonor->position.y;
    const float _pillPlace = btnHonorClose->position.y;
    const float _topMessagesPlace = _topMessages->position.y;
    Node* _newTopMessage = nullptr;
    float _topMessagesHeight = 0;
    MessageBox::Answer _answer;
    bool _answering = false;
    std::deque<std::function<void()>> _waitingNotices;
    std::deque<ConfigHonorItem> _waitingHonors;
    std::deque<std::string> listTextUpMessage;
    float timeUpMessage = 0;
    float timeUpdate = 0;
    float time_auto_save = 0;
    bool _pause = false;
};
