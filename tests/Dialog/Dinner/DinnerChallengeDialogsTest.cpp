// The dinner star challenges: the board's bars by reward and by what my record and the open challenges say,
// and the just-achieved challenges of the last play in at most three slots.

#include "Dialog/GiftDialogFixture.h"

#include "Data/DinnerInfo.h"
#include "Dialog/Dinner/DinnerChallengeClearDialog.h"
#include "Dialog/Dinner/DinnerChallengeDialog.h"
#include "support/DialogAnswer.h"

#include "engine/anim/ResourceManager.h"

#include <gtest/gtest.h>

namespace dialogtest {
namespace {

using pomutest::UiAnime;
using pomutest::UiPack;
using pomutest::UiPart;

// Stage 100101 has three challenges listed out of order (rubies, coins, rubies); stage 100102 one of a
// ticket, which no bar shows.
constexpr const char* CHALLENGES = R"({"MastDinnerStageStarChallenge":[
  {"stageId":100101,"challengeId":3,"challengeText":"Third","rewardCommodityId":512,"rewardAmount":5},
  {"stageId":100101,"challengeId":1,"challengeText":"First","rewardCommodityId":502,"rewardAmount":2},
  {"stageId":100101,"challengeId":2,"challengeText":"Second","rewardCommodityId":511,"rewardAmount":300},
  {"stageId":100102,"challengeId":1,"challengeText":"Ticket","rewardCommodityId":6000,"rewardAmount":1}]})";

/// The board and the clear dialog; the clear dialog's layout has the slot parts given, and no other.
void writeDinnerProject(const std::vector<int>& clearSlots = {1, 2, 3})
{
    // Two labels at different frames let pausedAt tell the states apart by frame alone: "normal"
    // stands at 0 and "act" at 5.
    UiAnime bar("main");
    bar.labels = {{"normal", 0}, {"act", 5}};
    std::vector<UiPart> board;
    // Both bars exist for every place k, so a test can check that the dialog shows the one fitting
    // the reward and hides the other.
    for (int k = 1; k <= 3; ++k) {
        board.emplace_back("dlg_challenge_bar_" + std::to_string(k), "instance", 0, 0, 0, 0, "bar/main");
        board.emplace_back("dlg_challenge_bar_coin_" + std::to_string(k), "instance", 0, 0, 0, 0, "bar/main");
    }
    std::vector<UiPart> clear = {UiPart("ui_gifticon", "null"), UiPart("button_common_ok_1", "button")};
    // Only the slots asked for get a part: {1, 3} writes challenge_clear_1 and challenge_clear_3
    // and leaves no challenge_clear_2 in the layout.
    for (int k : clearSlots)
        clear.emplace_back("challenge_clear_" + std::to_string(k), "null");
    // Each outer pack holds a single instance of an inner pack, "board" or "clear", where the
    // parts sit. That is why the tests go through nested() before reading a label or a bar.
    pomutest::writeLenientUiProject(
        "ui/ui_menu_stage_05_dinner.ssbp",
        {UiPack("anm_dlg_dinner_challenge_board",
                {UiPart("dlg_dinner_challenge_board", "instance", 0, 0, 0, 0, "board/main")},
                {UiAnime("dlg_dinner_board")}),
         UiPack("anm_dinner_board_clear_bar",
                {UiPart("dlg_dinner_challenge_clear", "instance", 0, 0, 0, 0, "clear/main")},
                {UiAnime("dlg_dinner_board")}),
         UiPack("board", board, {UiAnime("main")}), UiPack("bar", {}, {bar}), UiPack("clear", clear, {UiAnime("main")})},
        {"clear"});
}

// Adds the dinner layout and the challenge master rows to the gift dialog frame. Records, open
// challenges and results live in the DinnerInfo singleton, so each test puts in what it needs and
// TearDown takes it out again.
class DinnerChallengeDialogsTest : public GiftDialogTest
{
  protected:
    void SetUp() override
    {
        GiftDialogTest::SetUp();
        writeDinnerProject();
        loadMaster(CHALLENGES);
    }
    void TearDown() override
    {
        // The singleton outlives the test, so the three stores filled here (stage records, open
        // challenges, results of the last play) are emptied. Left in place, a record from one test
        // would make challenges look achieved in the next.
        DinnerInfo* dinner = DinnerInfo::getInstance();
        dinner->clearPlayerStageDataList();
        dinner->clearStageStarChallengeMissionProgressMap();
        dinner->clearStageChallengeMissionResult();
        GiftDialogTest::TearDown();
    }
    static AnimationPlayer* board(BaseDialog* dialog) { return nested(dialog->getMainPlayer(), "dlg_dinner_challenge_board"); }
    /// The label a bar stands paused at.
    static std::string pausedAt(AnimationPlayer* bar)
    {
        // A missing bar or one still running gives an empty string, which equals neither expected
        // state, so the comparison fails instead of crashing on null.
        if (!bar || !bar->isPaused())
            return "";
        // Only the frame of "act" is told apart; a bar paused at another frame reads as "normal".
        return bar->getFrameNo() == bar->getLabelToFrame("act") ? "act" : "normal";
    }
};

