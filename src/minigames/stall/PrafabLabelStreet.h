// The label of one goods line, which shows its stock and buys more when tapped.
#pragma once

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "minigames/stall/StreetRules.h"

class GameStreetControl;
class itemDataGameStreet;

class PrafabLabelStreet : public Component {
public:
    using Component::Component;

    // A label stays hidden until it is given a line.
    void Open(const itemDataGameStreet& line, const GameStreetControl& screen);
    void OnClick();

private:
    void onUpdate(float) override { refresh(); }
    void refresh();
    StreetRules::Restock offer() const;

    Button* button = &dynamic_cast<Button&>(node);
    Node* _open = find("open");
    Node* _locked = find("locked");
    Node* _guide = find("guide");
    Image* icon = find<Image>("icon");
    Node* imageEmpty = find("imageEmpty");
    Text* textName = find<Text>("textName");
    Text* textUnlock = find<Text>("textUnlock");
    Text* textCount = find<Text>("textCount");
    Text* textPrice = find<Text>("textPrice");
    Animator* animator = findComponent<Animator>();

    const itemDataGameStreet* _itemDataGameStreet = nullptr;
    const GameStreetControl* gameStreetControl = nullptr;
};
