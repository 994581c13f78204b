// The sums over a series of prices that grow by a whole percent, and an optional list of business rows that is read
// from "house.json" among the assets. The game ships no such file, and without one the list is empty.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "util/HugeInt.h"

struct JsonOneHouse {
    int32_t key = 0;
    std::string name, level;
    int32_t game = 0;
    HugeInt int_output, int_click, int_price, int_percent;
    std::string txt_output, txt_click, txt_price, txt_percent, info;
};

class DataHouse {
public:
    static HugeInt QuotaNextMoney(const HugeInt& price, const HugeInt& percent);
    // The price of `amount` units; nextPrice becomes that of the unit after them.
    static HugeInt QuotaAmount(HugeInt price, HugeInt amount, const HugeInt& percent, HugeInt& nextPrice);
    // The units that the money buys; needMoney becomes their price and nextPrice that of the last of them.
    static HugeInt QuotaPrice(HugeInt price, HugeInt money, const HugeInt& percent, HugeInt& needMoney,
                              HugeInt& nextPrice);

    static DataHouse& Instance();
    void read();
    const JsonOneHouse* findForName(const std::string& name) const;
    const JsonOneHouse* findForKey(int32_t key) const;

    std::vector<JsonOneHouse> listHouseData;
    std::map<int32_t, const JsonOneHouse*> keyHouseData;
    std::map<std::string, const JsonOneHouse*> nameHouseData;

private:
    DataHouse() { read(); }
};
