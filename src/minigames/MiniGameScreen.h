// What every mini-game's screen shares: the two ways out and the help page. Its layout holds a <MiniGameFooter> and,
// if it has a help page, a <HelpButton>.
#pragma once

#include "engine/Component.h"
#include "shell/CanvasGameStreet.h"

class MiniGameScreen : public Component {
public:
    static constexpr int kBackToTab = 0;
    static constexpr int kBackHome = 1;

    using Component::Component;

    // Code 0 goes back to the tab that the game was opened from; any other goes home.
    virtual void OnClickClose(int code);
    void clickClose() { OnClickClose(kBackToTab); }
    void onClickHome() { OnClickClose(kBackHome); }

protected:
    // Binds the footer's buttons and the help button. Call it from onCreate or onStart.
    void bindFrame(const std::string& helpKey);

private:
    void OnClickAsk(const std::string& helpKey);
};

// Registers the script, and gives the launcher the template of the same name under the screen's minGameKey.
#define REGISTER_MINI_GAME(Type) \
    REGISTER_COMPONENT(Type);    \
    [[maybe_unused]] static const bool launched##Type = CanvasGameStreet::defineScreen(Type::minGameKey, #Type)
