// One line of goods at the stall: whether it is on sale, and how much of its stock is promised to customers.
#pragma once

#include <cstdint>
#include <map>

class CustomerBase;
struct ConfigItemDataStreet;

class itemDataGameStreet {
public:
    explicit itemDataGameStreet(const ConfigItemDataStreet& goods) : jsonData(&goods) {}

    const ConfigItemDataStreet* jsonData;
    bool active = false;  // once unlocked, a line stays so for the visit

    void calculate();
    int32_t amount() const;
    int64_t wantAmount() const;
    // Whether that many are in stock besides those that are promised.
    bool checkAmount(int32_t want) const { return amount() >= want + wantAmount(); }
    // A customer who holds a reservation keeps the first amount.
    void addCustomerBase(const CustomerBase& customer, int32_t count) {
        mapCustomerBaseAmount.emplace(&customer, count);
    }
    void delCustomerBase(const CustomerBase& customer) { mapCustomerBaseAmount.erase(&customer); }

private:
    std::map<const CustomerBase*, int32_t> mapCustomerBaseAmount;
};
