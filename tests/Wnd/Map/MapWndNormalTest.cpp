// The normal world map: its geometry, the three areas it streams as it scrolls and the animation data it
// drops, the area mission that follows the view, and the unlock of the next area through its sign, the
// unlock dialogs and the server.

#include "Wnd/Map/MapWndNormal.h"

#include "Core/EventName.h"
#include "Dialog/Friend/FriendDialog.h"
#include "Dialog/Friend/RankingDialog.h"
#include "Data/PlayerMapUnlockKeyData.h"
#include "Dialog/Map/CompUnlockDialog.h"
#include "Dialog/Map/MapUnlockDialog.h"
#include "Dialog/Map/RubyUnlockDialog.h"
#include "UI/Player/AnimationResourceManager.h"
#include "Wnd/Map/MapWndFixture.h"

#include <gtest/gtest.h>

namespace {

using maptest::MapWndTest;
namespace et = engine::testing;

class MapWndNormalTest : public MapWndTest
{
  protected:
    void SetUp() override
    {
        MapWndTest::SetUp();
        // Ten normal maps (the first three with stages), each with its area file.
        master.Parse(maptest::masterJson(10).c_str());
        ASSERT_TRUE(manager->setMaster(master));
        setPlayer("");
        for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 999}) {
            const std::string name = commonutil::partName("ma_%03d", id);
            pomutest::writeUiProject(dir.file("ma/" + name + ".ssbp"),
                                     {pomutest::UiPack(commonutil::partName("layout_map_%03d", id), {},
                                                       {pomutest::UiAnime("other")})});
        }
    }

    MapWndNormal* openNormal(ECreateCode code = static_cast<ECreateCode>(0))
    {
        return openWnd(MapWndNormal::createWithCode(code));
    }

    /// Scrolls the view so its content stands y pixels down from its bottom.
    static void scrollTo(MapWndNormal* map, float y)
    {
        map->getScrollView()->setContentOffset(engine::Vec2(0, -y), false);
        et::stepFrames(1);
    }

    static bool loaded(int mapId)
    {
        return AnimationResourceManager::getInstance()->isDataKeyExists(commonutil::partName("ma_%03d", mapId));
    }

    /// Clears every stage of map 1 (stages 1 to 5) with the flags given; map 1 is my highest.
    void clearMapOne(int flags, const std::string& extra = "")
    {
        std::string list;
        for (int id = 1; id <= 5; ++id)
            list += std::string(list.empty() ? "" : ",") + R"({"stageId":)" + std::to_string(id) +
                    R"(,"score":500,"star":)" + std::to_string(flags) + "}";
        setPlayer(R"("ruby":100,"paidRuby":40,"freeRuby":60)" + extra, "[" + list + "]");
    }
};

TEST_F(MapWndNormalTest, TheContentHoldsEveryAreaAndTheEndPieces)
{
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getScrollView()->getContentSize().height, 10 * 1334.0f + 800.0f);
    EXPECT_EQ(map->getMapPosition(3), 3 * 1334.0f - 934.0f);
    EXPECT_EQ(map->getMapSize(3).height, 1334.0f);
    for (int id : {0, 1, 10, 999})
        EXPECT_NE(map->getAreaPlayers(id), nullptr) << id;
    EXPECT_EQ(map->getAreaPlayers(11), nullptr);
}

