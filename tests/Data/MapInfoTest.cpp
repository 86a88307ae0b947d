// Maps by kind and which of them are unlocked.

#include "DataTestBase.h"

#include "App/PlayerData.h"
#include "Data/DinnerInfo.h"
#include "Data/MapInfo.h"
#include "Master/MapMast.h"

namespace {

using datatest::DataTestBase;

std::vector<int> idsOf(const std::vector<const MapMast*>& rows)
{
    std::vector<int> ids;
    for (const MapMast* row : rows)
        ids.push_back(row->mapId);
    return ids;
}

class MapInfoTest : public DataTestBase {};

TEST_F(MapInfoTest, UnlockedMapsFollowTheirOwnProgress)
{
    loadMaster();
    MapInfo* maps = MapInfo::getInstance();
    // Before my player data exists nothing is unlocked.
    EXPECT_TRUE(maps->getUnlockedMapMastList(MapInfo::NORMAL).empty());

    auto me = std::make_unique<PlayerData>();
    me->setUnlockedMapId(5);
    GameManager::getInstance()->setMyPlayerData(std::move(me));
    EXPECT_EQ(idsOf(maps->getUnlockedMapMastList(MapInfo::NORMAL)), std::vector<int>{1});
    EXPECT_EQ(idsOf(maps->getUnlockedMapMastList(MapInfo::NORMAL_OTHER)), std::vector<int>{2});
    // The dinner map asks the dinner holder, not my map progress.
    DinnerInfo::getInstance()->setUnlockedMapId(0);
    EXPECT_TRUE(maps->getUnlockedMapMastList(MapInfo::DINNER).empty());
    DinnerInfo::getInstance()->setUnlockedMapId(3);
    EXPECT_EQ(idsOf(maps->getUnlockedMapMastList(MapInfo::DINNER)), std::vector<int>{3});

    // A kind without rows, unlocked or not, has an empty list.
    EXPECT_TRUE(maps->getMapMastList(MapInfo::CRAFT).empty());
    EXPECT_TRUE(maps->getUnlockedMapMastList(MapInfo::CRAFT).empty());

    EXPECT_TRUE(maps->isNormalMap(1));
    EXPECT_TRUE(maps->isNormalMap(2));
    EXPECT_FALSE(maps->isNormalMap(3));
    EXPECT_FALSE(maps->isNormalMap(42));
    maps->setTargetScrollMapId(6);
    EXPECT_EQ(maps->getTargetScrollMapId(), 6);
}

} // namespace
