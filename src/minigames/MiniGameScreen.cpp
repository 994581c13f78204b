#include "minigames/MiniGameScreen.h"

#include "shell/AudioManager.h"
#include "shell/HomeCanvasMgr.h"
#include "ui/PanelDescription.h"

void MiniGameScreen::bindFrame(const std::string& helpKey) {
    onTap("footer/back", [this] { OnClickClose(kBackToTab); });
    onTap("footer/home", [this] { OnClickClose(kBackHome); });
    if (!helpKey.empty()) onTap("help", [this, helpKey] { PanelDescription::open(helpKey, &node); });
}

void MiniGameScreen::OnClickClose(int code) {
    playEffect(code == kBackToTab ? "Return" : "Main");
    node.destroy();
    HomeCanvasMgr::Instance->BackHome(code != kBackToTab, true);
}
