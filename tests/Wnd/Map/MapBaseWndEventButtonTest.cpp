// The side event buttons of a map window, driven through the engine against the local game server: the
// events arrive in a server reply, the window's one-second tick builds, orders and refreshes the column on
// stepped time, and taps go through the dispatcher.

#include "Wnd/Map/EventButtonInfo.h"

#include "Core/CommonUtil.h"
#include "Core/JsonUtil.h"
#include "Data/EventInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/PlayerInfo.h"
#include "Dialog/Event/EventListButtonDialog.h"
#include "Dialog/Friend/EventUnreachedDialog.h"
#include "Dialog/Gift/EventLoginBonusDialog.h"
#include "Dialog/Shop/PackNewsDialog.h"
#include "Http/HttpInfo.h"
#include "UI/Player/NumberSpriteCell.h"
#include "Wnd/Map/MapWndFixture.h"
#include "support/PartTouch.h"

#include "engine/Label.h"

#include <gtest/gtest.h>

namespace {

using maptest::MapWndTest;
using maptest::eventJson;
using maptest::NOW;
using maptest::TestMapWnd;
namespace et = engine::testing;

// Both are in milliseconds, the unit of NOW and of the dates in the replies, so NOW + 3 * DAY is
// an end three days ahead.
constexpr int64_t DAY = 86'400'000;
constexpr int64_t HOUR = 3'600'000;

// Tests follow one rhythm: loadEvents() hands over a reply, tick() lets the window act on it, and
// the helpers then read the window's button list. A check made before the tick would still see the
// old column. Time moves by setting the fixture's clock, so a button's whole life is checked
// without waiting for it.
class EventButtonTest : public MapWndTest
{
  protected:
    void SetUp() override
    {
        MapWndTest::SetUp();
        // Event buttons show once the split download is allowed.
        clearFirstSevenStages();
    }

    /// The event button's animation with its glow parts and a face whose time number is a real nested player.
    [[nodiscard]] std::vector<pomutest::UiPack> extraMapPacks() const override
    {
        using pomutest::UiAnime;
        using pomutest::UiPack;
        using pomutest::UiPart;
        // Part names are the contract here: timeText() looks up num_time_num_time_event_1, the
        // glow test looks up effect_1 and eff_flare_rot_2_eff_flare_rot_2, and the list test taps
        // button_event_event_dummy_1. Renaming a part in the pack breaks the lookup in the test.
        // The first part is an instance of evbutton_face/face, which is what makes the face a
        // player of its own inside the button.
        return {UiPack("anm_eventbutton",
                       {UiPart("button_event_event_dummy_1", "instance", 0, 0, 0, 0, "evbutton_face/face"),
                        UiPart("effect_1"), UiPart("eff_flare_rot_2_eff_flare_rot_2")},
                       {UiAnime("button_act")}),
                UiPack("evbutton_face",
                       {UiPart("num_time_num_time_mission_1", "instance", 0, 0, 0, 0, "lenient/lenient"),
                        UiPart("num_time_num_time_event_1", "null"), UiPart("ui_dummy_systemfont", "null"),
                        UiPart("ui_txt_event_end"), UiPart("badge_icon_new"),
                        UiPart("_hit_area", "normal", 0, 0, 100, 60)},
                       {UiAnime("face")}),
                // The more list: a column of rows below its anchor, its close button beside it.
                UiPack("anm_more", {UiPart("more_1", "instance", 0, 0, 0, 0, "more_layout/main")}, {UiAnime("more")}),
                UiPack("more_layout",
                       {UiPart("anc_list_item", "null", -78, 500), UiPart("scroll_area", "null", 0, 0, 156, 1000),
                        UiPart("button_more_close", "button", 250, 600)},
                       {UiAnime("main")})};
    }

    /// The events reach the holder in the reply of "/player/getPlayerEventInfo".
    void loadEvents(const std::vector<std::string>& events)
    {
        // The comma goes in only once the list holds something, so one event gives no stray comma
        // and no events give a valid empty array.
        std::string list;
        for (const std::string& event : events)
            list += (list.empty() ? "" : ",") + event;
        replyPlayerEventInfo(R"({"eventList":[)" + list + "]}");
    }

    /// Runs the window's one-second refresh.
    static void tick() { et::stepFrames(70); }

