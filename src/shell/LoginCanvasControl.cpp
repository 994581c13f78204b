/*
 * Decides how the player gets from the login scene to the home scene. With no consent marker the
 * scene stops at the privacy panel; with one, an existing save logs in by itself, and otherwise
 * the start button waits for a tap. Both ways in go through loginGame, whose result is passed to
 * the main thread and ends in finishLogin. Permission answers are gathered and logged on the side,
 * and the login does not wait for them.
 */
#include "shell/LoginCanvasControl.h"

#include "engine/Desktop.h"
#include "engine/Stage.h"
#include "platform/Files.h"
#include "platform/MainThread.h"
#include "platform/Paths.h"
#include "platform/Permissions.h"
#include "shell/ADManager.h"
#include "shell/QilmoControl.h"
#include "state/SaveText.h"
#include "state/Zentavo.h"
#include "util/Log.h"

namespace {

std::string consentMarker() {
    return Paths::dataDir() + "/privacy.txt";
}

// A failed write is logged and the caller carries on. If the consent marker could not be written,
// the player still gets in now, and the privacy panel shows again at the next start.
void writeMarker(const std::string& path, const std::string& content) {
    Files::Error error;
    if (!Files::writeAtomic(path, content, &error)) Log::error(error.text);
}

}  // namespace

REGISTER_COMPONENT(LoginCanvasControl);

void LoginCanvasControl::onStart() {
    onTap(buttonGame, [this] { clickStart(); });
    onTap("agree", [this] { clickAgreemen(); });
    onTap("refuse", [this] { clickClose(); });
    onTap("privacyPanel/close", [this] { clickClose(); });
    textPrivacy->pointer().onClick = [this](const PointerEvent& event) { OnPointerClick(event); };

    if (!Files::exists(consentMarker())) {
        Log::info("显示隐私面板");
        return _panel->setActive(true);
    }
    jinbi->setActive(true);
    // A save skips the tap on the start button. Should the check fail, finishLogin shows the
    // button, so the player can try again.
    if (Files::exists(Zentavo::SaveFile())) {
        Log::info("直接登录游戏");
        return loginGame();
    }
    Log::info("登录游戏按钮");
    buttonGame->setActive(true);
}

void LoginCanvasControl::clickAgreemen() {
    requestPermissions(
        {Permissions::ReadExternalStorage, Permissions::WriteExternalStorage, Permissions::MountFileSystems});
    jinbi->setActive(true);
    _panel->setActive(false);
    buttonGame->setActive(true);
    // onStart tests only that the marker exists, so its content does not matter there.
    if (!Files::exists(consentMarker())) writeMarker(consentMarker(), "privacy");
}

void LoginCanvasControl::clickClose() {
    Stage::instance().requestQuit();
}

void LoginCanvasControl::OnPointerClick(const PointerEvent& event) {
    if (const std::string link = textPrivacy->linkAt(event.position); !link.empty()) Desktop::openLink(link);
}

void LoginCanvasControl::RequestCameraPermission() {
    if (!Permissions::isGranted(Permissions::ReadExternalStorage))
        requestPermissions({Permissions::ReadExternalStorage});
}

void LoginCanvasControl::requestPermissions(const std::vector<std::string>& permissions) {
    m_StringBuilder.clear();
    m_IsGetAllPermission = false;
    const auto answer = [this](std::string kind) {
        // The kind is copied into the callback, because the answer arrives after this function has
        // returned.
        return guarded([this, kind](const std::string& permission) { notePermission(kind, permission); });
    };
    Permissions::request(permissions, {answer("OnPermissionGranted:"), answer("OnPermissionDenied:"),
                                       answer("OnPermissionDeniedAndDontAskAgain:")});
}

void LoginCanvasControl::notePermission(const std::string& answer, const std::string& permission) {
    m_StringBuilder += answer + permission + "\n";
    Log::info(m_StringBuilder);
    // Passing needs both storage permissions, whichever is answered last: with reading granted and
    // writing still open, this returns. The flag keeps the pass to one log line for each request.
    if (m_IsGetAllPermission || !Permissions::isGranted(Permissions::ReadExternalStorage) ||
        !Permissions::isGranted(Permissions::WriteExternalStorage)) {
        return;
    }
    m_IsGetAllPermission = true;
    Log::info("权限申请通过");
}

void LoginCanvasControl::loginGame() {
    // Hidden while the check runs, so a second tap cannot start another one; finishLogin brings it
    // back on failure.
    buttonGame->setActive(false);
    ADManager::Instance().init();
    QilmoControl::Instance().InitSDK([screen = Handle<LoginCanvasControl>(this)](int code, int, const std::string&) {
        OnEventLoginOver(screen, code);
    });
}

void LoginCanvasControl::OnEventLoginOver(const Handle<LoginCanvasControl>& screen, int code) {
    MainThread::post([screen, code] {
        // The handle is tested when the task runs, not when it is posted, since the screen may be
        // gone by then.
        if (screen) screen->finishLogin(code);
    });
}

void LoginCanvasControl::finishLogin(int code) {
    if (code != 0) return buttonGame->setActive(true);
    writeMarker(Paths::dataDir() + "/login.txt", SaveText::write(DataLogon{"qilmo"}));
    if (!bGameLogin) Stage::instance().loadScene("HomeScene");
    bGameLogin = true;
}
