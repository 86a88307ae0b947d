// The normal world map: its geometry, the three areas it streams as it scrolls and the animation data it
// drops, the area mission that follows the view, the unlock of the next area through its sign, the
// unlock dialogs and the server, and the friends' icons on the stages and unlock spots.

#include "Wnd/Map/MapWndNormal.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/TutorialManager.h"
#include "Data/EventInfo.h"
#include "Data/FriendInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/PomuInfo.h"
#include "Data/PlayerMapUnlockKeyData.h"
#include "Dialog/Friend/FriendAskDialog.h"
#include "Dialog/Friend/FriendDialog.h"
#include "Dialog/Friend/FriendStageDialog.h"
#include "Dialog/Friend/RankingDialog.h"
#include "Dialog/Map/CompUnlockDialog.h"
#include "Dialog/Map/MapUnlockDialog.h"
#include "Dialog/Map/OvertakeStageDialog.h"
#include "Dialog/Map/RubyUnlockDialog.h"
#include "Dialog/Map/SkipMenuDialog.h"
#include "Dialog/Reward/RewardBagGetListDialog.h"
#include "Dialog/Reward/RewardBagListDialog.h"
#include "Dialog/Stage/StageInfoDialog.h"
#include "Dialog/Stage/TrialStageInfoDialog.h"
#include "UI/Player/AnimationResourceManager.h"
#include "UI/Player/NumberSpriteCell.h"
#include "Wnd/Map/MapBagButton.h"
#include "Wnd/Map/MapWndFixture.h"

#include "engine/Value.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using maptest::MapWndTest;
namespace et = engine::testing;

// Fixture for the normal map. It swaps in a ten-map master and adds helpers that work at three
// levels: the player and master JSON, the pouch events in EventInfo, and animation files written
// to the temporary directory. Tests change that data first and open the window afterwards, because
// the window builds its areas, icons and bags from what it finds on opening.
class MapWndNormalTest : public MapWndTest
{
  protected:
    // The base set-up has to run first, since the master, manager, player and directory changed
    // here belong to it. The resulting player is the default one, whose highest map is 1.
    void SetUp() override
    {
        MapWndTest::SetUp();
        // Ten normal maps (the first three with stages), each with its area file.
        master.Parse(maptest::masterJson(10).c_str());
        // A master that is refused stops the set-up here, and a fatal failure in SetUp makes the
        // framework skip the test body, so no test runs against a half-made world.
        ASSERT_TRUE(manager->setMaster(master));
        setPlayer("");
        // Ids 1 to 10 are the maps, while 0 and 999 are the bottom and top end pieces, which
        // stream like areas and need files too. The names are padded to three digits, so 0 gives
        // ma_000.ssbp holding the pack layout_map_000. The pack has no parts of its own and a
        // single motion.
        for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 999}) {
            const std::string name = commonutil::partName("ma_%03d", id);
            pomutest::writeUiProject(dir.file("ma/" + name + ".ssbp"),
                                     {pomutest::UiPack(commonutil::partName("layout_map_%03d", id), {},
                                                       {pomutest::UiAnime("other")})});
        }
    }

    // Opens the window through the base fixture, which keeps it in `wnd`. A test that opens a
    // second window first removes the old one from its parent and sets `wnd` to null. The code
    // tells the map where the player comes from: 0 is the plain opening, and 106 is used below for
    // the return from a trial.
    MapWndNormal* openNormal(ECreateCode code = static_cast<ECreateCode>(0))
    {
        return openWnd(MapWndNormal::createWithCode(code));
    }

    /// Scrolls the view so its content stands y pixels down from its bottom.
    static void scrollTo(MapWndNormal* map, float y)
    {
        // The scroll view's offset is the position of its content, so going up by y means moving
        // the content down by y: 400 becomes (0, -400). The move is not animated, and the single
        // frame after it is what lets the map react to the new height.
        map->getScrollView()->setContentOffset(engine::Vec2(0, -y), false);
        et::stepFrames(1);
    }

    // Asks the resource manager and not the window, so a test can tell an area whose player is
    // gone from one whose animation data has really been dropped.
    static bool loaded(int mapId)
    {
        return AnimationResourceManager::getInstance()->isDataKeyExists(commonutil::partName("ma_%03d", mapId));
    }

    /// Clears every stage of map 1 (stages 1 to 5) with the flags given; map 1 is my highest.
    void clearMapOne(int flags, const std::string& extra = "")
    {
        // The list is built by hand as JSON. With flags 1 the first entry reads
        // {"stageId":1,"score":500,"star":1}, and a comma goes before each entry but the first.
        std::string list;
        for (int id = 1; id <= 5; ++id)
            list += std::string(list.empty() ? "" : ",") + R"({"stageId":)" + std::to_string(id) +
                    R"(,"score":500,"star":)" + std::to_string(flags) + "}";
        // The 100 rubies are split into 40 paid and 60 free. `extra` is pasted straight behind
        // them, so it must be empty or begin with a comma, as the key lists passed in by the tests
        // do.
        setPlayer(R"("ruby":100,"paidRuby":40,"freeRuby":60)" + extra, "[" + list + "]");
    }

    /// A pouch period of a type running now, offering a bag on a stage until `limit` (Unix ms): 30 coins
    /// and a ruby.
    static void offerBag(int stageId, int64_t limit, int type = 1)
    {
        // The period is registered once under id 7 and later calls only add stages to it. The type
        // of the first call therefore holds for all bags of a test, and a different type in a
        // second call has no effect. The period ends 200 days from now, beyond the longest offer
        // used here, which is 150 days.
        EventInfo* events = EventInfo::getInstance();
        if (!events->getMapPouchData(7))
            events->addMapPouchData(7, type, maptest::NOW - DAY, maptest::NOW + 200 * DAY, maptest::NOW + 200 * DAY);
        RewardData coins;
        // The first argument is the commodity id and the last is the amount, so this is 30 of
        // commodity 511. The tests read both back from the reward list.
        coins.set(511, 0, 30);
        RewardData ruby;
        ruby.set(502, 0, 1);
        events->addMapPouchStageData(7, stageId, limit, false, {coins, ruby});
    }

    // A day in milliseconds. It is 64 bits wide because its multiples leave the int range quickly:
    // 200 days are 17,280,000,000.
    static constexpr int64_t DAY = 24LL * 60 * 60 * 1000;

    /// Area 2 may be unlocked by videos (with the video unlock's tutorial when `tutorial`); map 1 is cleared.
    void openAreaTwoToVideos(bool tutorial)
    {
        // The master is edited as text before parsing. The search string must match the entry of
        // map 2 exactly as masterJson writes it. If that layout changes, find returns npos and
        // replace throws, so the test fails loudly instead of running without the flag.
        std::string json = maptest::masterJson(10);
        const std::string two = R"({"mapId":2,"mapType":0})";
        json.replace(json.find(two), two.size(), R"({"mapId":2,"mapType":0,"mapUnlockVideoAllowFlag":1})");
        if (tutorial) {
            const std::string data = R"("masterData":{)";
            // The tutorial table goes in right after the opening brace of masterData and ends with
            // a comma, which is valid because other tables follow it. Its id 901 is the number
            // that a test must send with the tutorial's end event.
            json.insert(json.find(data) + data.size(),
                        R"("MastTutorial":[{"tutorialId":901,"type":0,"trigger":1,"stage":0,"nextId":0}],)");
        }
        // This replaces the master that SetUp installed. The player is set after it, so that the
        // cleared stages are read with the new master in place.
        master.Parse(json.c_str());
        ASSERT_TRUE(manager->setMaster(master));
        clearMapOne(1);
    }

    /// A file whose animations are placeholders and whose named parts hold players that make their parts.
    void writeLenientFile(const std::string& dataKey, const std::vector<std::string>& animations,
                          const std::vector<std::string>& nested)
    {
        // Every pack of the file gets the same list of nested parts, and each of those plays
        // lenient/lenient. A test can therefore reach any named part from whichever motion is
        // running.
        std::vector<pomutest::UiPart> parts;
        for (const std::string& part : nested)
            parts.emplace_back(part, "instance", 0, 0, 0, 0, "lenient/lenient");
        std::map<std::string, std::vector<pomutest::UiAnime>> motions;
        // The names have the form pack/motion and are grouped by pack, because a pack is written
        // once with all its motions. For instance anm_skip-airship/wait and anm_skip-airship/leave
        // become one pack with two motions. A name without a slash would serve as both the pack
        // and the motion.
        for (const std::string& name : animations)
            motions[name.substr(0, name.find('/'))].emplace_back(name.substr(name.find('/') + 1));
        std::vector<pomutest::UiPack> packs;
        for (const auto& [pack, animes] : motions)
            packs.emplace_back(pack, parts, animes);
        // The pack that the nested parts point to has no parts itself. With the placeholder mark
        // set below, it supplies whatever part a test or the window asks of it.
        packs.emplace_back("lenient", std::vector<pomutest::UiPart>{},
                           std::vector<pomutest::UiAnime>{pomutest::UiAnime("lenient")});
        const std::string path = dir.file("ui/" + dataKey + ".ssbp");
        pomutest::writeUiProject(path, packs);
        ss::ResourceManager* resources = ss::ResourceManager::getInstance();
        // The file is loaded here, ahead of the window, so that its animations can be marked
        // before any player uses them. The key returned must be the file's base name, since the
        // window looks the data up by it.
        ASSERT_EQ(resources->addData(path), dataKey) << resources->getLastError();
        // The mark is set on the loaded data and not in the file. It covers every pack, including
        // the lenient one, so that parts missing from these bare packs are made on request instead
        // of being reported as absent.
        for (ss::AnimePack& pack : resources->getEntry(dataKey)->project->packs)
            for (ss::AnimationData& animation : pack.animations)
                animation.placeholder = true;
    }
};

