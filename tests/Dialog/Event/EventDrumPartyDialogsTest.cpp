// The drum-party dialogs against the local game server: the retry offer's level, price and resting buttons,
// the ranking's order, places and totalling window, the rewards-won receipt it opens, and the rank-reward table.

#include "Dialog/GiftDialogFixture.h"

#include "Data/EventInfo.h"
#include "Dialog/Event/EventDrumPartyContinueDialog.h"
#include "Dialog/Event/EventDrumPartyDetailDialog.h"
#include "Dialog/Event/EventDrumPartyRankingDialog.h"
#include "Dialog/Event/EventDrumPartyRankingRewardDialog.h"
#include "Dialog/Event/EventDrumPartyRewardGetDialog.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "Data/DrumPartyRankingData.h"
#include "UI/ListLayer.h"
#include "support/DialogAnswer.h"
#include "support/MainLoopWait.h"
#include "support/PartTouch.h"
#include "support/UiProject.h"

#include "../../Data/EventReplies.h"

#include <gtest/gtest.h>

namespace dialogtest {
namespace {

// The event type that makes a record a drum party; loadParty gives it to "dp".
constexpr int DRUM_PARTY = 34;

using pomutest::UiAnime;
using pomutest::UiCellMap;
using pomutest::UiPack;
using pomutest::UiPart;

/// The drum party's file: the retry offer, the ranking (a list of 580 x 1000 in each layout), the receipt (its
/// list and my place) and the reward table, with nested players where numbers and badges go.
void writeDrumPartyProject()
{
    PartPlacer place;
    // Gift cells are named by group and place, so set_gift_3_2 is place 2 of group 3. Cell 1_2
    // gets no reward in the table test and must stay hidden there. The rank cells are the ends of
    // the ranges used in that test: 1, 11 to 20 and 41 to 50.
    std::vector<UiPart> table;
    for (const char* gift : {"layout_set_gift_fes_set_gift_3_2", "layout_set_gift_fes_set_gift_1_1",
                             "layout_set_gift_fes_set_gift_1_2"})
        table.emplace_back(gift, "instance", 0, 0, 0, 0, "gift/main");
    for (int rank : {1, 11, 20, 41, 50})
        table.emplace_back("set_rank_set_rank_" + std::to_string(rank), "instance", 0, 0, 0, 0, "rank/main");
    // An instance names the pack and animation it plays, so "retry/main" hangs the retry pack
    // under the dialog's part. The "rank" pack serves the ranking rows, the receipt and the reward
    // table alike. The matching and totalling layouts both play "ranking", so tests tell them
    // apart by the part's name.
    pomutest::writeLenientUiProject(
        "ui/ui_menu_dramparty.ssbp",
        {UiPack("anm_dlg_dramparty_retry", place.parts({"i:dlg_dramparty_retry=retry/main"}), {UiAnime("dlg_retry")}),
         UiPack("retry", place.parts({"b:button_num_ruby_change_2_1", "b:button_common_cancel_1"}), {UiAnime("main")}),
         UiPack("anm_dlg_dramparty_ranking",
                place.parts({"b:button_common_close2_1", "i:dlg_dramparty_ranking_1=ranking/main",
                             "i:dlg_dramparty_ranking_3=ranking/main",
                             "i:dlg_dramparty_ranking_reward=rewardtable/main"}),
                {UiAnime("ranking_1_matching"), UiAnime("ranking_3_totalling"), UiAnime("ranking_reward")}),
         UiPack("ranking", withListPanel(place.parts({"b:button_all_event_tuto", "b:button_reward"})), {UiAnime("main")}),
         UiPack("set_user_dramparty",
                {UiPart(EventDrumPartyRankingDialog::PROFILE_BUTTON, "button", 60, 60),
                 UiPart("set_itemrank", "instance", 0, 0, 0, 0, "rank/main"),
                 UiPart("num_set_right_num_5digit_1", "instance", 0, 0, 0, 0, "digits/main")},
                {UiAnime("set_user_cnt-rank"), UiAnime("set_user_cnt-rank_own_scroll")}),
         UiPack("rank", {UiPart("num_rank_fes", "instance", 0, 0, 0, 0, "digits/main")}, {UiAnime("main")}),
         UiPack("digits", {}, {UiAnime("main")}),
         UiPack("anm_dlg_dramparty_reward",
                place.parts({"b:button_common_close2_1", "i:dlg_itemrank_reward=receipt/main"}),
                {UiAnime("dlg_reward_get")}),
         UiPack("receipt", withListPanel({UiPart("set_dramparty", "instance", 0, 0, 0, 0, "rank/main")}), {UiAnime("main")}),
         UiPack("set_get_item",
                {UiPart("ui_gifticon_coin"), UiPart("ch_0000_r", "null", 0, 0, 100, 100),
                 UiPart("num_set_right_num_6digit_1", "instance", 0, 0, 0, 0, "digits/main")},
                {UiAnime("set_get_item"), UiAnime("set_get_pomu")}),
         UiPack("rewardtable", {UiPart("anc_list_item", "null")}, {UiAnime("main")}),
         UiPack("dlg_dramparty_rankreward_all", table, {UiAnime("rankreward")}),
         UiPack("gift", {UiPart("ui_gifticon_dummy")}, {UiAnime("main")})},
        {}, {UiCellMap{"ui_gifticon", {"ui_gifticon_coin", "ui_gifticon_ruby"}}});
}

class EventDrumPartyDialogsTest : public GiftDialogTest
{
  protected:
    void SetUp() override
    {
        GiftDialogTest::SetUp();
        writeDrumPartyProject();
    }

