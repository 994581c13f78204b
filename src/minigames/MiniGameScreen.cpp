/*
 * Wires the footer's buttons and, for a non-empty key, the help button, and closes the screen by
 * destroying its node before the home canvas is told which way out was taken.
 */
#include "minigames/MiniGameScreen.h"

#include "shell/AudioManager.h"
#include "shell/HomeCanvasMgr.h"
#include "ui/PanelDescription.h"

void MiniGameScreen::bindFrame(const std::string& helpKey) {
    onTap("footer/back", [this] { clickClose(); });
    onTap("footer/home", [this] { onClickHome(); });
    if (!helpKey.empty()) onTap("help", [this, helpKey] { OnClickAsk(helpKey); });
}

void MiniGameScreen::OnClickAsk(const std::string& helpKey) {
    PanelDescription::open(helpKey, &node);
}

void MiniGameScreen::OnClickClose(int code) {
    playEffect(code == kBackToTab ? "Return" : "Main");
    node.destroy();
    HomeCanvasMgr::Instance->BackHome(code != kBackToTab, true);
}
