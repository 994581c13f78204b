/*
 * The badge, the business count and the two ways out are redrawn from the game's state in each
 * update, so a run that starts or ends needs no notice here. Taps go through OnClickChallenge,
 * which opens the panel with texts from the challenge's table row, asks before giving up, or
 * leaves at once. Giving up and exiting both end in leave(), which puts the game into CM_Free.
 */
#include "screens/home/HomeChallenge.h"

#include "screens/ChallengeTexts.h"
#include "shell/HomeCanvasMgr.h"
#include "ui/Game.h"
#include "ui/MessageBox.h"

using enum enChallengeMode;

namespace {

// Null when the table has no row for the current mode, so the callers check it before they read a
// name.
const ConfigChallengeItem* runningChallenge() {
    return tables().configChallenge.find(game().modeChallenge);
}

// Empty in the challenges in which the number of businesses does not matter.
std::string limitText() {
    const int64_t total = game().totalHouseCount;
    switch (game().modeChallenge) {
        case CM_ChallengeMode_V3:
        case CM_ChallengeMode_V13: return fmt::format("建筑总数{}", total);
        // The limit is part of the text: with 4 businesses the label reads 4/11.
        case CM_ChallengeMode_V7: return fmt::format("购买建筑上限{}/11", total);
        case CM_ChallengeMode_V15: return fmt::format("购买建筑上限{}/6", total);
        default: return {};
    }
}

}  // namespace

REGISTER_COMPONENT(HomeChallenge);

void HomeChallenge::onCreate() {
    onTap(btnChallenge, [this] { OnClickChallenge(Open); });
    onTap(btnChallengeGiveup, [this] { OnClickChallenge(GiveUp); });
    onTap(btnChallengeExit, [this] { OnClickChallenge(Exit); });
    onTap("gameObjectChallenge/close", [this] { OnClickChallenge(Close); });
}

void HomeChallenge::showStatus() {
    const bool isOver = game().isChallengeOver;
    btnChallenge->setActive(game().modeChallenge != CM_Free);
    textChallengeOver->setActive(isOver);
    textChallengeLimitHouse->setText(limitText());
    // The label's parent goes with it, so a challenge without a count leaves no empty frame
    // behind.
    textChallengeLimitHouse->parent()->setActive(!textChallengeLimitHouse->text().empty());
    // Once the run is over there is nothing left to give up, so the exit takes the button's place.
    btnChallengeGiveup->setActive(!isOver);
    btnChallengeExit->setActive(isOver);
}

void HomeChallenge::OnClickChallenge(int code) {
    switch (code) {
        case Open: return open();
        case GiveUp: return askToGiveUp();
        case Exit: return leave();
        case Close: return gameObjectChallenge->setActive(false);
    }
}

void HomeChallenge::open() {
    const ConfigChallengeItem* challenge = runningChallenge();
    if (!challenge) return;
    _name->setText(challenge->name);
    _reward->setText(rewardText(*challenge));
    _rules->setText(rulesText(*challenge));
    gameObjectChallenge->setActive(true);
}

void HomeChallenge::askToGiveUp() {
    const ConfigChallengeItem* challenge = runningChallenge();
    if (!challenge) return;
    // The run is lost for good: its OK looks destructive.
    MessageBox::ShowDestructive("确定要放弃挑战<br>" + inRed(challenge->name) + "?", guarded([this](MB_Staus answer) {
                                    if (answer == MB_OK) leave();
                                }));
}

void HomeChallenge::leave() {
    // The screens are refreshed only when NewChallengeSave succeeds; the panel closes either way.
    if (game().NewChallengeSave(CM_Free)) HomeCanvasMgr::Instance->refreshAfterStateChange();
    gameObjectChallenge->setActive(false);
}