// The content is 10 * 1334 + 800 = 14140 high. Area 1 begins at 1334 - 934 = 400, above the bottom
// piece, and area 10 ends at 12406 + 1334 = 13740, which leaves 400 for the top piece. The scroll
// heights in the other tests follow from these numbers.
TEST_F(MapWndNormalTest, TheContentHoldsEveryAreaAndTheEndPieces)
{
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getScrollView()->getContentSize().height, 10 * 1334.0f + 800.0f);
    EXPECT_EQ(map->getMapPosition(3), 3 * 1334.0f - 934.0f);
    EXPECT_EQ(map->getMapSize(3).height, 1334.0f);
    // The records of all areas exist from the start, whether or not their players are built. An id
    // that is neither a map nor an end piece gives null.
    for (int id : {0, 1, 10, 999})
        EXPECT_NE(map->getAreaPlayers(id), nullptr) << id;
    EXPECT_EQ(map->getAreaPlayers(11), nullptr);
}

// The shared resource is changed before the window opens. With the placeholder mark off, the pack
// no longer makes up a part it lacks, so the map finds no place for the button and has to leave
// its pointer null.
TEST_F(MapWndNormalTest, AMapFileWithoutTheMinimapsPlaceKeepsNoMinimapButton)
{
    // A drawn map without "map_null": the button has nowhere to go.
    for (ss::AnimePack& pack : ss::ResourceManager::getInstance()->getEntry("ui_menu_main")->project->packs)
        if (pack.name == "map")
            for (ss::AnimationData& animation : pack.animations)
                animation.placeholder = false;
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMinimapButton(), nullptr);
    // The one-second ticks look at the button again (a freed one shows under ASan).
    et::stepFrames(150);
    EXPECT_EQ(map->getMinimapButton(), nullptr);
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
    // The lowest area kept changes at 400 and then every 1334: 400 + 1334 = 1734, 400 + 3 * 1334 =
    // 4402 and 400 + 8 * 1334 = 11072. Each pair of neighbouring heights stands on both sides of
    // such a step. At the top the window stays at 9, 10 and 999. The last cases go back down, so
    // areas dropped earlier have to be loaded again.
    const Case cases[] = {
        {0, {0, 1, 2}},          {399, {0, 1, 2}},       {400, {1, 2, 3}},      {1733, {1, 2, 3}},
        {1734, {2, 3, 4}},       {11071, {8, 9, 10}},    {11072, {9, 10, 999}}, {12806, {9, 10, 999}},
        {4401, {3, 4, 5}},       {4402, {4, 5, 6}},      {0, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        scrollTo(map, c.y);
        EXPECT_EQ(map->getLoadedAreas(), c.areas);
        // Two things are checked for each area, its animation data and its player, because either
        // one could outlive the other. Areas outside the expected three must have lost both.
        for (int id : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 999}) {
            const bool wanted = std::find(c.areas.begin(), c.areas.end(), id) != c.areas.end();
            EXPECT_EQ(loaded(id), wanted) << "area " << id;
            EXPECT_EQ(map->getAreaPlayers(id)->areaPlayer != nullptr, wanted) << "area " << id;
        }
    }
    // The stage buttons of a released area go with it.
    scrollTo(map, 5000);
    // At 5000 the loaded areas are 4, 5 and 6, so area 1 is gone. The lookup must give null then
    // and not a pointer to a button that went with its area.
    EXPECT_EQ(map->getStageButton(1), nullptr);
    scrollTo(map, 0);
    ASSERT_NE(map->getStageButton(1), nullptr);
    EXPECT_NE(map->getStageButton(1)->getParent(), nullptr) << "in its area's part";
}

// A single map and the two end pieces make exactly three areas. Passing 400 would drop the bottom
// piece on a taller map, but here there is nothing to put in its place, so the list must stay the
// same at each height.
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
    // With all ten areas unlocked the lock plays no part, and the table below shows the switching
    // heights alone.
    setPlayer(R"("unlockedMapId":10)");
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    struct Case
    {
        float y;
        int area;
    };
    // The mission changes when an area's bottom edge is half an area up the view. Area 2 begins at
    // 2 * 1334 - 934 = 1734, and 1734 - 667 = 1067 is the first height that counts as area 2. The
    // next switch is 1334 higher, at 2401.
    const Case cases[] = {{0, 1}, {1066, 1}, {1067, 2}, {2400, 2}, {2401, 3}, {12806, 10}, {300, 1}};
    for (const Case& c : cases) {
        scrollTo(map, c.y);
        EXPECT_EQ(map->getMissionArea(), c.area) << c.y;
    }
    // The player is replaced while the window is open. At 2500 the view alone would choose area 3,
    // but with map 1 as the highest the mission has to stay with area 1.
    setPlayer("");
    scrollTo(map, 2500);
    EXPECT_EQ(map->getMissionArea(), 1) << "area 3 is locked";
}

TEST_F(MapWndNormalTest, UnlockByRubiesChargesOnceAndPlaysTheBridgeAndCloud)
{
    clearMapOne(1);
    // The reply is an empty object. The lower ruby count, the newly unlocked map and the new
    // progress stage checked below are therefore worked out by the client once the server has
    // accepted.
    server.on("/mapUnlock/mapUnlock", pomuserver::Reply("{}"));
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    // The sign opens, then waits with its button.
    ASSERT_TRUE(stepUntil([map] {
        // The sign plays its opening first and its button gets a tap handler only afterwards. A
        // touch sent earlier would be lost, so the test waits for the handler and not just for the
        // sign.
        AnimationPlayer* sign = map->getUnlockSign();
        AnimationPartSprite* button = sign ? sign->spriteOfPart("button_hitarea") : nullptr;
        return button && button->onTap;
    }));
    // The capture is set up before the purchase and counts the whole way through, so a second ruby
    // update would show up as 2.
    et::CustomEventCapture rubies({EventName::EVENT_UPDATE_RUBY});
    // Everything open is cleared: my icon waits at the unlock spot of area 2.
    EXPECT_EQ(map->getMyIconMapId(), 2);
    // Stage id -1 with map id 2 stands for the unlock spot of area 2, a place between the last
    // stage of map 1 and the first of map 2. The friends' icons use the same pair.
    EXPECT_EQ(map->getMyIconStageId(), -1);
    EXPECT_NE(map->getMyIconPlayer(), nullptr) << "shown when its area was built";

    AnimationPlayer* sign = map->getUnlockSign();
    const engine::Vec2 at = place(sign, "button_hitarea");
    // A real touch is sent at the button's place on the screen, so this test also proves that
    // nothing lies over the sign and takes the touch.
    et::touchBegin(at);
    et::touchEnd(at);
    et::stepFrames(1);
    MapUnlockDialog* dialog = nullptr;
    // This dialog hangs under the map player and not under the window. The parent matters for each
    // `front` lookup, since a search under the wrong node finds nothing.
    ASSERT_TRUE(stepUntil([&] { return (dialog = front<MapUnlockDialog>(map->getMapPlayer())) != nullptr; }));
    EXPECT_EQ(dialog->getMapId(), 2);
    // The dialog takes no taps while it is opening, so tapping right away would do nothing and the
    // wait for the ruby dialog would run out.
    ASSERT_TRUE(stepUntil([dialog] { return dialog->isTapable(); }));
    tap(dialog->getMainPlayer()->playerOfPart("dlg_maplock_1"), "button_num_ruby_change_2");
    RubyUnlockDialog* ruby = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (ruby = front<RubyUnlockDialog>(dialog)) != nullptr; }));
    answer(ruby, E_RESULT_OK);
    ASSERT_TRUE(stepUntil([&] { return server.requestCount("/mapUnlock/mapUnlock") == 1; }));
    // The request has only been sent so far. Running until idle lets the reply arrive and be
    // handled, and the player's values are checked only after that.
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(intsSent("/mapUnlock/mapUnlock", "mapId"), std::vector<int>{2});
    // The type sent is the dialog's result code less 500, so rubies are 502 and therefore 2. Other
    // tests use 501, 503 and 4 for flags, keys and videos.
    EXPECT_EQ(intsSent("/mapUnlock/mapUnlock", "unlockType"), std::vector<int>{2});
    EXPECT_EQ(me->getRuby(), 40) << "100 less the price of 60";
    EXPECT_EQ(rubies.count(EventName::EVENT_UPDATE_RUBY), 1);
    EXPECT_EQ(me->getUnlockedMapId(), 2);
    // Stage 6 is the first stage of area 2, as the stages of map 1 are 1 to 5.
    EXPECT_EQ(me->getProgressStageId(), 6);
    // The unlock is already recorded, but the bridge, the cloud and my icon's walk are still to
    // come. Until they end the map has to refuse taps, or the player could leave in the middle.
    EXPECT_FALSE(map->isTapable()) << "for the whole unlock";
    AnimationPlayer* cloud = map->getAreaPlayers(2)->cloudPlayer;
    ASSERT_NE(cloud, nullptr);
    ASSERT_TRUE(stepUntil([cloud] { return cloud->getPlayAnimeName() == "ma_cloud/cloud_away"; }))
        << "the bridge is built, then the cloud goes";
    // Becoming tappable again marks the end of the whole sequence. The icon, the sounds, the stage
    // button and the missing sign are checked only after it.
    ASSERT_TRUE(stepUntil([map] { return map->isTapable(); }));
    EXPECT_EQ(map->getMyIconMapId(), 2) << "my icon walked onto the opened stage";
    EXPECT_EQ(map->getMyIconStageId(), 6);
    const std::vector<int> effects = sounds->effects();
    for (int effect : {7, 56, 4})
        EXPECT_NE(std::find(effects.begin(), effects.end(), effect), effects.end()) << "sound " << effect;
    EXPECT_EQ(map->getStageButton(6)->getPlayAnimeName(), "button_stage/button_stage_0") << "stage 6 unlocked";
    EXPECT_TRUE(map->getStageButton(6)->getButton("button_stage_0")->isEnabledButton());
    EXPECT_EQ(map->getUnlockSign(), nullptr);
    // The count is read again at the very end because an extra request could also be sent during
    // the animations.
    EXPECT_EQ(server.requestCount("/mapUnlock/mapUnlock"), 1u) << "charged once";
    EXPECT_EQ(closeCodes.size(), 0u);
}

