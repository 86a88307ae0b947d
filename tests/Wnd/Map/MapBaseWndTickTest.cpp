// The map's ticks on stepped time, the video buttons on the five-second tick, the video outcomes with the
// movie statuses they send and the dialogs they open, and the answers the map gives the tutorials.

#include "Wnd/Map/MapBaseWnd.h"

#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/Platform/IronSourceManager.h"
#include "Dialog/Stage/MapVideoRewardDialog.h"
#include "UI/LoadModalWnd.h"
#include "Wnd/Map/MapWndFixture.h"

#include "engine/Value.h"

#include <gtest/gtest.h>

namespace {

using maptest::MapWndTest;
using maptest::NOW;
using maptest::TestMapWnd;
namespace et = engine::testing;

const char* const MOVIE_BONUS = "/tapjoy/mapMovieBonus";

// The reward flag sits in a singleton and would carry over into the next test, so the teardown
// puts it back to false.
class MapTickTest : public MapWndTest
{
  protected:
    void TearDown() override
    {
        IronSourceManager::getInstance()->setIsVideoReceiveReward(false);
        MapWndTest::TearDown();
    }
};

// Follows the counters frame by frame. The 2.5 s frame gives one tick, not two, and sets the
// one-second count to 0; 0.1 s is too little, and 0.1 + 0.95 = 1.05 s gives the second tick. The
// five-second count stands at 3.55 s by then, and the last 1.5 s take it to 5.05 s, which also
// brings the third one-second tick.
TEST_F(MapTickTest, ALongFrameRunsTheOneSecondWorkOnceAndItsCountRestartsFromZero)
{
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    et::CustomEventCapture ticks({EventName::EVENT_UPDATE_TIME1_SEC, EventName::EVENT_UPDATE_TIME5_SEC});
    et::stepFrames(1, 2.5f);
    EXPECT_EQ(ticks.count(EventName::EVENT_UPDATE_TIME1_SEC), 1);
    et::stepFrames(1, 0.1f);
    EXPECT_EQ(ticks.count(EventName::EVENT_UPDATE_TIME1_SEC), 1) << "not 1.5 s left over";
    et::stepFrames(1, 0.95f);
    EXPECT_EQ(ticks.count(EventName::EVENT_UPDATE_TIME1_SEC), 2);
    EXPECT_EQ(ticks.count(EventName::EVENT_UPDATE_TIME5_SEC), 0);
    et::stepFrames(1, 1.5f);
    EXPECT_EQ(ticks.count(EventName::EVENT_UPDATE_TIME5_SEC), 1) << "five seconds of frames";
    EXPECT_EQ(ticks.count(EventName::EVENT_UPDATE_TIME1_SEC), 3);
}

TEST_F(MapTickTest, ADayChangeSeenByTheOneSecondWorkShowsTheNewsAgain)
{
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    // The flag is cleared by hand, and the first tick must leave it so, which shows that the tick
    // alone does not raise it.
    manager->setShowNewsAtMap(false);
    et::stepFrames(1, 1.0f);
    EXPECT_FALSE(manager->getShowNewsAtMap());
    // getLastTimes() is in seconds and the clock in milliseconds, hence the factor; the clock
    // lands five seconds past the end of the day.
    clock = CommonUtil::getLastTimes() * 1000 + 5000;
    et::stepFrames(1, 1.0f);
    EXPECT_TRUE(manager->getShowNewsAtMap());
    EXPECT_GT(CommonUtil::getLastTimes() * 1000, clock) << "the day end moved on";
}

TEST_F(MapTickTest, TheFiveSecondTickSetsTheVideoButtonsToTheFacadesAnswerWithASoundOnlyWhenOneChanged)
{
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    AnimationPlayer* area = map->addArea(1);
    map->addArea(2);
    map->makeVideoButton(1);
    map->makeVideoButton(2);
    MapBaseWnd::mapPlayers* first = map->getAreaPlayers(1);
    ASSERT_NE(first->videoPlayer, nullptr);
    EXPECT_EQ(first->videoPlayer->getParent(), area->spriteOfPart("video_notice")) << "in the area's notice part";
    EXPECT_FALSE(visible(area, "dummy_video_notice"));
    // Without the Java layer the facade has no video for the map.
    EXPECT_FALSE(first->videoPlayer->isVisible());

    // Drops whatever was played while the map opened, so the list holds only what the tick plays.
    sounds->clear();
    // The tick's event is dispatched directly, which spares the test five seconds of frames and
    // the one-second work in them.
    EventManager::dispatch(EventName::EVENT_UPDATE_TIME5_SEC);
    et::stepFrames(1);
    EXPECT_TRUE(sounds->effects().empty()) << "nothing changed";

    // Forces the second button out of step with the facade's answer. The next tick has exactly one
    // button to correct and so plays exactly one sound.
    map->getAreaPlayers(2)->videoPlayer->setVisible(true);
    EventManager::dispatch(EventName::EVENT_UPDATE_TIME5_SEC);
    et::stepFrames(1);
    EXPECT_FALSE(map->getAreaPlayers(2)->videoPlayer->isVisible());
    EXPECT_EQ(sounds->effects(), std::vector<int>{101});

    // A new button replaces the area's earlier one.
    AnimationPlayer* before = first->videoPlayer;
    // The extra reference keeps the replaced player alive, so asking for its parent below is
    // valid. It also stops the new player from being allocated at the same address, which would
    // spoil the pointer comparison.
    engine::RefPtr<AnimationPlayer> keep(before);
    map->makeVideoButton(1);
    EXPECT_NE(map->getAreaPlayers(1)->videoPlayer, before);
    EXPECT_EQ(before->getParent(), nullptr);
}

// Plays the end of a video without the video: the flag and the loading window are set by hand,
// then afterPlayVideo is called with the result. For the case not rewarded, no status has been
// sent while the error message is open, and 0 goes out once it is answered; for rewarded without
// the flag, 2 is sent before the message is answered and nothing follows.
TEST_F(MapTickTest, EachVideoOutcomeSendsItsMovieStatusesAndOpensItsDialogs)
{
    server.on(MOVIE_BONUS, pomuserver::Reply("{}"));
    struct Case
    {
        const char* what;
        bool rewarded;
        bool rewardFlag;
        const char* message; // the message dialog first, or none
        // Statuses sent by the time the message dialog is open; compared only in cases that have a
        // message. The next field is the full list after that dialog has closed.
        std::vector<int> beforeClose;
        std::vector<int> statuses;
        bool rewardDialog;
    };
    const Case cases[] = {
        {"rewarded with the flag", true, true, nullptr, {0}, {0}, true},
        {"rewarded without the flag", true, false, "LS_TEXT_RECIEVE_VIDEO_REWARD_FAILED", {2}, {2}, false},
        // The server decides the grant: the failed video still asks for it once its error is read.
        {"not rewarded", false, false, "LS_MSG_VIDEO_AD_ERROR", {}, {0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Recorded requests add up over the cases, and each case compares its complete list of
        // statuses.
        server.clearRecords();
        TestMapWnd* map = openTestMap();
        ASSERT_NE(map, nullptr);
        IronSourceManager::getInstance()->setIsVideoReceiveReward(c.rewardFlag);
        LoadModalWnd::open();
        map->afterPlayVideo(c.rewarded);
        et::stepFrames(2);
        EXPECT_TRUE(LoadModalWnd::isOpen()) << "for half a second";
        // The loading window is still open two frames after the call; this moves time over the
        // half second after which it closes and the outcome goes on.
        et::advanceTime(0.5);
        ASSERT_TRUE(stepUntilIdle());
        EXPECT_FALSE(LoadModalWnd::isOpen());
        if (c.message) {
            CommonDialog* dialog = message();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->getMessage(), getLocalizedString(c.message));
            EXPECT_EQ(intsSent(MOVIE_BONUS, "movieStatus"), c.beforeClose);
            answer(dialog, E_RESULT_OK);
            ASSERT_TRUE(stepUntilIdle());
        }
        EXPECT_EQ(intsSent(MOVIE_BONUS, "movieStatus"), c.statuses);
        auto* reward = front<MapVideoRewardDialog>(map);
        EXPECT_EQ(reward != nullptr, c.rewardDialog);
        if (reward)
            answer(reward, E_RESULT_OK);
        EXPECT_TRUE(map->isTapable()) << "tappable again after the dialogs";
        map->removeFromParent();
        wnd = nullptr;
        et::stepFrames(1);
    }
}

// The open event is sent twice but only one status 1 may reach the server. The dismiss event then
// carries 0, which leads to the same error message as a video without a reward.
TEST_F(MapTickTest, PlayingAVideoSendsTheOpenStatusAndItsEndGoesToTheOutcome)
{
    server.on(MOVIE_BONUS, pomuserver::Reply("{}"));
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    map->playVideo();
    EXPECT_TRUE(LoadModalWnd::isOpen());
    engine::Value opened(1);
    EventManager::dispatch(IronSourceManager::EVENT_ON_VIDEO_OPEN, &opened);
    EventManager::dispatch(IronSourceManager::EVENT_ON_VIDEO_OPEN, &opened);
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(intsSent(MOVIE_BONUS, "movieStatus"), std::vector<int>{1}) << "its listener was a one-time one";
    engine::Value failed(0);
    EventManager::dispatch(IronSourceManager::EVENT_ON_CONTENT_DISMISS, &failed);
    // 0.6 s is a little more than the half second for which the loading window stays open, so the
    // message is there when it is looked up.
    et::advanceTime(0.6);
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->getMessage(), getLocalizedString("LS_MSG_VIDEO_AD_ERROR"));
    EXPECT_FALSE(LoadModalWnd::isOpen());
}

TEST_F(MapTickTest, TutorialFocusPartsAndTheButtonsTheStepsUnlock)
{
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    AnimationPlayer* footer = map->getFooterPlayer();
    AnimationPlayer* menu = map->getMapPlayer();
    AnimationPlayer* header = map->getHeaderPlayer();
    struct Case
    {
        int id;
        AnimationPlayer* player;
        const char* part;
    };
    const Case cases[] = {
        {2003, footer, MapBaseWnd::FOOTER_POMU_PART}, // I have a companion
        {2004, footer, "button_all_foot_gacha_1"},    {2005, footer, "button_all_foot_gift_1"},
        {2006, menu, "button_mission_mission_daily_1"}, {2009, menu, "button_all_option_1"},
        {2010, footer, "button_all_foot_otoku_1"},    {2201, header, "ui_map_header_base_1"},
        {2202, header, "ui_map_header_base_3"},       {2203, header, "ui_map_header_base_4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Starts as LARGE so that the SMALL expected below proves that the call has written to its
        // reference parameter.
        BaseWnd::EFocusAnime anime = BaseWnd::FOCUS_ANIME_LARGE;
        EXPECT_EQ(map->getTutorialFocusPart(c.id, anime), c.player->spriteOfPart(c.part));
        EXPECT_EQ(anime, BaseWnd::FOCUS_ANIME_SMALL);
    }
    // For step 2003 the two answers differ: the focus lies on the companion in the footer, while
    // the button to press is the footer button.
    EXPECT_EQ(map->getButtonForTutorial(2003), footer->spriteOfPart("button_all_foot_pomu_1"));
    BaseWnd::EFocusAnime anime = BaseWnd::FOCUS_ANIME_LARGE;
    EXPECT_EQ(map->getTutorialFocusPart(2007, anime), nullptr) << "the map kind answers 2007";

    // Before the gacha tutorial and without a draw the gacha button waits for its step.
    EXPECT_FALSE(footer->getButton("button_all_foot_gacha_1")->isEnabledButton());
    map->setUpButtonTutorial(2004);
    EXPECT_TRUE(footer->getButton("button_all_foot_gacha_1")->isEnabledButton());
    EXPECT_FALSE(visible(menu, "button_mission_mission_daily_1"));
    map->setUpButtonTutorial(2006);
    EXPECT_TRUE(visible(menu, "button_mission_mission_daily_1"));
    EXPECT_TRUE(visible(menu, "layout_time_dailymission_1"));
}

// The counterpart of the 2003 case above: the same step id, but with no companion to point at the
// focus falls back to the button. The player is set before the map opens, because the footer is
// built with the window.
TEST_F(MapTickTest, TheFocusOfTheCollectionStepIsTheFooterButtonWithoutCompanions)
{
    setPlayer("", R"([{"stageId":1,"score":500,"star":2}])", false);
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    BaseWnd::EFocusAnime anime = BaseWnd::FOCUS_ANIME_LARGE;
    EXPECT_EQ(map->getTutorialFocusPart(2003, anime), map->getFooterPlayer()->spriteOfPart("button_all_foot_pomu_1"));
}

} // namespace