TEST_F(DinnerChallengeDialogsTest, TheBoardShowsEachChallengeByItsRewardAndAchievedByMyRecordAndTheOpenList)
{
    // One board to open: whether a record for the stage exists, the challenge ids still open, and
    // the label expected on each of the three bars.
    struct Case
    {
        const char* what;
        bool played;
        std::vector<int> open;
        std::vector<std::string> states; // challenges 1 to 3
    };
    // Both sources count. Without a record nothing is achieved, even though the open list is
    // empty. With a record, every challenge not in the open list is achieved: {2} open gives "act"
    // for 1 and 3 and "normal" for 2.
    const Case cases[] = {
        {"never played", false, {}, {"normal", "normal", "normal"}},
        {"played without an open list", true, {}, {"act", "act", "act"}},
        {"played with 2 open", true, {2}, {"act", "normal", "act"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DinnerInfo* dinner = DinnerInfo::getInstance();
        // Each case starts from no record and an empty open list, so its result does not hang on
        // the case before it.
        dinner->clearPlayerStageDataList();
        dinner->clearStageStarChallengeMissionProgressMap();
        if (c.played)
            dinner->addPlayerStageData(100101, 500, 1, 0);
        for (int id : c.open)
            dinner->addStageStarChallengeMissionProgress(100101, id);
        std::vector<int> codes;
        auto* dialog = open(DinnerChallengeDialog::createWithStageId(100101), &codes);
        ASSERT_NE(dialog, nullptr);
        AnimationPlayer* content = board(dialog);
        // The master rows come in the order 3, 1, 2, so "First" in place 1 shows that the board
        // sorts by challenge id and does not keep the table's order.
        EXPECT_EQ(label(content, "ui_systemfont_challenge_1"), "First") << "by challenge id";
        EXPECT_EQ(label(content, "ui_systemfont_challenge_2"), "Second");
        // The reward's commodity chooses the bar: 502 and 512 show the plain one, 511 the coin
        // one. Challenge 1 pays 502 and challenge 2 pays 511, so their pairs are visible the
        // opposite way round.
        EXPECT_TRUE(visible(content, "dlg_challenge_bar_1"));
        EXPECT_FALSE(visible(content, "dlg_challenge_bar_coin_1"));
        EXPECT_FALSE(visible(content, "dlg_challenge_bar_2"));
        EXPECT_TRUE(visible(content, "dlg_challenge_bar_coin_2"));
        // The amounts sit in different cells: a coin bar has a four-digit number, here 300, and a
        // plain bar a two-digit one, here 5.
        EXPECT_EQ(number(nested(content, "dlg_challenge_bar_coin_2"), "num_set_right_num_4digit_1"), 300);
        EXPECT_EQ(number(nested(content, "dlg_challenge_bar_3"), "num_set_right_num_2digit_1"), 5);
        // The bar that is visible in each place, by the rewards above; the hidden twin is not
        // checked for its state.
        const char* bars[] = {"dlg_challenge_bar_1", "dlg_challenge_bar_coin_2", "dlg_challenge_bar_3"};
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(pausedAt(nested(content, bars[k])), c.states[static_cast<size_t>(k)]) << bars[k];
        // Closes the board before the next case opens its own, and checks that the close was
        // reported exactly once.
        pomutest::answerDialog(dialog, E_RESULT_CANCEL);
        EXPECT_EQ(codes, std::vector<int>{E_RESULT_CANCEL});
    }

    // Commodity 6000 fits neither bar, so both stay hidden and the text is left out too, although
    // the master row has one ("Ticket").
    auto* ticket = open(DinnerChallengeDialog::createWithStageId(100102));
    ASSERT_NE(ticket, nullptr);
    EXPECT_FALSE(visible(board(ticket), "dlg_challenge_bar_1"));
    EXPECT_FALSE(visible(board(ticket), "dlg_challenge_bar_coin_1"));
    EXPECT_EQ(label(board(ticket), "ui_systemfont_challenge_1"), "");
    pomutest::answerDialog(ticket, E_RESULT_CANCEL);
}

TEST_F(DinnerChallengeDialogsTest, FourJustAchievedChallengesFillThreeSlotsWithTheirTextsAndRewards)
{
    DinnerInfo* dinner = DinnerInfo::getInstance();
    // Builds a result that is always cleared; only the just-achieved flag, the id and the reward
    // differ between the calls.
    const auto result = [](int challengeId, bool just, int commodityId, int amount) {
        StageChallengeMissionResultData data;
        data.setChallengeId(challengeId);
        data.setIsClear(true);
        data.setIsJustAchieved(just);
        data.setRewardCommodityId(commodityId);
        data.setRewardAmount(amount);
        return data;
    };
    // Five results for three slots: 9 is cleared but not just achieved, so it is passed over; 1, 2
    // and 3 take the slots in the order added, and 4 finds none left.
    dinner->addStageChallengeMissionResult(100101, result(1, true, 502, 2));
    dinner->addStageChallengeMissionResult(100101, result(9, false, 511, 1));
    dinner->addStageChallengeMissionResult(100101, result(2, true, 511, 300));
    dinner->addStageChallengeMissionResult(100101, result(3, true, 512, 5));
    dinner->addStageChallengeMissionResult(100101, result(4, true, 512, 7));
    std::vector<int> codes;
    auto* clear = open(DinnerChallengeClearDialog::createWithStageId(100101), &codes);
    ASSERT_NE(clear, nullptr);
    const std::vector<AnimationPlayer*>& slots = clear->getSlots();
    ASSERT_EQ(slots.size(), 3u);
    // The slot's animation follows the commodity, as on the board: 502 plays the ruby bar and 511
    // the coin bar.
    EXPECT_EQ(slots[0]->getPlayAnimeName(), "dlg_dinner_board_clear_bar/challenge_bar_ruby");
    EXPECT_EQ(slots[1]->getPlayAnimeName(), "dlg_dinner_board_clear_bar/challenge_bar_coin");
    EXPECT_EQ(number(slots[1], "num_set_right_num_4digit_1"), 300);
    EXPECT_EQ(number(slots[2], "num_set_right_num_2digit_1"), 5);
    // The results are given no text, so "First" and "Third" must come from the master rows, found
    // by stage and challenge id.
    EXPECT_EQ(label(slots[0], "ui_systemfont_challenge"), "First");
    EXPECT_EQ(label(slots[2], "ui_systemfont_challenge"), "Third");
    pomutest::answerDialog(clear, E_RESULT_OK);
    EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
}

TEST_F(DinnerChallengeDialogsTest, AResultWhoseSlotTheLayoutLacksUsesThatSlotUpAndTheNextTakesTheNextSlot)
{
    // Set-up has already written the layout with three slots. Dropping the cached data by its name
    // makes the dialog read the file written next, the one without slot 2.
    ss::ResourceManager::getInstance()->removeData("ui_menu_stage_05_dinner");
    writeDinnerProject({1, 3});
    DinnerInfo* dinner = DinnerInfo::getInstance();
    for (int id : {1, 2, 3}) {
        StageChallengeMissionResultData data;
        data.setChallengeId(id);
        data.setIsClear(true);
        data.setIsJustAchieved(true);
        // The amount equals the id and only result 2 pays coins, so a number seen in a slot tells
        // which result it came from.
        data.setRewardCommodityId(id == 2 ? 511 : 502);
        data.setRewardAmount(id);
        dinner->addStageChallengeMissionResult(100101, data);
    }
    auto* clear = open(DinnerChallengeClearDialog::createWithStageId(100101));
    ASSERT_NE(clear, nullptr);
    AnimationPlayer* content = nested(clear->getMainPlayer(), "dlg_dinner_challenge_clear");
    ASSERT_NE(content, nullptr);
    // Holds only the slots that were made, so an index here is not a slot number: slots[1] belongs
    // to challenge_clear_3.
    const std::vector<AnimationPlayer*>& slots = clear->getSlots();
    ASSERT_EQ(slots.size(), 2u) << "slot 2 is missing: its result shows nowhere";
    // The parent ties each slot to its part. Result 3 hangs on part 3 and does not move up into
    // the gap that result 2 left.
    EXPECT_EQ(slots[0]->getParent(), content->spriteOfPart("challenge_clear_1"));
    EXPECT_EQ(label(slots[0], "ui_systemfont_challenge"), "First");
    EXPECT_EQ(slots[1]->getParent(), content->spriteOfPart("challenge_clear_3"));
    EXPECT_EQ(label(slots[1], "ui_systemfont_challenge"), "Third");
    EXPECT_EQ(number(slots[1], "num_set_right_num_2digit_1"), 3);
    pomutest::answerDialog(clear, E_RESULT_OK);
}

} // namespace
} // namespace dialogtest
