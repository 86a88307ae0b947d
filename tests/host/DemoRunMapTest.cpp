// The demo run's walk over the normal map: ten areas scrolled end to end and back, a line a step with the
// three areas built there, what the step built and released, and the mission area.

#include "host/DemoRunMap.h"

#include "Wnd/Map/MapWndFixture.h"

#include <gtest/gtest.h>

namespace {

// Prepares a ten-area master, a player who has unlocked area 10, and a small UI project for each
// map piece the walk can build.
class DemoRunMapTest : public maptest::MapWndTest
{
  protected:
    void SetUp() override
    {
        // The base setup has to come first, since the manager and directory used below belong to
        // the base fixture.
        MapWndTest::SetUp();
        master.Parse(maptest::masterJson(10).c_str());
        ASSERT_TRUE(manager->setMaster(master));
        setPlayer(R"("unlockedMapId":10)");
        // Besides the ten areas, the map has end pieces: 0 below area 1 and 999 above area 10. Id
        // 7, for example, gets ma_007.ssbp with the layout layout_map_007.
        for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 999}) {
            const std::string name = commonutil::partName("ma_%03d", id);
            pomutest::writeUiProject(dir.file("ma/" + name + ".ssbp"),
                                     {pomutest::UiPack(commonutil::partName("layout_map_%03d", id), {},
                                                       {pomutest::UiAnime("other")})});
        }
    }
};

TEST_F(DemoRunMapTest, TheWalkPrintsTheAreasBuiltAtEachStepFromTheBottomToTheTopAndBack)
{
    MapWndNormal* map = openWnd(MapWndNormal::createWithCode(static_cast<ECreateCode>(0)));
    ASSERT_NE(map, nullptr);
    // Three neighbouring pieces stay built. From y 400 to 11072 the steps are 1334 apart, and each
    // builds one piece above and releases the lowest: at 1734, area 4 comes and area 1 goes. The
    // step to 12806 changes only the mission area, because 999 is already built. The jump back to
    // 0 shares no piece with the top, so all three are replaced.
    const std::vector<std::string> expected = {
        "map at y 0: areas 0, 1, 2; built -; released -; mission area 1",
        "map at y 400: areas 1, 2, 3; built 3; released 0; mission area 1",
        "map at y 1734: areas 2, 3, 4; built 4; released 1; mission area 2",
        "map at y 3068: areas 3, 4, 5; built 5; released 2; mission area 3",
        "map at y 4402: areas 4, 5, 6; built 6; released 3; mission area 4",
        "map at y 5736: areas 5, 6, 7; built 7; released 4; mission area 5",
        "map at y 7070: areas 6, 7, 8; built 8; released 5; mission area 6",
        "map at y 8404: areas 7, 8, 9; built 9; released 6; mission area 7",
        "map at y 9738: areas 8, 9, 10; built 10; released 7; mission area 8",
        "map at y 11072: areas 9, 10, 999; built 999; released 8; mission area 9",
        "map at y 12806: areas 9, 10, 999; built -; released -; mission area 10",
        "map at y 0: areas 0, 1, 2; built 0, 1, 2; released 9, 10, 999; mission area 1",
    };
    EXPECT_EQ(pomuhost::walkNormalMap(map), expected);
    // A null map gives an empty list of lines.
    EXPECT_TRUE(pomuhost::walkNormalMap(nullptr).empty());
}

} // namespace
