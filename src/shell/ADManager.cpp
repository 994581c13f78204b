/*
 * Takes a request for a rewarded video, passes it to the advertising service and reports the
 * outcome to the caller's callback. Below the day's limit the answer arrives later, through
 * onReward and onAdVideoClosedEvent; from the limit on, playAD reports both codes itself before it
 * returns. One callback is remembered at a time, and isADAward links a closing to the reward
 * before it. init has to run before the first video, since it subscribes this object to the
 * service.
 */
#include "shell/ADManager.h"

#include "platform/Clock.h"
#include "platform/Settings.h"
#include "shell/DemoAdService.h"
#include "ui/Game.h"
#include "util/Log.h"
#include "util/VKUtils.h"

namespace {

// By value, since a callback may ask for the next video and so replace itself.
void report(ADManager::Callback callback, int code) {
    if (callback) callback(code);
}

}  // namespace

ADManager::ADManager()
    : _service(std::make_unique<DemoAdService>()), mPlacementId_rewardvideo_all(Settings::adPlacementId()) {}

std::unique_ptr<ADManager>& ADManager::slot() {
    // Being local to the function, it is built on first use, whatever the order in which other
    // statics are set up.
    static std::unique_ptr<ADManager> manager;
    return manager;
}

ADManager& ADManager::Instance() {
    if (!slot()) slot().reset(new ADManager);
    return *slot();
}

void ADManager::StartFresh() {
    slot().reset();
}

void ADManager::init() {
    if (initSDK) return;
    initSDK = true;
    _service->setDebugLogging(false);
    _service->init(Settings::adAppId(), Settings::adAppKey());
    // Has to come before the placement is added, because the service may report a load at once and
    // needs a listener for it.
    _service->subscribe(*this);
    _service->addAutoLoadPlacement(mPlacementId_rewardvideo_all);
}

void ADManager::resetOnNewDay() {
    const DateTime now = Clock::Now();
    if (!VKUtils::NewDayDateTime(DateTime(countADOneDayTime), now)) return;
    // Stored together with the cleared count, so the frequent calls during the rest of the day
    // return early.
    countADOneDayTime = now.Ticks();
    countADOneDay = 0;
}

void ADManager::playAD(Callback callback, const std::string& /*scenario*/) {
    _callback = callback;
    // With a limit of 5, the first five rewards of the day need a video. From then on the count
    // stays at 5, because only onReward raises it.
    if (countADOneDay < tables().configAD.freeADCount) {
        isADAward = false;
        _service->show(mPlacementId_rewardvideo_all);
        return;
    }
    // Uses the parameter and not _callback, which the first report may already have replaced by
    // asking for another video.
    report(callback, kRewarded);
    report(callback, kClosed);
}

void ADManager::playHomeAD(Callback callback) {
    playAD(std::move(callback), Settings::adScenarioHome());
}

void ADManager::playOfflineAD(Callback callback) {
    playAD(std::move(callback), Settings::adScenarioOffline());
}

void ADManager::playInGame(Callback callback) {
    playAD(std::move(callback), Settings::adScenarioGame());
}

void ADManager::onReward(const AdEvent& event) {
    Log::info("Developer onReward------->" + event.details);
    report(_callback, kRewarded);
    // Reached only by a video that was really rewarded; the free path in playAD does not pass
    // here.
    game().lookAD();
    isADAward = true;
    ++countADOneDay;
}

void ADManager::onAdVideoClosedEvent(const AdEvent& event) {
    // A video closed before its reward is not reported, so the caller hears nothing at all.
    if (!isADAward) return;
    // Cleared before the report, since the callback may start the next video, which uses the same
    // flag.
    isADAward = false;
    Log::info("Developer onAdVideoClosedEvent------->" + event.details);
    report(_callback, kClosed);
}

void ADManager::onAdLoad(const AdEvent& event) {
    Log::info("Developer callback onAdLoad :" + event.placementId);
}

void ADManager::onAdLoadFail(const AdError& error) {
    Log::info("Developer callback onAdLoadFail :" + error.placementId + "--erg.code:" + error.code +
              "--msg:" + error.message);
}

void ADManager::onAdVideoStartEvent(const AdEvent& event) {
    Log::info("Developer onAdVideoStartEvent------->" + event.details);
}

void ADManager::onAdVideoEndEvent(const AdEvent& event) {
    Log::info("Developer onAdVideoEndEvent------->" + event.details);
}

void ADManager::onAdVideoPlayFail(const AdError& error) {
    Log::info(error.message);
}

void ADManager::onAdClick(const AdEvent& event) {
    Log::info("Developer callback onAdClick :" + event.placementId);
}
