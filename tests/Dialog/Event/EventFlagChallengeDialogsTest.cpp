// The flag challenges of an area event against the local game server: the notice's get button by the
// area's flags and the reward's state, the great-flag rows' order, the single and the all-at-once claim
// in one request, and an ended event that marks nothing.

#include "Dialog/GiftDialogFixture.h"

#include "Data/EventInfo.h"
#include "Data/EventStageInfo.h"
#include "Dialog/Event/EventFlagChallengeDialog.h"
#include "Dialog/Event/EventFlagChallengeMissionDialog.h"
#include "Dialog/Event/EventGreatFlagChallengeDialog.h"
#include "Dialog/Reward/RewardBagGetListDialog.h"
#include "Dialog/Reward/RewardGetListDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "Master/EventRewardMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "support/DialogAnswer.h"
#include "support/MainLoopWait.h"
#include "support/PartTouch.h"

#include "../../Data/EventReplies.h"

#include <gtest/gtest.h>

namespace dialogtest {
namespace {

// Area map 301 holds the event stages 3001 to 3003. Sub-event 2 is the flag challenge (character 7), 3 the
// great-flag challenge: box 0 every stage's great flag, boxes 3001 to 3003 one stage's each.
constexpr const char* FLAG_TABLES = R"({
  "MastEvent":[{"eventId":"ev","eventName":"Flag Fair"}],
  "MastEventAreaOpen":[{"eventId":"ev","eventSubId":1,"index":"1","mapId":301}],
  "MastEventStage":[{"eventStageId":3001,"stageNumber":1,"mapId":301},{"eventStageId":3002,"stageNumber":2,"mapId":301},
                    {"eventStageId":3003,"stageNumber":3,"mapId":301}],
  "MastEventReward":[
    {"eventId":"ev","eventSubId":2,"rewardBoxId":0,"index":1,"commodityId":801,"paramId":7,"amount":1},
    {"eventId":"ev","eventSubId":3,"rewardBoxId":3003,"index":1,"eventText":"Great flag on 3","commodityId":512,"amount":3},
    {"eventId":"ev","eventSubId":3,"rewardBoxId":0,"index":1,"eventText":"Every great flag","commodityId":512,"amount":30},
    {"eventId":"ev","eventSubId":3,"rewardBoxId":3001,"index":1,"eventText":"Great flag on 1","commodityId":512,"amount":1},
    {"eventId":"ev","eventSubId":3,"rewardBoxId":3002,"index":1,"eventText":"Great flag on 2","commodityId":511,"amount":200},
    {"eventId":"ev","eventSubId":3,"rewardBoxId":3001,"index":2,"eventText":"Great flag on 1 too","commodityId":511,"amount":100}],
  "MastPomu":[{"pomuId":7,"pomuName":"Star"}]})";

using pomutest::UiAnime;
using pomutest::UiPack;
using pomutest::UiPart;

/// The flag dialogs' file, each button in a place of its own, with a list of 580 x 1000, and the mission row.
void writeFlagProject()
{
    // One placer serves the outer, notice, help and mission packs together, so a button keeps a
    // place of its own across packs and not just inside one.
    PartPlacer place;
    const std::vector<UiPart> mission = withListPanel(
        place.parts({"b:button_common_close2", "b:button_all_get_all", "b:button_all_event_tuto"}));
    // The outer pack holds one part per dialog, each naming the pack nested under it. The tests
    // therefore reach a button in two steps: the dialog's main player, then layout() with the
    // part's name.
    pomutest::writeLenientUiProject(
        "ui/ui_area_event_renewal.ssbp",
        {UiPack("anm_dlg_flag_chg",
                place.parts({"i:dlg_flag_chg=notice/main", "i:dlg_s_flag_chg=help/main",
                             "i:dlg_s_flag_chg_mission=mission/main"}),
                {UiAnime("dlg_flag_chg"), UiAnime("dlg_s_flag_chg"), UiAnime("dlg_s_flag_chg_mission")}),
         UiPack("notice", place.parts({"b:button_common_close2", "b:button_get_reward"}), {UiAnime("main")}),
         UiPack("help", place.parts({"b:button_common_close2"}), {UiAnime("main")}),
         UiPack("mission", mission, {UiAnime("main")})});
    // A row is a separate file because the list builds a player for each row. The text part is a
    // 400 x 30 placeholder; the test reads its label as "ui_systemfont_1", without the "dummy".
    pomutest::writeLenientUiProject(
        "ui/ui_menu_mission.ssbp",
        {UiPack("set_mission",
                {UiPart(EventFlagChallengeMissionDialog::GET_BUTTON, "button", 60, 60),
                 UiPart("ui_dummy_systemfont_1", "normal", 0, 0, 400, 30)},
                {UiAnime("set_mission")})});
}

