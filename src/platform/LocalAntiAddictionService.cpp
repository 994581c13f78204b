/*
 * Decides each check's answer on the calling thread and delivers it from a new one, so the failure
 * counter needs no lock.
 */
#include "platform/LocalAntiAddictionService.h"

#include "platform/Settings.h"

LocalAntiAddictionService& LocalAntiAddictionService::Instance() {
    static LocalAntiAddictionService service(Settings::antiAddictionFailures());
    return service;
}

void LocalAntiAddictionService::init(const std::string&, Orientation, std::shared_ptr<AntiAddictionListener> listener) {
    // Joining the previous thread first keeps the answers in order: at most one is ever pending.
    waitForAnswer();
    const bool fails = _failuresAhead > 0;
    if (fails) --_failuresAhead;
    _answering = std::jthread([fails, listener = std::move(listener)] {
        if (fails) {
            listener->onFailure(FailureCode, "防沉迷验证未通过");
        } else {
            listener->onSuccess({"local-player"});
        }
    });
}

void LocalAntiAddictionService::waitForAnswer() {
    if (_answering.joinable()) _answering.join();
}