TEST_F(MapWndNormalTest, AnUnlockShowsTheDueStageOvertakeBragBeforeMyIconWalksOn)
{
    clearMapOne(1);
    // The brag in the reply is for stage 5. It is due only if that was the last stage played, so
    // both numbers have to agree.
    manager->getGameData()->setLastStageId(5);
    // The unlock's reply brings the brag of the stage just played.
    server.on(
        "/mapUnlock/mapUnlock",
        pomuserver::Reply(R"({"stageOverTakeBragList":[{"stageId":5,"playerId":"F-1","rewardCoin":10}]})"));
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    // Calls the close handler directly with the ruby code 502 and map 2, which skips the sign and
    // the dialogs covered in the test above. The server, the notice and the icon's walk still run
    // as usual.
    map->onCloseMapUnlockDialog(502, 2);
    OvertakeStageDialog* brag = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (brag = front<OvertakeStageDialog>(map)) != nullptr; }));
    // The stage id is still -1, so the icon has not left the unlock spot. Only the answer to the
    // notice lets the sequence go on to stage 6.
    EXPECT_EQ(map->getMyIconStageId(), -1) << "my icon waits for the notice";
    answer(brag, E_RESULT_CANCEL);
    ASSERT_TRUE(stepUntil([map] { return map->isTapable(); }));
    EXPECT_EQ(map->getMyIconStageId(), 6);
}

TEST_F(MapWndNormalTest, ARefusedUnlockClosesTheMapWith901AndLeavesMyPlayerAsItWas)
{
    clearMapOne(1);
    // The second argument makes the reply carry the result code 10015. The map must then close
    // with 901 and take nothing: the 100 rubies and map 1 as the highest stay as they were, so the
    // price is not taken before the server has agreed.
    server.on("/mapUnlock/mapUnlock", pomuserver::Reply("{}", 10015));
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    map->onCloseMapUnlockDialog(502, 2);
    ASSERT_TRUE(stepUntil([this] { return !closeCodes.empty(); }));
    EXPECT_EQ(closeCodes, std::vector<EResultCode>{static_cast<EResultCode>(901)});
    EXPECT_EQ(me->getRuby(), 100);
    EXPECT_EQ(me->getUnlockedMapId(), 1);
}

TEST_F(MapWndNormalTest, EarningFlagsFirstGoesToTheFirstStageBelowThreeFlagsOfTheAreaBefore)
{
    // Stage 3 of map 1 has a single flag.
    setPlayer(
        "",
        R"([{"stageId":1,"score":5,"star":3},{"stageId":2,"score":5,"star":4},{"stageId":3,"score":5,"star":1},
                      {"stageId":4,"score":5,"star":1},{"stageId":5,"score":5,"star":3}])");
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    // Code 505 for map 2 sends the player to map 1, the area before it. The flags are 3, 4, 1, 1
    // and 3, so stages 3 and 4 are both below three and the lower one is chosen. Stage 2 shows
    // that more than three flags count as enough.
    map->onCloseMapUnlockDialog(505, 2);
    StageInfoDialog* stage = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (stage = front<StageInfoDialog>(map->getMapPlayer())) != nullptr; }));
    EXPECT_EQ(stage->getStageId(), 3);
    EXPECT_EQ(server.requestCount("/mapUnlock/mapUnlock"), 0u);
    // The first window is taken down and the pending work finished before another is opened.
    // Clearing `wnd` drops the fixture's hold on the old one.
    map->removeFromParent();
    wnd = nullptr;
    ASSERT_TRUE(stepUntilIdle());

    // Every stage at three flags or more: nothing to go to.
    clearMapOne(3);
    map = openNormal();
    ASSERT_NE(map, nullptr);
    // The offset is noted so that the check after 30 frames shows the map did not scroll towards a
    // stage either. The zero count of open dialogs shows that the handler did not leave the dialog
    // it closed still counted.
    const float offset = map->getScrollView()->getContentOffset().y;
    map->onCloseMapUnlockDialog(505, 2);
    et::stepFrames(30);
    EXPECT_EQ(front<StageInfoDialog>(map->getMapPlayer()), nullptr);
    EXPECT_EQ(map->getScrollView()->getContentOffset().y, offset);
    EXPECT_EQ(map->getOpenDialogCount(), 0);
}

TEST_F(MapWndNormalTest, AnAreaAlreadyUnlockedPlaysItsUnlockWithoutARequest)
{
    setPlayer(R"("unlockedMapId":2)");
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    int done = 0;
    // With map 2 already unlocked, the callback runs inside this call: the count is 1 before any
    // frame has been stepped. Callers must be ready for that and not rely on a delay.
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
    // The first case has complete flags and one key too few, the second has the keys but only one
    // flag per stage. Each condition is thus tested without the other. The last column is the
    // result code, and the bridge's request carries it less 500, so 501 sends 1 and 503 sends 3.
    const Case cases[] = {
        {"flags complete, two keys", 3, 2, true, 501},
        {"three keys", 1, 3, true, 503},
        {"neither", 1, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string keys;
        // The keys come from F-0, F-1 and so on, all for map 2. Different senders keep them from
        // being taken as the same key.
        for (int i = 0; i < c.keys; ++i)
            keys += std::string(keys.empty() ? "" : ",") + R"({"mapId":2,"playerId":"F-)" + std::to_string(i) + R"("})";
        clearMapOne(c.flags, R"(,"mapUnlockKeyList":[)" + keys + "]");
        // Checks the setup itself. If the keys were lost in parsing, the "neither" case would pass
        // for the wrong reason.
        ASSERT_EQ(static_cast<int>(me->getMapUnlockKey(2).size()), c.keys) << "the keys reached my player";
        MapWndNormal* map = openNormal();
        ASSERT_NE(map, nullptr);
        map->dispUnlockDialog(2);
        et::stepFrames(1);
        auto* complete = front<CompUnlockDialog>(map->getMapPlayer());
        // Exactly one of the two dialogs must be there: the complete one when a way is paid for,
        // the ordinary one otherwise.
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
        // The request records outlive the window, so they are cleared here. Otherwise the next
        // round's wait for a count of 1 would be met by the request of this one.
        server.clearRecords();
    }
}

TEST_F(MapWndNormalTest, AnUnlockWithTheKeysDeletesExactlyThatMapsKeysInOrder)
{
    // The keys of map 2 are mixed with others, and two of them, B and C, stand next to each other.
    // A loop that deletes an entry and then steps over its neighbour would leave C behind.
    clearMapOne(1, R"(,"mapUnlockKeyList":[{"mapId":3,"playerId":"A"},{"mapId":2,"playerId":"B"},
        {"mapId":2,"playerId":"C"},{"mapId":4,"playerId":"D"},{"mapId":2,"playerId":"E"},{"mapId":3,"playerId":"F"}])");
    server.on("/mapUnlock/mapUnlock", pomuserver::Reply("{}"));
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    // Type 3 pays with keys. The callback is null here, which the unlock has to accept.
    map->reqMapUnlock(2, 3, nullptr);
    ASSERT_TRUE(stepUntil([this] { return me->getUnlockedMapId() == 2; }));
    EXPECT_TRUE(me->getMapUnlockKey(2).empty());
    std::vector<std::string> rest;
    // The remaining keys are collected by map, first 3 and then 4, so A and F come before D
    // although D was listed before F. Within a map the original order has to survive the deletion.
    for (int mapId : {3, 4})
        for (const PlayerMapUnlockKeyData* key : me->getMapUnlockKey(mapId))
            rest.push_back(key->playerId);
    EXPECT_EQ(rest, (std::vector<std::string>{"A", "F", "D"}));
    EXPECT_EQ(me->getRuby(), 100) << "keys cost no rubies";
}