    // Keeps the map's own order and includes buttons that exist but are hidden, so its size is not
    // the number on screen. A later tick can drop buttons, so tests ask again after a tick instead
    // of keeping the pointers.
    [[nodiscard]] static std::vector<EventButtonInfo*> ofType(MapBaseWnd* map, EventButtonInfo::EVENT_BUTTON_TYPE type)
    {
        std::vector<EventButtonInfo*> out;
        for (EventButtonInfo* button : map->getEventButtons())
            if (button->getType() == type)
                out.push_back(button);
        return out;
    }

    // Returns the first match in the map's order, or null, which several tests use as the sign
    // that a button has gone. The more button carries an empty id, so it can't be mistaken for an
    // event's button.
    [[nodiscard]] static EventButtonInfo* byEvent(MapBaseWnd* map, const std::string& eventId)
    {
        for (EventButtonInfo* button : map->getEventButtons())
            if (button->getEventId() == eventId)
                return button;
        return nullptr;
    }

    // Counts what the player sees of the event buttons. The more button is left out so that the
    // limit of three can be checked by itself: five events make six entries in the list, yet the
    // result is 3.
    [[nodiscard]] static int shownPlayers(MapBaseWnd* map)
    {
        int shown = 0;
        for (EventButtonInfo* button : map->getEventButtons())
            if (button->getType() != EventButtonInfo::EVENT_LIST && button->getPlayer() &&
                button->getPlayer()->isVisible())
                ++shown;
        return shown;
    }

