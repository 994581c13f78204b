#include "shell/MainCanvasControl.h"

#include <algorithm>
#include <utility>

#include "config/ConfigObject.h"
#include "platform/Clock.h"
#include "shell/ADManager.h"
#include "shell/AudioManager.h"
#include "shell/HomeCanvasMgr.h"
#include "shell/OptionsPanel.h"
#include "shell/ScreenPorts.h"
#include "ui/Game.h"
#include "ui/KeepClear.h"
#include "ui/ModalDialog.h"
#include "ui/MoneyBar.h"
#include "ui/TopMoveTip.h"
#include "util/Log.h"
#include "util/VKUtils.h"

namespace {

constexpr float kTopMessagePeriod = 1;
// Between two messages, and from a message to the card that it keeps clear of.
constexpr float kTopMessageGap = 12;
// Canvas units a second, at which messages move up into the room that a message that has gone leaves.
constexpr float kTopMessageGlide = 600;
constexpr float kBuffEffectPeriod = 0.1f;
constexpr float kAutosavePeriod = 60;
constexpr int kWatchOfflineAd = 1;
constexpr int kToastsAtOnce = 2;

// The node's bounds at its authored height.
Rect restingBounds(Node& band, float authoredY) {
    const float shifted = std::exchange(band.position.y, authoredY);
    const Rect bounds = band.canvasBounds();
    band.position.y = shifted;
    return bounds;
}

// What the advertisement would add. Nothing earned while away (a player who only tapped, a clock set back) makes it
// nothing, and an advertisement for nothing is not offered: it would still use up one of the day's advertisements.
HugeInt offlineBonus() {
    return game().offlineAdvertisementBonus();
}

// The timer's format drops whole days, which would make a week away look like minutes.
std::string timeAwayText(int64_t seconds) {
    const int64_t days = seconds / Zentavo::kSecondsPerDay;
    return (days > 0 ? fmt::format("{:02}天:", days) : "") + VKUtils::FormatTimeHoursOnWord(seconds, days > 0, false);
}

}  // namespace

REGISTER_COMPONENT(MainCanvasControl);

void MainCanvasControl::onCreate() {
    instance = this;
    MessageBox::host = this;
    bindButtons();
    game().config = &ConfigObject::instance->config;
    game().setListener(this);
    game().load();
    game().read();
    Log::info(node.name);
}

void MainCanvasControl::bindButtons() {
    onTap("tipOK", [this] { onClickCloseTip(MB_OK); });
    onTap("tipDestroy", [this] { onClickCloseTip(MB_OK); });
    onTap("tipCancel", [this] { onClickCloseTip(MB_Cancel); });
    onTap("tipAD", [this] { onClickCloseTip(MB_AD); });
    onTap(btnHonorClose, [this] { OnCloseAllHonorPanel(); });
    onTap("offlineAD", [this] { OnClickOffline(kWatchOfflineAd); });
    onTap("offlineOK", [this] { OnClickOffline(0); });
    onTap("panleOffline/close", [this] { OnClickOffline(0); });
}

void MainCanvasControl::onUpdate(float seconds) {
    if (_pause) return;
    showNextNotice();
    showNextTopMessage(seconds);
    game().OnceStep(seconds);
    showNextToast();
    btnHonorClose->setActive(contentHonor->childCount() + std::ssize(_waitingHonors) > 1);
    keepMessagesClear();
    if ((timeUpdate -= seconds) < 0) CoroutineFuncBuffer();
    game().stepMoneyHonors();
    if ((time_auto_save += seconds) >= kAutosavePeriod) {
        time_auto_save = 0;
        game().save();
    }
}

void MainCanvasControl::onAppPause(bool paused) {
    _pause = paused;
    if (!paused) return;
    game().settleAndSave();
    game().EnterPause();
}

void MainCanvasControl::onAppQuit() {
    Log::info("quitting");
    game().settleAndSave();
}

void MainCanvasControl::onDestroy() {
    Log::info("overlay destroyed");
    game().settleAndSave();
    game().setListener(nullptr);
    MessageBox::host = nullptr;
}

void MainCanvasControl::reloadUpgrade() {
    if (HomeCanvasMgr::Instance) HomeCanvasMgr::Instance->reloadUpgrade();
}

DailyAdCount MainCanvasControl::dailyAdCount() const {
    return {ADManager::Instance().countADOneDay, ADManager::Instance().countADOneDayTime};
}