TEST_F(MapWndNormalTest, AnAreaOpenToVideosOffersTheCompleteDialogAfterItsTutorialAndUnlocksByType4)
{
    openAreaTwoToVideos(true);
    server.on("/mapUnlock/mapUnlock", pomuserver::Reply("{}"));
    struct Case
    {
        EResultCode closed;
        std::vector<int> sent;
    };
    // A cancelled offer must send nothing, and an accepted one sends the single unlock type 4. The
    // cancel comes first, so map 2 is still locked when the second round opens it.
    const Case cases[] = {{E_RESULT_CANCEL, {}}, {E_RESULT_OK, {4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.closed));
        MapWndNormal* map = openNormal();
        ASSERT_NE(map, nullptr);
        map->dispUnlockDialog(2);
        et::stepFrames(2);
        EXPECT_EQ(front<CompUnlockDialog>(map), nullptr) << "the tutorial comes first";
        EXPECT_EQ(front<MapUnlockDialog>(map->getMapPlayer()), nullptr);
        // Another tutorial's end is not the one waited for.
        engine::Value other(777);
        // Only the number in the event tells one tutorial from another. Here 777 does not match
        // the awaited 901, so the map must go on waiting and open nothing.
        EventManager::dispatch(EventManager::EVENT_TUTORIAL_END, &other);
        et::stepFrames(2);
        EXPECT_EQ(front<CompUnlockDialog>(map), nullptr);
        engine::Value video(901);
        EventManager::dispatch(EventManager::EVENT_TUTORIAL_END, &video);
        CompUnlockDialog* complete = nullptr;
        // This offer hangs directly under the window, while the complete dialog for flags or keys
        // hangs under the map player. That is why the lookup starts from another node here.
        ASSERT_TRUE(stepUntil([&] { return (complete = front<CompUnlockDialog>(map)) != nullptr; }));
        answer(complete, c.closed);
        ASSERT_TRUE(stepUntilIdle());
        EXPECT_EQ(intsSent("/mapUnlock/mapUnlock", "unlockType"), c.sent);
        map->removeFromParent();
        wnd = nullptr;
        ASSERT_TRUE(stepUntilIdle());
        server.clearRecords();
    }
}

TEST_F(MapWndNormalTest, WithoutTheVideoUnlocksTutorialTheSignOpensTheCompleteDialogAtOnce)
{
    // Videos are allowed for area 2, but the master has no tutorial for them. Waiting for an end
    // event that cannot come would leave the map stuck, so the offer has to open straight away.
    openAreaTwoToVideos(false);
    server.on("/mapUnlock/mapUnlock", pomuserver::Reply("{}"));
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    tapUnlockSign(map);
    CompUnlockDialog* complete = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (complete = front<CompUnlockDialog>(map)) != nullptr; }))
        << "no tutorial to wait for";
    EXPECT_FALSE(TutorialManager::getInstance()->isPlaying());
    // The map is locked while the offer is open, and the cancel below must release it at once,
    // without any request.
    EXPECT_FALSE(map->isTapable()) << "while the offer is open";
    answer(complete, E_RESULT_CANCEL);
    EXPECT_TRUE(map->isTapable());
    EXPECT_EQ(server.requestCount("/mapUnlock/mapUnlock"), 0u);
}

TEST_F(MapWndNormalTest, AnUnlockDialogThatCannotBeMadeLeavesTheMapTappable)
{
    clearMapOne(1);
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    // The result dialog's next button names an area the master data does not know, as the road leaves the
    // map untappable.
    map->setTapable(false);
    // The master has maps 1 to 10, so no dialog can be made for 42. The map was locked beforehand
    // and there is no dialog whose closing could release it, so this path has to make it tappable
    // itself and leave the dialog count at 0.
    EventManager::dispatchResultNextButtonEvent(42);
    et::stepFrames(2);
    EXPECT_EQ(front<MapUnlockDialog>(map->getMapPlayer()), nullptr);
    EXPECT_EQ(front<CompUnlockDialog>(map->getMapPlayer()), nullptr);
    EXPECT_TRUE(map->isTapable());
    EXPECT_EQ(map->getOpenDialogCount(), 0);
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
        // The button is tapped although it is disabled. This shows that the state also stops the
        // tap and is not just a matter of looks, as no gift reply may reach the server.
        tap(layout, "button_all_clover_thank_" + std::to_string(slot));
    }
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(server.requestCount("/friend/replyGift"), 0u);
    AnimationPlayer* videoHolder = layout->playerOfPart("set_user_8_set_user_8");
    ASSERT_NE(videoHolder, nullptr);
    // The holder shows the video icon in place of a user icon. The sender's id belongs to no
    // player, so there is no picture to look up.
    EXPECT_TRUE(visible(videoHolder, "ui_icon_video"));
    EXPECT_TRUE(visible(videoHolder, "ui_medal_dummy")) << "every holder shows the medal's stand-in";
    EXPECT_FALSE(visible(videoHolder, "set_usericon_usericon_2"));
    // Three keys: the bridge spends them.
    tap(layout, "button_all_bridge_1");
    // The video key and my own count like any other. With only one flag per stage, the three keys
    // are what pays, and the request carries type 3.
    ASSERT_TRUE(stepUntil([this] { return server.requestCount("/mapUnlock/mapUnlock") == 1; }));
    EXPECT_EQ(intsSent("/mapUnlock/mapUnlock", "unlockType"), std::vector<int>{3});
}

TEST_F(MapWndNormalTest, AskingFriendsOpensTheAskDialogWhoseFriendListTheMapOpens)
{
    clearMapOne(1);
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    map->dispUnlockDialog(2);
    MapUnlockDialog* dialog = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (dialog = front<MapUnlockDialog>(map->getMapPlayer())) != nullptr; }));
    ASSERT_TRUE(stepUntil([dialog] { return dialog->isTapable(); }));
    // Holds the dialog beyond its removal from the map. Its parent is read after that further
    // down, and without this reference the object might already be destroyed.
    engine::RefPtr<MapUnlockDialog> keep(dialog);
    AnimationPlayer* motion = dialog->getMainPlayer()->playerOfPart("dlg_maplock_1");
    // Closed without asking: the unlock dialog stays for another choice.
    tap(motion, "button_all_unlock_friend_1");
    FriendAskDialog* ask = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (ask = front<FriendAskDialog>(dialog)) != nullptr; }));
    EXPECT_EQ(ask->getMapId(), 2);
    ASSERT_TRUE(stepUntilIdle()) << "the friend list the ask dialog fetches";
    answer(ask, E_RESULT_CANCEL);
    EXPECT_NE(dialog->getParent(), nullptr);
    EXPECT_EQ(front<FriendDialog>(map), nullptr);

    tap(motion, "button_all_unlock_friend_1");
    ASSERT_TRUE(stepUntil([&] { return (ask = front<FriendAskDialog>(dialog)) != nullptr; }));
    // Code 201 asks for the friend list. The ask dialog closes, the unlock dialog closes after it,
    // and the map then opens the list itself. A plain cancel, as above, leaves the unlock dialog
    // standing.
    answer(ask, static_cast<EResultCode>(201));
    ASSERT_TRUE(stepUntil([dialog] { return dialog->getParent() == nullptr; }));
    FriendDialog* friends = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (friends = front<FriendDialog>(map)) != nullptr; }));
    EXPECT_EQ(server.requestCount("/mapUnlock/mapUnlock"), 0u) << "asking unlocks nothing";
}

TEST_F(MapWndNormalTest, TheRainbowStagesIconsGoWithItsAreaAndComeBackWithIt)
{
    EventInfo::getInstance()->addEventRainbowFlagChallengeData(3, false);
    EventInfo::getInstance()->setLotteryFlag(false);
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    // Counts the children of the map node by name. The icons hang there and not inside the area's
    // own player, so they do not vanish with the area by themselves and the map has to remove
    // them.
    const auto icons = [map] {
        int count = 0;
        for (engine::Node* child : map->getMapNode()->getChildren())
            count += child->getName() == "rainbow_icon_tag" ? 1 : 0;
        return count;
    };
    EXPECT_EQ(map->getRainbowStage(), 3);
    EXPECT_EQ(icons(), 2);
    scrollTo(map, 5000);
    EXPECT_EQ(icons(), 0) << "area 1 released";
    scrollTo(map, 0);
    // A count of 2, and not 4, shows that the icons are made anew without leaving earlier ones
    // behind.
    EXPECT_EQ(icons(), 2) << "built again, never twice";
}