// Each test puts its state into the shared EventInfo and EventStageInfo objects first and opens
// the dialog afterwards, so a dialog under test starts from the flags and received rewards given
// there.
class EventFlagChallengeDialogsTest : public GiftDialogTest
{
  protected:
    void SetUp() override
    {
        GiftDialogTest::SetUp();
        writeFlagProject();
        // FLAG_TABLES is the default for each test; a test that needs other master data loads its
        // own over it.
        loadMaster(FLAG_TABLES);
    }
    /// The event's flag (sub 2) and great-flag (sub 3) records, with the rewards received as (sub, box, index).
    static void loadEvent(const std::vector<std::tuple<int, int, int>>& received = {})
    {
        std::vector<std::string> elements;
        // Pairs of sub-event and event type: sub 2 goes with type 32, sub 3 with type 33. Each
        // gets its own element, so a reward received in one sub-event does not count for the
        // other.
        for (const auto& [sub, type] : {std::pair<int, int>{2, 32}, {3, 33}}) {
            std::string got;
            // Filters the shared list down to this sub-event. With {{3, 3003, 1}}, sub 2 gets an
            // empty list and sub 3 gets [{"rewardBoxId":3003,"index":1}].
            for (const auto& [rsub, box, index] : received)
                if (rsub == sub)
                    got += (got.empty() ? "" : ",") + std::string(R"({"rewardBoxId":)") + std::to_string(box) +
                           R"(,"index":)" + std::to_string(index) + "}";
            // The period runs from one day before NOW to one day after it, which keeps the event
            // open for the test.
            elements.push_back(datatest::eventElement("ev", sub, type, NOW - datatest::DAY_MS,
                                                      NOW + datatest::DAY_MS, R"(,"alreadyGetRewardList":[)" + got + "]"));
        }
        rapidjson::Document reply;
        reply.Parse(datatest::eventList(elements).c_str());
        // A fatal assertion in a helper leaves only the helper, which is why callers wrap
        // loadEvent() in ASSERT_NO_FATAL_FAILURE; otherwise the test would run on without its
        // event.
        ASSERT_TRUE(EventInfo::getInstance()->setEventListFromJson(reply));
    }
    /// My flags on the stages 3001 to 3003 (0: never played).
    static void flags(std::initializer_list<int> stars)
    {
        // Values go to stages by position. In these tests 3 counts as a flag and 4 as a great
        // flag, while 2 is short of both: {4, 3, 4} leaves only 3002 without its great flag.
        int stage = 3001;
        for (int star : stars) {
            if (star > 0)
                GameManager::getInstance()->getEventStageInfo()->addPlayerStageData(stage, 100, star, 0);
            // The id moves on for a 0 as well, so a skipped stage does not shift the values after
            // it.
            ++stage;
        }
    }
    static AnimationPlayer* layout(BaseDialog* dialog, const std::string& part)
    {
        return nested(dialog->getMainPlayer(), part);
    }
    /// The rows shown, as (reward box, index).
    static std::vector<std::pair<int, int>> rows()
    {
        // Copies the ids out of the row pointers, so that an expected order can be written as
        // plain pairs and a mismatch prints readable values.
        std::vector<std::pair<int, int>> out;
        for (const EventRewardMast* row : EventFlagChallengeMissionDialog::getRows())
            out.emplace_back(row->rewardBoxId, row->index);
        return out;
    }
    /// The "targetList" of the last claim, as (sub, box, index).
    std::vector<std::tuple<int, int, int>> sentPicks() const
    {
        std::vector<std::tuple<int, int, int>> out;
        const rapidjson::Document body = lastBody("/event/getReward");
        // rapidjson does not allow reading a member that is absent, so a body without the list
        // gives an empty result and the caller's comparison fails normally.
        if (!body.HasMember("targetList") || !body["targetList"].IsArray())
            return out;
        for (const auto& pick : body["targetList"].GetArray())
            out.emplace_back(pick["eventSubId"].GetInt(), pick["rewardBoxId"].GetInt(), pick["index"].GetInt());
        return out;
    }
};

