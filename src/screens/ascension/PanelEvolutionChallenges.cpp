// The challenge list of the ascension screen.
#include "screens/ascension/PanelEvolution.h"
#include "screens/ascension/PrefabsChallenge.h"
#include "shell/HomeCanvasMgr.h"
#include "ui/Game.h"
#include "ui/MessageBox.h"
#include "ui/PanelDescription.h"

// The cards are built on the first opening and kept, so a later opening only shows the panel and
// adds no second set.
void PanelEvolution::openChallenges() {
    if (!initChallenge) {
        for (const ConfigChallengeItem& row : tables().configChallenge.configChallengeItems) {
            auto* card = spawn<PrefabsChallenge>(prefabsChallenge, contentChallengeScrollView);
            // The card holds a pointer into the configuration table, not a copy, and its onStart
            // dereferences it.
            card->configChallengeItem = &row;
            card->callback = [this](PrefabsChallenge& tapped) { OnEventChallenge(tapped); };
        }
        initChallenge = true;
    }
    gameObjectChallenge->setActive(true);
}

// The answer handler copies the row's mode, so it does not need the card once the question is
// open.
void PanelEvolution::OnEventChallenge(PrefabsChallenge& card) {
    const ConfigChallengeItem& row = *card.configChallengeItem;
    // The state refuses the switch while a challenge runs, and when the free-play game cannot be put aside.
    const auto enter = [this, mode = row.mode](MB_Staus answer) {
        // Any answer but OK returns before the save is attempted. The refresh and leave() follow
        // only when NewChallengeSave succeeds.
        if (answer != MB_OK || !game().NewChallengeSave(mode)) return;
        HomeCanvasMgr::Instance->refreshAfterStateChange();
        leave();
    };
    MessageBox::ShowOKCancel("是否立即进入挑战模式<br>" + inRed(row.name), guarded(enter));
}

void PanelEvolution::OnClickChallenge(int code) {
    if (code == ChallengeHelp) {
        PanelDescription::open("挑战模式说明", contentDescription);
    } else {
        gameObjectChallenge->setActive(false);
    }
}
