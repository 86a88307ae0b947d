// The own icon and the friend icons: the friend motions by count, the walk after a first clear (90 frames,
// the friend stepping aside, the next map's unlock board), stepping back, scrolling by stage, the friend tap
// and the overtake scene's hiding and showing of the icons.

#include "Wnd/Map/MapBaseWnd.h"

#include "Data/FriendInfo.h"
#include "Data/NoticeInfo.h"
#include "Dialog/Friend/FriendDialog.h"
#include "Dialog/Friend/FriendStageDialog.h"
#include "Dialog/Map/OvertakeDialog.h"
#include "Wnd/Map/MapWndFixture.h"

#include <gtest/gtest.h>

#include "Master/StageMast.h"
#include "UI/UIManager.h"
#include "engine/Director.h"

#include <algorithm>
#include <functional>

namespace {

using maptest::MapWndTest;
using maptest::TestMapWnd;
namespace et = engine::testing;

/// Engine frames (60 a second) a 12-frame icon motion (30 a second) takes, with a frame to spare.
constexpr int MOTION_FRAMES = 26;

/// A scrolling test map that records its friends the way the map kinds do: each friend on its stage's map, its
/// icon made once in the scroll content and stepped aside where my own icon stands.
class IconMapWnd : public TestMapWnd
{
  public:
    using MapBaseWnd::updateFriendIcon;

    // Builds the window in two steps. A window whose initWithCode fails was never given to the
    // autorelease pool, so it is deleted directly and null comes back. A good one is autoreleased
    // and needs an owner before the pool is emptied, which is why openIconMap hands it straight to
    // openWnd.
    static IconMapWnd* create(ECreateCode code)
    {
        auto* wnd = new IconMapWnd();
        if (!wnd->initWithCode(code)) {
            delete wnd;
            return nullptr;
        }
        wnd->autorelease();
        return wnd;
    }

    // Refills the friend lists from FriendInfo and leaves the players alone, so it can run again
    // whenever the friend data changes. Friends are grouped by stage: five friends on stage 3 land
    // in the one entry for map 1, stage 3, and the size of that list later picks the motion.
    void updateFriendIconInfo() override
    {
        // Empties the lists but keeps the entries, because their players already hang in the
        // scroll content. Without this step a second refresh would enter the same friend twice.
        for (auto& [mapId, places] : _friendIcons)
            for (auto& [stageId, icon] : places)
                icon->friends.clear();
        const std::string& me = GameManager::getInstance()->getMyPlayerId();
        for (const auto& [playerId, friendData] : FriendInfo::getInstance()->getFriendDataMap()) {
            // Left out are my own id, friends without a stage (id 0 or below) and friends whose
            // overtake data NoticeInfo still holds.
            if (playerId == me || friendData->getStageId() <= 0 ||
                NoticeInfo::getInstance()->isStageOvertakeData(playerId))
                continue;
            const StageMast* row = GameManager::getInstance()->getStageMast(friendData->getStageId());
            // A stage without a master row is filed under map 0, so the row is tested for null
            // before its mapId is read.
            addFriendData(row ? row->mapId : 0, friendData->getStageId(), friendData.get());
        }
    }

    // Draws the icons of one area; an area without entries returns at once. Declaring this
    // overload hides the base's version without arguments, which the tests call, so the
    // using-declaration at the top of the class has to stay.
    void updateFriendIcon(int areaId) override
    {
        const auto map = _friendIcons.find(areaId);
        if (map == _friendIcons.end())
            return;
        for (auto& [stageId, icon] : map->second) {
            // The player is made on the first pass and reused afterwards, so repeated refreshes do
            // not stack several icons on one stage.
            if (!icon->player) {
                icon->player = AnimationPlayer::create("ui_map_user");
                _scrollContainer->addChild(icon->player, 100);
            }
            // Map and stage must both match, since my icon may also stand at an unlock board,
            // where its stage is -1. ICON_REFUGED shows the stepping-aside motion at its last
            // frame, so a rebuilt icon appears already moved over instead of walking aside again.
            const bool mine = getMyIconMapId() == areaId && getMyIconStageId() == stageId;
            playFriendsIcon(icon.get(), mine ? ICON_REFUGED : ICON_WAIT, nullptr);
            icon->player->setPosition(getIconPosition(areaId, stageId));
        }
    }

