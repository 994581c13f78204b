// One open row of the street: it sends customers down its road and hands out its seats.
#pragma once

#include "minigames/stall/CustomerBase.h"

class GameStreetControl;

class GameStreetStall : public Component {
public:
    using Component::Component;

    GameStreetControl* gameStreetControl = nullptr;
    size_t index = 0;
    // In the order in which a customer passes them.
    const std::vector<Node*> CustomerSit = findAll("seat");

    // False only when the seat that is asked for is someone else's.
    bool onDelegateStreetSit(size_t seat, CustomerBase& customer, StreetSitCode code, const HugeInt& money,
                             const HugeInt& profit);

private:
    void onUpdate(float seconds) override;
    void spawnCustomer();
    void sendDownRoad(CustomerBase& customer, emCustomerClass customerClass, float y);
    const ConfigItemDataStreet* drawWish() const;

    const Template& perfabCustomer = Layouts::named("CustomerStreet");
    const Template& perfabCustomerRicher = Layouts::named("ObjectCustomerStreetRicher");
    Node* road = find("road");
    float CustomerScale = node.attributes().number("customer-scale", 1);

    std::vector<Handle<CustomerBase>> mapCustomerOwn{CustomerSit.size()};
    float timer = 1;
};
