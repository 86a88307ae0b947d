// The item-use ranking against the local game server: the rows in the holder's order with the capped place
// and its badge, the minus of a player who used nothing, the aggregation and matching notices, the rewards-won
// receipt it opens once, the explanation and the rank-reward table.

#include "Dialog/GiftDialogFixture.h"

#include "Data/EventInfo.h"
#include "Data/UseItemCntRankingData.h"
#include "Dialog/Banner/EventDetailDialog.h"
#include "Dialog/Event/EventItemRankingDialog.h"
#include "Dialog/Event/EventItemRankingRewardDialog.h"
#include "Dialog/Event/EventItemRankingRewardGetDialog.h"
#include "UI/ListLayer.h"
#include "support/DialogAnswer.h"
#include "support/PartTouch.h"
#include "support/UiProject.h"

#include "../../Data/EventReplies.h"

#include <gtest/gtest.h>

namespace dialogtest {
namespace {

constexpr int ITEM_USE_RANKING = 22;

using pomutest::UiAnime;
using pomutest::UiCellMap;
using pomutest::UiPack;
using pomutest::UiPart;

/// The item-use ranking's file: the ranking (a list of 580 x 1000 and the notice holder), the receipt and the
/// reward table, with nested players where numbers and badges go.
void writeItemRankProject()
{
    PartPlacer place;
    std::vector<UiPart> table;
    // The names end in two numbers. The first matches rankDispOrder of the reward rows and the
    // second, 1 in both, agrees with their rewardDispOrder.
    for (const char* gift : {"layout_set_gift_itemrank_1_1", "layout_set_gift_itemrank_2_1"})
        table.emplace_back(gift, "instance", 0, 0, 0, 0, "gift/main");
    // One badge place for each end of a band: the test's bands are 1 to 1, which needs a single
    // badge, and 4 to 10, which needs two.
    for (int rank : {1, 4, 10})
        table.emplace_back("set_itemrank_set_rank_" + std::to_string(rank), "instance", 0, 0, 0, 0, "rank/main");
    // The part name "dlg_itemrank_reward" occurs at several levels: in the outer pack it leads to
    // the table, inside "ranking" to the empty notice holder, and in the receipt's pack to the
    // receipt. Lookups therefore go down level by level with nested(), because the name alone does
    // not tell which one is meant.
    pomutest::writeLenientUiProject(
        "ui/ui_menu_itemrank.ssbp",
        {UiPack("anm_dlg_itemrank_ranking",
                place.parts({"b:button_common_close2_1", "i:dlg_itemrank_ranking=ranking/main",
                             "i:dlg_itemrank_reward=tableouter/main"}),
                {UiAnime("dlg_itemrank_ranking"), UiAnime("dlg_itemrank_reward")}),
         UiPack("ranking",
                withListPanel(place.parts({"b:button_all_event_tuto_2", "b:button_itemrank_reward",
                                  "i:dlg_itemrank_reward=holder/main"})),
                {UiAnime("main")}),
         UiPack("holder", {}, {UiAnime("main")}),
         UiPack("dlg_itemrank_tab_ranking", {}, {UiAnime("tab_ranking_aggregate"), UiAnime("tab_matching")}),
         UiPack("set_user_item-rank",
                {UiPart(EventItemRankingDialog::PROFILE_BUTTON, "button", 60, 60),
                 UiPart("set_itemrank", "instance", 0, 0, 0, 0, "rank/main"),
                 UiPart("num_set_right_num_5digit_1", "instance", 0, 0, 0, 0, "digits/main")},
                {UiAnime("set_user_cnt-rank"), UiAnime("set_user_cnt-rank_own_scroll")}),
         UiPack("rank", {UiPart("num_rank_item", "instance", 0, 0, 0, 0, "digits/main")}, {UiAnime("main")}),
         UiPack("digits", {}, {UiAnime("main")}),
         UiPack("anm_dlg_itemrank_reward", place.parts({"b:button_common_close2_1", "i:dlg_itemrank_reward=receipt/main"}),
                {UiAnime("dlg_fesreward_get")}),
         UiPack("receipt", withListPanel({UiPart("set_itemrank", "instance", 0, 0, 0, 0, "rank/main")}), {UiAnime("main")}),
         UiPack("set_get_item",
                {UiPart("ui_gifticon_coin"), UiPart("ch_0000_r", "null", 0, 0, 100, 100),
                 UiPart("num_set_right_num_6digit_1", "instance", 0, 0, 0, 0, "digits/main")},
                {UiAnime("set_get_item"), UiAnime("set_get_pomu")}),
         UiPack("tableouter", {UiPart("dlg_itemrank_reward", "instance", 0, 0, 0, 0, "holder/main")}, {UiAnime("main")}),
         UiPack("dlg_itemrank_reward_all", table, {UiAnime("reward")}),
         UiPack("gift", {UiPart("ui_gifticon_dummy")}, {UiAnime("main")})},
        {}, {UiCellMap{"ui_gifticon", {"ui_gifticon_coin", "ui_gifticon_ruby"}}});
}

// A test loads the event, sets the server's reply and then opens the dialog, in that order:
// openRanking() sends the request itself, so a reply set later would come too late.
class EventItemRankingDialogsTest : public GiftDialogTest
{
  protected:
    void SetUp() override
    {
        GiftDialogTest::SetUp();
        writeItemRankProject();
    }
    /// The item-use ranking "ir" (event type 22) from a day ago to `end`.
    static void loadRankingEvent(int64_t end, const std::string& extra = "")
    {
        rapidjson::Document reply;
        // The text in extra goes into the element as it stands, so it must bring its own leading
        // comma, as in ,"fesRankingRewardNoticeFlag":1.
        reply.Parse(datatest::eventList({datatest::eventElement("ir", 1, ITEM_USE_RANKING, NOW - datatest::DAY_MS,
                                                                end, extra)})
                        .c_str());
        // Leaves only this helper on failure; the tests stop as well because they wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(EventInfo::getInstance()->setEventListFromJson(reply));
    }
    static std::string entry(const std::string& id, int rank, int count)
    {
        // The entry carries only id, place and count. The player's profile travels in a separate
        // list, built with member().
        return R"({"playerId":")" + id + R"(","rank":)" + std::to_string(rank) + R"(,"useItemCnt":)" +
               std::to_string(count) + "}";
    }
    static std::string member(const std::string& id) { return playerSummaryJson(id); }
    void replyRanking(const std::string& entries, const std::string& members, const std::string& rewards = "[]")
    {
        // Brackets differ between the arguments: entries and members are bare, comma-separated
        // elements, while rewards is a whole array, hence its default "[]". An empty entries
        // string gives an empty ranking.
        server.on("/event/eventItemUseRanking",
                  pomuserver::Reply(R"({"useItemCntRankingList":[)" + entries + R"(],"useItemGetRewardList":)" +
                                    rewards + R"(,"useItemTeamPlayerList":[)" + members + "]}"));
    }
    EventItemRankingDialog* openRanking()
    {
        auto* ranking = open(EventItemRankingDialog::createWithEventId("ir"));
        // Returns null instead of asserting, since a fatal gtest assertion cannot be used in a
        // function that returns a value. The callers check the pointer.
        if (!ranking)
            return nullptr;
        // Waits for the ranking request to finish, then gives two frames to what the reply brings
        // up, such as rows, a notice or the receipt.
        EXPECT_TRUE(stepUntilIdle());
        et::stepFrames(2);
        return ranking;
    }
    static AnimationPlayer* row(UiListBaseDialog* dialog, ssize_t idx)
    {
        // Steps a frame before asking for the row's player, so that the list has had a chance to
        // build it.
        et::stepFrames(1);
        return dialog->getDataSourcePlayer(idx);
    }
};

// Runs four players through one reply: the leader, the player's own row, one who used nothing and
// one far down the ranking.
TEST_F(EventItemRankingDialogsTest, RowsKeepTheHoldersOrderAFarPlaceShowsAs999AndNoItemsUsedShowsAMinus)
{
    ASSERT_NO_FATAL_FAILURE(loadRankingEvent(NOW + datatest::DAY_MS));
    // The reply lists places 1500, 2, 1 and 3 on purpose, so the expected order by place cannot
    // come from simply keeping the reply's order. "idle" has no profile in the second list and
    // must still get a row.
    replyRanking(entry("far", 1500, 3) + "," + entry("me", 2, 40) + "," + entry("a", 1, 50) + "," +
                     entry("idle", 3, 0),
                 member("a") + "," + member("me") + "," + member("far"));
    EventItemRankingDialog* ranking = openRanking();
    ASSERT_NE(ranking, nullptr);
    std::vector<std::string> order;
    for (const UseItemCntRankingData* shown : EventItemRankingDialog::getRows())
        order.push_back(shown->getPlayerId());
    EXPECT_EQ(order, (std::vector<std::string>{"a", "me", "idle", "far"})) << "the holder's order";
    // With rows to show and the event still running, neither the aggregation nor the matching
    // notice applies.
    EXPECT_EQ(ranking->getMessagePlayer(), nullptr);

    struct Case
    {
        ssize_t row;
        const char* badge;
        // The value -1 is expected where no number is shown, either because the badge stands alone
        // or because the minus takes its place.
        int number;
        bool minus;
        const char* animation;
    };
    // Row 2 holds place 3 but used 0 items, so it gets the badge ending in 10 and a minus, not the
    // badge of the third place. Row 3 is place 1500, cut to 999. Row 1 is "me" and plays the
    // player's own animation.
    const Case cases[] = {
        {0, "ui_badge_rank_item_1", -1, false, "set_user_item-rank/set_user_cnt-rank"},
        {1, "ui_badge_rank_item_2", -1, false, "set_user_item-rank/set_user_cnt-rank_own_scroll"},
        {2, "ui_badge_rank_item_10", -1, true, "set_user_item-rank/set_user_cnt-rank"},
        {3, "ui_badge_rank_item_10", 999, false, "set_user_item-rank/set_user_cnt-rank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        AnimationPlayer* shown = row(ranking, c.row);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getPlayAnimeName(), c.animation);
        AnimationPlayer* badges = nested(shown, "set_itemrank");
        // All four badges are checked on every row, so a badge left visible beside the right one
        // fails too.
        for (const char* badge : {"ui_badge_rank_item_1", "ui_badge_rank_item_2", "ui_badge_rank_item_3",
                                  "ui_badge_rank_item_10"})
            EXPECT_EQ(visible(badges, badge), std::string(badge) == c.badge) << badge;
        AnimationPlayer* digits = nested(badges, "num_rank_item");
        EXPECT_EQ(number(badges, "num_rank_item"), c.number);
        if (c.row < 2)
            continue; // the top three show their badge alone
        // Both minus parts must switch together; a row with a number shows neither.
        EXPECT_EQ(visible(digits, "ui_num_28_b_minus"), c.minus);
        EXPECT_EQ(visible(digits, "ui_num_28_w_minus"), c.minus);
    }
    // Row 0 is "a", whose count in the reply is 50. The count has its own digits, apart from those
    // of the place.
    EXPECT_EQ(number(row(ranking, 0), "num_set_right_num_5digit_1"), 50);
}

// The cases differ in the event's end and in the entries, and the notice depends on both.
TEST_F(EventItemRankingDialogsTest, TheAggregationWindowShowsItsNoticeWhateverTheRowsAndAnEmptyRankingTheMatchingOne)
{
    struct Case
    {
        const char* what;
        int64_t end;
        std::string entries;
        // Null means that no notice is expected and the rows are shown instead.
        const char* notice;
        size_t rows;
    };
    // Times are in milliseconds: an end 5 * 60'000 = 300,000 before NOW is inside the aggregation
    // window, and one 20 minutes before is past it. The same entry is sent in both, yet only the
    // later case shows it as a row.
    const Case cases[] = {
        {"aggregating", NOW - 5 * 60'000, entry("a", 1, 5), "dlg_itemrank_tab_ranking/tab_ranking_aggregate", 0},
        {"empty", NOW + datatest::DAY_MS, "", "dlg_itemrank_tab_ranking/tab_matching", 0},
        {"past the aggregation", NOW - 20 * 60'000, entry("a", 1, 5), nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Loads the event again for each case, because the end time is what moves it in or out of
        // the window.
        ASSERT_NO_FATAL_FAILURE(loadRankingEvent(c.end));
        replyRanking(c.entries, member("a"));
        EventItemRankingDialog* ranking = openRanking();
        ASSERT_NE(ranking, nullptr);
        EXPECT_EQ(EventItemRankingDialog::getRows().size(), c.rows);
        AnimationPlayer* notice = ranking->getMessagePlayer();
        if (!c.notice) {
            EXPECT_EQ(notice, nullptr);
        } else {
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->getPlayAnimeName(), c.notice);
            // Checks where the notice hangs as well: in the holder inside the ranking layout, not
            // in the outer part of the same name, which belongs to the reward table.
            EXPECT_EQ(notice->getParent(), nested(nested(ranking->getMainPlayer(), "dlg_itemrank_ranking"), "dlg_itemrank_reward"));
        }
        // Closes this case's ranking, so that the next one opens on its own.
        pomutest::answerDialog(ranking, E_RESULT_CANCEL);
    }
}

TEST_F(EventItemRankingDialogsTest, RewardsWonOpenTheReceiptOnceWithMyPlaceAndClearTheNoticeFlag)
{
    ASSERT_NO_FATAL_FAILURE(loadRankingEvent(NOW + datatest::DAY_MS, R"(,"fesRankingRewardNoticeFlag":1)"));
    // Place 1500 is above the list's limit of 999, so the receipt's number shows whether the limit
    // is applied there too.
    replyRanking(entry("me", 1500, 9), member("me"), R"([{"commodityId":511,"paramId":0,"amount":3000}])");
    EventItemRankingDialog* ranking = openRanking();
    ASSERT_NE(ranking, nullptr);
    EXPECT_TRUE(ranking->hasRewards());
    // The flag was loaded as 1 and is already cleared while the receipt is still open, so clearing
    // it does not wait for the player's answer.
    EXPECT_FALSE(EventInfo::getInstance()->isUseItemCntRankingRewardNoticeFlag("ir"));
    // Nothing was tapped: the rewards in the reply are enough to open the receipt.
    auto* receipt = pomutest::frontDialog<EventItemRankingRewardGetDialog>(ranking);
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->getMainPlayer()->getPlayAnimeName(), "anm_dlg_itemrank_reward/dlg_fesreward_get");
    AnimationPlayer* place = nested(nested(receipt->getMainPlayer(), "dlg_itemrank_reward"), "set_itemrank");
    EXPECT_TRUE(visible(place, "ui_badge_rank_item_10"));
    EXPECT_EQ(number(place, "num_rank_item"), 1500) << "the receipt tells the place itself";
    // Lets the receipt finish opening before its rows are read.
    settle(receipt);
    AnimationPlayer* coins = row(receipt, 0);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(number(coins, "num_set_right_num_6digit_1"), 3000);
    pomutest::answerDialog(receipt, E_RESULT_OK);
    // Some frames pass after the answer, so a receipt opened a second time would have come to the
    // front by now.
    et::stepFrames(5);
    EXPECT_EQ(pomutest::frontDialog<EventItemRankingRewardGetDialog>(ranking), nullptr);
}

TEST_F(EventItemRankingDialogsTest, TheButtonsOpenTheExplanationAndTheRewardTableWhoseBandsBadgeBothEnds)
{
    // The rows come in reverse of rankDispOrder, so the gift places have to follow that field and
    // not the order in the table.
    ASSERT_NO_FATAL_FAILURE(loadMaster(R"({"MastEventItemUseRankingReward":[
        {"eventId":"ir","rankDispOrder":2,"rewardDispOrder":1,"commodityId":511,"paramId":0,"amount":100,"dispRankFrom":4,"dispRankTo":10},
        {"eventId":"ir","rankDispOrder":1,"rewardDispOrder":1,"commodityId":512,"paramId":0,"amount":50,"dispRankFrom":1,"dispRankTo":1}]})"));
    ASSERT_NO_FATAL_FAILURE(loadRankingEvent(NOW + datatest::DAY_MS));
    replyRanking(entry("me", 2, 1), member("me"));
    EventItemRankingDialog* ranking = openRanking();
    ASSERT_NE(ranking, nullptr);
    AnimationPlayer* layout = nested(ranking->getMainPlayer(), "dlg_itemrank_ranking");
    tap(layout, "button_all_event_tuto_2");
    et::stepFrames(2);
    auto* explanation = pomutest::frontDialog<EventDetailDialog>(ranking);
    ASSERT_NE(explanation, nullptr);
    EXPECT_EQ(explanation->getPageDataKey(), "ui_menu_itemrank");
    // The explanation covers the ranking, so it is closed before the next button of the same
    // layout is tapped.
    pomutest::answerDialog(explanation, E_RESULT_CANCEL);

    tap(layout, "button_itemrank_reward");
    et::stepFrames(2);
    auto* table = pomutest::frontDialog<EventItemRankingRewardDialog>(ranking);
    ASSERT_NE(table, nullptr);
    // The table's picture is read only after the dialog has settled.
    settle(table);
    AnimationPlayer* picture = table->getTablePlayer();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPlayAnimeName(), "dlg_itemrank_reward_all/reward");
    // The band with rankDispOrder 2 gives commodity 511, shown by the coin icon; the band with
    // order 1 gives 512, shown by the ruby. The placeholder part stays and only its picture
    // changes.
    EXPECT_EQ(icon(nested(picture, "layout_set_gift_itemrank_2_1"), "ui_gifticon_dummy"), "ui_gifticon_coin");
    EXPECT_EQ(icon(nested(picture, "layout_set_gift_itemrank_1_1"), "ui_gifticon_dummy"), "ui_gifticon_ruby");
    // The band 4 to 10 is labelled at both ends. Both use the badge ending in 10, and the digits
    // tell them apart.
    for (int rank : {4, 10}) {
        AnimationPlayer* badge = nested(picture, "set_itemrank_set_rank_" + std::to_string(rank));
        EXPECT_TRUE(visible(badge, "ui_badge_rank_item_10")) << rank;
        EXPECT_EQ(number(badge, "num_rank_item"), rank);
    }
    // The band 1 to 1 has one end to label and uses the badge of the first place.
    AnimationPlayer* first = nested(picture, "set_itemrank_set_rank_1");
    EXPECT_TRUE(visible(first, "ui_badge_rank_item_1"));
    EXPECT_FALSE(visible(first, "ui_badge_rank_item_10"));
    std::vector<int> codes;
    pomutest::answerDialog(table, E_RESULT_CANCEL);
}

// No reward rows are loaded for the id "none". The dialog must still open, without a table
// picture, and its close button must still work.
TEST_F(EventItemRankingDialogsTest, AnEventWithoutRewardRowsOpensAnEmptyTableThatClosesWith1)
{
    std::vector<int> codes;
    auto* table = open(EventItemRankingRewardDialog::createWithEventId("none"), &codes);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getTablePlayer(), nullptr);
    tap(table->getMainPlayer(), "button_common_close2_1");
    ASSERT_TRUE(waitClosed(table));
    EXPECT_EQ(codes, std::vector<int>{E_RESULT_CANCEL});
}

} // namespace
} // namespace dialogtest
