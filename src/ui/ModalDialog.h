// The rule of the game's dialogs: however many are open, only the frontmost is answered. The others wait behind it,
// dimmed by its dimming, unchanged, with their close buttons put away and deaf to fingers, until it closes. So a player
// meets one dialog at a time, sees where it was opened from, and loses none. Whatever passes over the screen for a
// moment asks it where the front dialog lies, so as to keep out of its way.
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
    bool isOpen() const;
    bool holds(const Node& inner) const;
    // Whether the node, which the dialog does not hold, is drawn after the dialog and so over it and its dimming.
    bool isCoveredBy(const Node& passing) const;
    // The card in canvas space, with the title ribbon and the close button that stand out of it, at rest: as it
    // stands once it has popped in.
    Rect cardBounds() const;

    // How far up a band that lies across the screen must move to keep clear of the front dialog's card: not at all
    // when it is clear already, or when no dialog is open; else into the middle of the room below the card within
    // `room`, or else of the room above it, whichever the band fits; failing both, against the card on its roomier
    // side, reaching out of the room.
    static float clearShift(const Rect& band, const Rect& room);
    // The same, except that a band that fits in the room below the card goes there even when it is clear already, so
    // as to leave the room above the card, where the dialog's payout rises, to the payout.
    static float shiftBelowCard(const Rect& band, const Rect& room);

private:
    void onCreate() override;
    void onShow() override;
    void onHide() override;
    // Lets the frontmost dialog be answered and makes the others wait.
    static void refresh();
    // A dialog that holds the front one still lets fingers through to it; the front one's dimming covers the rest.
    void setWaiting(bool waits, bool holdsFront);

    Node* _card = nullptr;
    Node* _close = nullptr;
    float _closeOpacity = 1;
};