void MainCanvasControl::setDailyAdCount(const DailyAdCount& count) {
    ADManager::Instance().countADOneDay = count.countADOneDay;
    ADManager::Instance().countADOneDayTime = count.countADOneDayTime;
}

void MainCanvasControl::OpenPanelOption() {
    findComponent<OptionsPanel>("OptionsPanel")->OpenPanelOption();
}

void MainCanvasControl::showNextTopMessage(float seconds) {
    if (timeUpMessage > 0) {
        timeUpMessage -= seconds;
    } else if (!listTextUpMessage.empty()) {
        TopMoveTip* tip = spawn<TopMoveTip>(_topMessage, _topMessages);
        tip->SetText(listTextUpMessage.front());
        tip->node.layOut();  // its height, which the stack needs now
        _newTopMessage = &tip->node;
        listTextUpMessage.pop_front();
        timeUpMessage = kTopMessagePeriod;
    }
    stackTopMessages(seconds);
}

// Messages on the screen at once stand one under the other, whole, the oldest on top; a new one takes its place under
// the last, and when the oldest has gone, the others glide up.
void MainCanvasControl::stackTopMessages(float seconds) {
    float bottom = 0;  // in the band's space, whose origin is its top, rising upwards
    for (Node* tip : _topMessages->children()) {
        const float half = tip->rect().height() / 2;
        const float highest = bottom - half;
        tip->position.y =
            tip == _newTopMessage ? highest : std::min(highest, tip->position.y + kTopMessageGlide * seconds);
        bottom = tip->position.y - half - kTopMessageGap;
    }
    _newTopMessage = nullptr;
    _topMessagesHeight = std::max(0.f, -bottom - kTopMessageGap);
}

// Toasts keep below the front dialog's card, or else clear of the screen's main figures, which a dialog dims anyway,
// and always on the screen, even over the foot of a card that leaves no room; top messages keep to the room that the
// front dialog and the toasts leave, and always to the screen below the money bar.
void MainCanvasControl::keepMessagesClear() {
    const Rect screen = node.canvasBounds();
    const Rect toastsAtRest = restingBounds(*contentHonor, _toastsPlace);
    const float shift = ModalDialog::front() ? ModalDialog::shiftBelowCard(toastsAtRest, screen)
                                             : KeepClear::shiftBelow(toastsAtRest, screen);
    contentHonor->position.y = _toastsPlace + std::clamp(shift, screen.min.y - toastsAtRest.min.y,
                                                         std::max(0.f, screen.max.y - toastsAtRest.max.y));
    btnHonorClose->position.y = _pillPlace + contentHonor->position.y - _toastsPlace;
    Rect belowBar = screen;
    belowBar.max.y = MoneyBar::lowestEdge(screen.max.y + kTopMessageGap) - kTopMessageGap;
    const Rect toasts = contentHonor->canvasBounds();
    Rect room = belowBar;
    if (toasts.center().y > screen.center().y) {
        room.max.y = std::min(room.max.y, toasts.min.y);
    } else {
        room.min.y = std::max(room.min.y, toasts.max.y);
    }
    const float top = restingBounds(*_topMessages, _topMessagesPlace).max.y;
    const float placed = topOfMessages({{screen.min.x, top - _topMessagesHeight}, {screen.max.x, top}}, room);
    const float highest = std::max(belowBar.max.y, belowBar.min.y + _topMessagesHeight);
    _topMessages->position.y =
        _topMessagesPlace + std::clamp(placed, belowBar.min.y + _topMessagesHeight, highest) - top;
}

// Where the top of the messages goes: their own place while it is clear of the front dialog's card; else just below
// the card, when they fit between it and the room's foot; else the room's top, above the card where they fit there, and
// over its top where they do not, since the money bar above the room must stay in sight.
float MainCanvasControl::topOfMessages(const Rect& stack, const Rect& room) {
    const ModalDialog* front = ModalDialog::front();
    if (!front) return stack.max.y;
    const Rect card = front->cardBounds();
    if (stack.min.y >= card.max.y || stack.max.y <= card.min.y) return stack.max.y;
    const float height = stack.height();
    if (card.min.y - kTopMessageGap - room.min.y >= height) return card.min.y - kTopMessageGap;
    return room.max.y;
}

void MainCanvasControl::openNotice(std::function<void()> open) {
    if (noticeOpen() && !_answering) return _waitingNotices.push_back(std::move(open));
    open();
}