    /// The unlock board of a map: a node in the scroll content.
    engine::Node* addBoard(int mapId, const engine::Vec2& at)
    {
        AnimationPlayer* board = AnimationPlayer::create("ui_menu_main");
        board->setPosition(at);
        _scrollContainer->addChild(board);
        // Registering the board as the area's signPlayer gives the walk to a locked map its
        // target: a board at (500, 1500) makes my icon end at (420, 1378).
        areaPlayersOf(mapId)->signPlayer = board;
        return board;
    }
    void setPendingStepForTest(std::function<void()> step) { _pendingStep = std::move(step); }
};

// Runs the icon tests on a master with two tutorial rows and on a small "ui_map_user" project of
// its own, so that motion names, motion lengths and tap parts are known. The project must be
// loaded before a test opens a map, because the friend icons are created by that name.
class MapIconTest : public MapWndTest
{
  protected:
    // A failed ASSERT in here keeps the test body from running, so no test goes on with a master
    // that was refused or a project that did not load.
    void SetUp() override
    {
        MapWndTest::SetUp();
        master.Parse(withTutorials(maptest::masterJson()).c_str());
        ASSERT_FALSE(master.HasParseError());
        ASSERT_TRUE(manager->setMaster(master));
        setPlayer("");
        writeIconProject();
    }

    /// The master data with the rows of tutorials 301 and 2001.
    static std::string withTutorials(std::string json)
    {
        const std::string key = R"("MastMap":[)";
        // The new table goes in just before "MastMap", as its sibling in the same JSON object, and
        // the comma at the end of the inserted text keeps the document valid. The key has to be
        // present: with no match, find returns npos and insert throws.
        json.insert(json.find(key), R"("MastTutorial":[{"tutorialId":301,"type":0,"trigger":0,"stage":0,"nextId":0},
          {"tutorialId":2001,"type":0,"trigger":0,"stage":0,"nextId":0}],)");
        return json;
    }

    /// "ui/ui_map_user.ssbp": the friend and own icon motions (12 frames) with their picture and tap parts.
    void writeIconProject()
    {
        using pomutest::UiAnime;
        using pomutest::UiPack;
        std::vector<UiAnime> friends;
        // Five motions times four counts give 20 animations, from "wait_friend-1" to
        // "overtake_friend-4". There is no "-5", so a larger group has to fall back to the motion
        // for four.
        for (const char* motion : {"wait_friend", "back_friend", "refuge_friend", "move_friend", "overtake_friend"})
            for (int count = 1; count <= 4; ++count)
                friends.emplace_back(std::string(motion) + "-" + std::to_string(count), 12);
        // Both icon packs share these parts. "button_dummy_icon" is the one the tap test hits; the
        // picture parts are instances that refer to the "lenient" animation, so that pack has to
        // be written into the same project.
        const std::vector<pomutest::UiPart> parts = {{"button_dummy_icon", "button"},
                                                     {"set_usericon_ma_2", "instance", 0, 0, 0, 0, "lenient/lenient"},
                                                     {"set_usericon_ma_3_1", "instance", 0, 0, 0, 0, "lenient/lenient"},
                                                     {"set_icon_myself", "instance", 0, 0, 0, 0, "lenient/lenient"}};
        const std::string path = dir.file("ui/ui_map_user.ssbp");
        pomutest::writeUiProject(
            path, {UiPack("ma_user_icon_friends", parts, friends),
                   UiPack("ma_user_icon_myself", parts,
                          {UiAnime("move_myself", 12), UiAnime("wait_myself", 12), UiAnime("overtaken_myself", 12)}),
                   UiPack("lenient", {}, {UiAnime("lenient")})});
        ss::ResourceManager* resources = ss::ResourceManager::getInstance();
        // The project is known by its file name without the extension, and that is the name
        // AnimationPlayer::create is given.
        ASSERT_EQ(resources->addData(path), "ui_map_user") << resources->getLastError();
    }

    void addFriend(const std::string& playerId, int stageId, int onBridge = 0)
    {
        // Only the id, the name made from it, the stage and onBridge vary; the other positional
        // values stay fixed, so a test places a friend by naming a stage.
        FriendInfo::getInstance()->addFriendData(playerId, "friend " + playerId, 0, "", 1, 0, 1, 0, 1, stageId, onBridge,
                                                 0, 0, 0, 1, 0, 0, 0, {}, 0, 0, 0);
    }

    /// Stages cleared from 1 to the last given; my next map stays locked.
    void clearUpTo(int last)
    {
        std::string list;
        for (int id = 1; id <= last; ++id)
            list += (list.empty() ? "" : ",") + std::string(R"({"stageId":)") + std::to_string(id) +
                    R"(,"score":500,"star":1})";
        setPlayer("", "[" + list + "]");
    }