    /// The drum party "dp" (event type 34) running from a day ago to `end`, with its extra entries.
    static void loadParty(int64_t end, const std::string& extra = "")
    {
        // `extra` is raw JSON for the event's record and brings its own leading comma, as in
        // ,"fesRankingRewardNoticeFlag":1. The assertion leaves just this helper on failure, so
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        rapidjson::Document reply;
        reply.Parse(datatest::eventList({datatest::eventElement("dp", 1, DRUM_PARTY, NOW - datatest::DAY_MS, end,
                                                                extra)})
                        .c_str());
        ASSERT_TRUE(EventInfo::getInstance()->setEventListFromJson(reply));
    }
    /// One ranking entry of the reply.
    static std::string entry(const std::string& id, int rank, int point)
    {
        return R"({"playerId":")" + id + R"(","rank":)" + std::to_string(rank) + R"(,"point":)" + std::to_string(point) +
               "}";
    }
    /// One member summary of the reply.
    static std::string member(const std::string& id, int deleted = 0)
    {
        return playerSummaryJson(id, R"(,"deleteAccountFlag":)" + std::to_string(deleted));
    }
    // Entries and member summaries are separate lists that belong together by player id, so a test
    // can send an entry without its summary. `rewards` is put in as finished JSON, and its default
    // is an empty array, meaning nothing was won.
    void replyRanking(const std::vector<std::string>& entries, const std::vector<std::string>& members,
                      const std::string& rewards = "[]")
    {
        // Builds a JSON array from finished items: none give "[]", two give "[x,y]". The comma
        // goes in front of an item when something already precedes it.
        const auto join = [](const std::vector<std::string>& items) {
            std::string out;
            for (const std::string& item : items)
                out += (out.empty() ? "" : ",") + item;
            return "[" + out + "]";
        };
        server.on("/event/eventDrumPartyRanking",
                  pomuserver::Reply(R"({"drumPartyRankingList":)" + join(entries) + R"(,"drumPartyGetRewardList":)" +
                                    rewards + R"(,"drumPartyTeamPlayerList":)" + join(members) + "}"));
    }
    /// The ranking opened on the dialog node, its reply in.
    EventDrumPartyRankingDialog* openRanking()
    {
        auto* ranking = open(EventDrumPartyRankingDialog::createWithEventId("dp"));
        if (!ranking)
            return nullptr;
        // An EXPECT, because a fatal assertion cannot be used in a function that returns a value;
        // callers check the pointer instead. The two extra frames give the dialog time to act on
        // the reply, for instance to open the receipt.
        EXPECT_TRUE(stepUntilIdle());
        et::stepFrames(2);
        return ranking;
    }
    static AnimationPlayer* row(UiListBaseDialog* dialog, ssize_t idx)
    {
        // `idx` counts rows in the order the dialog has sorted them, not in the order of the
        // reply. The result is null when the dialog's list is not a ListLayer.
        auto* list = dynamic_cast<ListLayer*>(dialog->getList());
        if (!list)
            return nullptr;
        et::stepFrames(1);
        return UiListBaseDialog::getDataSourcePlayer(list->cellAtIndex(idx));
    }
};

TEST_F(EventDrumPartyDialogsTest, TheRetryOfferShowsTheClampedFeverLevelAndThePriceAndRestsItsButtonsAfterOpening)
{
    struct Case
    {
        const char* what;
        std::string extInfo;
        int level;
    };
    // The value is held between 0 and 5, so 7 becomes 5 and -2 becomes 0. The entry's eventStageId
    // of 0 matches the stage id the offer is created with. At level 0 the loop over 1 to 5 expects
    // all counts and pictures to be hidden.
    const Case cases[] = {
        {"level 3", R"(,"extInfoList":[{"eventStageId":0,"value":3}])", 3},
        {"a value of 7 shows the top level", R"(,"extInfoList":[{"eventStageId":0,"value":7}])", 5},
        {"a negative value shows none", R"(,"extInfoList":[{"eventStageId":0,"value":-2}])", 0},
        {"no entry", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(loadParty(NOW + datatest::DAY_MS, c.extInfo));
        auto* offer = EventDrumPartyContinueDialog::createWithStageId(0);
        ASSERT_NE(offer, nullptr);
        std::vector<int> codes;
        // Opened through BaseDialog directly, because the test has to tap while the offer is still
        // opening. The callback holds `codes` by reference, so the offer has to close before this
        // round of the loop ends.
        BaseDialog::openDialog(offer, [&codes](EResultCode code) { codes.push_back(code); }, 0);
        EXPECT_EQ(offer->getFeverLevel(), c.level);
        AnimationPlayer* panel = nested(offer->getMainPlayer(), "dlg_dramparty_retry");
        for (int level = 1; level <= 5; ++level) {
            EXPECT_EQ(visible(panel, "ui_dramparty_retry_count_" + std::to_string(level)), level == c.level) << level;
            EXPECT_EQ(visible(panel, "ui_dramparty_retry_img_" + std::to_string(level)), level == c.level) << level;
        }
        EXPECT_FALSE(visible(panel, "button_num_ruby_change_sale_1"));
        EXPECT_TRUE(visible(nested(panel, "button_num_ruby_change_2_1"), "num_set_right_num_2digit_1"))
            << "no retry row: the price shows 0";

        // Taps while opening and in the 0.3 s after it do nothing.
        tap(panel, "button_num_ruby_change_2_1");
        // Being tappable does not end the rest: the tap right after this wait is still ignored,
        // and the offer is not closing 10 frames later. With 12 more, 22 frames at 60 a second
        // come to about 0.37 s, past the 0.3 s, and the third tap counts.
        ASSERT_TRUE(pomutest::stepUntil([offer] { return offer->isTapable(); }, "the offer open"));
        tap(panel, "button_num_ruby_change_2_1");
        et::stepFrames(10);
        EXPECT_FALSE(offer->isClosing());
        et::stepFrames(12);
        tap(panel, "button_num_ruby_change_2_1");
        ASSERT_TRUE(waitClosed(offer));
        // A single code shows that neither of the two early taps was kept and answered later.
        EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
    }
}

TEST_F(EventDrumPartyDialogsTest, TheRetryPriceIsTheRetryCommoditysPrice)
{
    // A price of 120 needs the three-digit part, while the 0 shown without this master row sits in
    // the two-digit one. The row has to be loaded before the offer is created.
    ASSERT_NO_FATAL_FAILURE(loadMaster(R"({"MastCommodity":[{"commodityId":4010,"type":40,"priceType":0,"price":120}]})"));
    ASSERT_NO_FATAL_FAILURE(loadParty(NOW + datatest::DAY_MS));
    auto* offer = open(EventDrumPartyContinueDialog::createWithStageId(0));
    ASSERT_NE(offer, nullptr);
    AnimationPlayer* price = nested(nested(offer->getMainPlayer(), "dlg_dramparty_retry"), "button_num_ruby_change_2_1");
    EXPECT_TRUE(visible(price, "num_set_right_num_3digit_1"));
    EXPECT_FALSE(visible(price, "num_set_right_num_2digit_1"));
}

TEST_F(EventDrumPartyDialogsTest, RankedRowsGoByPlaceMineFirstAmongEqualPlacesUnrankedLastWithADashAndFarPlacesAt999)
{
    ASSERT_NO_FATAL_FAILURE(loadParty(NOW + datatest::DAY_MS));
    // The reply is out of order. Place 1 (a) comes first, then the three at place 2 with mine
    // ahead of b although b is sent earlier, then c and the player at 1200. Rank 0 means unranked,
    // so z goes last although 0 is the smallest number. z is also the one without a member
    // summary.
    replyRanking({entry("z", 0, 5), entry("b", 2, 80), entry("me", 2, 80), entry("a", 1, 99), entry("far", 1200, 1),
                  entry("c", 2, 70)},
                 {member("a"), member("b"), member("c"), member("me"), member("far")});
    EventDrumPartyRankingDialog* ranking = openRanking();
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->getLayoutPart(), "dlg_dramparty_ranking_1");
    std::vector<std::string> order;
    for (const DrumPartyRankingData* shown : EventDrumPartyRankingDialog::getRows())
        order.push_back(shown->getPlayerId());
    EXPECT_EQ(order, (std::vector<std::string>{"a", "me", "b", "c", "far", "z"}));
    EXPECT_FALSE(visible(nested(ranking->getMainPlayer(), "dlg_dramparty_ranking_1"), EventDrumPartyRankingDialog::NO_DATA_TEXT));

    AnimationPlayer* first = row(ranking, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPlayAnimeName(), "set_user_dramparty/set_user_cnt-rank");
    AnimationPlayer* badges = nested(first, "set_itemrank");
    EXPECT_TRUE(visible(badges, "ui_badge_rank_dramparty_1"));
    EXPECT_FALSE(visible(badges, "ui_badge_rank_fes_10"));
    EXPECT_EQ(number(first, "num_set_right_num_5digit_1"), 99);
    // My own row is told apart by its animation, taken from the same pack as the others.
    EXPECT_EQ(row(ranking, 1)->getPlayAnimeName(), "set_user_dramparty/set_user_cnt-rank_own_scroll");

    // Index 4 is the player at place 1200: the label stops at 999, and the badges checked here
    // stay hidden that far down.
    AnimationPlayer* far = nested(row(ranking, 4), "set_itemrank");
    EXPECT_EQ(number(far, "num_rank_fes"), 999);
    for (const char* badge : {"ui_badge_rank_dramparty_1", "ui_badge_rank_fes_10", "ui_badge_rank_fes_50"})
        EXPECT_FALSE(visible(far, badge)) << badge;

    AnimationPlayer* unranked = row(ranking, 5);
    ASSERT_NE(unranked, nullptr);
    EXPECT_FALSE(visible(unranked, "eff_craft_rank"));
    EXPECT_FALSE(visible(unranked, "eff_flare_rot_itemrank"));
    // For rank 0 the place label shows the minus sign and hides its digit, so no "0" appears
    // beside the dash.
    AnimationPlayer* dash = nested(nested(unranked, "set_itemrank"), "num_rank_fes");
    EXPECT_TRUE(visible(dash, "ui_num_28_b_minus"));
    EXPECT_FALSE(visible(dash, "ui_num_b_1digit_1"));
    EXPECT_EQ(number(unranked, "num_set_right_num_5digit_1"), 5) << "a member without a summary still shows its score";
}

TEST_F(EventDrumPartyDialogsTest, WhileTheRankingIsTotalledItShowsTheTotallingLayoutAnEmptyListAndTheNoDataText)
{
    // Ended ten minutes ago: inside the 15 minutes of totalling.
    ASSERT_NO_FATAL_FAILURE(loadParty(NOW - 10 * 60'000));
    // The reply still carries two entries, so the empty list below follows from the time since the
    // end and not from an empty reply.
    replyRanking({entry("a", 1, 99), entry("me", 2, 80)}, {member("a"), member("me")});
    EventDrumPartyRankingDialog* ranking = openRanking();
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->getMainPlayer()->getPlayAnimeName(), "anm_dlg_dramparty_ranking/ranking_3_totalling");
    EXPECT_EQ(ranking->getLayoutPart(), "dlg_dramparty_ranking_3");
    EXPECT_TRUE(EventDrumPartyRankingDialog::getRows().empty());
    // The data source is asked as well as the rows, since it tells the list view how many cells to
    // draw.
    EXPECT_EQ(ranking->getList()->getDataSource()->numberOfCellsInTableView(ranking->getList()), 0);
    EXPECT_TRUE(visible(nested(ranking->getMainPlayer(), "dlg_dramparty_ranking_3"), EventDrumPartyRankingDialog::NO_DATA_TEXT));
    EXPECT_EQ(pomutest::frontDialog<EventDrumPartyRewardGetDialog>(ranking), nullptr);
}

TEST_F(EventDrumPartyDialogsTest, RewardsWonOpenTheirReceiptOnceWithMyPlaceAndClearTheNoticeFlag)
{
    ASSERT_NO_FATAL_FAILURE(loadParty(NOW + datatest::DAY_MS, R"(,"fesRankingRewardNoticeFlag":1)"));
    // Checked before the ranking opens, so that the false found later shows that the flag was
    // cleared in between.
    ASSERT_TRUE(EventInfo::getInstance()->isDrumPartyRankingRewardNoticeFlag("dp"));
    // Place 14 lies between 11 and 20, hence the badge ending in 20. Commodity 512 becomes an item
    // row with its amount of 30, while 801 is a character and gets the pomu animation with a
    // sprite.
    replyRanking({entry("me", 14, 80)}, {member("me")},
                 R"([{"commodityId":512,"paramId":0,"amount":30},{"commodityId":801,"paramId":2,"amount":1}])");
    EventDrumPartyRankingDialog* ranking = openRanking();
    ASSERT_NE(ranking, nullptr);
    EXPECT_TRUE(ranking->hasRewards());
    auto* receipt = pomutest::frontDialog<EventDrumPartyRewardGetDialog>(ranking);
    ASSERT_NE(receipt, nullptr);
    EXPECT_FALSE(EventInfo::getInstance()->isDrumPartyRankingRewardNoticeFlag("dp"));
    // The ranking opens this dialog by itself and not through the fixture's open(), so the test
    // lets it settle before reading its rows.
    settle(receipt);
    ASSERT_EQ(EventDrumPartyRewardGetDialog::getRows().size(), 2u);
    AnimationPlayer* place = nested(nested(receipt->getMainPlayer(), "dlg_itemrank_reward"), "set_dramparty");
    EXPECT_TRUE(visible(place, "ui_badge_rank_fes_20"));
    EXPECT_EQ(number(place, "num_rank_fes"), 14);
    AnimationPlayer* ruby = row(receipt, 0);
    ASSERT_NE(ruby, nullptr);
    EXPECT_EQ(ruby->getPlayAnimeName(), "set_get_item/set_get_item");
    EXPECT_EQ(number(ruby, "num_set_right_num_6digit_1"), 30);
    AnimationPlayer* pomu = row(receipt, 1);
    ASSERT_NE(pomu, nullptr);
    EXPECT_EQ(pomu->getPlayAnimeName(), "set_get_item/set_get_pomu");
    EXPECT_TRUE(hangsSprite(pomu, "ch_0000_r")) << "a character shows its sprite";
    pomutest::answerDialog(receipt, E_RESULT_OK);
    // Gives the ranking some frames in which a second receipt could appear before its absence is
    // checked.
    et::stepFrames(5);
    EXPECT_EQ(pomutest::frontDialog<EventDrumPartyRewardGetDialog>(ranking), nullptr) << "only once";
}

TEST_F(EventDrumPartyDialogsTest, WithoutMyEntryTheReceiptShowsPlace99WithoutABadge)
{
    ASSERT_NO_FATAL_FAILURE(loadParty(NOW + datatest::DAY_MS));
    replyRanking({entry("a", 1, 80)}, {member("a")}, R"([{"commodityId":511,"paramId":0,"amount":300}])");
    EventDrumPartyRankingDialog* ranking = openRanking();
    ASSERT_NE(ranking, nullptr);
    auto* receipt = pomutest::frontDialog<EventDrumPartyRewardGetDialog>(ranking);
    ASSERT_NE(receipt, nullptr);
    AnimationPlayer* place = nested(nested(receipt->getMainPlayer(), "dlg_itemrank_reward"), "set_dramparty");
    EXPECT_EQ(number(place, "num_rank_fes"), 99);
    for (const char* badge : {"ui_badge_rank_dramparty_1", "ui_badge_rank_fes_10", "ui_badge_rank_fes_50"})
        EXPECT_FALSE(visible(place, badge)) << badge;
}

TEST_F(EventDrumPartyDialogsTest, APictureOpensMyProfileOrAFriendsButNotADeletedPlayers)
{
    ASSERT_NO_FATAL_FAILURE(loadParty(NOW + datatest::DAY_MS));
    // Places 1 to 3 fix the rows: row 0 is me, row 1 another player, and row 2 a player whose
    // deleteAccountFlag is 1, for whom neither profile may open.
    replyRanking({entry("me", 1, 90), entry("a", 2, 80), entry("gone", 3, 70)},
                 {member("me"), member("a"), member("gone", 1)});
    EventDrumPartyRankingDialog* ranking = openRanking();
    ASSERT_NE(ranking, nullptr);
    struct Case
    {
        ssize_t row;
        bool mine;
        bool other;
    };
    for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{2, false, false}}) {
        SCOPED_TRACE(c.row);
        // The case before may have just closed a profile, so the ranking must first take taps
        // again; otherwise the tap could be lost and the case would fail for the wrong reason.
        ASSERT_TRUE(pomutest::stepUntil([ranking] { return ranking->isTapable(); }, "the ranking tappable"));
        pomutest::tapRowPart(row(ranking, c.row), EventDrumPartyRankingDialog::PROFILE_BUTTON);
        et::stepFrames(2);
        auto* mine = pomutest::frontDialog<ProfileDialog>(ranking);
        auto* other = pomutest::frontDialog<ProfileFriendDialog>(ranking);
        EXPECT_EQ(mine != nullptr, c.mine);
        EXPECT_EQ(other != nullptr, c.other);
        // Whichever profile opened is closed again, so the next case starts with the ranking in
        // front and does not find an earlier profile.
        if (mine)
            pomutest::answerDialog(mine, E_RESULT_OK);
        if (other)
            pomutest::answerDialog(other, E_RESULT_OK);
    }
}

TEST_F(EventDrumPartyDialogsTest, TheHelpAndRewardButtonsOpenTheirDialogs)
{
    ASSERT_NO_FATAL_FAILURE(loadParty(NOW + datatest::DAY_MS));
    replyRanking({entry("me", 1, 90)}, {member("me")});
    EventDrumPartyRankingDialog* ranking = openRanking();
    ASSERT_NE(ranking, nullptr);
    AnimationPlayer* panel = nested(ranking->getMainPlayer(), "dlg_dramparty_ranking_1");
    tap(panel, "button_all_event_tuto");
    et::stepFrames(2);
    auto* help = pomutest::frontDialog<EventDrumPartyDetailDialog>(ranking);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getPageDataKey(), "ui_menu_dramparty");
    // The help lies over the ranking and has to go before the reward button below it can be
    // tapped.
    pomutest::answerDialog(help, E_RESULT_CANCEL);
    tap(panel, "button_reward");
    et::stepFrames(2);
    auto* table = pomutest::frontDialog<EventDrumPartyRankingRewardDialog>(ranking);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getEventId(), "dp");
}

