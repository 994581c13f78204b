// Stands in for a store's anti-addiction service. It checks nothing and sends nothing: it answers from a thread of
// its own, with a pass unless it has been set to fail. Its operations are for the main thread.
#pragma once

#include <thread>

#include "platform/AntiAddictionService.h"

class LocalAntiAddictionService : public AntiAddictionService {
public:
    static constexpr int FailureCode = 1;

    explicit LocalAntiAddictionService(int failuresAhead = 0) : _failuresAhead(failuresAhead) {}

    // The one that the game uses. It starts with as many failures ahead as the settings ask for.
    static LocalAntiAddictionService& Instance();

    void init(const std::string& gameId, Orientation orientation,
              std::shared_ptr<AntiAddictionListener> listener) override;

    // The next `count` checks fail; those after them pass.
    void failNextChecks(int count) { _failuresAhead = count; }
    // Returns once every check has been answered. Called before each frame, it makes a run repeatable.
    void waitForAnswer();

private:
    int _failuresAhead;
    std::jthread _answering;
};