    /// A map with areas 1 and 2 and the buttons of stages 1 to 10, 200 pixels apart.
    IconMapWnd* openIconMap(ECreateCode code = static_cast<ECreateCode>(0))
    {
        IconMapWnd* map = openWnd(IconMapWnd::create(code));
        if (!map)
            return nullptr;
        map->addArea(1);
        map->addArea(2);
        for (int stage = 1; stage <= 10; ++stage) {
            // The even spacing makes the target positions easy to tell apart: stage 3 stands at y
            // 600, stage 4 at 800. Both the walk and the friend icons take their places from these
            // buttons.
            if (AnimationPlayer* button = map->placeStageButton(stage))
                button->setPosition(375.0f, 200.0f * static_cast<float>(stage));
        }
        return map;
    }
};

TEST_F(MapIconTest, AFriendIconPlaysTheMotionOfItsKindForUpToFourFriends)
{
    IconMapWnd* map = openIconMap();
    ASSERT_NE(map, nullptr);
    for (const char* id : {"F1", "F2", "F3", "F4", "F5"})
        addFriend(id, 3);
    // Stage 3 now has five friends and stage 4 has two, so the motions must end in "-4", the upper
    // limit, and in "-2".
    addFriend("F6", 4);
    addFriend("F7", 4);
    map->updateFriendIcon();
    MapBaseWnd::mapIconInfo* five = map->getFriendsIcon(1, 3);
    MapBaseWnd::mapIconInfo* two = map->getFriendsIcon(1, 4);
    ASSERT_NE(five, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(five->friends.size(), 5u);
    EXPECT_TRUE(map->containFriendsIcon(1, 4));
    EXPECT_FALSE(map->containFriendsIcon(1, 5));

    struct Case
    {
        MapBaseWnd::mapIconInfo* icon;
        MapBaseWnd::EIconAnime anime;
        std::string animation;
        bool atLastFrame;
    };
    // The order matters. ICON_KEEP names no motion of its own and is checked against what the case
    // before it left, so it has to follow ICON_REFUGED on the same icon.
    const Case cases[] = {
        {five, MapBaseWnd::ICON_WAIT, "ma_user_icon_friends/wait_friend-4", false},
        {five, MapBaseWnd::ICON_WAIT_AGAIN, "ma_user_icon_friends/wait_friend-4", false},
        {five, MapBaseWnd::ICON_BACK, "ma_user_icon_friends/back_friend-4", false},
        {five, MapBaseWnd::ICON_REFUGE, "ma_user_icon_friends/refuge_friend-4", false},
        {five, MapBaseWnd::ICON_REFUGED, "ma_user_icon_friends/refuge_friend-4", true},
        // No new motion: the last one stays and resumes from its start.
        {five, MapBaseWnd::ICON_KEEP, "ma_user_icon_friends/refuge_friend-4", false},
        {two, MapBaseWnd::ICON_WAIT, "ma_user_icon_friends/wait_friend-2", false},
        {two, MapBaseWnd::ICON_BACK, "ma_user_icon_friends/back_friend-2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation + " " + std::to_string(c.anime));
        int ended = 0;
        map->playFriendsIcon(c.icon, c.anime, [&ended](AnimationPlayer*) { ++ended; });
        EXPECT_EQ(c.icon->player->getPlayAnimeName(), c.animation);
        // Twelve frames are numbered 0 to 11, so 11 is the last one. ICON_REFUGED jumps there at
        // once, while the other kinds start at 0.
        EXPECT_EQ(c.icon->player->getFrameNo(), c.atLastFrame ? 11 : 0);
        if (c.anime != MapBaseWnd::ICON_KEEP) {
            // Twelve motion frames at 30 a second last 24 engine frames, and 26 are stepped.
            // ICON_REFUGED, although it already stands on its last frame, must report its end
            // within the same time.
            et::stepFrames(MOTION_FRAMES);
            EXPECT_EQ(ended, 1) << "the end callback runs once at the end of the motion";
        }
    }
}

// Follows one walk from stage 3 to stage 4: the icon's place changes first, the picture arrives
// about 90 frames later, then the friend on stage 4 moves aside, and only after that does the
// caller's continuation run.
TEST_F(MapIconTest, AfterAFirstClearMyIconWalksToTheNextStageIn90FramesAndTheFriendThereStepsAside)
{
    // With stages 1 to 3 cleared, stage 4 is the next one and so the icon's destination; code 104
    // opens the map as after a first clear.
    clearUpTo(3);
    IconMapWnd* map = openIconMap(static_cast<ECreateCode>(104));
    ASSERT_NE(map, nullptr);
    map->setMyIconPlace(1, 3);
    map->playMyIconWait();
    addFriend("F1", 4);
    map->updateFriendIcon();
    AnimationPlayer* mine = map->getMyIconPlayer();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->getPlayAnimeName(), "ma_user_icon_myself/wait_myself");
    EXPECT_EQ(mine->getPosition(), map->convertStageBtnPosToMapPos(3));
    MapBaseWnd::mapIconInfo* friendIcon = map->getFriendsIcon(1, 4);
    ASSERT_NE(friendIcon, nullptr);
    // Clears what opening the map may have played, so the later check counts the walk's effects
    // alone.
    sounds->clear();

    int done = 0;
    map->playMyIconMove([&done] { ++done; });
    EXPECT_EQ(map->getMyIconStageId(), 4) << "the icon's place is set at once";
    EXPECT_EQ(mine->getPlayAnimeName(), "ma_user_icon_myself/move_myself");
    // Half of the 90 frames: the icon is on its way and has not arrived. The 47 frames below make
    // 92 in all, two more than the walk needs.
    et::stepFrames(45);
    EXPECT_NE(mine->getPosition(), map->convertStageBtnPosToMapPos(4));
    EXPECT_EQ(done, 0);
    et::stepFrames(47);
    EXPECT_EQ(mine->getPosition(), map->convertStageBtnPosToMapPos(4));
    EXPECT_EQ(friendIcon->player->getPlayAnimeName(), "ma_user_icon_friends/refuge_friend-1");
    EXPECT_EQ(done, 0) << "the step goes on once the friend has made room";
    et::stepFrames(MOTION_FRAMES);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(sounds->effects(), std::vector<int>{5});
    EXPECT_EQ(mine->getPlayAnimeName(), "ma_user_icon_myself/wait_myself") << "after the walk the icon waits";

    // Standing where it should, the icon does not move again.
    map->playMyIconMove([&done] { ++done; });
    // No frame is stepped between the call and this check, so with nothing to walk the
    // continuation must run inside the call itself.
    EXPECT_EQ(done, 2);
}

TEST_F(MapIconTest, ClearingTheLastOpenStageSendsMyIconToTheNextMapsUnlockBoard)
{
    // Stage 5 is the last stage of map 1 and map 2 is locked, so there is no next stage to walk
    // to. The target becomes the board of map 2, recorded as map 2 with stage -1.
    clearUpTo(5);
    IconMapWnd* map = openIconMap(static_cast<ECreateCode>(105));
    ASSERT_NE(map, nullptr);
    map->addBoard(2, engine::Vec2(500.0f, 1500.0f));
    map->setMyIconPlace(1, 5);
    map->playMyIconWait();
    int done = 0;
    map->playMyIconMove([&done] { ++done; });
    EXPECT_EQ(map->getMyIconMapId(), 2);
    EXPECT_EQ(map->getMyIconStageId(), -1);
    // No friend stands at the board, so the step ends with the walk and does not need the extra
    // motion time of the test before.
    et::stepFrames(92);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(map->getMyIconPlayer()->getPosition(), engine::Vec2(420.0f, 1378.0f)) << "the board less (80, 122)";
}

TEST_F(MapIconTest, AFriendMyIconHasLeftStepsBackAfterTheFlagOfAFirstClear)
{
    clearUpTo(4);
    IconMapWnd* map = openIconMap(static_cast<ECreateCode>(104));
    ASSERT_NE(map, nullptr);
    addFriend("F1", 4);
    // My icon is put on the friend's stage before the icons are refreshed, because
    // updateFriendIcon compares the two places to decide between waiting and standing aside.
    map->setMyIconPlace(1, 4);
    map->playMyIconWait();
    map->updateFriendIcon();
    MapBaseWnd::mapIconInfo* friendIcon = map->getFriendsIcon(1, 4);
    ASSERT_NE(friendIcon, nullptr);
    EXPECT_EQ(friendIcon->player->getPlayAnimeName(), "ma_user_icon_friends/refuge_friend-1");

    // While I stand there it stays aside.
    int done = 0;
    map->moveBackFriendIcon(1, 4, [&done] { ++done; });
    EXPECT_EQ(done, 1);

    // Once my place is stage 5, nothing holds the friend on stage 4 aside any longer. Playing the
    // flag of stage 4, the last stage played, then starts the way back.
    map->setMyIconPlace(1, 5);
    manager->getGameData()->setLastStageId(4);
    manager->getGameData()->setLastNumStar(1);
    map->stars[4] = 1;
    map->playFlagOnStageBtn([&done] { ++done; });
    EXPECT_EQ(friendIcon->player->getPlayAnimeName(), "ma_user_icon_friends/back_friend-1");
    // The flag step holds its continuation until the friend's motion has ended; the count moves
    // from 1 to 2 only after the frames below.
    EXPECT_EQ(done, 1);
    et::stepFrames(MOTION_FRAMES);
    EXPECT_EQ(done, 2);
}

TEST_F(MapIconTest, ScrollingToAStageGoesAsFarIntoTheMapAsTheStageStandsInItsList)
{
    IconMapWnd* map = openIconMap();
    ASSERT_NE(map, nullptr);
    const float visible = engine::Director::getInstance()->getVisibleSize().height;
    // The scroll offset runs from 0 down to this value: the visible height less three map heights
    // of 1334.
    const float lowest = visible - 3 * 1334.0f;
    struct Case
    {
        int mapId;
        int stageId;
        float factor;
    };
    // Map 1 holds stages 1 to 5: (2 + 2i) / 5; the unlock board is the map's top.
    const Case cases[] = {{1, 1, 0.4f}, {1, 5, 2.0f}, {2, -1, 0.0f}, {2, 8, 1.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mapId) + "/" + std::to_string(c.stageId));
        int done = 0;
        map->scrollMap(c.mapId, c.stageId, [&done] { ++done; });
        ASSERT_TRUE(stepUntil([&done] { return done == 1; }));
        // The factor counts half map heights of 667 pixels: 0.4 goes 266.8 pixels into the map and
        // 2.0 the full 1334. The clamp in the check below covers targets beyond either end of the
        // scroll range.
        const float target = UIManager::getInstance()->getCenterY() - map->getMapPosition(c.mapId) -
                             0.5f * 1334.0f * c.factor;
        EXPECT_NEAR(map->getScrollView()->getContentOffset().y, std::max(lowest, std::min(0.0f, target)), 0.5f);
    }
}

