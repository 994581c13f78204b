#include "shell/QilmoControl.h"

#include "platform/LocalAntiAddictionService.h"
#include "platform/Settings.h"

namespace {

// Each check has a listener with its own copy of the callback, so the two threads share nothing.
class Listener : public AntiAddictionListener {
public:
    explicit Listener(QilmoControl::Callback callback) : _callback(std::move(callback)) {}

    void onAnswer(int code, int status, const std::string& message) override { _callback(code, status, message); }

private:
    QilmoControl::Callback _callback;
};

}  // namespace

QilmoControl& QilmoControl::Instance() {
    static QilmoControl control;
    return control;
}

void QilmoControl::InitSDK(Callback callback) {
    LocalAntiAddictionService::Instance().init(Settings::storeGameId(), AntiAddictionService::Orientation::Portrait,
                                               std::make_shared<Listener>(std::move(callback)));
}
