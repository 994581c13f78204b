// A row that is not the player's yet: passers-by stroll along it, and its sign names the upgrade that opens it.
#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Text.h"

class GameStreetStallFree : public Component {
public:
    using Component::Component;

    const std::string upgrade = node.attributes().text("upgrade");
    Button* buttonUnlockStreetStallsFree = find<Button>("unlock");

private:
    void onStart() override;
    void onUpdate(float seconds) override;
    void showTerms();

    const Template& perfabCustomer = Layouts::named("CustomerStreetFree");
    Node* road = find("road");
    Text* _name = find<Text>("name");
    Text* _terms = find<Text>("terms");
    float timer = 0;
};