    [[nodiscard]] static std::string timeText(EventButtonInfo* button)
    {
        AnimationPlayer* inner = button->getButtonPlayer();
        AnimationPartSprite* part = inner ? inner->spriteOfPart("num_time_num_time_event_1") : nullptr;
        auto* label = part ? dynamic_cast<engine::Label*>(part->getChildByName("ttflabel")) : nullptr;
        return label ? label->getString() : "<none>";
    }
};

// The fourth argument of eventJson is the display order, and higher values stand first. With
// orders 50 to 10 the cut after three therefore leaves out ev4 (20) and ev5 (10).
TEST_F(EventButtonTest, FiveLiveEventsShowThreeAndTheMoreButtonWhileThreeShowAllWithoutIt)
{
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    loadEvents({eventJson("ev1", 2, NOW + DAY, 50), eventJson("ev2", 2, NOW + DAY, 40),
                eventJson("ev3", 2, NOW + DAY, 30), eventJson("ev4", 2, NOW + DAY, 20),
                eventJson("ev5", 2, NOW + DAY, 10)});
    tick();
    // The two surplus events have buttons as well. They are hidden, not left out, because the more
    // list offers them from the same button list.
    ASSERT_EQ(ofType(map, EventButtonInfo::MISSION_EVENT).size(), 5u);
    EXPECT_EQ(shownPlayers(map), 3);
    for (const char* hidden : {"ev4", "ev5"}) {
        EventButtonInfo* button = byEvent(map, hidden);
        ASSERT_NE(button, nullptr) << hidden;
        EXPECT_FALSE(button->getPlayer()->isVisible()) << hidden << " waits in the list";
    }
    ASSERT_EQ(ofType(map, EventButtonInfo::EVENT_LIST).size(), 1u) << "the more button";
    EXPECT_TRUE(ofType(map, EventButtonInfo::EVENT_LIST).front()->getPlayer()->isVisible());

    loadEvents({eventJson("ev1", 2, NOW + DAY, 50), eventJson("ev2", 2, NOW + DAY, 40),
                eventJson("ev3", 2, NOW + DAY, 30)});
    // Buttons of events no longer sent stay until their end; a fresh map shows the three alone.
    map->removeFromParent();
    // The fixture's pointer is cleared together with the removal, so nothing reaches the old map
    // through it before the next one is opened.
    wnd = nullptr;
    et::stepFrames(1);
    TestMapWnd* fresh = openTestMap();
    ASSERT_NE(fresh, nullptr);
    tick();
    EXPECT_EQ(ofType(fresh, EventButtonInfo::MISSION_EVENT).size(), 3u);
    EXPECT_EQ(shownPlayers(fresh), 3);
    EXPECT_TRUE(ofType(fresh, EventButtonInfo::EVENT_LIST).empty()) << "no more button for three";
}

// The id of the open event has to be in the game data before the buttons are built, since the
// window compares the events with it when it makes them.
TEST_F(EventButtonTest, EqualDisplayOrdersStandByTheEarlierEndAndTheOpenEventsMapGetsNoButtonButAGiftCampaign)
{
    manager->getGameData()->setLastEventId("ev-open");
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    loadEvents({eventJson("late", 2, NOW + 3 * DAY, 70), eventJson("early", 2, NOW + 2 * DAY, 70),
                eventJson("top", 2, NOW + DAY, 90), eventJson("ev-open", 2, NOW + DAY, 95),
                eventJson("ev-open", 31, NOW + DAY, 80)});
    tick();
    // Joins id and button type, because the id alone could not tell the two events called
    // "ev-open" apart.
    std::vector<std::string> order;
    for (EventButtonInfo* button : map->getEventButtons())
        order.push_back(button->getEventId() + ":" + std::to_string(button->getType()));
    // Worked through by display order: 95 would come first but is the open event's own button,
    // then top with 90, the gift campaign with 80, and the two with 70, where the end after two
    // days goes before the end after three. The more button comes last with its empty id.
    EXPECT_EQ(order, (std::vector<std::string>{"top:4", "ev-open:21", "early:4", "late:4", ":24"}))
        << "the open event's own button is left out; its gift campaign keeps one; four buttons bring the more button";
}

// The three cases sit on the borders between the ways of showing time: a text in days from 24
// hours up, a clock number below that, and an end mark once nothing is left.
TEST_F(EventButtonTest, RemainingTimeShowsDaysTheClockCellOrTheEndMarkOnSteppedTime)
{
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    const int64_t end = NOW + 2 * DAY;
    loadEvents({eventJson("ev1", 2, end, 10)});
    struct Case
    {
        const char* what;
        int64_t left;
        std::string text;
        bool endMark;
    };
    // The expected text is formatted from the same localized string, so the test does not depend
    // on the wording of the language in use.
    const std::string oneDay = CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_REMAINING_DAY"), {1});
    const Case cases[] = {
        {"24 hours", DAY, oneDay, false},
        {"23:59:59", DAY - 1000, "", false},
        {"exactly 0", 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock is set back from the end by the time left. For 24 hours that is NOW + 2 * DAY
        // - DAY, one day after the start of the test. The cases run from more time left to less,
        // so the clock moves forward.
        clock = end - c.left;
        manager->setServerTimeOffset(0);
        tick();
        EventButtonInfo* button = byEvent(map, "ev1");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(timeText(button), c.text);
        EXPECT_EQ(visible(button->getButtonPlayer(), "ui_txt_event_end"), c.endMark);
        NumberSpriteCell* cell = button->getTimeNumber();
        ASSERT_NE(cell, nullptr);
        // Both bounds are strict: at exactly 24 hours the text has the place, and at exactly 0 the
        // end mark has it.
        EXPECT_EQ(cell->isVisible(), c.left > 0 && c.left < DAY);
        if (c.left == DAY - 1000) {
            // The number is hours, minutes and seconds written as digits: 86,399 seconds left are
            // 23 h 59 min 59 s, and 23 * 10000 + 59 * 100 + 59 = 235959.
            EXPECT_EQ(cell->getShownNumber(), 235959);
        }
    }
}

// The reward time takes the place of the day of grace and is not added to it. That is why both
// events share one end: at 121 minutes past it one button has gone and the other is still there.
TEST_F(EventButtonTest, AFestivalButtonStaysForItsRewardTimeAndOtherEventsADayAfterTheirEnd)
{
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    // The rewardTime of 120 counts in minutes from the event's end, so this festival's button may
    // stay until NOW plus three hours.
    loadEvents({eventJson("fes", 11, NOW + HOUR, 10, NOW - HOUR, R"(,"adminFesInfo":[{"rewardTime":120}])"),
                eventJson("ev", 2, NOW + HOUR, 10)});
    tick();
    ASSERT_NE(byEvent(map, "fes"), nullptr);
    ASSERT_NE(byEvent(map, "ev"), nullptr);
    clock = NOW + HOUR + 90 * 60'000;
    tick();
    EXPECT_NE(byEvent(map, "fes"), nullptr) << "within the 120 minutes of reward time";
    clock = NOW + HOUR + 121 * 60'000;
    tick();
    EXPECT_EQ(byEvent(map, "fes"), nullptr) << "past the reward time";
    EXPECT_NE(byEvent(map, "ev"), nullptr) << "a day of grace";
    // One second more than a day after the end, just outside the grace of the ordinary event.
    clock = NOW + HOUR + DAY + 1000;
    tick();
    EXPECT_EQ(byEvent(map, "ev"), nullptr);
}

// Both entries end at the same moment, so the difference after it comes from the kind of button
// alone.
TEST_F(EventButtonTest, TheRainbowButtonGoesAtItsEndWhileAnEventButtonStaysADay)
{
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    // The reply is put together here because loadEvents() fills just the eventList, while the
    // rainbow challenge travels in a list of its own.
    replyPlayerEventInfo(R"({"eventList":[)" + eventJson("ev", 2, NOW + HOUR, 10) +
                                R"(],"rainbowFlagEventList":[{"rainbowFlagEventSeq":5,"startDate":)" +
                                std::to_string(NOW - HOUR) + R"(,"endDate":)" + std::to_string(NOW + HOUR) +
                                R"(,"stageCnt":3}]})");
    tick();
    ASSERT_EQ(ofType(map, EventButtonInfo::RAINBOW).size(), 1u);
    // The end date itself still counts as running. The button may go only when the clock is past
    // it, which the step of 1000 ms below then checks.
    clock = NOW + HOUR;
    tick();
    EXPECT_EQ(ofType(map, EventButtonInfo::RAINBOW).size(), 1u) << "still running at its last moment";
    clock = NOW + HOUR + 1000;
    tick();
    EXPECT_TRUE(ofType(map, EventButtonInfo::RAINBOW).empty()) << "no grace after the challenge";
    EXPECT_NE(byEvent(map, "ev"), nullptr) << "a day of grace";
}

TEST_F(EventButtonTest, ARealGoodsButtonRunsToItsPacksEndWithoutGraceAndOpensThePack)
{
    me->setUnlockedMapId(2);
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    // The event finds its pack by number: the value 77 in its extInfoList equals the purchaseId of
    // the sale. The event ends after one hour and the pack after two, so getEndDate() shows which
    // of the two dates the button took.
    replyPlayerEventInfo(R"({"eventList":[)" + eventJson("ev", 2, NOW + HOUR, 10) + "," +
                                eventJson("goods", 23, NOW + HOUR, 20, NOW - HOUR,
                                          R"(,"extInfoList":[{"eventStageId":1,"value":77}])") +
                                R"(],"packSaleList":[{"packSaleId":"RealPack_1","purchaseId":77,"startDate":)" +
                                std::to_string(NOW - HOUR) + R"(,"endDate":)" + std::to_string(NOW + 2 * HOUR) +
                                R"(,"buyCount":0,"limitCount":1}]})");
    tick();
    EventButtonInfo* goods = byEvent(map, "goods");
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(goods->getType(), EventButtonInfo::REAL_GOODS);
    EXPECT_EQ(goods->getEndDate(), NOW + 2 * HOUR) << "the pack's end";
    // Runs the button's action directly, without a touch. There is no sprite to pass, so the
    // action has to work with null.
    goods->getCallback()(nullptr);
    PackNewsDialog* pack = nullptr;
    // The dialog may take some frames to come up, so the condition looks for it again as frames
    // are stepped and keeps the pointer once it is found.
    ASSERT_TRUE(stepUntil([&] { return (pack = front<PackNewsDialog>(map)) != nullptr; }));
    EXPECT_EQ(pack->getPackSaleId(), "RealPack_1");
    EXPECT_TRUE(pack->isFromButton());
    answer(pack, E_RESULT_OK);

    // This is already an hour after the event's own end, so the button is now held by the pack's
    // date.
    clock = NOW + 2 * HOUR;
    tick();
    EXPECT_NE(byEvent(map, "goods"), nullptr) << "still on sale at its last moment";
    clock = NOW + 2 * HOUR + 1000;
    tick();
    EXPECT_EQ(byEvent(map, "goods"), nullptr) << "no grace after the sale";
    EXPECT_NE(byEvent(map, "ev"), nullptr) << "a day of grace";
}

TEST_F(EventButtonTest, ASpecialLoginBonusButtonShowsItsBonusCardAgain)
{
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    NoticeInfo* notices = NoticeInfo::getInstance();
    // The two bonuses differ in their second argument, 4 for the special kind and 1 for the
    // ordinary one. The first argument is the id the card reports later, and the last becomes the
    // event id of the button.
    notices->addLoginBonusData(50, 4, 1, NOW - HOUR, NOW + DAY, 7);
    notices->addLoginBonusData(51, 1, 1, NOW - HOUR, NOW + DAY, 8);
    // Set to a known value first, so that the check at the end shows that reopening the card from
    // its button left the flag alone.
    notices->setLoginBonusGetFlag(0);
    tick();
    const std::vector<EventButtonInfo*> happy = ofType(map, EventButtonInfo::HAPPY_LOGIN);
    ASSERT_EQ(happy.size(), 1u) << "the ordinary bonus has no button";
    // The number 7 from the bonus data is padded to three digits to make the id.
    EXPECT_EQ(happy.front()->getEventId(), "007");
    happy.front()->getCallback()(nullptr);
    EventLoginBonusDialog* card = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (card = front<EventLoginBonusDialog>(map)) != nullptr; }));
    EXPECT_EQ(card->getLoginBonusId(), 50);
    answer(card, E_RESULT_OK);
    EXPECT_TRUE(map->isTapable());
    EXPECT_EQ(notices->getLoginBonusGetFlag(), 0) << "nothing becomes pending";
}

