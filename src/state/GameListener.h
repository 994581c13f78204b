// What the game state tells whoever presents it. The shell implements this; the defaults run the game headless.
#pragma once

#include <cstdint>
#include <string>

struct ConfigHonorItem;

// Today's rewarded advertisements. The advertisement service keeps the count; the state saves and restores it.
struct DailyAdCount {
    int64_t countADOneDay = 0;
    int64_t countADOneDayTime = 0;  // ticks of the last daily reset
};

class GameListener {
public:
    virtual ~GameListener() = default;

    // The toast of an achievement earned in play.
    virtual void addOwnHonorView(const ConfigHonorItem& /*honor*/) {}
    // A line for the top message strip.
    virtual void addUpMessage(const std::string& /*text*/) {}
    // A message box with an OK button. It may come while the first game is being read.
    virtual void showNotice(const std::string& /*text*/) {}
    // The time away has been paid; the amount is in Zentavo::bigMoneyOffline.
    virtual void ShowOfflinePanel(bool /*show*/, int64_t /*lastTicks*/, int64_t /*totalSeconds*/) {}
    // A new game, an ascension, a challenge switch or an import has changed which upgrades are owned.
    virtual void reloadUpgrade() {}

    virtual DailyAdCount dailyAdCount() const { return _dailyAdCount; }
    virtual void setDailyAdCount(const DailyAdCount& count) { _dailyAdCount = count; }

private:
    DailyAdCount _dailyAdCount;
};