TEST_F(MapIconTest, TappingAFriendIconOpensTheFriendsOfItsStageAndTheirListOn201)
{
    IconMapWnd* map = openIconMap();
    ASSERT_NE(map, nullptr);
    addFriend("F1", 3);
    map->updateFriendIcon();
    MapBaseWnd::mapIconInfo* icon = map->getFriendsIcon(1, 3);
    ASSERT_NE(icon, nullptr);

    // The same tap is tried twice: during the tutorial it must do nothing, afterwards it must open
    // the dialog. This shows that the tutorial is what blocked it, and not a tap that missed.
    TutorialManager::getInstance()->startTutorial(2001);
    ASSERT_TRUE(TutorialManager::getInstance()->isPlaying());
    tap(icon->player, "button_dummy_icon");
    EXPECT_EQ(front<FriendStageDialog>(map), nullptr) << "no friend dialog while a tutorial plays";
    TutorialManager::getInstance()->skipTutorial(false);
    ASSERT_FALSE(TutorialManager::getInstance()->isPlaying());
    map->setTapable(true);

    tap(icon->player, "button_dummy_icon");
    FriendStageDialog* stage = front<FriendStageDialog>(map);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->getStageId(), 3);
    answer(stage, static_cast<EResultCode>(201));
    EXPECT_NE(front<FriendDialog>(map), nullptr);
}

// The icons have to be out of sight while the overtake dialog is open and visible again when the
// continuation runs.
TEST_F(MapIconTest, TheOvertakeSceneHidesTheIconsAndShowsTheRebuiltOnesWhenItCloses)
{
    clearUpTo(4);
    IconMapWnd* map = openIconMap();
    ASSERT_NE(map, nullptr);
    addFriend("F1", 2);
    map->setMyIconPlace(1, 4);
    map->playMyIconWait();
    map->updateFriendIcon();
    // No overtaken friend: the scene has nothing to show and closes at once.
    int done = 0;
    map->overtakeProc([&done] { ++done; });
    ASSERT_TRUE(stepUntil([map] { return front<OvertakeDialog>(map) != nullptr; }));
    EXPECT_FALSE(map->getMyIconPlayer()->isVisible());
    EXPECT_FALSE(map->getFriendsIcon(1, 2)->player->isVisible());
    ASSERT_TRUE(stepUntil([&done] { return done == 1; }));
    // The players are asked for again and not kept from before the scene, because the icons are
    // rebuilt when it closes.
    EXPECT_TRUE(map->getMyIconPlayer()->isVisible());
    EXPECT_TRUE(map->getFriendsIcon(1, 2)->player->isVisible());
}

} // namespace
