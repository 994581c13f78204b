// The running challenge on the home screen: its badge, and the panel that tells its rules and leads out of it.
#pragma once

#include "engine/Component.h"
#include "engine/Text.h"

class HomeChallenge : public Component {
public:
    using Component::Component;
    enum Code { Close = -1, Open = 0, GiveUp = 1, Exit = 100 };

    void OnClickChallenge(int code);

private:
    void onCreate() override;
    void onUpdate(float) override { showStatus(); }
    void showStatus();
    void open();
    void askToGiveUp();
    void leave();

    Node* btnChallenge = find("btnChallenge");
    Node* textChallengeOver = find("textChallengeOver");
    Text* textChallengeLimitHouse = find<Text>("textChallengeLimitHouse");
    Node* gameObjectChallenge = find("gameObjectChallenge");
    Node* btnChallengeGiveup = find("btnChallengeGiveup");
    Node* btnChallengeExit = find("btnChallengeExit");
    Text* _name = find<Text>("challengeName");
    Text* _reward = find<Text>("challengeReward");
    Text* _rules = find<Text>("challengeRules");
};
