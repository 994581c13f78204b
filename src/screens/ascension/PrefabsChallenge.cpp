/*
 * Fills one challenge card from its configuration row, disables its button if the game already
 * finds that challenge by name, and passes taps on to the owner.
 */
#include "screens/ascension/PrefabsChallenge.h"

#include "screens/ChallengeTexts.h"
#include "ui/Game.h"

REGISTER_COMPONENT(PrefabsChallenge);

void PrefabsChallenge::onStart() {
    const ConfigChallengeItem& row = *configChallengeItem;
    node.name = row.name;
    textName->setText(row.name);
    textAward->setText(rewardText(row));
    textDes->setText(rulesText(row));
    const bool completed = game().FindChallenge(row.name) != nullptr;
    button->setInteractable(!completed);
    gameObjectOver->setActive(completed);
    onTap(button, [this] { OnClick(); });
}

void PrefabsChallenge::OnClick() {
    // Without a callback a tap does nothing; calling an empty std::function would throw.
    if (callback) callback(*this);
}
