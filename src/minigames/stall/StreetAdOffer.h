// The stall's advertisement, which draws a crowd a few times a day: the button that offers it, and its panel.
#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Text.h"

class StreetAdOffer : public Component {
public:
    using Component::Component;

private:
    void onStart() override;
    void onUpdate(float) override;
    void OnClickAD();
    // Sender 0 plays the advertisement; any other closes the panel.
    void OnClickADContent(int sender);

    Button* buttonAD = find<Button>("buttonAD");
    Text* textAD = find<Text>("textAD");
    Node* contentAD = find("contentAD");
    Text* textADContent = find<Text>("textADContent");
    Button* _watch = find<Button>("watchAD");

    bool bNewAD = false;  // a reward waits for the next frame
};