TEST_F(MapWndNormalTest, ThreeAreasStreamByTheScrollHeightAndReleasedOnesDropTheirData)
{
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    struct Case
    {
        float y;
        std::vector<int> areas;
    };
    const Case cases[] = {
        {0, {0, 1, 2}},          {399, {0, 1, 2}},       {400, {1, 2, 3}},      {1733, {1, 2, 3}},
        {1734, {2, 3, 4}},       {11071, {8, 9, 10}},    {11072, {9, 10, 999}}, {12806, {9, 10, 999}},
        {4401, {3, 4, 5}},       {4402, {4, 5, 6}},      {0, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        scrollTo(map, c.y);
        EXPECT_EQ(map->getLoadedAreas(), c.areas);
        for (int id : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 999}) {
            const bool wanted = std::find(c.areas.begin(), c.areas.end(), id) != c.areas.end();
            EXPECT_EQ(loaded(id), wanted) << "area " << id;
            EXPECT_EQ(map->getAreaPlayers(id)->areaPlayer != nullptr, wanted) << "area " << id;
        }
    }
    // The stage buttons of a released area go with it.
    scrollTo(map, 5000);
    EXPECT_EQ(map->getStageButton(1), nullptr);
    scrollTo(map, 0);
    ASSERT_NE(map->getStageButton(1), nullptr);
    EXPECT_NE(map->getStageButton(1)->getParent(), nullptr) << "in its area's part";
}

TEST_F(MapWndNormalTest, OneMapStreamsItsAreaBetweenTheEndPieces)
{
    master.Parse(maptest::masterJson(1).c_str());
    ASSERT_TRUE(manager->setMaster(master));
    setPlayer("");
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    for (float y : {0.0f, 400.0f, 1200.0f}) {
        scrollTo(map, y);
        EXPECT_EQ(map->getLoadedAreas(), (std::vector<int>{0, 1, 999})) << y;
    }
}

TEST_F(MapWndNormalTest, TheMissionAreaFollowsTheViewButNeverALockedArea)
{
    setPlayer(R"("unlockedMapId":10)");
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    struct Case
    {
        float y;
        int area;
    };
    const Case cases[] = {{0, 1}, {1066, 1}, {1067, 2}, {2400, 2}, {2401, 3}, {12806, 10}, {300, 1}};
    for (const Case& c : cases) {
        scrollTo(map, c.y);
        EXPECT_EQ(map->getMissionArea(), c.area) << c.y;
    }
    setPlayer("");
    scrollTo(map, 2500);
    EXPECT_EQ(map->getMissionArea(), 1) << "area 3 is locked";
}

TEST_F(MapWndNormalTest, UnlockByRubiesChargesOnceAndPlaysTheBridgeAndCloud)
{
    clearMapOne(1);
    server.on("/mapUnlock/mapUnlock", pomuserver::Reply("{}"));
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    // The sign opens, then waits with its button.
    ASSERT_TRUE(stepUntil([map] {
        AnimationPlayer* sign = map->getUnlockSign();
        AnimationPartSprite* button = sign ? sign->spriteOfPart("button_hitarea") : nullptr;
        return button && button->onTap;
    }));
    et::CustomEventCapture rubies({EventName::EVENT_UPDATE_RUBY});

    AnimationPlayer* sign = map->getUnlockSign();
    const engine::Vec2 at = place(sign, "button_hitarea");
    et::touchBegin(at);
    et::touchEnd(at);
    et::stepFrames(1);
    MapUnlockDialog* dialog = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (dialog = front<MapUnlockDialog>(map->getMapPlayer())) != nullptr; }));
    EXPECT_EQ(dialog->getMapId(), 2);
    ASSERT_TRUE(stepUntil([dialog] { return dialog->isTapable(); }));
    tap(dialog->getMainPlayer()->playerOfPart("dlg_maplock_1"), "button_num_ruby_change_2");
    RubyUnlockDialog* ruby = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (ruby = front<RubyUnlockDialog>(dialog)) != nullptr; }));
    answer(ruby, E_RESULT_OK);
    ASSERT_TRUE(stepUntil([&] { return server.requestCount("/mapUnlock/mapUnlock") == 1; }));
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(intsSent("/mapUnlock/mapUnlock", "mapId"), std::vector<int>{2});
    EXPECT_EQ(intsSent("/mapUnlock/mapUnlock", "unlockType"), std::vector<int>{2});
    EXPECT_EQ(me->getRuby(), 40) << "100 less the price of 60";
    EXPECT_EQ(rubies.count(EventName::EVENT_UPDATE_RUBY), 1);
    EXPECT_EQ(me->getUnlockedMapId(), 2);
    EXPECT_EQ(me->getProgressStageId(), 6);
    EXPECT_FALSE(map->isTapable()) << "for the whole unlock";
    AnimationPlayer* cloud = map->getAreaPlayers(2)->cloudPlayer;
    ASSERT_NE(cloud, nullptr);
    ASSERT_TRUE(stepUntil([cloud] { return cloud->getPlayAnimeName() == "ma_cloud/cloud_away"; }))
        << "the bridge is built, then the cloud goes";
    ASSERT_TRUE(stepUntil([map] { return map->isTapable(); }));
    const std::vector<int> effects = sounds->effects();
    for (int effect : {7, 56, 4})
        EXPECT_NE(std::find(effects.begin(), effects.end(), effect), effects.end()) << "sound " << effect;
    EXPECT_EQ(map->getStageButton(6)->getPlayAnimeName(), "button_stage/button_stage_0") << "stage 6 unlocked";
    EXPECT_TRUE(map->getStageButton(6)->getButton("button_stage_0")->isEnabledButton());
    EXPECT_EQ(map->getUnlockSign(), nullptr);
    EXPECT_EQ(server.requestCount("/mapUnlock/mapUnlock"), 1u) << "charged once";
    EXPECT_EQ(closeCodes.size(), 0u);
}

