// One open row of the street: it sends customers down its road and hands out its seats.
#pragma once

#include "engine/Component.h"
#include "minigames/stall/StreetRules.h"

class CustomerBase;
class GameStreetControl;
class itemDataGameStreet;

class GameStreetStall : public Component {
public:
    using Component::Component;

    GameStreetControl* gameStreetControl = nullptr;
    size_t index = 0;
    // In the order in which a customer passes them.
    const std::vector<Node*> CustomerSit = findAll("seat");

    // False when someone else is on the seat.
    bool takeSeat(size_t seat, CustomerBase& customer);
    void settleSale(size_t seat, const HugeInt& money, const HugeInt& profit);

private:
    void onUpdate(float seconds) override;
    void spawnCustomer();
    void sendDownRoad(CustomerBase& customer, emCustomerClass customerClass, float y);
    itemDataGameStreet* drawWish() const;

    const Template& perfabCustomer = Layouts::named("CustomerStreet");
    const Template& perfabCustomerRicher = Layouts::named("ObjectCustomerStreetRicher");
    Node* road = find("road");
    float CustomerScale = node.attributes().number("customer-scale", 1);

    std::vector<Handle<CustomerBase>> mapCustomerOwn{CustomerSit.size()};
    float timer = 1;
};
