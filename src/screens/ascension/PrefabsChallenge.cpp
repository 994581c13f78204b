#include "screens/ascension/PrefabsChallenge.h"

#include "ui/Game.h"

REGISTER_COMPONENT(PrefabsChallenge);

void PrefabsChallenge::onStart() {
    const ConfigChallengeItem& row = *configChallengeItem;
    node.name = row.name;
    textName->setText(row.name);
    textAward->setText("奖励成就:" + (row.honor.empty() ? "无" : row.honor));
    textDes->setText("玩法说明:" + row.des);
    const bool completed = game().FindChallenge(row.name) != nullptr;
    button->setInteractable(!completed);
    gameObjectOver->setActive(completed);
    onTap(button, [this] { OnClick(); });
}

void PrefabsChallenge::OnClick() {
    if (callback) callback(*this);
}
