/*
 * Keeps a weighted pool of event groups that fit the player's businesses, and feeds the ticker one
 * random line from it whenever the last has run out. The end of a line only sets a flag, and the
 * next update loads the new one.
 */
#include "screens/home/HomeNews.h"

#include "shell/AudioManager.h"
#include "ui/Game.h"

REGISTER_COMPONENT(HomeNews);

void HomeNews::onCreate() {
    textSpeed->onEnd = [this](TextSpeed&) { TextSpeedMoveEnd(); };
    onTap(&node, [this] { OnEventClickSpeedText(); });
}

void HomeNews::onUpdate(float) {
    // The count starts at -1, so the first update fills the pool before a line is drawn from it.
    if (totalOwnHouseKindCount != game().totalOwnHouseKindCount) ResetEventHome();
    if (bTextSpeedOver) loadTextEvent();
}

void HomeNews::ResetEventHome() {
    totalOwnHouseKindCount = game().totalOwnHouseKindCount;
    randomEventGroupHelper.ClearAll();
    for (const ConfigEventGroup& group : tables().configHomeEvent.listConfigEventGroup) {
        // A group without a key_house is in the pool whatever the player owns.
        if (group.key_house.empty() || game().amountHouse(group.key_house) > 0) {
            randomEventGroupHelper.AddWeightItem(&group, group.order);
        }
    }
}

void HomeNews::loadTextEvent() {
    if (randomEventGroupHelper.Count() == 0) return;
    const ConfigEventGroup* group = randomEventGroupHelper.GetRandomWeightValue();
    if (!group || group->listConfigEventElement.empty()) return;
    const std::vector<ConfigEventElement>& lines = group->listConfigEventElement;
    const ConfigEventElement& line = lines[Random::Range(0, static_cast<int>(lines.size()))];
    textSpeed->SetTextMove(line.info, line.scrollSpeed());
    bTextSpeedOver = false;
}

void HomeNews::OnEventClickSpeedText() {
    // SuperSpeed() refuses a line that is already hurried, so each run counts and sounds once at
    // most.
    if (!textSpeed->SuperSpeed()) return;
    game().addHomeClickNews();
    playEffect("mainnews");
}
