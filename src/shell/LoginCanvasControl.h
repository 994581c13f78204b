// The login scene: consent on the first run, then the anti-addiction check, which alone opens the home scene.
#pragma once

#include "engine/Component.h"
#include "engine/Text.h"

class LoginCanvasControl : public Component {
public:
    using Component::Component;

    // The home scene has been asked for; a second passed check does not load it again.
    static inline bool bGameLogin = false;

    void loginGame();
    void clickStart() { loginGame(); }
    void clickAgreemen();
    void clickClose();
    void OnPointerClick(const PointerEvent& event);
    void RequestCameraPermission();

private:
    void onStart() override;
    // Runs on the service's thread, so it touches the screen only through the handle, and only on the main thread.
    static void OnEventLoginOver(const Handle<LoginCanvasControl>& screen, int code);
    void finishLogin(int code);
    void requestPermissions(const std::vector<std::string>& permissions);
    void notePermission(const std::string& answer, const std::string& permission);

    Text* textPrivacy = find<Text>("textPrivacy");
    Node* _panel = find("privacyPanel");
    Node* buttonGame = find("buttonGame");
    Node* jinbi = find("jinbi");
    std::string m_StringBuilder;
    bool m_IsGetAllPermission = false;
};