// The same button gives two results. While map two is locked, a tap brings a notice and the window
// stays open. Once it is unlocked, the window closes with code 402 and the event's id is stored
// for the next map.
TEST_F(EventButtonTest, TheEventMapButtonWaitsForMapTwoThenLeavesForTheEventMapWith402)
{
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    loadEvents({eventJson("ev-map", 1, NOW + DAY, 10)});
    tick();
    EventButtonInfo* button = byEvent(map, "ev-map");
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->getType(), EventButtonInfo::EVENT_MAP);
    button->getCallback()(nullptr);
    EventUnreachedDialog* unreached = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (unreached = front<EventUnreachedDialog>(map)) != nullptr; }));
    answer(unreached, E_RESULT_OK);
    EXPECT_TRUE(closeCodes.empty());

    // No new button is made in between: the unlocked map is looked up at the time of the tap, not
    // when the button was built.
    me->setUnlockedMapId(2);
    manager->getGameData()->setLastStageId(MapInfo::EVENT, 7);
    // This time the tap goes through the touch path by the name of the button part, so the part's
    // hit area and the window's tappable state count as well.
    tap(button->getPlayer(), button->getButtonName());
    ASSERT_TRUE(stepUntil([this] { return !closeCodes.empty(); }));
    EXPECT_EQ(closeCodes, std::vector<EResultCode>{static_cast<EResultCode>(402)});
    EXPECT_EQ(manager->getGameData()->getLastEventId(), "ev-map");
}

