// The serial-clear challenge's dialogs against the local game server: the member order (a stable merge over
// the server's order that never passes my row), my badge limited to 1 to 7, other rows' badges, flare and
// count, the fail and end forms, and the notice's gifts, counts and kinds.

#include "Dialog/GiftDialogFixture.h"

#include "Data/GogoPomuInfo.h"
#include "Data/SimplePlayerData.h"
#include "Dialog/Event/GogoPomuMemberDialog.h"
#include "Dialog/Event/GogoPomuMemberEndDialog.h"
#include "Dialog/Event/GogoPomuMemberFailDialog.h"
#include "Dialog/Event/GogoPomuRewardDialog.h"
#include "Dialog/Event/GogoPomuTutoDialog.h"
#include "support/DialogAnswer.h"
#include "support/MainLoopWait.h"

#include <gtest/gtest.h>

namespace dialogtest {
namespace {

using pomutest::UiAnime;
using pomutest::UiCellMap;
using pomutest::UiPack;
using pomutest::UiPart;

// Writes the one UI file that all the dialogs here draw from. The packs refer to each other by
// "pack/animation", so renaming a pack or animation means changing the parts that point to it.
void writeGogoProject()
{
    PartPlacer place;
    std::vector<UiPart> member = place.parts({"b:button_common_close"});
    member.emplace_back("scroll_area", "null", -280, 400);
    member.emplace_back("ui_dummy_area", "null", 0, 0, 563, 800);
    // The end form is the member form plus my own result row. The copy is taken after the scroll
    // area and dummy area are added, so it has them too.
    std::vector<UiPart> end = member;
    end.emplace_back("set_user_gogo_pomupomu_own", "instance", 0, 0, 0, 0, "own/main");
    std::vector<std::string> gifts = {"b:button_common_close", "b:button_gogo_pomupomu_event",
                                      "b:button_gogo_pomupomu_member"};
    // Ten gift slots, more than any test fills, so the notice test can check that the unused ones
    // are hidden.
    for (int i = 1; i <= 10; ++i)
        gifts.push_back("i:layout_set_gogo_pomupomu_gift_" + std::to_string(i) + "=gift/main");
    std::vector<UiPart> row = {UiPart("anm_gogo_pomupomu_badge_remove", "instance", 0, 0, 0, 0, "badge/main")};
    std::vector<std::string> cells;
    // The seven badge pictures as cells of the cell map. The badge pack has a single part, and the
    // dialogs change the cell that part shows.
    for (int i = 1; i <= 7; ++i)
        cells.push_back("ui_badge_gogo_clearcount_" + std::to_string(i));
    // Written in the lenient form because the tests also read parts no pack here lists, such as
    // systemfont_count and the flare.
    pomutest::writeLenientUiProject(
        "ui/ui_gogo_pomupomu.ssbp",
        {UiPack("anm_dlg_gogo_pomupomu_member",
                place.parts({"i:gogo_pomupomu_member_1=member/main", "i:gogo_pomupomu_member_2=member/main",
                             "i:gogo_pomupomu_member_3=end/main"}),
                {UiAnime("member_1"), UiAnime("member_2"), UiAnime("member_3")}),
         UiPack("member", member, {UiAnime("main")}), UiPack("end", end, {UiAnime("main")}),
         UiPack("own", {UiPart("set_user_gogo_pomupomu_set_use_1", "instance", 0, 0, 0, 0, "set_user_gogo_pomupomu/set_user_gogo_pomupomu_own")},
                {UiAnime("main")}),
         UiPack("anm_dlg_gogo_pomupomu_reward",
                place.parts({"i:gogo_pomupomu_rewar_c=reward/main", "i:gogo_pomupomu_rewar_a_before=reward/main"}),
                {UiAnime("grou_c"), UiAnime("grou_a_before")}),
         UiPack("reward", place.parts(gifts), {UiAnime("main")}), UiPack("gift", {}, {UiAnime("main")}),
         UiPack("set_user_gogo_pomupomu", row,
                {UiAnime("set_user_gogo_pomupomu"), UiAnime("set_user_gogo_pomupomu_own"),
                 UiAnime("set_user_gogo_pomupomu_end")}),
         UiPack("badge", {UiPart("ui_badge_gogo_clearcount_1")}, {UiAnime("main")})},
        {}, {UiCellMap{"ui_gogo_pomupomu", cells}});
}

// Adds the challenge's UI project and server reply to the gift dialog fixture, and clears the
// shared challenge data after each test.
class GogoPomuDialogsTest : public GiftDialogTest
{
  protected:
    void SetUp() override
    {
        GiftDialogTest::SetUp();
        writeGogoProject();
    }
    void TearDown() override
    {
        // GogoPomuInfo is a single shared instance, so the kind, streaks and master rows set by
        // one test would otherwise reach the next.
        GogoPomuInfo* gogo = GogoPomuInfo::getInstance();
        gogo->clearAllData();
        gogo->clearAllMaster();
        gogo->setGogoPomuType(0);
        gogo->setSerialClearCount(0);
        gogo->setBeforeSerialClearCount(0);
        GiftDialogTest::TearDown();
    }
    /// The go-go reply: my streak and the clear-keeping players as (id, streak), in server order.
    void replyMembers(int myCount, const std::vector<std::pair<std::string, int>>& members)
    {
        std::string list;
        // The separator goes in front of each entry except the first, so an empty member list
        // gives a valid empty array.
        for (const auto& [id, count] : members)
            list += (list.empty() ? "" : ",") + playerSummaryJson(id, R"(,"serialClearCount":)" + std::to_string(count));
        // The player counts are fixed at 120 and 30; only my streak and the member list vary
        // between tests.
        server.on("/gogoPomu/getGogoPomuInfo",
                  pomuserver::Reply(R"({"serialClearCount":)" + std::to_string(myCount) +
                                    R"(,"playerNum":120,"failedPlayerNum":30,"clearKeepingPlayerList":[)" + list + "]}"));
    }
    // Opens a dialog that loads its members from the server, waits until nothing is pending, and
    // steps two more frames before handing it back. Read earlier, the rows might not be there yet.
    template <typename T> T* openList(T* dialog)
    {
        T* list = open(dialog);
        EXPECT_TRUE(stepUntilIdle());
        et::stepFrames(2);
        return list;
    }
    static std::vector<std::string> order()
    {
        std::vector<std::string> ids;
        for (const SimplePlayerData* row : GogoPomuMemberDialog::getRows())
            ids.push_back(row->getPlayerId());
        return ids;
    }
    static AnimationPlayer* layout(BaseDialog* dialog, const std::string& part)
    {
        return nested(dialog->getMainPlayer(), part);
    }
};

TEST_F(GogoPomuDialogsTest, MembersFollowAStableMergeOverTheServerOrderThatNeverPassesMyRow)
{
    struct Case
    {
        std::vector<std::pair<std::string, int>> server;
        std::vector<std::string> shown;
    };
    // In the third case "a" (5) moves ahead of "b" (1), my row (3) settles between them, and "c"
    // (9) passes "b" but stops behind me. In the second, "b" stays behind me although its 3 beats
    // my 2. The last has no row of mine: "c" goes first, while "b" and "a" tie at 2 and keep the
    // server's order.
    const Case cases[] = {
        {{{"me", 2}, {"a", 5}, {"b", 3}}, {"me", "a", "b"}},
        {{{"a", 5}, {"me", 2}, {"b", 3}}, {"a", "me", "b"}},
        {{{"b", 1}, {"a", 5}, {"me", 3}, {"c", 9}}, {"a", "me", "c", "b"}},
        {{{"b", 2}, {"a", 2}, {"c", 6}}, {"c", "b", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.front());
        replyMembers(3, c.server);
        auto* list = openList(GogoPomuMemberDialog::create());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(order(), c.shown);
        pomutest::answerDialog(list, E_RESULT_CANCEL);
    }
}

TEST_F(GogoPomuDialogsTest, MyBadgeShowsMyStreakFromOneToSevenAndOtherRowsTheirOwnBadgeUpToSeven)
{
    // Above, below and inside the range: 9 is held to badge 7, 0 is raised to badge 1, and 4 is
    // shown as it is. The first entry spells out its pair type because the list's type is deduced
    // from it.
    for (const auto& [mine, cell] : {std::pair<int, const char*>{9, "ui_badge_gogo_clearcount_7"},
                                     {0, "ui_badge_gogo_clearcount_1"},
                                     {4, "ui_badge_gogo_clearcount_4"}}) {
        SCOPED_TRACE(mine);
        replyMembers(mine, {{"me", mine}, {"far", 9}, {"near", 3}});
        auto* list = openList(GogoPomuMemberDialog::create());
        ASSERT_NE(list, nullptr);
        AnimationPlayer* own = list->getDataSourcePlayer(ssize_t(0));
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->getPlayAnimeName(), "set_user_gogo_pomupomu/set_user_gogo_pomupomu_own");
        // The part keeps the name ending in _1 whatever the streak; the cell it shows is what
        // changes, so the cell is compared.
        EXPECT_EQ(cellName(nested(own, "anm_gogo_pomupomu_badge_remove"), "ui_badge_gogo_clearcount_1"), cell);
        // My badge sits in the nested removable part, so the plain badge of the row itself stays
        // hidden.
        EXPECT_FALSE(visible(own, "ui_badge_gogo_clearcount_1"));
        AnimationPlayer* far = list->getDataSourcePlayer(ssize_t(1));
        ASSERT_NE(far, nullptr);
        // A streak of 9 is past the last badge. For another player it is not held to 7: all badges
        // are hidden, and the flare and the written count take their place.
        for (int i = 1; i <= 7; ++i)
            EXPECT_FALSE(visible(far, "ui_badge_gogo_clearcount_" + std::to_string(i))) << i;
        EXPECT_FALSE(visible(far, "anm_gogo_pomupomu_badge_remove"));
        EXPECT_TRUE(visible(far, "anm_gogo_pomupomu_flare_flare_1"));
        EXPECT_EQ(label(far, "systemfont_count"), "9");
        // A streak of 3 is within the badges, so this row has the plain badge and no flare.
        AnimationPlayer* near = list->getDataSourcePlayer(ssize_t(2));
        EXPECT_TRUE(visible(near, "ui_badge_gogo_clearcount_3"));
        EXPECT_FALSE(visible(near, "anm_gogo_pomupomu_flare_flare_1"));
        pomutest::answerDialog(list, E_RESULT_CANCEL);
    }
}

TEST_F(GogoPomuDialogsTest, TheFailAndEndFormsShowTheStreakIHadAndPlayTheirAnimationsOnTime)
{
    // My streak is already 0 in the reply, so a badge of 5 can only come from this earlier value.
    GogoPomuInfo::getInstance()->setBeforeSerialClearCount(5);
    replyMembers(0, {{"top", 6}, {"me", 0}});
    // Listens before the dialog opens, so the event is counted even if it comes while the list is
    // loading.
    et::CustomEventCapture fail({"event_GogoPomuFailAnimation"});
    auto* failed = openList(GogoPomuMemberFailDialog::create());
    ASSERT_NE(failed, nullptr);
    // "top" holds the first place with 6, which puts my row second.
    AnimationPlayer* mine = failed->getDataSourcePlayer(ssize_t(1));
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(cellName(nested(mine, "anm_gogo_pomupomu_badge_remove"), "ui_badge_gogo_clearcount_1"),
              "ui_badge_gogo_clearcount_5");
    ASSERT_TRUE(pomutest::stepUntil([&] { return fail.count("event_GogoPomuFailAnimation") == 1; }, "the badge's removal"));
    pomutest::answerDialog(failed, E_RESULT_CANCEL);

    et::CustomEventCapture end({"event_GogoPomuEndAnimation"});
    auto* ended = openList(GogoPomuMemberEndDialog::create());
    ASSERT_NE(ended, nullptr);
    // Follows the nesting set up in writeGogoProject: the end form, my own block in it, then the
    // row inside that block.
    AnimationPlayer* result = nested(nested(layout(ended, "gogo_pomupomu_member_3"), "set_user_gogo_pomupomu_own"),
                                     "set_user_gogo_pomupomu_set_use_1");
    EXPECT_EQ(label(result, "systemfont_count"), "6") << "the top row, drawn as my own result";
    EXPECT_EQ(cellName(nested(result, "anm_gogo_pomupomu_badge_remove"), "ui_badge_gogo_clearcount_1"),
              "ui_badge_gogo_clearcount_5");
    ASSERT_TRUE(pomutest::stepUntil([&] { return end.count("event_GogoPomuEndAnimation") == 1; }, "my row's end"));
    pomutest::answerDialog(ended, E_RESULT_CANCEL);
}

TEST_F(GogoPomuDialogsTest, TheNoticeShowsItsKindsGiftsAndCountsAndAnUnknownKindOpensNothing)
{
    GogoPomuInfo* gogo = GogoPomuInfo::getInstance();
    std::string rows;
    // Three gifts for kind 3 with amounts 10, 20 and 30, so a slot can be recognised by its
    // number.
    for (int i = 1; i <= 3; ++i)
        rows += (rows.empty() ? "" : ",") + std::string(R"({"gogoPomuType":3,"commodityId":512,"amount":)") +
                std::to_string(i * 10) + "}";
    // The coin row for kind 1 is loaded at the same time, ready for the second half of the test,
    // which only switches the kind.
    loadMaster(R"({"MastGogoPomuReward":[)" + rows + R"(,{"gogoPomuType":1,"commodityId":511,"amount":12000}]})");
    gogo->setGogoPomuType(3);
    gogo->setSerialClearCount(2);
    // Set directly on the shared data, so this test needs no server reply for the counts.
    gogo->setPlayerNum(120);
    gogo->setFailedPlayerNum(30);
    auto* notice = open(GogoPomuRewardDialog::create());
    ASSERT_NE(notice, nullptr);
    AnimationPlayer* content = layout(notice, "gogo_pomupomu_rewar_c");
    // Slots 1 to 3 match the three reward rows; 4 to 10 have no gift and must be hidden.
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(visible(content, "layout_set_gogo_pomupomu_gift_" + std::to_string(i)), i <= 3) << i;
    EXPECT_EQ(number(nested(content, "layout_set_gogo_pomupomu_gift_2"), "num_gift"), 20);
    EXPECT_EQ(label(content, "ui_systemfont_participant"), "120");
    EXPECT_EQ(label(content, "ui_systemfont_failure"), "30");
    tap(content, "button_gogo_pomupomu_event");
    GogoPomuTutoDialog* rules = nullptr;
    // The assignment inside the condition keeps the dialog that ended the wait, so it need not be
    // looked up again.
    ASSERT_TRUE(pomutest::stepUntil([&] { return (rules = pomutest::frontDialog<GogoPomuTutoDialog>(notice)) != nullptr; },
                                    "the rules"));
    EXPECT_NE(rules->getPictureView(), nullptr);
    pomutest::answerDialog(rules, E_RESULT_CANCEL);
    pomutest::answerDialog(notice, E_RESULT_OK);

    // Kind 1 with a streak of 0 selects the layout shown before entry.
    gogo->setGogoPomuType(1);
    gogo->setSerialClearCount(0);
    auto* before = open(GogoPomuRewardDialog::create());
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->getLayoutName(), "gogo_pomupomu_rewar_a_before");
    AnimationPlayer* first = layout(before, "gogo_pomupomu_rewar_a_before");
    // The shared data still holds 120 players from above, so the blank label is the layout's
    // choice and not a lack of data.
    EXPECT_EQ(label(first, "ui_systemfont_participant"), "") << "no counts before entry";
    EXPECT_EQ(label(first, "ui_systemfont_reward"), "12,000");
    pomutest::answerDialog(before, E_RESULT_OK);

    // For kind 4 create gives null rather than an empty notice, so whoever creates one has to
    // check the result before opening it.
    gogo->setGogoPomuType(4);
    EXPECT_EQ(GogoPomuRewardDialog::create(), nullptr);
}

} // namespace
} // namespace dialogtest