TEST_F(MapWndNormalTest, TheMinimapTutorialPointsAtTheMinimapButtonOthersAtTheMissionButton)
{
    setPlayer(R"("unlockedMapId":2)");
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getMinimapButton(), nullptr);
    AnimationPartSprite* minimap = map->getMinimapButton()->spriteOfPart("button_minimap_minimap_1");
    ASSERT_NE(minimap, nullptr);
    EXPECT_EQ(map->getButtonForTutorial(2011), minimap);
    // The second argument is also an output. It starts as LARGE so that finding SMALL afterwards
    // proves the call has written it, and it is put back to LARGE before the second lookup.
    BaseWnd::EFocusAnime anime = BaseWnd::FOCUS_ANIME_LARGE;
    EXPECT_EQ(map->getTutorialFocusPartForSubMap(2011, anime), minimap);
    EXPECT_EQ(anime, BaseWnd::FOCUS_ANIME_SMALL);
    anime = BaseWnd::FOCUS_ANIME_LARGE;
    AnimationPlayer* act = commonutil::nestedPlayer(map->getMapPlayer(), "anm_missionbutton_button_act_1");
    ASSERT_NE(act, nullptr);
    EXPECT_EQ(map->getTutorialFocusPartForSubMap(2007, anime), act->spriteOfPart("button_mission_dummy"));
    EXPECT_EQ(anime, BaseWnd::FOCUS_ANIME_SMALL);
}

TEST_F(MapWndNormalTest, TheFriendButtonOpensTheRankingWhoseSearchLeadsToTheFriends)
{
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    tap(map->getFooterPlayer(), "button_all_foot_friend_1");
    RankingDialog* ranking = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (ranking = front<RankingDialog>(map)) != nullptr; }));
    // Code 201 from the ranking leads on to the friend dialog. Closing that one must leave the map
    // tappable, so the lock has to be released at the end of the whole chain.
    answer(ranking, static_cast<EResultCode>(201));
    FriendDialog* friends = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (friends = front<FriendDialog>(map)) != nullptr; }));
    answer(friends, E_RESULT_OK);
    EXPECT_TRUE(map->isTapable());
}

TEST_F(MapWndNormalTest, ABagCountsDownItsOfferInDaysThenInTimeAndGoesWithItsLastSecond)
{
    offerBag(3, maptest::NOW + 150 * DAY);
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    MapBagButton* bag = map->getMapBag(3);
    ASSERT_NE(bag, nullptr);
    ASSERT_EQ(bag->getPlayer()->getParent(), map->getMapNode()) << "hung on its stage";
    EXPECT_EQ(bag->getPlayer()->getLocalZOrder(), 120);
    // The stage button sits inside its area's part and the bag under the map node. Their own
    // positions are measured from different origins, so both are turned into world positions
    // before they are compared.
    const AnimationPlayer* button = map->getStageButton(3);
    const engine::Vec2 stage = button->getParent()->convertToWorldSpace(button->getPosition());
    const engine::Vec2 at = bag->getPlayer()->getParent()->convertToWorldSpace(bag->getPlayer()->getPosition());
    EXPECT_NEAR(at.x, stage.x, 0.01f);
    EXPECT_NEAR(at.y, stage.y, 0.01f);
    EXPECT_EQ(bag->getPlayer()->getPlayAnimeName(), "ma_rewardbag/wait_stage");
    EXPECT_FALSE(bag->getBlinkFlg());
    ASSERT_NE(bag->getTimeCell(), nullptr);
    ASSERT_NE(bag->getDaysCell(), nullptr);
    EXPECT_TRUE(bag->getDaysCell()->isVisible()) << "counted down once when made";
    // The offer has 150 days left and the display is held at 99. It is right before any second has
    // passed, so the first count takes place when the bag is made.
    EXPECT_EQ(bag->getDaysCell()->getTargetNumber(), 99);

    struct Case
    {
        int64_t left;
        bool days;
        int shown;
    };
    // Added or taken away to keep a case clear of the exact day boundary.
    const int64_t HALF_MINUTE = 30 * 1000;
    // From a day upwards whole days are shown: 101 are held at 99, while exactly 100 appear as
    // they are. Below a day the time is packed as hours, minutes and seconds. A day less 1500 ms
    // is 86398 whole seconds, or 23:59:58, shown as 235958, and 2 hours with 30.5 seconds give
    // 20030. Parts of a second are dropped, so 1500 ms show 1.
    const Case cases[] = {
        {101 * DAY + HALF_MINUTE, true, 99},     {100 * DAY + HALF_MINUTE, true, 100},
        {100 * DAY - HALF_MINUTE, true, 99},     {DAY + HALF_MINUTE, true, 1},
        {DAY - 1500, false, 235958},             {1000, false, 1},             {2 * 3600 * 1000 + HALF_MINUTE + 500, false, 20030},
        {1500, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        // The window's own second tick counts down (the clock stands still).
        bag->setEndDate(manager->getRealCurrentTimeInMillisec() + c.left);
        et::advanceTime(1.0);
        EXPECT_EQ(bag->getDaysCell()->isVisible(), c.days);
        EXPECT_EQ(bag->getTimeCell()->isVisible(), !c.days);
        // Only the visible cell is read, because the hidden one is not expected to hold any
        // particular number.
        EXPECT_EQ((c.days ? bag->getDaysCell() : bag->getTimeCell())->getTargetNumber(), c.shown);
        EXPECT_TRUE(bag->getPlayer()->isVisible());
        EXPECT_EQ(bag->getPlayer()->getOpacity(), 255) << "a world bag never blinks";
    }
    // 999 ms make no whole second, and that counts as over. The bag and both of its cells must
    // disappear together, and not leave a 0 standing.
    bag->setEndDate(manager->getRealCurrentTimeInMillisec() + 999);
    et::advanceTime(1.0);
    EXPECT_FALSE(bag->getPlayer()->isVisible()) << "less than a second left";
    EXPECT_FALSE(bag->getTimeCell()->isVisible());
    EXPECT_FALSE(bag->getDaysCell()->isVisible());
}

TEST_F(MapWndNormalTest, ATappedBagListsItsRewardsAndAReleasedAreaKeepsItsBagForLater)
{
    offerBag(3, maptest::NOW + 2 * DAY);
    offerBag(7, maptest::NOW + 2 * DAY);
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getMapBag(7), nullptr) << "every offer has its bag, built area or not";
    MapBagButton* bag = map->getMapBag(3);
    ASSERT_NE(bag, nullptr);
    tap(bag->getPlayer(), "button_hit_area");
    RewardBagListDialog* list = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (list = front<RewardBagListDialog>(map)) != nullptr; }));
    EXPECT_EQ(list->getKind(), 1);
    // The bag hangs on stage 3 but is won by clearing the stage before it, so the dialog is given
    // 2.
    EXPECT_EQ(list->getStageValue(), 2) << "the number of the stage whose clear wins the bag";
    ASSERT_EQ(list->getRewards().size(), 2u);
    EXPECT_EQ(list->getRewards()[0].getRewardCommodityId(), 511);
    EXPECT_EQ(list->getRewards()[0].getRewardAmount(), 30);
    EXPECT_EQ(list->getRewards()[1].getRewardCommodityId(), 502);
    EXPECT_EQ(front<StageInfoDialog>(map->getMapPlayer()), nullptr) << "a world bag opens no stage";
    answer(list, E_RESULT_OK);

    scrollTo(map, 5000);
    EXPECT_EQ(bag->getPlayer()->getParent(), nullptr);
    // Releasing the area takes the bag off the map node but keeps the object, as the same pointer
    // is found again. It can therefore be hung back later without being built anew.
    EXPECT_EQ(map->getMapBag(3), bag);
    scrollTo(map, 0);
    EXPECT_EQ(bag->getPlayer()->getParent(), map->getMapNode()) << "hung again";
}

TEST_F(MapWndNormalTest, TheBagAPlayWonOpensAfterTheFlagAndItsRewardsCloseTheStep)
{
    // Type 2 gives the bag its other look, whose animation names end in _be. The rest of the flow
    // in this test is about winning the bag.
    offerBag(3, maptest::NOW + 2 * DAY, 2);
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    MapBagButton* bag = map->getMapBag(3);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->getPlayer()->getPlayAnimeName(), "ma_rewardbag_be/wait_stage_be");

    // No bag won by stage 1: the step goes on once the flag has played.
    manager->getGameData()->setLastStageId(1);
    int done = 0;
    // The last stage played is 1, so the bag in question would be that of stage 2, and there is
    // none. The callback must still run, or whatever follows the flag would wait for good.
    map->playFlagOnStageBtn([&] { ++done; });
    EXPECT_TRUE(stepUntil([&] { return done == 1; })) << "after the stage button's star animation";

    // Clearing stage 2 won the bag of stage 3.
    manager->getGameData()->setLastStageId(2);
    RewardData coins;
    coins.set(511, 0, 30);
    // The rewards won are filed under the bag's stage, 3, although the last stage played is 2. The
    // map has to look one stage ahead to find them.
    EventInfo::getInstance()->addMapPouchGetData(7, 3, {coins});
    map->playFlagOnStageBtn([&] { ++done; });
    EXPECT_TRUE(stepUntil([&] { return EventInfo::getInstance()->getMapPouchStageData(3)->getReceivedFlag(); }));
    EXPECT_EQ(bag->getPlayer()->getParent(), nullptr) << "the bag leaves its stage";
    RewardBagGetListDialog* got = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (got = front<RewardBagGetListDialog>(map)) != nullptr; }));
    ASSERT_EQ(got->getRewards().size(), 1u);
    EXPECT_EQ(got->getRewards()[0].getRewardAmount(), 30);
    // The bag has already been marked as received and taken off the map, yet the callback is held
    // back until the reward dialog is answered. The next step of the map therefore cannot open
    // over it.
    EXPECT_EQ(done, 1) << "the step waits for the rewards";
    answer(got, E_RESULT_OK);
    EXPECT_EQ(done, 2);
    // A received bag is not hung again.
    scrollTo(map, 5000);
    scrollTo(map, 0);
    EXPECT_EQ(bag->getPlayer()->getParent(), nullptr);
}

