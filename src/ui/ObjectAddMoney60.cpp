#include "ui/ObjectAddMoney60.h"

#include "ui/Game.h"
#include "ui/ModalDialog.h"
#include "ui/MoneyBar.h"
#include "util/Random.h"

namespace {

constexpr int kScatter = 20;
// Between the card's top and the point from which the amount rises.
constexpr float kClearance = 40;

}  // namespace

REGISTER_COMPONENT(ObjectAddMoney60);

// A screen makes its amount as it pays, while the dialog that pays is still in front, though it may close it at once.
void ObjectAddMoney60::onCreate() {
    _animator->onEvent("end", [this] { onEventPlayEnd(); });
    const ModalDialog* dialog = ModalDialog::front();
    if (dialog && sameScreen(dialog->dialog())) _payer = dialog;
}

// An amount belongs to the dialog that paid it, or to its screen when no dialog did. One that a dialog pays while it
// stays open would be dimmed by the dialog or would cover it: it rises from just above the dialog's card instead, in
// front of the dimming, and goes when the dialog closes. An amount never lies over another dialog: one whose dialog
// closed as it paid rises on the screen and goes when the next dialog opens over it, and what goes on behind a dialog
// of another layer, such as the automatic taps of the home screen under a notice, stays behind its dimming.
void ObjectAddMoney60::onStart() {
    const ModalDialog* dialog = _payer;
    if (!dialog || !dialog->isOpen() || dialog->holds(node)) return;
    dialog->dialog().layOut();  // a dialog that opened in this frame has its size only from now
    const Rect card = dialog->cardBounds();
    node.moveTo(dialog->dialog());
    node.setCanvasPosition({card.center().x, risingPlace(card, dialog->dialog().canvasBounds())});
}

// Just above the card, when the whole rise stays below the money bar; else from the card's middle, in front of the
// card, so that the amount never stands over the balance or off the screen, where the top messages pass.
float ObjectAddMoney60::risingPlace(const Rect& card, const Rect& screen) const {
    text->layOut();
    const float rise = (_animator->highestLift(_state, *text) + text->rect().height() / 2) * node.scale.y;
    const float ceiling = MoneyBar::lowestEdge(screen.max.y);
    const float aboveCard = card.max.y + kClearance;
    return aboveCard + rise <= ceiling ? aboveCard : std::min(card.center().y, ceiling - rise);
}

void ObjectAddMoney60::onUpdate(float) {
    const ModalDialog* dialog = ModalDialog::front();
    if (dialog && dialog->isCoveredBy(node)) node.destroy();
}

bool ObjectAddMoney60::sameScreen(const Node& other) const {
    const Node* screen = node.parent();
    while (screen && screen->tag != "screen") screen = screen->parent();
    for (const Node* step = &other; screen && step; step = step->parent()) {
        if (step == screen) return true;
    }
    return false;
}

void ObjectAddMoney60::play(const HugeInt& value, float speed, float scale) {
    node.setScale(scale);
    jump(value, speed, "jump");
}

void ObjectAddMoney60::jump(const HugeInt& value, float speed, std::string_view state) {
    text->position.x += static_cast<float>(Random::Range(-kScatter, kScatter));
    text->setText(amountText(value));
    node.setActive(true);
    _animator->speed = speed;
    _animator->play(state);
    _state = state;
}