TEST_F(EventDrumPartyDialogsTest, TheRewardTableDrawsAGroupsGiftsAndARankLabelForEachEndOfItsRanks)
{
    // rankDispOrder and rewardDispOrder choose the gift cell: 3 and 2 fill set_gift_3_2, 1 and 1
    // fill set_gift_1_1. dispRankFrom and dispRankTo choose the rank labels apart from that, so
    // the row with 9 and 9 still reaches labels 41 and 50.
    ASSERT_NO_FATAL_FAILURE(loadMaster(R"({"MastEventDrumPartyRankingReward":[
        {"eventId":"dp","rankDispOrder":3,"rewardDispOrder":2,"commodityId":511,"paramId":0,"amount":500,"dispRankFrom":11,"dispRankTo":20},
        {"eventId":"dp","rankDispOrder":1,"rewardDispOrder":1,"commodityId":512,"paramId":0,"amount":50,"dispRankFrom":1,"dispRankTo":1},
        {"eventId":"dp","rankDispOrder":9,"rewardDispOrder":9,"commodityId":512,"paramId":0,"amount":5,"dispRankFrom":41,"dispRankTo":50}]})"));
    ASSERT_NO_FATAL_FAILURE(loadParty(NOW + datatest::DAY_MS));
    auto* dialog = open(EventDrumPartyRankingRewardDialog::createWithEventId("dp"));
    ASSERT_NE(dialog, nullptr);
    AnimationPlayer* table = dialog->getTablePlayer();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getPlayAnimeName(), "dlg_dramparty_rankreward_all/rankreward");
    EXPECT_TRUE(visible(table, "layout_set_gift_fes_set_gift_3_2"));
    // The dummy part takes on the icon of the commodity, here the coin for 511, one of the two
    // names in the project's "ui_gifticon" cell map.
    EXPECT_EQ(icon(nested(table, "layout_set_gift_fes_set_gift_3_2"), "ui_gifticon_dummy"), "ui_gifticon_coin");
    EXPECT_TRUE(visible(table, "layout_set_gift_fes_set_gift_1_1"));
    EXPECT_FALSE(visible(table, "layout_set_gift_fes_set_gift_1_2")) << "no row";
    // Both ends of the range 11 to 20 have a label. They share the badge ending in 20, and each
    // shows its own number.
    for (int rank : {11, 20}) {
        AnimationPlayer* label = nested(table, "set_rank_set_rank_" + std::to_string(rank));
        EXPECT_TRUE(visible(label, "ui_badge_rank_fes_20")) << rank;
        EXPECT_FALSE(visible(label, "ui_badge_rank_fes_10")) << rank;
        EXPECT_EQ(number(label, "num_rank_fes"), rank);
    }
    AnimationPlayer* top = nested(table, "set_rank_set_rank_1");
    EXPECT_TRUE(visible(top, "ui_badge_rank_dramparty_1"));
    // The -1 is what number() gives when no digits are drawn. From and to are both 1 here, so one
    // label stands for the whole range.
    EXPECT_EQ(number(top, "num_rank_fes"), -1) << "a single rank of the top three draws only its badge";
    // A row whose group and place name no cell still draws its rank labels.
    EXPECT_TRUE(visible(nested(table, "set_rank_set_rank_41"), "ui_badge_rank_fes_50"));
    EXPECT_EQ(number(nested(table, "set_rank_set_rank_50"), "num_rank_fes"), 50);
}

} // namespace
} // namespace dialogtest
