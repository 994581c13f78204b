// The rule of the game's dialogs: however many are open, only the frontmost is drawn, and the others wait behind it,
// unchanged, until it closes. So a player meets one dialog at a time, and none is lost. Whatever passes over the screen
// for a moment asks it where the open dialog lies, so as to keep out of its way.
#pragma once

#include "engine/Component.h"

// It sits on a node just inside each dialog's dimming, so that it follows the dialog however the dialog's own scripts
// are named.
class ModalDialog : public Component {
public:
    using Component::Component;

    // The frontmost open dialog, or null.
    static const ModalDialog* front();

    // The dialog's root, which dims the screen.
    Node& dialog() const { return *node.parent(); }
    bool holds(const Node& inner) const;
    // The card in canvas space, with the title ribbon and the close button that stand out of it, at rest: as it
    // stands once it has popped in.
    Rect cardBounds() const;

    // How far up a band that lies across the screen must move to keep clear of the front dialog's card: not at all
    // when it is clear already, or when no dialog is open; else into the middle of the room below the card within
    // `room`, or else of the room above it, whichever the band fits; failing both, against the card on its roomier
    // side, reaching out of the room.
    static float clearShift(const Rect& band, const Rect& room);

private:
    void onCreate() override;
    void onShow() override;
    void onHide() override;
    // Draws the frontmost dialog and hides the others, except those that hold it.
    static void refresh();

    Node* _card = nullptr;
    float _authoredOpacity = 1;
};