TEST_F(EventButtonTest, TheFestivalCraftingAndBoardGameButtonsLeaveForTheirMapsWith403406And409)
{
    me->setUnlockedMapId(2);
    struct Case
    {
        const char* what;
        int eventType;
        EventButtonInfo::EVENT_BUTTON_TYPE kind;
        int code;
    };
    const Case cases[] = {
        {"festival", 11, EventButtonInfo::FEST, 403},
        {"crafting", 18, EventButtonInfo::CRAFT, 406},
        {"board game", 25, EventButtonInfo::SUGOROKU, 409},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Codes left from the case before would end the wait below at once, and an old event id
        // could pass for the new one, so both are reset before the map is opened.
        closeCodes.clear();
        manager->getGameData()->setLastEventId("");
        TestMapWnd* map = openTestMap();
        ASSERT_NE(map, nullptr);
        loadEvents({eventJson("ev-" + std::to_string(c.eventType), c.eventType, NOW + DAY, 10)});
        tick();
        EventButtonInfo* button = byEvent(map, "ev-" + std::to_string(c.eventType));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getType(), c.kind);
        // A hidden button could not be tapped, and the failure would then look like a missing
        // close code.
        ASSERT_TRUE(button->getPlayer()->isVisible());
        manager->getGameData()->setLastStageId(MapInfo::EVENT, 7);
        tap(button->getPlayer(), button->getButtonName());
        ASSERT_TRUE(stepUntil([this] { return !closeCodes.empty(); }));
        EXPECT_EQ(closeCodes, std::vector<EResultCode>{static_cast<EResultCode>(c.code)});
        EXPECT_EQ(manager->getGameData()->getLastEventId(), "ev-" + std::to_string(c.eventType));
        map->removeFromParent();
        wnd = nullptr;
        ASSERT_TRUE(stepUntilIdle());
    }
}

