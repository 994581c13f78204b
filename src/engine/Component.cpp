/*
 * Moves a component through its life, with flags that keep a repeated call from running a step
 * twice.
 */
#include "engine/Component.h"

#include <utility>

#include "engine/Stage.h"

void Component::onTap(Node* target, std::function<void()> action) {
    target->pointer().onClick = [action = std::move(action)](const PointerEvent&) { action(); };
}

void Component::create() {
    if (std::exchange(_created, true)) return;
    onCreate();
}

void Component::followVisibility() {
    if (!_created || _shown == node.isShown()) return;
    _shown = !_shown;
    if (_shown && !_started) Stage::instance().requestStart(*this);
    _shown ? onShow() : onHide();
}

void Component::finish() {
    // Lets a component that was shown get onHide before onDestroy, provided the node no longer
    // counts as shown.
    followVisibility();
    if (_created && !std::exchange(_finished, true)) onDestroy();
}
