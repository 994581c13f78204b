// What the game needs of a rewarded-video advertising service. Every notification arrives on the main thread.
#pragma once

#include <string>

struct AdEvent {
    std::string placementId;
    // What the service knows about the video, as JSON.
    std::string details = "{}";
};

struct AdError {
    std::string placementId;
    std::string code;
    std::string message;
};

class RewardedAdListener {
public:
    virtual ~RewardedAdListener() = default;

    virtual void onAdLoad(const AdEvent& event) = 0;
    virtual void onAdLoadFail(const AdError& error) = 0;
    virtual void onAdVideoStartEvent(const AdEvent& event) = 0;
    virtual void onAdVideoEndEvent(const AdEvent& event) = 0;
    virtual void onAdVideoPlayFail(const AdError& error) = 0;
    virtual void onAdClick(const AdEvent& event) = 0;
    // Comes before the close, and not at all when the player left early.
    virtual void onReward(const AdEvent& event) = 0;
    virtual void onAdVideoClosedEvent(const AdEvent& event) = 0;
};

class RewardedAdService {
public:
    virtual ~RewardedAdService() = default;

    virtual void setDebugLogging(bool enabled) = 0;
    virtual void init(const std::string& appId, const std::string& appKey) = 0;
    // The listener must outlive the service's last notification.
    virtual void subscribe(RewardedAdListener& listener) = 0;
    // From now on the service keeps a video of the placement loaded.
    virtual void addAutoLoadPlacement(const std::string& placementId) = 0;
    virtual void show(const std::string& placementId) = 0;
};
