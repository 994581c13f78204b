/*
 * Keeps one shared list of the open dialogs and works out from the scene tree which of them is
 * drawn last. Showing or hiding a dialog changes the list and then goes over all that remain in
 * it, so that the front one can be answered and the others wait. The static placement functions
 * measure the front dialog's card and return the vertical distance that a passing band must move.
 */
#include "ui/ModalDialog.h"

#include <algorithm>
#include <vector>

REGISTER_COMPONENT(ModalDialog);

namespace {

// Open dialogs, in the order in which they opened.
std::vector<ModalDialog*>& openDialogs() {
    static std::vector<ModalDialog*> dialogs;
    return dialogs;
}

std::vector<const Node*> pathFromRoot(const Node& node) {
    std::vector<const Node*> path;
    for (const Node* step = &node; step; step = step->parent()) path.push_back(step);
    std::ranges::reverse(path);
    return path;
}

bool isWithin(const Node& outer, const Node& inner) {
    for (const Node* step = &inner; step; step = step->parent()) {
        if (step == &outer) return true;
    }
    return false;
}

// Whether a is drawn before b, and so lies behind it. A node is drawn before everything that it holds.
bool drawnBefore(const Node& a, const Node& b) {
    const std::vector<const Node*> pathA = pathFromRoot(a);
    const std::vector<const Node*> pathB = pathFromRoot(b);
    const auto [stepA, stepB] = std::ranges::mismatch(pathA, pathB);
    // Here one path is the beginning of the other, so the node with the shorter path holds the
    // other and is drawn first. A node compared with itself gives false, as max_element needs.
    if (stepA == pathA.end() || stepB == pathB.end()) return pathA.size() < pathB.size();
    if (stepA == pathA.begin()) return false;  // on different stages; cannot happen
    // The step before the mismatch is the nearest node that holds both, and the order of its
    // children decides.
    const std::vector<Node*> siblings = (*(stepA - 1))->children();
    return std::ranges::find(siblings, *stepA) < std::ranges::find(siblings, *stepB);
}

// Where the node would be without what its animation adds.
Transform restingTransform(const Node& node, const Transform& parent) {
    return parent * Transform::of(node.localPosition(), node.rotation, node.scale);
}

Rect unionOf(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

}  // namespace

const ModalDialog* ModalDialog::front() {
    const std::vector<ModalDialog*>& dialogs = openDialogs();
    // The place in the tree decides, not the order of opening: a dialog opened later can still lie
    // behind.
    const auto frontmost = std::ranges::max_element(
        dialogs, [](const ModalDialog* a, const ModalDialog* b) { return drawnBefore(a->dialog(), b->dialog()); });
    return frontmost == dialogs.end() ? nullptr : *frontmost;
}

bool ModalDialog::isOpen() const {
    return std::ranges::find(openDialogs(), this) != openDialogs().end();
}

bool ModalDialog::holds(const Node& inner) const {
    return isWithin(dialog(), inner);
}

bool ModalDialog::isCoveredBy(const Node& passing) const {
    return !holds(passing) && drawnBefore(dialog(), passing);
}

Rect ModalDialog::cardBounds() const {
    const Transform card = restingTransform(*_card, _card->parent()->canvasTransform());
    Rect bounds = card.bounds(_card->rect());
    for (const char* part : {"ribbon", "close"}) {
        const Node* standing = _card->search(part);
        if (standing && standing->isShown())
            bounds = unionOf(bounds, restingTransform(*standing, card).bounds(standing->rect()));
    }
    return bounds;
}

float ModalDialog::clearShift(const Rect& band, const Rect& room) {
    const ModalDialog* frontmost = front();
    if (!frontmost) return 0;
    const Rect card = frontmost->cardBounds();
    // Canvas heights grow upwards. A band that only touches the card's edge counts as clear.
    if (band.min.y >= card.max.y || band.max.y <= card.min.y) return 0;
    const float below = card.min.y - room.min.y;
    const float above = room.max.y - card.max.y;
    const float height = band.height();
    float middle = 0;
    if (below >= height) {
        // With a room from 0 to 1000, a card from 300 to 900 and a band 100 high centred at 500,
        // the middle is 150 and the shift is -350.
        middle = (room.min.y + card.min.y) / 2;
    } else if (above >= height) {
        middle = (card.max.y + room.max.y) / 2;
    } else {
        middle = below >= above ? card.min.y - height / 2 : card.max.y + height / 2;
    }
    return middle - band.center().y;
}

float ModalDialog::shiftBelowCard(const Rect& band, const Rect& room) {
    const ModalDialog* frontmost = front();
    if (!frontmost) return 0;
    const float cardBottom = frontmost->cardBounds().min.y;
    // Since the room below is too low for the band, clearShift can only leave it, put it above the
    // card or set it against the card.
    if (cardBottom - room.min.y < band.height()) return clearShift(band, room);
    return (room.min.y + cardBottom) / 2 - band.center().y;
}

void ModalDialog::onCreate() {
    _card = dialog().find("card");
    _close = _card->search("close");
    // Taken before any waiting sets the opacity to 0, so that setWaiting can restore the layout's
    // own value. A dialog may have no close button.
    if (_close) _closeOpacity = _close->opacity;
}

void ModalDialog::onShow() {
    openDialogs().push_back(this);
    refresh();
}

void ModalDialog::onHide() {
    // The dialog must leave the list before refresh picks the front one. As refresh then no longer
    // reaches it, its own waiting state is undone here, ready for the next time it is shown.
    std::erase(openDialogs(), this);
    setWaiting(false, false);
    refresh();
}

void ModalDialog::refresh() {
    const ModalDialog* frontmost = front();
    // When no dialog is open, frontmost is null, but the loop then has no turns and does not use
    // it.
    for (ModalDialog* open : openDialogs()) open->setWaiting(open != frontmost, open->holds(frontmost->dialog()));
}

void ModalDialog::setWaiting(bool waits, bool holdsFront) {
    dialog().inert = waits && !holdsFront;
    if (!_close) return;
    _close->opacity = waits ? 0 : _closeOpacity;
    // Set apart from the dialog's own flag, because a waiting dialog that holds the front one is
    // not inert itself.
    _close->inert = waits;
}
