// Gardening: material colours, affordable cells, growing order and backgrounds.

#include "DataTestBase.h"

#include "Data/GardeningInfo.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"

#include <utility>
#include <vector>

namespace {

using datatest::DataTestBase;

// Runs GardeningInfo on the fixture master with nothing held and nothing grown at the start. Tests
// then add materials and grown cells, either directly or through a parsed reply, and ask
// canGardening whether something can be grown. One overload judges a single cell by its materials,
// and the one taking only a pomu id also follows the growing order. The last test covers
// backgrounds, which have their own reply list and update event.
class GardeningInfoTest : public DataTestBase {
protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        loadMaster();
        garden = GardeningInfo::getInstance();
    }
    GardeningInfo* garden = nullptr;
};

TEST_F(GardeningInfoTest, MaterialColourOfAGroup)
{
    // Group 1: material 31 has no colour, 32 is colour 3.
    EXPECT_EQ(garden->getMaterialColor(garden->GetGardeningMaterialGroupMast(1)), 3);
    EXPECT_EQ(garden->getMaterialColorChar(garden->GetGardeningMaterialGroupMast(1)), "b");
    EXPECT_EQ(garden->getMaterialColorChar(garden->GetGardeningMaterialGroupMast(2)), "a");
    // A missing group gives the neutral answers 0 and an empty string, so callers can pass on a
    // failed lookup.
    EXPECT_EQ(garden->getMaterialColor(nullptr), 0);
    EXPECT_EQ(garden->getMaterialColorChar(nullptr), "");
}

TEST_F(GardeningInfoTest, CellNeedsEveryFilledSlot)
{
    // Group 1 needs 3 of material 31 and 1 of material 32.
    garden->updateGardeningMaterialData(31, 3);
    // Three of material 31 cover the first slot, but the second slot still lacks its one of
    // material 32, and a single short slot refuses the cell.
    EXPECT_FALSE(garden->canGardening(1, 1, 1));
    garden->updateGardeningMaterialData(32, 1);
    EXPECT_TRUE(garden->canGardening(1, 1, 1));
    // Group 2's only material sits in slot 2: only slot 1 is looked at, and it is empty.
    EXPECT_TRUE(garden->canGardening(1, 1, 2));
    // Cells and ids absent from the master are refused like unaffordable ones, and so is a null
    // cell.
    EXPECT_FALSE(garden->canGardening(1, 3, 3));
    EXPECT_FALSE(garden->canGardening(404, 1, 1));
    EXPECT_FALSE(garden->canGardening(nullptr));
}

TEST_F(GardeningInfoTest, GrowingFollowsThePath)
{
    // Nothing grown and (1,1) not affordable: (1,2) waits for its predecessor, (2,1) for (1,1).
    EXPECT_FALSE(garden->canGardening(1));
    garden->addPomuGardeningData(1, 1, 1);
    // With (1,1) grown, (1,2) is next in line and needs nothing held, so the answer turns true
    // without any material.
    EXPECT_TRUE(garden->canGardening(1));
    garden->addPomuGardeningData(1, 1, 1);
    // Adding the same cell twice keeps one entry, so a repeated add cannot inflate the list.
    EXPECT_EQ(garden->getPomuGardeningDataList(1)->size(), 1u);
    EXPECT_FALSE(garden->canGardening(3));

    rapidjson::Document reply;
    parse(reply, R"({"pomuGardeningList": [{"pomuId": 2, "lineNo": 1, "stepNo": 1}],
                     "gardeningMaterialList": [{"materialId": 33, "materialCount": 9}]})");
    // A reply replaces the whole set of grown cells: pomu 1 is not in it, so its list is gone
    // afterwards and the lookup gives null rather than an empty list.
    garden->addPomuGardeningData(reply);
    garden->addGardeningMaterialData(reply);
    EXPECT_EQ(garden->getPomuGardeningDataList(1), nullptr);
    EXPECT_NE(garden->getPomuGardeningData(2, 1, 1), nullptr);
    EXPECT_EQ(garden->getGardeningMaterialCount(33), 9);
    EXPECT_EQ(garden->getGardeningMaterialCount(31), 0);
    // Adding a material that is already held changes nothing: the count stays 9, neither 1 nor 10.
    // Changing a held count is the job of updateGardeningMaterialData.
    garden->addGardeningMaterialData(33, 1);
    EXPECT_EQ(garden->getGardeningMaterialCount(33), 9);
}