// The shared button follows the events with each reply: it takes the latest end among the reopened
// ones and goes when none is left, although an ordinary event's button stays after its event is no
// longer sent.
TEST_F(EventButtonTest, ReopenedEventsShareOneRevivalButtonThatRunsToTheLatestEnd)
{
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    // The last argument sets the reopen flag. In everything else these are plain type 2 events
    // like "ev", so the flag alone moves them to the shared button.
    const auto reopened = [](const std::string& id, int64_t end) {
        return eventJson(id, 2, end, 10, NOW - HOUR, "", 0, 0, 1);
    };
    loadEvents({reopened("old", NOW + DAY), reopened("late", NOW + 3 * DAY), eventJson("ev", 2, NOW + DAY, 10)});
    tick();
    std::vector<EventButtonInfo*> revival = ofType(map, EventButtonInfo::REVIVAL);
    ASSERT_EQ(revival.size(), 1u) << "one button for every reopened event";
    EXPECT_EQ(revival.front()->getEndDate(), NOW + 3 * DAY);
    EXPECT_EQ(byEvent(map, "old"), nullptr);
    EXPECT_NE(byEvent(map, "ev"), nullptr) << "an event that is not reopened has its own";

    // The map stays open, so this checks that a button already on screen gets its end moved from
    // three days to five, without a second one appearing.
    loadEvents({reopened("old", NOW + DAY), reopened("late", NOW + 3 * DAY), reopened("latest", NOW + 5 * DAY)});
    tick();
    revival = ofType(map, EventButtonInfo::REVIVAL);
    ASSERT_EQ(revival.size(), 1u);
    EXPECT_EQ(revival.front()->getEndDate(), NOW + 5 * DAY) << "the latest end";

    loadEvents({eventJson("ev", 2, NOW + DAY, 10)});
    tick();
    EXPECT_TRUE(ofType(map, EventButtonInfo::REVIVAL).empty()) << "no reopened event left";
}

// An end no clock reaches keeps the button of an event, and the revival button of a reopened one, at the
// range's end; an end before any clock time gives neither. Each case on a map opened after its events came.
TEST_F(EventButtonTest, AnEventThatNeverEndsKeepsItsButtonAndOneThatEndedBeforeAnyTimeHasNone)
{
    const int64_t latest = JsonUtil::LATEST_DATE_MS;
    struct Case
    {
        // Kept as text because 18446744073709551615 is above the largest int64_t and could not be
        // held in one.
        const char* end;  // as the reply carries it
        int64_t shownEnd; // the button's end, or 0 for no button
    };
    // The third value is picked for the day of grace: 9223372036768375808 + 86400000 is one more
    // than the largest int64_t, so a plain addition to the end would overflow. Ends beyond the
    // range are expected to come out as the latest date, and the most negative one gives no
    // button.
    const Case cases[] = {
        {"253402300799999", latest},     {"253402300800000", latest},      {"9223372036768375808", latest},
        {"9223372036854775807", latest}, {"18446744073709551615", latest}, {"-9223372036854775808", 0},
    };
    for (const Case& c : cases) {
        for (const int reopened : {0, 1}) {
            SCOPED_TRACE(std::string(c.end) + (reopened ? " reopened" : ""));
            // The event is written out by hand so that the end reaches the parser digit for digit,
            // without going through a number first.
            loadEvents({R"({"eventId":"ev","eventSubId":1,"type":2,"startDate":)" +
                        std::to_string(NOW - HOUR) + R"(,"endDate":)" + c.end + R"(,"reOpenFlag":)" +
                        std::to_string(reopened) +
                        R"(,"eventButtonFlag":1,"point":0,"maxPoint":0,"dispOrder":10})"});
            TestMapWnd* map = openTestMap();
            ASSERT_NE(map, nullptr);
            tick();
            const std::vector<EventButtonInfo*> buttons =
                ofType(map, reopened ? EventButtonInfo::REVIVAL : EventButtonInfo::MISSION_EVENT);
            ASSERT_EQ(buttons.size(), c.shownEnd ? 1u : 0u);
            if (c.shownEnd) {
                EXPECT_EQ(buttons.front()->getEndDate(), c.shownEnd);
            }
            map->removeFromParent();
            wnd = nullptr;
            et::stepFrames(1);
        }
    }
}

