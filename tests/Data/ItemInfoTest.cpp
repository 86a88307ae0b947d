// Reward names: gardening materials and characters by their parameter, everything else by commodity.

#include "DataTestBase.h"

#include "Data/ItemInfo.h"

namespace {

using datatest::DataTestBase;

// Checks that a name comes from the character table for commodity 801, from the gardening table
// for 1101 and from the commodity table for the others tried, using a master of one to three rows
// per table.
class ItemInfoTest : public DataTestBase
{
};

TEST_F(ItemInfoTest, NamesComeFromTheTableTheCommodityPoints)
{
    rapidjson::Document document;
    parse(document, R"({"masterData":{
        "MastCommodity":[{"commodityId":301,"name":"Hammer"},{"commodityId":801,"name":"Character"},
                         {"commodityId":1101,"name":"Material"}],
        "MastPomu":[{"pomuId":4,"pomuName":"Hana"}],
        "MastGardeningMaterial":[{"materialId":31,"materialName":"Seed"}]}})");
    ASSERT_TRUE(GameManager::getInstance()->setMaster(document));

    struct Case
    {
        int commodityId;
        int paramId;
        const char* name;
    };
    const Case cases[] = {
        {301, 0, "Hammer"}, {301, 4, "Hammer"}, {801, 4, "Hana"},
        {801, 5, ""}, // no character row: not "Character"
        {1101, 31, "Seed"}, {1101, 30, ""},     {999, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemInfo::getItemName(c.commodityId, c.paramId), c.name)
            << c.commodityId << "/" << c.paramId;
    // The lookup hands out a reference, so comparing addresses shows that an unknown commodity
    // (999) and a missing character (801 with 5) end at the same string object.
    EXPECT_EQ(&ItemInfo::getItemName(999, 0), &ItemInfo::getItemName(801, 5)) << "one shared empty text";
    // The lookups above are static and work although no holder object exists.
    EXPECT_EQ(ItemInfo::getInstance(), nullptr);
    EXPECT_EQ(GameManager::getInstance()->getItemInfo(), nullptr);
}

} // namespace
