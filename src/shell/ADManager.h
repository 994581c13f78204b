// The game's one door to rewarded advertisements. It counts the day's videos; past the day's limit a reward is free.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/RewardedAdService.h"

class ADManager : public RewardedAdListener {
public:
    // A caller acts on exactly one of the two codes. A screen wraps its callback in `guarded`, since the video can
    // outlast the screen.
    using Callback = std::function<void(int code)>;
    static constexpr int kRewarded = 0;
    static constexpr int kClosed = 1;  // after a reward

    static ADManager& Instance();
    // Forgets everything, as a new process would.
    static void StartFresh();

    int64_t countADOneDay = 0;
    int64_t countADOneDayTime = 0;  // ticks of the last daily reset

    void init();
    void resetOnNewDay();

    void playAD(Callback callback, const std::string& scenario);
    void playHomeAD(Callback callback);
    void playOfflineAD(Callback callback);
    void playGameEggAD(Callback callback) { playInGame(std::move(callback)); }
    void playPlantBeeAD(Callback callback) { playInGame(std::move(callback)); }
    void playGameMineAD(Callback callback) { playInGame(std::move(callback)); }
    void playGameExcavationAD(Callback callback) { playInGame(std::move(callback)); }
    void playGameStoreAD(Callback callback) { playInGame(std::move(callback)); }

    void onAdLoad(const AdEvent& event) override;
    void onAdLoadFail(const AdError& error) override;
    void onAdVideoStartEvent(const AdEvent& event) override;
    void onAdVideoEndEvent(const AdEvent& event) override;
    void onAdVideoPlayFail(const AdError& error) override;
    void onAdClick(const AdEvent& event) override;
    void onReward(const AdEvent& event) override;
    void onAdVideoClosedEvent(const AdEvent& event) override;

private:
    ADManager();
    static std::unique_ptr<ADManager>& slot();
    void playInGame(Callback callback);

    std::unique_ptr<RewardedAdService> _service;
    Callback _callback;
    std::string mPlacementId_rewardvideo_all;
    bool initSDK = false;
    bool isADAward = false;
};
