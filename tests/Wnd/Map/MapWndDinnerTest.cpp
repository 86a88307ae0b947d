// The dinner map: areas 100000 + n streamed by the same scroll table as the main world, the end pieces
// alone on a first visit, and the dinner's own unlock request whose reply sets the highest dinner area.

#include "Wnd/Map/MapWndDinner.h"

#include "Data/DinnerInfo.h"
#include "UI/Player/AnimationResourceManager.h"
#include "Wnd/Map/MapWndFixture.h"

#include <gtest/gtest.h>

namespace {

using maptest::MapWndTest;
namespace et = engine::testing;

constexpr int BASE = MapWndDinner::DINNER_AREA_BASE;
constexpr int N = 10;

class MapWndDinnerTest : public MapWndTest
{
  protected:
    void SetUp() override
    {
        MapWndTest::SetUp();
        // The main world's three maps and ten dinner areas, each with its area file.
        std::string master = maptest::masterJson(3);
        std::string maps;
        for (int n = 1; n <= N; ++n)
            maps += R"(,{"mapId":)" + std::to_string(BASE + n) + R"(,"mapType":3})";
        master.insert(master.find(R"({"mapId":1,"mapType":0})"), maps.substr(1) + ",");
        this->master.Parse(master.c_str());
        ASSERT_FALSE(this->master.HasParseError());
        ASSERT_TRUE(manager->setMaster(this->master));
        setPlayer(R"("ruby":100,"paidRuby":40,"freeRuby":60)");
        DinnerInfo::getInstance()->setUnlockedMapId(BASE + 1);
        std::vector<std::string> names = {"ma_999", "ma_di000"};
        for (int n = 1; n <= N; ++n)
            names.push_back(commonutil::partName("ma_di%03d", n));
        for (const std::string& name : names)
            pomutest::writeUiProject(dir.file("ma/" + name + ".ssbp"),
                                     {pomutest::UiPack("other", {}, {pomutest::UiAnime("other")})});
    }

    MapWndDinner* openDinner()
    {
        return openWnd(MapWndDinner::createWithCode(static_cast<ECreateCode>(6)));
    }