// The four cases run in one test and share its state. Nothing in the loop resets the stage flags,
// so a case with stages has to give a value for all three.
TEST_F(EventFlagChallengeDialogsTest, TheGetButtonTakesTheCharacterOnlyWithEveryStageFlaggedAndTheRewardWaiting)
{
    struct Case
    {
        const char* what;
        std::initializer_list<int> stars;
        bool received;
        // Swaps in an area whose map, 999, has no stage rows. "Every stage is flagged" would hold
        // trivially there, yet the button must stay disabled.
        bool noStages;
        bool enabled;
    };
    const Case cases[] = {
        {"every stage flagged", {3, 4, 3}, false, false, true},
        {"one stage short", {3, 2, 3}, false, false, false},
        {"already received", {3, 3, 3}, true, false, false},
        {"an area without stages", {}, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This replaces the master data and the loop does not load FLAG_TABLES again, so the case
        // has to stay last; a case after it would also run on the area without stages.
        if (c.noStages)
            loadMaster(R"({"MastEvent":[{"eventId":"ev","eventName":"Flag Fair"}],"MastEventAreaOpen":[{"eventId":"ev","eventSubId":1,"index":"1","mapId":999}],
                           "MastEventReward":[{"eventId":"ev","eventSubId":2,"rewardBoxId":0,"index":1,"commodityId":801,
                                               "paramId":7,"amount":1}],"MastPomu":[{"pomuId":7,"pomuName":"Star"}]})");
        flags(c.stars);
        // Box 0, index 1 of sub 2 is the one character reward in the tables, so this entry alone
        // marks it as received.
        ASSERT_NO_FATAL_FAILURE(loadEvent(c.received ? std::vector<std::tuple<int, int, int>>{{2, 0, 1}}
                                                     : std::vector<std::tuple<int, int, int>>{}));
        std::vector<int> codes;
        auto* notice = open(EventFlagChallengeDialog::createWithEventId("ev"), &codes);
        ASSERT_NE(notice, nullptr);
        // The character comes from the reward row's paramId, not from its commodityId 801.
        EXPECT_EQ(notice->getPomuId(), 7);
        AnimationPlayer* content = layout(notice, "dlg_flag_chg");
        EXPECT_EQ(label(content, "ui_systemfont_event_name"), "Flag Fair");
        AnimationPartSprite* get = content->spriteOfPart(EventFlagChallengeDialog::GET_BUTTON);
        ASSERT_NE(get, nullptr);
        EXPECT_EQ(get->isEnabledButton(), c.enabled);
        // Only the enabled button is tapped. Its tap closes the notice with OK and sends no claim
        // that this test looks for; the result code tells the caller to go on.
        if (c.enabled) {
            tap(content, EventFlagChallengeDialog::GET_BUTTON);
            ASSERT_TRUE(waitClosed(notice));
            EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK}) << "the map takes the reward";
        } else {
            // The notice has to be closed here too, or it would still be open when the next case
            // opens its own.
            pomutest::answerDialog(notice, E_RESULT_CANCEL);
        }
    }
}

