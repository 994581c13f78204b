/*
 * Shows one milestone and lets the player claim it. The fixed texts are written once in onStart,
 * while showState derives the rest from the record's code. It runs again on each update, so a code
 * that changes elsewhere shows up without an event. A claim goes through the game first, and the
 * cell then redraws from the same record.
 */
#include "screens/achievements/TableHonorMilestoneCell.h"

#include <utility>

#include "shell/AudioManager.h"
#include "ui/Game.h"

REGISTER_COMPONENT(TableHonorMilestoneCell);

void TableHonorMilestoneCell::onStart() {
    const ConfigHonorMilestone& row = *roleGameMilestone->configHonorMilestone;
    txtName->setText(row.name);
    txtInfo->setText(row.info);
    _threshold->setText(std::to_string(row.value));
    onTap(buttonjCanGet, [this] { OnClick(); });
    showState();
}

void TableHonorMilestoneCell::showState() {
    const int code = roleGameMilestone->code;
    const bool ready = code == RoleGameMilestone::kReached;
    // Below kReached is locked, equal is ready and above is claimed. Ready and claimed share
    // gameObjectCan; imageOverload marks only the claimed state.
    gameObjectDisable->setActive(code < RoleGameMilestone::kReached);
    gameObjectCan->setActive(code >= RoleGameMilestone::kReached);
    imageOverload->setActive(code > RoleGameMilestone::kReached);
    buttonjCanGet->setActive(ready);
    _prizes->setActive(ready);
    // The exchange is evaluated only when the milestone is ready, so the prizes are filled and
    // their taps bound once, not on each update.
    if (ready && !std::exchange(initImage, true)) fillPrizes();
}

void TableHonorMilestoneCell::fillPrizes() {
    const auto& prizes = roleGameMilestone->configHonorMilestone->prizes;
    for (size_t slot = 0; slot < std::min(prizes.size(), btnPrize.size()); ++slot) {
        const ConfigUsedToolItem* item = tables().findToolItem(prizes[slot].name);
        // A prize whose name matches no tool item leaves its tile unfilled; the prizes after it
        // still use their own slots.
        if (!item) continue;
        btnPrize[slot]->show(*item, fmt::format("X{0}", prizes[slot].count));
        btnPrize[slot]->node.setActive(true);
        onTap(btnPrize[slot]->button, [this, slot] { OnClickPrize(slot); });
    }
}

void TableHonorMilestoneCell::OnClick() {
    game().addOwnMilestone(*roleGameMilestone, true);
    playEffect("MilestoneClaim");
    showState();
    spawn("HonorConfetti", imageOverload);
}

void TableHonorMilestoneCell::OnClickPrize(size_t slot) {
    onPrize(roleGameMilestone->configHonorMilestone->prizes[slot].name);
}