    static int idOf(int number) { return number == 0 ? 0 : BASE + number; }
};

TEST_F(MapWndDinnerTest, AFirstVisitOpensAtTheBottomWithItsFirstAreas)
{
    MapWndDinner* map = openDinner();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(manager->getGameData()->getLastMapType(), MapInfo::DINNER);
    // No stage played yet: the end pieces are built first, and the offset put at the map's bottom streams in
    // the areas there, so no gap shows.
    EXPECT_EQ(map->getScrollView()->getContentOffset().y, 0.0f);
    EXPECT_EQ(map->getLoadedAreas(), (std::vector<int>{0, BASE + 1, BASE + 2}));
    EXPECT_EQ(map->getScrollView()->getContentSize().height, N * 1334.0f + 800.0f);
}

TEST_F(MapWndDinnerTest, AreasStreamOnBothSidesOfEachStepOfTheScrollTable)
{
    MapWndDinner* map = openDinner();
    ASSERT_NE(map, nullptr);
    const auto scrollTo = [map](float y) {
        map->getScrollView()->setContentOffset(engine::Vec2(0, -y), false);
        et::stepFrames(1);
    };
    for (int i = 0; i <= N - 2; ++i) {
        const float step = static_cast<float>(i) * 1334.0f + 400.0f;
        scrollTo(step - 1);
        EXPECT_EQ(map->getLoadedAreas(), (std::vector<int>{idOf(i), idOf(i + 1), idOf(i + 2)})) << step - 1;
        scrollTo(step);
        const std::vector<int> above =
            i + 1 <= N - 2 ? std::vector<int>{idOf(i + 1), idOf(i + 2), idOf(i + 3)}
                           : std::vector<int>{idOf(N - 1), idOf(N), 999};
        EXPECT_EQ(map->getLoadedAreas(), above) << step;
    }
    AnimationResourceManager* resources = AnimationResourceManager::getInstance();
    EXPECT_FALSE(resources->isDataKeyExists("ma_di001")) << "a dinner area's data goes with it";
    EXPECT_TRUE(resources->isDataKeyExists("ma_di000")) << "the end pieces' data stays";
    scrollTo(0);
    EXPECT_EQ(map->getLoadedAreas(), (std::vector<int>{0, BASE + 1, BASE + 2}));
    EXPECT_EQ(map->getMissionArea(), BASE + 1);
    ASSERT_NE(map->getAreaPlayers(BASE + 2), nullptr);
    EXPECT_NE(map->getAreaPlayers(BASE + 2)->cloudPlayer, nullptr) << "the locked area is under its cloud";
    EXPECT_EQ(map->getAreaPlayers(BASE + 1)->cloudPlayer, nullptr);
}

TEST_F(MapWndDinnerTest, TheDinnerUnlockTakesTheHighestAreaFromTheReplyAndChargesTheRubies)
{
    server.on("/dinner/dinnerMapUnlock", pomuserver::Reply(R"({"lastUnlockedDinnerMapId":100002})"));
    MapWndDinner* map = openDinner();
    ASSERT_NE(map, nullptr);
    map->onCloseMapUnlockDialog(504, BASE + 2);
    et::stepFrames(2);
    EXPECT_EQ(server.requestCount("/dinner/dinnerMapUnlock"), 0u) << "504 sends nothing on the dinner map";

    map->onCloseMapUnlockDialog(502, BASE + 2);
    ASSERT_TRUE(stepUntil([] { return DinnerInfo::getInstance()->isUnlockedMap(BASE + 2); }));
    EXPECT_FALSE(DinnerInfo::getInstance()->isUnlockedMap(BASE + 3));
    EXPECT_EQ(intsSent("/dinner/dinnerMapUnlock", "mapId"), std::vector<int>{BASE + 2});
    EXPECT_EQ(intsSent("/dinner/dinnerMapUnlock", "unlockType"), std::vector<int>{2});
    EXPECT_EQ(me->getRuby(), 40);
    EXPECT_EQ(me->getUnlockedMapId(), 1) << "the main world stays as it was";
    ASSERT_TRUE(stepUntil([map] { return map->isTapable(); }));
    EXPECT_TRUE(closeCodes.empty());
}

TEST_F(MapWndDinnerTest, DinnerButtonsShowTheirChallengeStarsUpToThree)
{
    MapWndDinner* map = openDinner();
    ASSERT_NE(map, nullptr);
    struct Case
    {
        int action;
        int shown;
        int stars;
        std::string animation;
        std::map<std::string, int> states;
    };
    const Case cases[] = {
        {0, 5, 5, "button_stage_dinner/button_stage_3", {{"button_stage_dinner_3", 1}}},
        {1, 0, 2, "button_stage_dinner/button_stage_2", {{"button_stage_dinner_2", 1}}},
        {2, 0, 0, "ma_stage_open/ma_stage_open", {{"button_stage_2_normal", 1}, {"button_stage_2_disable", 0}}},
        {3, 1, 2, "ma_stage_change_dinner/1_2",
         {{"set_button_stage_dinner_2", 1}, {"set_button_stage_dinner_1", 1}, {"set_button_stage_dinner_0", 1}}},
        {3, 0, 1, "ma_stage_change_dinner/0_1", {{"set_button_stage_dinner_1", 1}, {"set_button_stage_dinner_0", 1}}},
        {7, 0, 0, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        std::map<std::string, int> states;
        EXPECT_EQ(map->getStageButtonAnimeName(c.action, 1, states, c.shown, c.stars, true), c.animation);
        EXPECT_EQ(states, c.states);
    }
}

TEST_F(MapWndDinnerTest, WithoutCompleteStarsThePlayedAreaShowsNoUnlockNotice)
{
    MapWndDinner* map = openDinner();
    ASSERT_NE(map, nullptr);
    int done = 0;
    map->dispGetUnlock([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(map->getOpenDialogCount(), 0);
}

} // namespace
