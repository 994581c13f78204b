/*
 * Shows the picture that fits the box's kind, then counts down its life and flies it to the
 * machine. The machine's look range starts the flight, and arrival calls onArrive before the node
 * goes.
 */
#include "minigames/defence/PerfabVendingMachineBox.h"

#include "minigames/defence/SimgameVendingMachine.h"
#include "ui/Game.h"
#include "util/VKUtils.h"

REGISTER_COMPONENT(PerfabVendingMachineBox);

void PerfabVendingMachineBox::onStart() {
    speed_box = tables().configGameVendingMachine.speed_box;
    imageEXP1->setActive(kind == Box_Exp1);
    imageEXP10->setActive(kind == Box_Exp10);
    imageHP->setActive(kind == Box_HP);
    imageBall->setActive(kind == Box_Tools || kind == Box_Collection);
    if (imageBall->isActive()) VKUtils::LoadImage(imageIcon, prizeIcon(), true);
}

std::string PerfabVendingMachineBox::prizeIcon() const {
    // A name without a row gives an empty icon name.
    const auto iconOf = [](const auto* row) { return row ? row->icon : std::string(); };
    return kind == Box_Tools ? iconOf(tables().findToolItem(key_name))
                             : iconOf(tables().configCollection.find(key_name));
}

// An earlier box of this frame may have opened an offer; the others then wait, so that no level-up is lost.
void PerfabVendingMachineBox::onUpdate(float seconds) {
    if (!SimgameVendingMachine::isSimgameVendingMachineGaming) return;
    timeLive -= seconds;
    if (timeLive < 0) return node.destroy();
    const Vec2 way = roleVendingMachine->LocalPostion() - node.position;
    const float step = speed_box * seconds;
    if (!isRuning) {
        // Not cleared again: a box once drawn keeps following, even if the machine moves out of
        // range.
        isRuning = way.length() < roleVendingMachine->look;
    } else if (way.length() > step) {
        // At speed_box 600 and 0.02 seconds the step is 12, and a box no further away than that
        // has arrived.
        node.position += way.normalized() * step;
    } else {
        onArrive();
        node.destroy();
    }
}