TEST_F(MapWndNormalTest, TheAirshipStandsOverTheTrialAreaAndItsMenuOpensThePickedTrialStage)
{
    // The airship and its menu share one file. Every button the test taps is a placeholder part,
    // so only the two airship motions and the menu's motion need names.
    writeLenientFile("ui_skip", {"anm_skip-airship/wait", "anm_skip-airship/leave", "anm_dlg_skip_menu/dlg_skip_menu"},
                     {"dlg_skip_menu"});
    struct Case
    {
        int code;
        int area;
    };
    // Back from a trial the airship still stands where the player skipped from.
    for (const Case c : {Case{0, 2}, Case{106, 1}}) {
        SCOPED_TRACE(c.code);
        // In each entry the first number is the place in the menu and the second is the stage:
        // button 2 of the menu opens stage 12 further down.
        me->setTrialStages(2, 1, {{1, 11, 1}, {2, 12, 0}, {3, 13, 0}});
        MapWndNormal* map = openNormal(static_cast<ECreateCode>(c.code));
        ASSERT_NE(map, nullptr);
        for (int area : {1, 2})
            EXPECT_EQ(map->getAreaPlayers(area)->airshipPlayer != nullptr, area == c.area) << area;
        AnimationPlayer* ship = map->getAreaPlayers(c.area)->airshipPlayer;
        ASSERT_NE(ship, nullptr);
        EXPECT_EQ(ship->getParent(), map->getMapNode());
        EXPECT_EQ(ship->getLocalZOrder(), 201);
        // The airship hangs under the map node, so its height is absolute: 1734 + 200 = 1934 for
        // area 2 and 400 + 200 = 600 for area 1.
        EXPECT_EQ(ship->getPositionY(), map->getMapPosition(c.area) + 200.0f);
        EXPECT_EQ(ship->getPlayAnimeName(), "anm_skip-airship/wait");
        map->removeFromParent();
        wnd = nullptr;
        ASSERT_TRUE(stepUntilIdle());
    }

    me->setTrialStages(2, 1, {{1, 11, 1}, {2, 12, 0}, {3, 13, 0}});
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    AnimationPlayer* ship = map->getAreaPlayers(2)->airshipPlayer;
    tap(ship, "button_skip-airship");
    SkipMenuDialog* menu = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (menu = front<SkipMenuDialog>(map)) != nullptr; }));
    ASSERT_TRUE(stepUntil([menu] { return menu->isTapable(); }));
    tap(menu->getMainPlayer()->playerOfPart("dlg_skip_menu"), "button_trial_stage_2");
    TrialStageInfoDialog* trial = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (trial = front<TrialStageInfoDialog>(map->getMapPlayer())) != nullptr; }));
    EXPECT_EQ(trial->getStageId(), 12);
    answer(trial, E_RESULT_CANCEL);

    // A skip ticket got: the airship flies away.
    EventManager::dispatch(EventName::EVENT_GET_SKIP_TICKET);
    EXPECT_EQ(ship->getPlayAnimeName(), "anm_skip-airship/leave");
}

TEST_F(MapWndNormalTest, TheDojoButtonAboveTheTopAreaClosesTheMapForTheDojo)
{
    writeLenientFile("ui_menu_dojo_button", {"anm_button_dojo/wait", "anm_button_dojo/reserve"},
                     {"button_dojo", "button_dojo_reserve"});
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    // At height 0 the top end piece is not loaded, and the button is made only when that piece is
    // built. Code that asks for the button must expect null until then.
    EXPECT_EQ(map->getDojoButton(), nullptr) << "made with the top end piece";
    scrollTo(map, 12806);
    AnimationPlayer* dojo = map->getDojoButton();
    ASSERT_NE(dojo, nullptr);
    EXPECT_EQ(dojo->getLocalZOrder(), 10000);
    // The height 10 * 1334 + 400 = 13740 is the upper edge of area 10, so the button's place
    // depends on the number of maps.
    EXPECT_EQ(dojo->getPosition(), engine::Vec2(100, 10 * 1334 + 400));
    // No dojo event runs: the button shows the coming dojo.
    EXPECT_EQ(dojo->getPlayAnimeName(), "anm_button_dojo/reserve");
    scrollTo(map, 0);
    scrollTo(map, 12806);
    // The top piece was released and built again in between. Getting the same pointer shows that
    // the button outlives the piece and is not made a second time.
    EXPECT_EQ(map->getDojoButton(), dojo) << "made once";
    // Sounds from the opening and the scrolling are dropped, so the first one recorded afterwards
    // belongs to the tap.
    sounds->clear();
    tap(dojo, "button_dojo_reserve");
    ASSERT_TRUE(stepUntil([this] { return !closeCodes.empty(); }));
    EXPECT_EQ(closeCodes, std::vector<EResultCode>{static_cast<EResultCode>(405)});
    ASSERT_FALSE(sounds->effects().empty());
    EXPECT_EQ(sounds->effects().front(), 154) << "before the window's own closing sound";
}

