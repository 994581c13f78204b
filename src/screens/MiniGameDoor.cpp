#include "screens/MiniGameDoor.h"

#include "ui/Game.h"
#include "ui/MessageBox.h"

bool mayEnterMiniGames() {
    const enChallengeMode mode = game().modeChallenge;
    if (mode != enChallengeMode::CM_ChallengeMode_V1 && mode != enChallengeMode::CM_ChallengeMode_V12) return true;
    MessageBox::ShowOK("挑战模式下，不能进入小游戏");
    return false;
}