TEST_F(GardeningInfoTest, NextCellAlongTheFlowerbed)
{
    // Tree 7: (1,1) and (2,1) need group 1 (3 of material 31, 1 of 32); (1,2) needs nothing held.
    // Step 1 of a line follows step 1 of the line before it.
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, int>> grown;
        // When true, exactly the cost of group 1 is held: 3 of material 31 and 1 of material 32.
        bool materials;
        bool expected;
    };
    // The second and third cases show the path at work without materials: after (1,1) the free
    // cell (1,2) is open, but once that is grown too, only (2,1) is left and it costs group 1.
    const Case cases[] = {
        {"first cell affordable", {}, true, true},
        {"free second step after the first", {{1, 1}}, false, true},
        {"next line unaffordable", {{1, 1}, {1, 2}}, false, false},
        {"next line after its first step", {{1, 1}, {1, 2}}, true, true},
        {"first cell missing", {{1, 2}}, false, false},
        {"everything grown", {{1, 1}, {1, 2}, {2, 1}}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one GardeningInfo, so cells and materials of the previous case must go
        // first or they would decide the next answer.
        garden->clearPomuGardeningDataMap();
        garden->clearGardeningMaterialDataMap();
        for (const auto& [line, step] : c.grown)
            garden->addPomuGardeningData(1, line, step);
        if (c.materials) {
            garden->updateGardeningMaterialData(31, 3);
            garden->updateGardeningMaterialData(32, 1);
        }
        EXPECT_EQ(garden->canGardening(1), c.expected);
    }
}

TEST_F(GardeningInfoTest, BackgroundsFromAReply)
{
    int updates = 0;
    // The lambda holds a reference to the local counter, so the listener must be removed before
    // this test returns.
    auto* listener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "event_UpdateBackgroundData", [&updates](engine::EventCustom*) { ++updates; });
    rapidjson::Document reply;
    parse(reply, R"({"pomuBackgroundList": [{"pomuId": 5, "deckSetFlag": 0, "getDate": 10},
                                            {"pomuId": 2, "deckSetFlag": 0, "getDate": 20}]})");
    garden->addPomuBackgroundData(reply);
    // Two rows in one reply raise a single event.
    EXPECT_EQ(updates, 1);
    // Background 0 is not in the reply, yet it exists and counts as set, because neither row
    // carries the flag.
    EXPECT_TRUE(garden->getPomuBackgroundData(0)->getDeckSetFlag());
    EXPECT_EQ(garden->getSettingBackgroundId(), 0);
    garden->setSettingBackgroundId(5);
    EXPECT_EQ(garden->getSettingBackgroundId(), 5);
    // Only one background is set at a time: choosing 5 clears the flag of 0.
    EXPECT_FALSE(garden->getPomuBackgroundData(0)->getDeckSetFlag());

    parse(reply, R"({"pomuBackgroundList": [{"pomuId": 5, "deckSetFlag": 1, "getDate": 10}]})");
    garden->addPomuBackgroundData(reply);
    EXPECT_FALSE(garden->getPomuBackgroundData(0)->getDeckSetFlag());
    // The second reply replaces the first, so background 2 is gone, while background 0 stays
    // although no reply names it.
    EXPECT_EQ(garden->getPomuBackgroundData(2), nullptr);
    EXPECT_EQ(garden->getSettingBackgroundId(), 5);

    // An existing background keeps its first date: 999 is ignored and 10 stays. An unknown id such
    // as 8 is added with the date given.
    garden->updatePomuBackgroundData(5, false, 999);
    EXPECT_EQ(garden->getPomuBackgroundData(5)->getGetDate(), 10);
    garden->updatePomuBackgroundData(8, true, 30);
    EXPECT_EQ(garden->getPomuBackgroundData(8)->getGetDate(), 30);
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

} // namespace
