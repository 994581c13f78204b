/*
 * Ties each desktop icon to the business that carries its mini-game and opens the game on a tap.
 * An icon checks ownership itself and disables its buttons while locked. Taps travel through the
 * icon's callback to the tab, which asks whether mini-games may be entered before opening one.
 */
#include "screens/computer/HomeObjectPC.h"

#include "screens/MiniGameDoor.h"
#include "shell/CanvasGameStreet.h"
#include "ui/Game.h"

REGISTER_COMPONENT(HomeGameButton);
REGISTER_COMPONENT(HomeObjectPC);

void HomeGameButton::onStart() {
    onTap(button, [this] { OnClick(); });
    onTap(captionButton, [this] { OnClick(); });
    configHouseObject = firstRowWith(tables().configHouse.trees, &ConfigHouseObject::minigame, gamekind);
}

void HomeGameButton::onUpdate(float) {
    // Ownership is read after the icon is shown, not on every frame, so a change appears with the
    // next onShow().
    if (!reload) return;
    reload = false;
    // A game without a matching business row counts as unlocked, and the null test also protects
    // the name used in the hint.
    const bool locked = configHouseObject && game().amountHouse(configHouseObject->name) < 1;
    button->setInteractable(!locked);
    captionButton->setInteractable(!locked);
    _icon->grey = locked;
    _lock->setActive(locked);
    _hint->setText(locked ? "需要" + configHouseObject->name : "");
}

void HomeGameButton::OnClick() {
    if (callback) callback(*this);
}

void HomeObjectPC::onStart() {
    for (HomeGameButton* button : btnGamePlay) {
        button->callback = [this](HomeGameButton& tapped) { OnEventGameButton(tapped); };
    }
}

void HomeObjectPC::OnEventGameButton(HomeGameButton& button) {
    if (mayEnterMiniGames()) CanvasGameStreet::instance->OpenSimGame(button.gamekind);
}
