/*
 * Registers both effects and destroys their node at the "end" event.
 */
#include "minigames/defence/PerfabPA.h"

REGISTER_COMPONENT(PerfabPA);
REGISTER_COMPONENT(PerfabHPUpAndRemoveSelf);

void PerfabPA::onCreate() {
    animator->onEvent("end", [this] { node.destroy(); });
}