TEST_F(MapWndNormalTest, ARefusedUnlockClosesTheMapWith901AndLeavesMyPlayerAsItWas)
{
    clearMapOne(1);
    server.on("/mapUnlock/mapUnlock", pomuserver::Reply("{}", 10015));
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    map->onCloseMapUnlockDialog(502, 2);
    ASSERT_TRUE(stepUntil([this] { return !closeCodes.empty(); }));
    EXPECT_EQ(closeCodes, std::vector<EResultCode>{static_cast<EResultCode>(901)});
    EXPECT_EQ(me->getRuby(), 100);
    EXPECT_EQ(me->getUnlockedMapId(), 1);
}

TEST_F(MapWndNormalTest, AnAreaAlreadyUnlockedPlaysItsUnlockWithoutARequest)
{
    setPlayer(R"("unlockedMapId":2)");
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    int done = 0;
    map->reqMapUnlock(2, 2, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(server.requestCount("/mapUnlock/mapUnlock"), 0u);
}

TEST_F(MapWndNormalTest, CompleteFlagsOrThreeKeysOpenTheCompleteDialogWhoseBridgeChoosesTheWay)
{
    struct Case
    {
        const char* what;
        int flags;
        int keys;
        bool complete;
        int code;
    };
    const Case cases[] = {
        {"flags complete, two keys", 3, 2, true, 501},
        {"three keys", 1, 3, true, 503},
        {"neither", 1, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string keys;
        for (int i = 0; i < c.keys; ++i)
            keys += std::string(keys.empty() ? "" : ",") + R"({"mapId":2,"playerId":"F-)" + std::to_string(i) + R"("})";
        clearMapOne(c.flags, R"(,"mapUnlockKeyList":[)" + keys + "]");
        ASSERT_EQ(static_cast<int>(me->getMapUnlockKey(2).size()), c.keys) << "the keys reached my player";
        MapWndNormal* map = openNormal();
        ASSERT_NE(map, nullptr);
        map->dispUnlockDialog(2);
        et::stepFrames(1);
        auto* complete = front<CompUnlockDialog>(map->getMapPlayer());
        EXPECT_EQ(complete != nullptr, c.complete);
        EXPECT_EQ(front<MapUnlockDialog>(map->getMapPlayer()) != nullptr, !c.complete);
        if (complete) {
            ASSERT_TRUE(stepUntil([complete] { return complete->isTapable(); }));
            server.on("/mapUnlock/mapUnlock", pomuserver::Reply("{}"));
            tap(complete->getMainPlayer()->playerOfPart("dlg_maplock_2"), "button_all_bridge_1");
            ASSERT_TRUE(stepUntil([&] { return server.requestCount("/mapUnlock/mapUnlock") == 1; }));
            EXPECT_EQ(intsSent("/mapUnlock/mapUnlock", "unlockType"), std::vector<int>{c.code - 500});
        }
        map->removeFromParent();
        wnd = nullptr;
        ASSERT_TRUE(stepUntilIdle());
        server.clearRecords();
    }
}

TEST_F(MapWndNormalTest, AnUnlockWithTheKeysDeletesExactlyThatMapsKeysInOrder)
{
    clearMapOne(1, R"(,"mapUnlockKeyList":[{"mapId":3,"playerId":"A"},{"mapId":2,"playerId":"B"},
        {"mapId":2,"playerId":"C"},{"mapId":4,"playerId":"D"},{"mapId":2,"playerId":"E"},{"mapId":3,"playerId":"F"}])");
    server.on("/mapUnlock/mapUnlock", pomuserver::Reply("{}"));
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    map->reqMapUnlock(2, 3, nullptr);
    ASSERT_TRUE(stepUntil([this] { return me->getUnlockedMapId() == 2; }));
    EXPECT_TRUE(me->getMapUnlockKey(2).empty());
    std::vector<std::string> rest;
    for (int mapId : {3, 4})
        for (const PlayerMapUnlockKeyData* key : me->getMapUnlockKey(mapId))
            rest.push_back(key->playerId);
    EXPECT_EQ(rest, (std::vector<std::string>{"A", "F", "D"}));
    EXPECT_EQ(me->getRuby(), 100) << "keys cost no rubies";
}

TEST_F(MapWndNormalTest, AVideoKeyIsNoPlayerItsSlotCannotBeThankedOrReachAFriendPath)
{
    const std::string video = MapUnlockDialog::watchVideoDummyPlayerId;
    clearMapOne(1, R"(,"mapUnlockKeyList":[{"mapId":2,"playerId":")" + video +
                       R"("},{"mapId":2,"playerId":"P-1"},{"mapId":2,"playerId":"F-9"}])");
    server.on("/mapUnlock/mapUnlock", pomuserver::Reply("{}"));
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    map->dispUnlockDialog(2);
    CompUnlockDialog* complete = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (complete = front<CompUnlockDialog>(map->getMapPlayer())) != nullptr; }));
    ASSERT_TRUE(stepUntil([complete] { return complete->isTapable(); }));
    AnimationPlayer* layout = complete->getMainPlayer()->playerOfPart("dlg_maplock_2");
    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE(slot);
        AnimationPartSprite* thank = layout->getButton("button_all_clover_thank_" + std::to_string(slot));
        ASSERT_NE(thank, nullptr);
        EXPECT_FALSE(thank->isEnabledButton()) << "the video, myself and a stranger cannot be thanked";
        tap(layout, "button_all_clover_thank_" + std::to_string(slot));
    }
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(server.requestCount("/friend/replyGift"), 0u);
    AnimationPlayer* videoHolder = layout->playerOfPart("set_user_8_set_user_8");
    ASSERT_NE(videoHolder, nullptr);
    EXPECT_TRUE(visible(videoHolder, "ui_icon_video"));
    EXPECT_FALSE(visible(videoHolder, "set_usericon_usericon_2"));
    // Three keys: the bridge spends them.
    tap(layout, "button_all_bridge_1");
    ASSERT_TRUE(stepUntil([this] { return server.requestCount("/mapUnlock/mapUnlock") == 1; }));
    EXPECT_EQ(intsSent("/mapUnlock/mapUnlock", "unlockType"), std::vector<int>{3});
}

TEST_F(MapWndNormalTest, TheFriendButtonOpensTheRankingWhoseSearchLeadsToTheFriends)
{
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    tap(map->getFooterPlayer(), "button_all_foot_friend_1");
    RankingDialog* ranking = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (ranking = front<RankingDialog>(map)) != nullptr; }));
    answer(ranking, static_cast<EResultCode>(201));
    FriendDialog* friends = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (friends = front<FriendDialog>(map)) != nullptr; }));
    answer(friends, E_RESULT_OK);
    EXPECT_TRUE(map->isTapable());
}

} // namespace
