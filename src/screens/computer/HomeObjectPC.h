// The computer tab: a desktop with one icon for each mini-game.
#pragma once

#include "config/ConfigHouse.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Text.h"

// An icon stays locked until the business that carries its game is owned.
class HomeGameButton : public Component {
public:
    using Component::Component;

    emHouseObject gamekind = static_cast<emHouseObject>(node.attributes().integer("gamekind"));
    std::function<void(HomeGameButton&)> callback;

    void OnClick();

private:
    void onStart() override;
    void onShow() override { reload = true; }
    void onUpdate(float) override;

    Button* button = find<Button>("button");
    Button* captionButton = find<Button>("captionButton");
    Image* _icon = find<Image>("icon");
    Node* _lock = find("lock");
    Text* _hint = find<Text>("hint");
    const ConfigHouseObject* configHouseObject = nullptr;
    bool reload = true;
};

class HomeObjectPC : public Component {
public:
    using Component::Component;

    void OnEventGameButton(HomeGameButton& button);

private:
    void onStart() override;

    std::vector<HomeGameButton*> btnGamePlay = findComponents<HomeGameButton>("game");
};