// Covers the three groups of the sort and, for one row of each group, which parts are shown.
TEST_F(EventFlagChallengeDialogsTest, GreatFlagRowsGoAchievedThenOpenThenReceivedEachByRewardBox)
{
    // Stage 3003 has its great flag and its reward is already received, which shows that received
    // outranks achieved: the row goes last instead of joining those of 3001.
    flags({4, 3, 4});
    ASSERT_NO_FATAL_FAILURE(loadEvent({{3, 3003, 1}}));
    auto* list = open(EventFlagChallengeMissionDialog::createWithEventId("ev"));
    ASSERT_NE(list, nullptr);
    // Achieved and waiting: 3001 (twice, master order kept); open: 0 (stage 2 short), 3002; received: 3003.
    EXPECT_EQ(rows(), (std::vector<std::pair<int, int>>{{3001, 1}, {3001, 2}, {0, 1}, {3002, 1}, {3003, 1}}));
    et::stepFrames(1);
    // Position 2 is the box 0 row, the first of the open group because it stands before 3002 in
    // the master table. It offers no button, as stage 3002 has only 3.
    AnimationPlayer* all = list->getDataSourcePlayer(ssize_t(2));
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(label(all, "ui_systemfont_1"), "Every great flag");
    EXPECT_FALSE(visible(all, EventFlagChallengeMissionDialog::GET_BUTTON));
    EXPECT_TRUE(visible(list->getDataSourcePlayer(ssize_t(0)), EventFlagChallengeMissionDialog::GET_BUTTON));
    AnimationPlayer* received = list->getDataSourcePlayer(ssize_t(4));
    EXPECT_FALSE(visible(received, EventFlagChallengeMissionDialog::GET_BUTTON));
    EXPECT_TRUE(visible(received, "ui_mission_img_done"));
}

TEST_F(EventFlagChallengeDialogsTest, ClaimAllSendsTheAchievedUnreceivedPicksInOneRequestAndMarksThem)
{
    // Of the six sub-event rows, box 3003 (value 3) and box 0 are not achieved and 3001 index 2 is
    // received below, which leaves 3001 index 1 and 3002 index 1 to claim.
    flags({4, 4, 3});
    ASSERT_NO_FATAL_FAILURE(loadEvent({{3, 3001, 2}}));
    // The reply is set before the tap that sends the request. Its body names no reward, so the
    // marks checked below follow from the picks that were sent.
    server.on("/event/getReward", pomuserver::Reply("{}"));
    auto* list = open(EventFlagChallengeMissionDialog::createWithEventId("ev"));
    ASSERT_NE(list, nullptr);
    tap(layout(list, "dlg_s_flag_chg_mission"), "button_all_get_all");
    ASSERT_TRUE(stepUntilIdle());
    // Two picks, one request: claiming row by row would count 2 here.
    EXPECT_EQ(server.requestCount("/event/getReward"), 1u);
    EXPECT_EQ(sentPicks(), (std::vector<std::tuple<int, int, int>>{{3, 3001, 1}, {3, 3002, 1}}))
        << "neither the received row, nor the stage short of its great flag, nor the whole area";
    EXPECT_EQ(lastBody("/event/getReward")["eventId"].GetString(), std::string("ev"));
    EXPECT_TRUE(EventInfo::getInstance()->isAlreadyRewardItem("ev", 3, 3002, 1));
    RewardGetListDialog* got = nullptr;
    // The reward dialog may take some frames to come up after the reply, so the test steps until
    // it is in front of the list.
    ASSERT_TRUE(pomutest::stepUntil([&] { return (got = pomutest::frontDialog<RewardGetListDialog>(list)) != nullptr; },
                                    "the rewards shown"));
    // The list stays blocked while the rewards are shown and is released only after they are
    // answered, so a second claim cannot start in between.
    EXPECT_FALSE(list->isTapable());
    pomutest::answerDialog(got, E_RESULT_OK);
    ASSERT_TRUE(pomutest::stepUntil([&] { return list->isTapable(); }, "the list tappable again"));

    // Nothing achieved and waiting: no request, no dialog.
    tap(layout(list, "dlg_s_flag_chg_mission"), "button_all_get_all");
    // Absence cannot be waited for, so a few frames pass to give a wrong request time to go out
    // before the count is compared again.
    et::stepFrames(5);
    EXPECT_EQ(server.requestCount("/event/getReward"), 1u);
    EXPECT_TRUE(list->isTapable());
}

