/*
 * Removes the tip when its animation raises the "end" event.
 */
#include "ui/TopMoveTip.h"

REGISTER_COMPONENT(TopMoveTip);

void TopMoveTip::onStart() {
    animator->keepsStateWhileHidden = true;
    animator->onEvent("end", [this] { OnMoveEnd(); });
}