void MainCanvasControl::showNextNotice() {
    if (noticeOpen() || _waitingNotices.empty()) return;
    const std::function<void()> open = std::move(_waitingNotices.front());
    _waitingNotices.pop_front();
    open();
}

void MainCanvasControl::Show(int code, const std::string& text, MessageBox::Answer ua) {
    openNotice([this, code, text, ua = std::move(ua)] { showBox(code, text, ua); });
}

void MainCanvasControl::showBox(int code, const std::string& text, MessageBox::Answer ua) {
    _answer = std::move(ua);
    textTip->setText(text);
    objTipBase->setActive(true);
    animatorTip->setInteger("status", code >= 1 && code <= 3 ? code : 0);
}

// The box closes first, so that the answer may open the next one.
void MainCanvasControl::onClickCloseTip(MB_Staus code) {
    const MessageBox::Answer answer = std::exchange(_answer, {});
    objTipBase->setActive(false);
    _answering = true;
    if (answer) answer(code);
    _answering = false;
}

void MainCanvasControl::addOwnHonorView(const ConfigHonorItem& honor) {
    _waitingHonors.push_back(honor);
}

void MainCanvasControl::showNextToast() {
    if (_waitingHonors.empty() || contentHonor->childCount() >= kToastsAtOnce) return;
    spawn<HonorToastPort>(gameObjectHonorCell, contentHonor)->announce(_waitingHonors.front());
    _waitingHonors.pop_front();
}

// Also those that wait for their turn.
void MainCanvasControl::OnCloseAllHonorPanel() {
    _waitingHonors.clear();
    VKUtils::RemoveAllChilds(contentHonor);
}

void MainCanvasControl::CoroutineFuncBuffer() {
    timeUpdate = kBuffEffectPeriod;
    HelpBuffer();
}

void MainCanvasControl::HelpBuffer() {
    const bool buffRuns = std::ranges::any_of(game().listRoleBuffer, [](const BuffPtr& buff) {
        return buff->configGameBufferItem && !buff->configGameBufferItem->bHideHome && buff->time > 0;
    });
    particleSystemBuffer->setActive(buffRuns && !game().roleAudioSave.bCloseParticle);
}

void MainCanvasControl::ShowOfflinePanel(bool show, int64_t lastTicks, int64_t totalSeconds) {
    if (game().bigMoneyTotalHistroy().IsZero()) return;
    if (show)
        openNotice([this, lastTicks, totalSeconds] { openOfflinePanel(lastTicks, totalSeconds); });
    else
        panleOffline->setActive(false);
}

// The question about the clock comes after the panel, as a notice of its own.
void MainCanvasControl::openOfflinePanel(int64_t lastTicks, int64_t totalSeconds) {
    const DateTime lastTime(lastTicks);
    txtOffline->setText("已获得:<sprite=0>" + amountText(game().bigMoneyOffline));
    txtOfflineTime->setText(fmt::format("上次离线时间:{}<br>累计离线时长:{}", lastTime.ToString("yyyy-M-d HH:mm:ss"),
                                        timeAwayText(totalSeconds)));
    txtOfflineDouble->setText(fmt::format("离线收益X{:.1f}", game().offlineAdvertisementPercent() / 100.0));
    offlineAD->setActive(offlineBonus() > 0);
    panleOffline->setActive(true);
    if (lastTime <= Clock::Now()) return;
    MessageBox::ShowAD("检测到你的离线时间异常，是否<color=#b22f31>观看广告</color>修复异常?", [this](MB_Staus answer) {
        if (answer != MB_AD) return;
        ADManager::Instance().playGameMineAD(guarded([this](int code) { OnEventOffLineADFix(code); }));
    });
}

void MainCanvasControl::OnEventOffLineADFix(int code) {
    if (code == ADManager::kRewarded) game().lastTicks(Clock::Now().Ticks());
}

void MainCanvasControl::OnClickOffline(int code) {
    if (code != kWatchOfflineAd) {
        playEffect("bye");
        return panleOffline->setActive(false);
    }
    if (offlineBonus() <= 0) return;
    playEffect("Offline");
    ADManager::Instance().playOfflineAD(guarded([this](int result) {
        if (result == ADManager::kRewarded) payMultipliedOffline();
    }));
}

// It comes on top of what the time away has paid already.
void MainCanvasControl::payMultipliedOffline() {
    panleOffline->setActive(false);
    const HugeInt amount = offlineBonus();
    game().addMoney(amount);
    addUpMessage("获得离线收益:" + amountText(amount));
}
