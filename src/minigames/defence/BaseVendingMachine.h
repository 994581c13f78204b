// What the machine, the enemies and the weapons have in common: a kind, by which a contact tells them apart.
#pragma once

#include "engine/Component.h"

class BaseVendingMachine : public Component {
public:
    enum emKindBVM { Base_Role, Base_Enemy, Base_Weapon_Role, Base_Weapon_Enemy };

    BaseVendingMachine(Node& owner, emKindBVM kind) : Component(owner), emKind(kind) {}

    emKindBVM emKind;
};
