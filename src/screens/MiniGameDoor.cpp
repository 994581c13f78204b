/*
 * Looks up the current challenge mode on each call; mayEnterMiniGames also shows a message when it
 * refuses, so ask it only on a real attempt to enter.
 */
#include "screens/MiniGameDoor.h"

#include "ui/Game.h"
#include "ui/MessageBox.h"

bool challengeBarsPastimes() {
    const enChallengeMode mode = game().modeChallenge;
    return mode == enChallengeMode::CM_ChallengeMode_V1 || mode == enChallengeMode::CM_ChallengeMode_V12;
}

bool mayEnterMiniGames() {
    if (!challengeBarsPastimes()) return true;
    MessageBox::ShowOK("挑战模式下，不能进入小游戏");
    return false;
}