TEST_F(MapWndNormalTest, TheDojoButtonWearsTheDrumPartyWithItsCountWhileTheDojoIsPlayedAndTheRankingNotCounted)
{
    // The button's file: both looks, each button part a face with the three count parts, the counts' cells.
    using pomutest::UiAnime;
    using pomutest::UiPack;
    using pomutest::UiPart;
    // Both button parts play the same face, and each nested player keeps its own cell choices. The
    // test can therefore ask the part that is on show in each look.
    const std::vector<UiPart> buttons = {UiPart("button_dojo", "instance", 0, 0, 0, 0, "dojo_face/face"),
                                         UiPart("button_dojo_reserve", "instance", 0, 0, 0, 0, "dojo_face/face")};
    const std::vector<std::string> counts = {"ui_dramparty_map_count_n", "ui_dramparty_map_count_t",
                                             "ui_dramparty_map_count_t_1"};
    std::vector<UiPart> faceParts = {UiPart("_hit_area", "normal", 0, 0, 100, 60)};
    for (const std::string& part : counts)
        faceParts.emplace_back(part);
    // One cell for a count of zero, without a number in its name, and five numbered ones. There is
    // no cell for six or more, so a higher count has to be held at 5.
    std::vector<std::string> cells = {"ui_dramparty_map_count"};
    for (int n = 1; n <= 5; ++n)
        cells.push_back("ui_dramparty_map_count_" + std::to_string(n));
    const std::string path = dir.file("ui/ui_menu_dojo_button.ssbp");
    pomutest::writeUiProject(path,
                             {UiPack("anm_button_dojo", buttons, {UiAnime("wait"), UiAnime("reserve")}),
                              UiPack("anm_button_dojo_dramfever", buttons, {UiAnime("wait"), UiAnime("reserve")}),
                              UiPack("dojo_face", faceParts, {UiAnime("face")})},
                             {{"ui_dramparty", cells}});
    ASSERT_EQ(ss::ResourceManager::getInstance()->addData(path), "ui_menu_dojo_button");
    // Three maps, every stage cleared: the dojo can be played.
    master.Parse(maptest::masterJson(3).c_str());
    ASSERT_TRUE(manager->setMaster(master));
    std::string list;
    // Stages 1 to 17 are all the stages of the three maps. Leaving some of them out is what makes
    // the dojo unreachable in the case where `allCleared` is false.
    for (int id = 1; id <= 17; ++id)
        list += (list.empty() ? "" : ",") + std::string(R"({"stageId":)") + std::to_string(id) +
                R"(,"score":500,"star":1})";

    const std::string dojo = maptest::eventJson("dojo", 16, maptest::NOW + DAY);
    // Builds a drum event that started a day ago. The number given is the count to show, and the
    // end can be moved into the past to reach the time in which the ranking is counted.
    const auto drum = [](int maxPoint, int64_t end = maptest::NOW + DAY) {
        return maptest::eventJson("drum", 34, end, 0, maptest::NOW - DAY, R"(,"aggregateTime":60)", maxPoint);
    };
    struct Case
    {
        const char* what;
        std::string events;
        bool allCleared;
        std::string look;
        std::string cell;
    };
    // The drum look needs two things at once: a dojo that runs and can be played, and a drum event
    // that has not ended. A count of 8 is held at 5. With the end a minute ago the plain dojo
    // returns, and without a dojo the reserve look wins whatever the drum event says.
    const Case cases[] = {
        {"three drums", dojo + "," + drum(3), true, "anm_button_dojo_dramfever/wait", "ui_dramparty_map_count_3"},
        {"no drum yet", dojo + "," + drum(0), true, "anm_button_dojo_dramfever/wait", "ui_dramparty_map_count"},
        {"more than five", dojo + "," + drum(8), true, "anm_button_dojo_dramfever/wait", "ui_dramparty_map_count_5"},
        {"the ranking is counted", dojo + "," + drum(3, maptest::NOW - 60'000), true, "anm_button_dojo/wait", ""},
        {"the dojo not reached", dojo + "," + drum(3), false, "anm_button_dojo/wait", ""},
        {"no dojo running", drum(3), true, "anm_button_dojo/reserve", ""},
    };
    const auto cellOf = [](AnimationPlayer* player, const std::string& part) -> std::string {
        // Returns the name of the cell put in place of the part's own, or an empty text if there
        // is none. A missing player or an unset part both give -1, so the cases without a count
        // can be compared in the same way.
        const int cell = player ? player->getPartCellOverride(player->indexOfPart(part)) : -1;
        return cell < 0 ? "" : player->getProject()->cells[static_cast<size_t>(cell)].name;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setPlayer("", c.allCleared ? "[" + list + "]" : R"([{"stageId":1,"score":500,"star":1}])");
        // Events pile up in the shared list. Without this the dojo of an earlier case would still
        // be running in the last one.
        EventInfo::getInstance()->clearEventDataList();
        replyPlayerEventInfo(R"({"eventList":[)" + c.events + "]}");
        MapWndNormal* map = openNormal();
        ASSERT_NE(map, nullptr);
        // With three maps this height already loads areas 2, 3 and 999, so the top piece is built
        // and the button with it.
        scrollTo(map, 1734);
        AnimationPlayer* button = map->getDojoButton();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getPlayAnimeName(), c.look);
        // The reserve look has its own part, and reading the other one would test a face that is
        // not on show.
        const std::string part = c.look == "anm_button_dojo/reserve" ? "button_dojo_reserve" : "button_dojo";
        AnimationPlayer* face = button->playerOfPart(part);
        ASSERT_NE(face, nullptr);
        for (const std::string& count : counts)
            EXPECT_EQ(cellOf(face, count), c.cell) << count;
        map->removeFromParent();
        wnd = nullptr;
        ASSERT_TRUE(stepUntilIdle());
    }

    // Once the drum party's ranking is being counted, the count leaves the button within five seconds.
    setPlayer("", "[" + list + "]");
    replyPlayerEventInfo(R"({"eventList":[)" + dojo + "," + drum(3, maptest::NOW + 1000) + "]}");
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    scrollTo(map, 1734);
    AnimationPlayer* face = map->getDojoButton()->playerOfPart("button_dojo");
    ASSERT_NE(face, nullptr);
    for (const std::string& count : counts)
        EXPECT_TRUE(visible(face, count)) << count;
    // The clock is moved past the end of the event, which was one second away. The frames do not
    // move it, and the 5.5 seconds that follow only give the button's regular look, at most five
    // seconds apart, time to happen.
    clock = maptest::NOW + 2000;
    et::advanceTime(5.5);
    for (const std::string& count : counts)
        EXPECT_FALSE(visible(face, count)) << count;
}

// --- friend icons ---

/// Where a node stands on the screen.
engine::Vec2 worldOf(const engine::Node* node)
{
    // The parent turns the position into world space, so the node must have one. Icons, signs and
    // stage buttons hang under different parents and can be compared only in this way.
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

/// The ids of the friends an icon shows, in order.
std::vector<std::string> friendsOf(const MapBaseWnd::mapIconInfo* icon)
{
    std::vector<std::string> ids;
    for (const SimplePlayerData& player : icon->friends)
        ids.push_back(player.getPlayerId());
    return ids;
}

/// Where an icon stands on an unlock board, from the board.
const engine::Vec2 BOARD_OFFSET(80.0f, 122.0f);

TEST_F(MapWndNormalTest, FriendsStandOnTheirStagesOrOnTheNextAreasUnlockSpotAndGoWithTheirArea)
{
    // The icon file has to be in place before the window opens, as the friends' icons are made
    // while the first areas are built.
    maptest::writeFriendIconProject(dir.file("ui/ui_map_user.ssbp"));
    maptest::addFriend("P-1", 4);
    maptest::addFriend("F1", 3);
    maptest::addFriend("F2", 3);
    maptest::addFriend("F3", 4);
    // The third argument puts the friend on the bridge behind its stage. Stage 5 is the last of
    // map 1, so the icon belongs to the unlock spot of map 2, recorded as map 2 and stage -1.
    maptest::addFriend("F4", 5, 1);
    maptest::addFriend("F5", 4);
    NoticeInfo::getInstance()->addStageOvertakeData(4, "F5", 10);
    // A friend at stage 0 has not reached any stage and must not get an icon, which the lookup for
    // map 0 and stage 0 confirms below.
    maptest::addFriend("F6", 0);
    maptest::addFriend("F7", 12);
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->getMyIconMapId(), 1);
    ASSERT_EQ(map->getMyIconStageId(), 3);
    const engine::Node* sign = map->getAreaPlayers(2)->signPlayer;
    ASSERT_NE(sign, nullptr) << "area 2 is locked";

    struct Case
    {
        int mapId;
        int stageId;
        std::vector<std::string> friends;
        std::string motion;
    };
    // Me and the friend of an overtake notice are left out; the friends on my icon's stage have stepped aside.
    const Case cases[] = {
        {1, 3, {"F1", "F2"}, "ma_user_icon_friends/refuge_friend-2"},
        {1, 4, {"F3"}, "ma_user_icon_friends/wait_friend-1"},
        {2, -1, {"F4"}, "ma_user_icon_friends/wait_friend-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mapId) + "/" + std::to_string(c.stageId));
        MapBaseWnd::mapIconInfo* icon = map->getFriendsIcon(c.mapId, c.stageId);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(friendsOf(icon), c.friends);
        ASSERT_NE(icon->player, nullptr);
        EXPECT_EQ(icon->player->getParent(), map->getMapNode());
        EXPECT_EQ(icon->player->getLocalZOrder(), 100);
        EXPECT_TRUE(icon->player->isVisible());
        EXPECT_EQ(icon->player->getPlayAnimeName(), c.motion);
        // At an unlock spot the reference is the sign moved by the board offset. On a stage it is
        // the stage button itself.
        const engine::Vec2 at =
            c.stageId == -1 ? worldOf(sign) - BOARD_OFFSET : worldOf(map->getStageButton(c.stageId));
        EXPECT_NEAR(worldOf(icon->player).x, at.x, 0.01f);
        EXPECT_NEAR(worldOf(icon->player).y, at.y, 0.01f);
    }
    EXPECT_EQ(map->getFriendsIcon(1, 3)->player->getFrameNo(), 11) << "the step-aside motion's last frame";
    EXPECT_FALSE(map->containFriendsIcon(1, 5)) << "the bridge friend is not on its stage";
    EXPECT_FALSE(map->containFriendsIcon(0, 0));

    // A friend of an area not built has its record but no icon until the area is built; a released area's
    // icons leave the map and come back with it.
    MapBaseWnd::mapIconInfo* ahead = map->getFriendsIcon(3, 12);
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->player, nullptr);
    // Keeps the player alive after the map lets go of it, so that its missing parent can still be
    // checked.
    engine::RefPtr<AnimationPlayer> left(map->getFriendsIcon(1, 4)->player);
    // This loads areas 2, 3 and 4. Area 3 is built, which gives stage 12 its icon, and area 1 is
    // released, which takes the one of stage 4 away. The record with the friends stays in both
    // directions, and only its player is made or cleared.
    scrollTo(map, 1734);
    ASSERT_NE(ahead->player, nullptr);
    EXPECT_NEAR(worldOf(ahead->player).y, worldOf(map->getStageButton(12)).y, 0.01f);
    EXPECT_EQ(left->getParent(), nullptr);
    EXPECT_EQ(map->getFriendsIcon(1, 4)->player, nullptr);
    EXPECT_EQ(friendsOf(map->getFriendsIcon(1, 4)), std::vector<std::string>{"F3"}) << "still recorded";
    scrollTo(map, 0);
    ASSERT_NE(map->getFriendsIcon(1, 4)->player, nullptr);
    EXPECT_EQ(map->getFriendsIcon(1, 4)->player->getParent(), map->getMapNode());
    EXPECT_EQ(ahead->player, nullptr);
}

TEST_F(MapWndNormalTest, AFriendOnTheBridgeOfAnAreaIAlreadyOpenedStandsThere)
{
    maptest::writeFriendIconProject(dir.file("ui/ui_map_user.ssbp"));
    setPlayer(R"("unlockedMapId":2)");
    maptest::addFriend("F1", 5, 1);
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    const MapBaseWnd::mapPlayers* area = map->getAreaPlayers(2);
    // An unlocked area has no sign, so the spot cannot be taken from it. The place is worked out
    // from the node that carries the area's stage buttons instead.
    ASSERT_EQ(area->signPlayer, nullptr);
    MapBaseWnd::mapIconInfo* icon = map->getFriendsIcon(2, -1);
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->player, nullptr);
    // Where the sign of the locked area stood: on the bridge.
    const engine::Vec2 at = worldOf(area->stageButtonNode) - BOARD_OFFSET;
    EXPECT_NEAR(worldOf(icon->player).x, at.x, 0.01f);
    EXPECT_NEAR(worldOf(icon->player).y, at.y, 0.01f);
}