TEST_F(EventFlagChallengeDialogsTest, ARowClaimsItselfAndAnEndedEventOpensTheEndNoticeAndMarksNothing)
{
    flags({4, 3, 3});
    ASSERT_NO_FATAL_FAILURE(loadEvent());
    // The second argument gives the reply the code 10902, which the dialog answers with the
    // event-ended notice instead of a reward.
    server.on("/event/getReward", pomuserver::Reply("{}", 10902));
    auto* list = open(EventFlagChallengeMissionDialog::createWithEventId("ev"));
    ASSERT_NE(list, nullptr);
    et::stepFrames(1);
    pomutest::tapRowPart(list->getDataSourcePlayer(ssize_t(0)), EventFlagChallengeMissionDialog::GET_BUTTON);
    ASSERT_TRUE(stepUntilIdle());
    // Row 3001 index 2 is achieved and waiting as well, so this also shows that a row's button
    // sends its own pick and not the rest of its box.
    EXPECT_EQ(sentPicks(), (std::vector<std::tuple<int, int, int>>{{3, 3001, 1}}));
    EventEndDialog* ended = nullptr;
    ASSERT_TRUE(pomutest::stepUntil([&] { return (ended = pomutest::frontDialog<EventEndDialog>(list)) != nullptr; },
                                    "the event-ended notice"));
    // Marking has to depend on a successful reply; a mark left here would hide a reward that was
    // not given.
    EXPECT_FALSE(EventInfo::getInstance()->isAlreadyRewardItem("ev", 3, 3001, 1));
    EXPECT_EQ(pomutest::frontDialog<RewardBagGetListDialog>(list), nullptr);
    pomutest::answerDialog(ended, E_RESULT_OK);

    // The same path now answers with success. The row was left unmarked, so its button still works
    // and the claim can be repeated.
    server.on("/event/getReward", pomuserver::Reply("{}"));
    ASSERT_TRUE(pomutest::stepUntil([&] { return list->isTapable(); }, "the list tappable again"));
    pomutest::tapRowPart(list->getDataSourcePlayer(ssize_t(0)), EventFlagChallengeMissionDialog::GET_BUTTON);
    ASSERT_TRUE(stepUntilIdle());
    // A single claim shows its reward in RewardBagGetListDialog, while claiming all uses
    // RewardGetListDialog.
    ASSERT_TRUE(pomutest::stepUntil([&] { return pomutest::frontDialog<RewardBagGetListDialog>(list) != nullptr; },
                                    "the reward shown"));
    EXPECT_TRUE(EventInfo::getInstance()->isAlreadyRewardItem("ev", 3, 3001, 1));
    // The claimed row keeps position 0 and only changes its look. Sorting again at once would move
    // it behind the open rows, as happens when the list is opened with a received reward.
    EXPECT_FALSE(visible(list->getDataSourcePlayer(ssize_t(0)), EventFlagChallengeMissionDialog::GET_BUTTON))
        << "the row shows received in place";
}

TEST_F(EventFlagChallengeDialogsTest, TheExplanationOpensFromTheListWhichClosesWithOne)
{
    // No flags and no received rewards are set: the explanation and the close button do not depend
    // on progress.
    ASSERT_NO_FATAL_FAILURE(loadEvent());
    std::vector<int> codes;
    auto* list = open(EventFlagChallengeMissionDialog::createWithEventId("ev"), &codes);
    ASSERT_NE(list, nullptr);
    tap(layout(list, "dlg_s_flag_chg_mission"), "button_all_event_tuto");
    EventGreatFlagChallengeDialog* help = nullptr;
    ASSERT_TRUE(pomutest::stepUntil(
        [&] { return (help = pomutest::frontDialog<EventGreatFlagChallengeDialog>(list)) != nullptr; }, "the help"));
    EXPECT_EQ(label(layout(help, "dlg_s_flag_chg"), "ui_systemfont_event_name"), "Flag Fair");
    // The help has to be answered first, since it lies in front of the list whose close button is
    // tapped next.
    pomutest::answerDialog(help, E_RESULT_OK);
    tap(layout(list, "dlg_s_flag_chg_mission"), "button_common_close2");
    ASSERT_TRUE(waitClosed(list));
    EXPECT_EQ(codes, std::vector<int>{E_RESULT_CANCEL});
}

} // namespace
} // namespace dialogtest