TEST_F(EventButtonTest, AWaitingRewardMakesItsButtonAndTheMoreButtonGlowUntilItIsTaken)
{
    std::string json = maptest::masterJson();
    const std::string data = R"("masterData":{)";
    // The reward table goes in directly behind the opening brace of masterData, so it has to end
    // in a comma for the members that follow. The key must be found exactly as spelled here, or
    // the insert position is wrong.
    json.insert(json.find(data) + data.size(), R"("MastEventReward":[{"eventId":"ev1","eventSubId":1,"rewardBoxId":1,
        "index":1,"eventText":"","needPoint":100,"commodityId":100,"paramId":0,"amount":500}],)");
    master.Parse(json.c_str());
    ASSERT_TRUE(manager->setMaster(master));
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    // Both ev1 and ev2 have 150 points, but just ev1 has a reward row, which needs 100. The
    // argument goes unquoted into the list of rewards already taken, so an empty string means none
    // taken.
    const auto events = [](const std::string& taken) {
        return std::vector<std::string>{
            eventJson("ev1", 2, NOW + DAY, 50, NOW - HOUR, R"(,"alreadyGetRewardList":[)" + taken + "]", 0, 150),
            eventJson("ev2", 2, NOW + DAY, 40, NOW - HOUR, "", 0, 150), eventJson("ev3", 2, NOW + DAY, 30),
            eventJson("ev4", 2, NOW + DAY, 20)};
    };
    // A button counts as glowing when both effect parts are visible. A missing button or player
    // counts as not glowing, so the calls need no null check of their own.
    const auto glows = [](EventButtonInfo* button) {
        AnimationPlayer* player = button ? button->getPlayer() : nullptr;
        return player && visible(player, "effect_1") && visible(player, "eff_flare_rot_2_eff_flare_rot_2");
    };
    struct Case
    {
        const char* what;
        std::string taken;
        bool glow;
    };
    // The points stay at 150 in both cases. Only the list of taken rewards changes, so that list
    // has to be what turns the glow off, on the map that is already open.
    const Case cases[] = {{"100 points reached", "", true}, {"the reward taken", R"({"rewardBoxId":1,"index":1})", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadEvents(events(c.taken));
        tick();
        ASSERT_NE(byEvent(map, "ev1"), nullptr);
        EXPECT_EQ(byEvent(map, "ev1")->getGetItem(), c.glow);
        EXPECT_EQ(glows(byEvent(map, "ev1")), c.glow);
        EXPECT_FALSE(byEvent(map, "ev2")->getGetItem()) << "points without a reward row";
        EXPECT_FALSE(glows(byEvent(map, "ev2")));
        const std::vector<EventButtonInfo*> more = ofType(map, EventButtonInfo::EVENT_LIST);
        ASSERT_EQ(more.size(), 1u);
        EXPECT_EQ(more.front()->getGetItem(), c.glow) << "the more button glows with any button";
        EXPECT_EQ(glows(more.front()), c.glow);
    }
}

TEST_F(EventButtonTest, TheFestivalBanShowsItsMessageInsteadOfLeaving)
{
    me->setUnlockedMapId(2);
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    loadEvents({eventJson("fes", 11, NOW + DAY, 10)});
    tick();
    // The penalty comes after the button was built, so it is the tap that has to look at it. With
    // map two unlocked, the festival button would otherwise close the window with 403.
    PlayerInfo::getInstance()->setPenaltyStatus(PlayerInfo::PENALTY_IGNORED, 0);
    EventButtonInfo* button = byEvent(map, "fes");
    ASSERT_NE(button, nullptr);
    button->getCallback()(nullptr);
    et::stepFrames(2);
    CommonDialog* ban = message();
    ASSERT_NE(ban, nullptr);
    EXPECT_EQ(ban->getMessage(), getLocalizedString("LS_MSG_FES_BAN"));
    answer(ban, E_RESULT_OK);
    EXPECT_TRUE(closeCodes.empty());
}

