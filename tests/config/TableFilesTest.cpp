/*
 * Writes small JSON tables to a temporary folder and loads them from there. One test checks the
 * values read, the defaults and the lifetime of the shared instance; the other checks that an
 * error names the file, row and field. The folder holds just the files that a test writes.
 */
#include <gmock/gmock.h>

#include "config/ConfigObject.h"
#include "config/TableError.h"
#include "platform/Files.h"
#include "support/TempDir.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(TableFiles, LoadsRowsAndKeepsTheDefaultsOfWhatIsLeftOut) {
    const TempDir folder;
    Files::writeAtomic(folder.file("configHouse.json"), R"({"percentAdd": 2, "trees": [
        {"name": "地摊", "price": "1.5万", "minigame": "Game_VendingMachine"}]})");
    Files::writeAtomic(folder.file("configAD.json"), R"({"freeADCount": 7})");
    Files::writeAtomic(folder.file("description.json"),
                       R"({"trees": [{"key": "help", "trees": [{"kind": "CDO_Image", "value": "map"}]}]})");
    {
        const ConfigObject tables(folder.path());
        ASSERT_EQ(ConfigObject::instance, &tables);
        const ConfigHouseObject* stall = tables.config.findHouse("地摊");
        // Stops the test on a null pointer, which the lines below would dereference.
        ASSERT_NE(stall, nullptr);
        // "1.5万" is 1.5 times 10,000.
        EXPECT_EQ(stall->int_price, 15000);
        EXPECT_EQ(stall->minigame, 11);
        EXPECT_EQ(stall->colorBase, (ConfigColor{0, 0, 1, 1}));
        EXPECT_EQ(tables.config.configAD.freeADCount, 7);
        // The file leaves this field out, so it keeps its default beside a value that was read.
        EXPECT_EQ(tables.config.configAD.countADOpen, 4);
        EXPECT_EQ(tables.config.findToolItem("地摊"), nullptr);
        EXPECT_EQ(tables.description.configDescription.find("help")->trees.at(0).kind, emDescriptionKind::CDO_Image);
    }
    // The inner block has ended, and destroying the tables has cleared the instance.
    EXPECT_EQ(ConfigObject::instance, nullptr);
}

TEST(TableFiles, AMalformedTableNamesTheFileRowAndField) {
    // Each pair is the JSON and the message it must cause. Rows count from 0, so a fault in the
    // second row reads trees[1]; 9223372036854775808 is one above the largest int64_t.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"trees": [{}, {"price": 5}]})", "trees[1].price: expected a text"},
        {R"({"trees": [{"prize": "5"}]})", "trees[0].prize: unknown field"},
        {R"({"trees": [{"minigame": "Game_"}]})", "trees[0].minigame: unknown member \"Game_\""},
        {R"({"trees": [{"colorBase": {"r": "1"}}]})", "trees[0].colorBase.r: expected a number"},
        {R"({"trees": [null]})", "trees[0]: expected a record"},
        {R"({"maxLevel": 1.5})", "maxLevel: expected a whole number"},
        {R"({"maxLevel": 9223372036854775808})", "maxLevel: expected a smaller number"},
        {R"({"trees": [)", "[json.exception.parse_error"},
    };
    const TempDir folder;
    for (const auto& [json, message] : cases) {
        // Each case overwrites the same file, so that the previous fault is gone.
        Files::writeAtomic(folder.file("configHouse.json"), json);
        EXPECT_THAT([&] { ScripTableConfig::load(folder.path()); },
                    ThrowsMessage<TableError>(HasSubstr("configHouse.json: " + message)));
    }
    EXPECT_THROW(ScripTableConfig::load(folder.file("missing")), TableError);
}
