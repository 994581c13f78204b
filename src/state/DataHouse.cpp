/*
 * Computes what a run of purchases costs when each unit raises the price, and loads the optional
 * business rows with two indexes over them. The sums are static and need no rows. The constructor
 * calls read, so the first use of Instance loads the list.
 */
#include "state/DataHouse.h"

#include "config/FieldsJson.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "state/Percent.h"
#include "state/RecordLists.h"
#include "util/Log.h"
#include "util/UnitText.h"

namespace {

struct HouseRow {
    int32_t key = 0, game = 0;
    std::string level, name, info, price, click, output, percent;
    RECORD_FIELDS(key, game, level, name, info, price, click, output, percent)
};

struct HouseFile {
    std::vector<HouseRow> root;
    RECORD_FIELDS(root)
};

// A file that cannot be read or parsed gives an empty list, so callers need not handle an error.
std::vector<HouseRow> readRows() {
    const auto text = Files::read(Paths::assetsDir() + "/house.json");
    if (!text) return {};
    try {
        HouseFile file;
        JsonReader(JsonReader::Lenient).read(Json::parse(*text), file);
        return file.root;
    } catch (const std::exception& failure) {
        Log::error(std::string("house.json: ") + failure.what());
        return {};
    }
}

}  // namespace

// Multiplying before dividing loses a fraction only once, at the end. A percent equal to
// kWholePercent doubles the price.
HugeInt DataHouse::QuotaNextMoney(const HugeInt& price, const HugeInt& percent) {
    return price + price * percent / kWholePercent;
}

// With a price of 100 that doubles, 3 units cost 100 + 200 + 400 = 700 and nextPrice is 800. An
// amount of zero or less gives 0 and leaves nextPrice alone. The loop takes one turn per unit.
HugeInt DataHouse::QuotaAmount(HugeInt price, HugeInt amount, const HugeInt& percent, HugeInt& nextPrice) {
    HugeInt total;
    for (; amount > 0; --amount) {
        total += price;
        nextPrice = price = QuotaNextMoney(price, percent);
    }
    return total;
}

HugeInt DataHouse::QuotaPrice(HugeInt price, HugeInt money, const HugeInt& percent, HugeInt& needMoney,
                              HugeInt& nextPrice) {
    HugeInt count;
    needMoney = 0;
    // A price of zero would always be affordable, so the first test keeps the loop from running
    // for ever. With 750 and a price of 100 that doubles, 3 units are bought, needMoney is 700 and
    // nextPrice 400. If nothing is bought, nextPrice keeps its old value.
    for (; price > 0 && money >= price; price = QuotaNextMoney(price, percent)) {
        money -= price;
        needMoney += price;
        nextPrice = price;
        ++count;
    }
    return count;
}

DataHouse& DataHouse::Instance() {
    static DataHouse instance;
    return instance;
}

void DataHouse::read() {
    using UnitText::parse;
    listHouseData.clear();
    keyHouseData.clear();
    nameHouseData.clear();
    for (const HouseRow& row : readRows()) {
        listHouseData.push_back({row.key, row.name, row.level, row.game, parse(row.output), parse(row.click),
                                 parse(row.price), parse(row.percent), row.output, row.click, row.price, row.percent,
                                 row.info});
    }
    // The pointers are taken only when the list is complete, since push_back may move its
    // elements. Any later change to the list's size needs the maps rebuilt. For a repeated key or
    // name, the last row wins.
    for (const JsonOneHouse& row : listHouseData) keyHouseData[row.key] = nameHouseData[row.name] = &row;
}

const JsonOneHouse* DataHouse::findForName(const std::string& name) const {
    return findIn(nameHouseData, name);
}

const JsonOneHouse* DataHouse::findForKey(int32_t key) const {
    return findIn(keyHouseData, key);
}