TEST_F(EventButtonTest, TheMoreListRunsThePickedButtonsTapOnceAfterItHasGoneAndItsCloseButtonNone)
{
    me->setUnlockedMapId(2);
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    loadEvents({eventJson("ev1", 2, NOW + DAY, 50), eventJson("ev2", 2, NOW + DAY, 40),
                eventJson("ev3", 2, NOW + DAY, 30), eventJson("map", 1, NOW + DAY, 20)});
    tick();
    int backTaps = 0;
    // Gives the map a return button, which the list must leave out. Its counter shows that closing
    // the list without a pick doesn't run it by mistake.
    map->addTestEventButton(new EventButtonInfo(EventButtonInfo::RETURN, "", 1, 0, EventButtonInfo::END_DATE_OPEN,
                                                nullptr, [&backTaps](AnimationPartSprite*) { ++backTaps; }));
    std::vector<EventButtonInfo*> more = ofType(map, EventButtonInfo::EVENT_LIST);
    ASSERT_EQ(more.size(), 1u);
    more.front()->getCallback()(nullptr);
    EventListButtonDialog* list = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (list = front<EventListButtonDialog>(map)) != nullptr; }));
    std::vector<std::string> rows;
    for (const auto& row : EventListButtonDialog::getRows())
        rows.push_back(row->getEventId() + ":" + std::to_string(row->getType()));
    EXPECT_EQ(rows, (std::vector<std::string>{"ev1:4", "ev2:4", "ev3:4", "map:3"}))
        << "every button but the return and more buttons, in the map's order";
    // Closes the list without a row having been picked, so no button's action may follow in the
    // next frames.
    answer(list, E_RESULT_OK);
    et::stepFrames(2);
    EXPECT_TRUE(closeCodes.empty()) << "closed without a pick";
    EXPECT_EQ(backTaps, 0);

    more.front()->getCallback()(nullptr);
    ASSERT_TRUE(stepUntil([&] { return (list = front<EventListButtonDialog>(map)) != nullptr; }));
    // The list has to accept taps before its row is tapped, or the tap would be lost.
    ASSERT_TRUE(stepUntil([list] { return list->isTapable(); }));
    // The list leaves the scene before the picked action runs. This reference keeps it alive, so
    // that its parent can be read inside the callback and its result code at the end of the test.
    engine::RefPtr<EventListButtonDialog> held(list);
    // A vector and not a flag, so that one comparison checks two things: a single entry means the
    // action ran once, and true means the list had gone by then.
    std::vector<bool> listGoneAtTap;
    EventButtonInfo* eventMap = byEvent(map, "map");
    ASSERT_NE(eventMap, nullptr);
    // The map's own tap of the button, watched: the list must be gone when it runs.
    const EventButtonInfo::Callback mapTap = eventMap->getCallback();
    // The earlier action is captured by value and called at the end, so the button still does its
    // real work. The other captures are references to locals, so the callback must not run after
    // this test has returned.
    eventMap->setCallback([&, mapTap](AnimationPartSprite* sprite) {
        listGoneAtTap.push_back(held->getParent() == nullptr);
        mapTap(sprite);
    });
    list->updateListData();
    et::stepFrames(1);
    // Rows count from zero, so 3 is the fourth row, "map:3".
    AnimationPlayer* row = list->getDataSourcePlayer(3);
    ASSERT_NE(row, nullptr);
    pomutest::tapPart(row, "button_event_event_dummy_1");
    ASSERT_TRUE(stepUntil([this] { return !closeCodes.empty(); }));
    EXPECT_EQ(closeCodes, std::vector<EResultCode>{static_cast<EResultCode>(402)}) << "the event map's button ran";
    EXPECT_EQ(listGoneAtTap, std::vector<bool>{true}) << "once, after the list has gone";
    EXPECT_EQ(list->getResultCode(), E_RESULT_OK);
}

} // namespace