TEST_F(MapWndNormalTest, AFriendGivesWayToTheBagOfItsStageUntilTheBagIsOpened)
{
    maptest::writeFriendIconProject(dir.file("ui/ui_map_user.ssbp"));
    maptest::addFriend("F1", 3);
    maptest::addFriend("F2", 4);
    offerBag(4, maptest::NOW + 2 * DAY);
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->getFriendsIcon(1, 3)->player->isVisible());
    AnimationPlayer* giving = map->getFriendsIcon(1, 4)->player;
    // The record and its player exist, but the icon is hidden while the bag hangs on the same
    // stage. Stage 3 has no bag and shows that the hiding is limited to the one stage.
    EXPECT_FALSE(giving->isVisible());

    // Clearing stage 3 won the bag of stage 4: it opens and the friend comes back.
    manager->getGameData()->setLastStageId(3);
    RewardData coins;
    coins.set(511, 0, 30);
    EventInfo::getInstance()->addMapPouchGetData(7, 4, {coins});
    // The callback may be null: the bag still opens and its dialog can still be answered.
    map->playFlagOnStageBtn(nullptr);
    RewardBagGetListDialog* got = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (got = front<RewardBagGetListDialog>(map)) != nullptr; }));
    EXPECT_TRUE(giving->isVisible());
    answer(got, E_RESULT_OK);
    // The update event makes the map work out the icons again. The icon is fetched anew
    // afterwards, and it must stay visible because the bag has been received, even though its
    // offer has two days left.
    EventManager::dispatch(EventName::EVENT_UPDATE_FRIEND);
    EXPECT_TRUE(map->getFriendsIcon(1, 4)->player->isVisible()) << "the taken bag hides it no more";
}

TEST_F(MapWndNormalTest, TheFriendListReplyRebuildsTheIconsAndTheEmptiedOnesLeave)
{
    maptest::writeFriendIconProject(dir.file("ui/ui_map_user.ssbp"));
    maptest::addFriend("F1", 3);
    maptest::addFriend("F2", 4);
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    // Held by a reference because the icon will leave the map. The other pointer can be a plain
    // one, as that icon is expected to stay.
    engine::RefPtr<AnimationPlayer> gone(map->getFriendsIcon(1, 3)->player);
    AnimationPlayer* kept = map->getFriendsIcon(1, 4)->player;

    // The reply replaces the whole list. F2 is missing from it, F1 moves from stage 3 to 4, F8 is
    // new on stage 5, and P-1 is me and gets no icon.
    server.on("/friend/friendList", pomuserver::Reply(R"({"friendList":[
        {"playerId":"P-1","stageId":5},{"playerId":"F1","stageId":4},{"playerId":"F8","stageId":5}]})"));
    FriendInfo::getInstance()->reqFriendList(HttpData::Callback());
    ASSERT_TRUE(stepUntil([map] { return map->containFriendsIcon(1, 5); }));
    EXPECT_FALSE(map->containFriendsIcon(1, 3));
    EXPECT_EQ(gone->getParent(), nullptr) << "an icon left without friends leaves the map";
    EXPECT_EQ(friendsOf(map->getFriendsIcon(1, 4)), std::vector<std::string>{"F1"});
    // Stage 4 has a different friend than before but keeps its player. The player belongs to the
    // place and not to the friend, so a refresh changes its contents without making a new one.
    EXPECT_EQ(map->getFriendsIcon(1, 4)->player, kept) << "made once";
    EXPECT_EQ(friendsOf(map->getFriendsIcon(1, 5)), std::vector<std::string>{"F8"});
    EXPECT_NEAR(worldOf(map->getFriendsIcon(1, 5)->player).y, worldOf(map->getStageButton(5)).y, 0.01f);
}

TEST_F(MapWndNormalTest, TappingAFriendIconOpensTheFriendsOfItsStageAndTheirListOn201)
{
    maptest::writeFriendIconProject(dir.file("ui/ui_map_user.ssbp"));
    maptest::addFriend("F1", 4);
    MapWndNormal* map = openNormal();
    ASSERT_NE(map, nullptr);
    tap(map->getFriendsIcon(1, 4)->player, "button_dummy_icon");
    FriendStageDialog* stage = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (stage = front<FriendStageDialog>(map)) != nullptr; }));
    EXPECT_EQ(stage->getStageId(), 4);
    // Code 201 leads on to the friend list, as it does from the ranking and the ask dialog. Here
    // the list is there at once, without a frame in between.
    answer(stage, static_cast<EResultCode>(201));
    EXPECT_NE(front<FriendDialog>(map), nullptr);
}

TEST_F(MapWndNormalTest, EveryTimeLeftOnTheMapIsHeldAtWhatItsDisplayShowsUpToTheDateRangesEndAndPastIt)
{
    // Each timer of the map with its end an hour away, 60 years away, at the last millisecond of the year
    // 9999 and past it (read as that last millisecond): the header's timers show at most 59:59, a roll that
    // has not recovered shows no roll button, and the companion mission's packed time left is held at the
    // largest int, itself a packing.
    TutorialInfo::getInstance()->addPlayerTutorialLog(90301); // the roll is open to me
    struct Date {
        const char* what;
        std::string json;
        int missionLeft;
    };
    // The mission's time is packed as hours, minutes and seconds, so an hour is 10000. 60 years
    // are 525,600 hours, and 5,256,000,000 no longer fits an int, so the value is held at
    // 2147483647. That number itself reads as 214748 hours, 36 minutes and 47 seconds.
    const Date dates[] = {
        {"an hour", std::to_string(maptest::NOW + 3'600'000), 10000},
        {"60 years", std::to_string(maptest::NOW + 60 * 365LL * DAY), INT_MAX},
        {"the range's end", "253402300799999", INT_MAX},
        {"past it", "253402300800000", INT_MAX},
    };
    for (const Date& d : dates) {
        // The same date is used in two ways. Once it ends an unlimited period, and once it is the
        // next recovery of an empty stock. Both feed the same two header timers but show different
        // icons beside them.
        for (const bool unlimited : {true, false}) {
            SCOPED_TRACE(std::string(d.what) + (unlimited ? ", unlimited clovers and tickets" : ", recoveries"));
            // The counts are 5 here and 0 in the other branch, so the check on the clovers can
            // tell the two setups apart.
            if (unlimited)
                setPlayer(R"("clover":5,"dinnerTicketCnt":5,"unlimitedCloverEndTime":)" + d.json +
                          R"(,"unlimitedDinnerTicketEndTime":)" + d.json);
            else
                setPlayer(R"("clover":0,"dinnerTicketCnt":0,"nextCloverRecoveryTime":)" + d.json +
                          R"(,"nextDinnerTicketRecoveryTime":)" + d.json + R"(,"NextRollingRecoveryTime":)" + d.json);
            rapidjson::Document mission;
            mission.Parse((R"({"otomoPomuMissionId":1,"currentCount":4,"otomoPomuMissionEndDate":)" + d.json + "}")
                              .c_str());
            PomuInfo::getInstance()->setOtomoPomuMissionFromJson(mission, false);
            MapWndNormal* map = openNormal();
            ASSERT_NE(map, nullptr);
            et::stepFrames(2);
            MapHeaderUI* header = map->getMapHeader();
            ASSERT_NE(header, nullptr);
            ASSERT_NE(header->getCloverTimerCell(), nullptr);
            ASSERT_NE(header->getTicketTimerCell(), nullptr);
            // Minutes and seconds are packed as 5959. Even the shortest case, one hour, is just
            // above what the display can show, so all four dates must give the same number.
            EXPECT_EQ(header->getCloverTimerCell()->getTargetNumber(), 5959);
            EXPECT_EQ(header->getTicketTimerCell()->getTargetNumber(), 5959);
            EXPECT_EQ(visible(map->getHeaderPlayer(), "ui_clover_endless"), unlimited);
            EXPECT_EQ(visible(map->getHeaderPlayer(), "ui_ticket_endless"), unlimited);
            EXPECT_FALSE(visible(map->getHeaderPlayer(), "ui_txt_full")) << "the timer shows";
            // A date that overflowed would look like one in the past, and the recovery would add a
            // clover. A count still at 0 shows that it was read as lying ahead.
            EXPECT_EQ(me->getClover(), unlimited ? 5 : 0) << "nothing recovered";
            if (!unlimited) {
                EXPECT_EQ(map->getRollingButton(), 0) << "no roll before it recovers";
            }
            ASSERT_NE(map->getOtomoMissionTimeCell(), nullptr);
            EXPECT_EQ(map->getOtomoMissionTimeCell()->getTargetNumber(), d.missionLeft);
            // The window is removed in each round, so the next one reads the new player and
            // mission data from the beginning.
            map->removeFromParent();
            wnd = nullptr;
            et::stepFrames(1);
        }
    }
}

} // namespace
