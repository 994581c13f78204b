/*
 * Moves the text left in each update until it has left the node, then calls onEnd or starts over.
 */
#include "screens/home/TextSpeed.h"

namespace {

constexpr float kHurry = 10;

}  // namespace

REGISTER_COMPONENT(TextSpeed);

void TextSpeed::SetTextMove(const std::string& text, float speedMove) {
    speed = speedMove;
    superSpeed = false;
    playing = true;
    txtText->setText(text);
    txtText->setWidth(txtText->preferredWidth());
    // In a node 400 wide, a text of 300 runs from 200 to -500, where its right end passes the
    // node's left edge.
    txtText->position = {node.size().x / 2, 0};
}

bool TextSpeed::SuperSpeed() {
    if (!playing || superSpeed) return false;
    superSpeed = true;
    return true;
}

void TextSpeed::onUpdate(float seconds) {
    if (!playing) return;
    if (txtText->position.x >= -(txtText->size().x + node.size().x / 2)) {
        txtText->position.x -= speed * seconds * (superSpeed ? kHurry : 1);
        return;
    }
    // Cleared before the call, because onEnd may start the next line, which sets it again.
    playing = false;
    onEnd ? onEnd(*this) : SetTextMove(txtText->text(), speed);
}
