// One card of the challenge list.
#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Text.h"

struct ConfigChallengeItem;

// The owner spawns the card and then sets the row and the callback; the card only reports a tap
// and leaves the action to the owner.
class PrefabsChallenge : public Component {
public:
    using Component::Component;

    // Borrowed, not owned. It must be set before onStart, which dereferences it.
    const ConfigChallengeItem* configChallengeItem = nullptr;
    std::function<void(PrefabsChallenge&)> callback;

    void OnClick();

private:
    void onStart() override;

    Button* button = find<Button>("button");
    Text* textName = find<Text>("textName");
    Text* textAward = find<Text>("textAward");
    Text* textDes = find<Text>("textDes");
    Node* gameObjectOver = find("gameObjectOver");
};
