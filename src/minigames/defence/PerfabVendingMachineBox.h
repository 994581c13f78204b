// A pickup that an enemy has dropped. It flies to the machine once that comes near, and does not wait for long.
#pragma once

#include "minigames/defence/RoleVendingMachine.h"

class PerfabVendingMachineBox : public Component {
public:
    enum emVendingMachineBox { Box_Exp1, Box_Exp10, Box_HP, Box_Tools, Box_Collection };

    using Component::Component;

    emVendingMachineBox kind = Box_Exp1;
    std::string key_name;  // the item or collection piece that it gives
    const RoleVendingMachine* roleVendingMachine = nullptr;
    std::function<void()> onArrive;

private:
    void onStart() override;
    void onUpdate(float seconds) override;
    std::string prizeIcon() const;

    Node* imageEXP1 = find("imageEXP1");
    Node* imageEXP10 = find("imageEXP10");
    Node* imageHP = find("imageHP");
    Node* imageBall = find("imageBall");
    Image* imageIcon = find<Image>("imageIcon");
    bool isRuning = false;
    float timeLive = 10;
    float speed_box = 0;
};
