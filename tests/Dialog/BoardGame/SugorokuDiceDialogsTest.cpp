// The board game's dice shop, its dice notices and the special dice list, driven through their buttons
// against the local game server.

#include "BoardGameDialogFixture.h"

#include "Dialog/BoardGame/SugorokuDiceAskDialog.h"
#include "Dialog/BoardGame/SugorokuDiceBoughtDialog.h"
#include "Dialog/BoardGame/SugorokuDiceNormalDialog.h"
#include "Dialog/BoardGame/SugorokuDiceShopDialog.h"
#include "Dialog/BoardGame/SugorokuDiceSpDialog.h"
#include "Dialog/BoardGame/SugorokuItemListDialog.h"
#include "Dialog/BoardGame/SugorokuSquaresInfoDialog.h"
#include "Dialog/Shop/PackPurchaseListDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "Dialog/Sugoroku/SugorokuClearRewardDialog.h"
#include "Dialog/Sugoroku/SugorokuSkipDialog.h"
#include "Dialog/Sugoroku/SugorokuStageInfoDialog.h"
#include "UI/BaseDialog.h"

namespace boarddialogtest {
namespace {

// The same path is used to set the server's reply, to read the last request and to count requests,
// so the three cannot drift apart.
constexpr const char* BUY = "/eventSugoroku/sugorokuBuyCommodity";
// Must equal the price of commodity 7000 in the master data that SetUp loads, since the ruby
// amounts in the tests are worked out from it.
constexpr int PRICE = 30;

// Adds the price rows, a running event and the helpers for dice and buttons to the board-game
// fixture. The number of dice held is left to each test, because the shop decides by it which
// packs it offers.
class DiceShopTest : public BoardGameDialogTest
{
  protected:
    void SetUp() override
    {
        BoardGameDialogTest::SetUp();
        // Row 7000 is the normal die at 30 rubies. Row 7101 gives the skip question its price of
        // 60.
        loadMaster(R"({"MastCommodity":[{"commodityId":7000,"type":70,"priceType":0,"price":30},
                                        {"commodityId":7101,"type":71,"priceType":0,"price":60}]})");
        GameManager::getInstance()->getGameData()->setLastMapType(MapInfo::SUGOROKU);
        // The event started an hour before NOW and ends a day after it, so it is running while the
        // tests act.
        loadEvents(NOW + DAY);
    }
    void holdDice(int dice)
    {
        // The dice arrive as a server reply, so they take the same way into the board state as in
        // the game. A second call replaces the reply and asks again, which lets a test change the
        // amount.
        loadBoard(0, R"([{"commodityId":7000,"amount":)" + std::to_string(dice) + "}]");
    }
    static AnimationPlayer* layout(BaseDialog* dialog, const char* part)
    {
        return dialog->getMainPlayer()->playerOfPart(part);
    }
    static bool enabled(SugorokuDiceShopDialog* shop, const char* button)
    {
        // A missing button counts as not enabled, so a wrong part name fails an expectation of
        // true but passes one of false.
        AnimationPartSprite* sprite = layout(shop, "dlg_sugoroku_dice_shop")->getButton(button);
        return sprite && sprite->isEnabledButton();
    }
};

// The two buttons stand for one die and for five. A pack is offered as long as the dice held plus
// its size come to 99 at most: 94 + 5 = 99 is still allowed, 95 + 5 = 100 is not, and with 99 held
// even a single die is too many.
TEST_F(DiceShopTest, APackFitsOnlyWhileTheDiceHeldStayBelow99WithIt)
{
    const struct
    {
        int dice;
        bool one;
        bool five;
    } cases[] = {{94, true, true}, {95, true, false}, {98, true, false}, {99, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dice);
        holdDice(c.dice);
        std::vector<int> codes;
        SugorokuDiceShopDialog* shop = open(SugorokuDiceShopDialog::create(), &codes);
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(enabled(shop, "button_num_ruby_change_2"), c.one);
        EXPECT_EQ(enabled(shop, "button_num_ruby_change_3"), c.five);
        EXPECT_FALSE(visible(layout(shop, "dlg_sugoroku_dice_shop"), "button_num_ruby_change_sale_1"));
        // The shop is closed before the next case, which needs a new one opened with the new
        // number of dice.
        shop->close(E_RESULT_CANCEL);
        ASSERT_TRUE(waitClosed(shop));
    }
}

// Follows a purchase through its whole chain: shop, question, request, notice, and the closing of
// the shop with its result code.
TEST_F(DiceShopTest, FiveDiceForExactlyTheirPriceAreBoughtWithRate5AndTheShopClosesWith0)
{
    holdDice(3);
    // Five dice cost 5 * 30 = 150 rubies, exactly what the player has, so an amount equal to the
    // price must be enough.
    me()->setRuby(5 * PRICE, 0, 5 * PRICE);
    // The amount in the reply is the new total, 3 + 5 = 8, and not the number bought.
    server.on(BUY, pomuserver::Reply(
                       R"({"ruby":0,"freeRuby":0,"sugorokuItemList":[{"commodityId":7000,"amount":8}]})"));
    std::vector<int> codes;
    SugorokuDiceShopDialog* shop = open(SugorokuDiceShopDialog::create(), &codes);
    ASSERT_NE(shop, nullptr);
    tapMoved(layout(shop, "dlg_sugoroku_dice_shop"), "button_num_ruby_change_3");
    auto* ask = find<SugorokuDiceAskDialog>(shop);
    ASSERT_NE(ask, nullptr);
    // The rate ID is the number of dice in the pack, and the request sends it on.
    EXPECT_EQ(ask->getRateId(), 5);
    settle(ask);
    EXPECT_EQ(number(layout(ask, "dlg_dice_ask"), "num_set_right_num_1digit_1"), 5);
    ask->close(E_RESULT_OK);
    SugorokuDiceBoughtDialog* bought = nullptr;
    // The request goes out after the question closes with OK, so the notice appears some frames
    // later. The condition also keeps the pointer for the steps below.
    ASSERT_TRUE(stepUntil([&] { return (bought = find<SugorokuDiceBoughtDialog>(shop)) != nullptr; }));
    const rapidjson::Document body = lastBody(BUY);
    EXPECT_EQ(body["commodityId"].GetInt(), 7000);
    EXPECT_EQ(body["rateId"].GetInt(), 5);
    EXPECT_EQ(body["eventId"].GetString(), std::string("ev5"));
    // The total was taken over from the reply before the notice is closed.
    EXPECT_EQ(SugorokuInfo::getInstance()->getDiceNum(), 8);
    settle(bought);
    bought->close(E_RESULT_OK);
    // The test closes just the notice, and the shop then closes by itself.
    ASSERT_TRUE(waitClosed(shop));
    EXPECT_EQ(codes, std::vector<int>{0});
}

// The same shop is kept through a cancelled question, a lack of rubies and an ended event. Each
// step therefore also shows that the one before left the shop usable.
TEST_F(DiceShopTest, TooFewRubiesOrACancelledQuestionSendNothingAndAnEndedEventClosesTheShopWith409)
{
    holdDice(3);
    // 149 rubies are one short of five dice at 150 but enough for one die at 30, so the one amount
    // serves both later steps.
    me()->setRuby(5 * PRICE - 1, 0, 5 * PRICE - 1);
    std::vector<int> codes;
    SugorokuDiceShopDialog* shop = open(SugorokuDiceShopDialog::create(), &codes);
    ASSERT_NE(shop, nullptr);
    // Cancelled: the shop stays, tappable.
    tapMoved(layout(shop, "dlg_sugoroku_dice_shop"), "button_num_ruby_change_2");
    auto* ask = find<SugorokuDiceAskDialog>(shop);
    ASSERT_NE(ask, nullptr);
    settle(ask);
    ask->close(E_RESULT_CANCEL);
    ASSERT_TRUE(waitClosed(ask));
    EXPECT_TRUE(shop->isTapable());
    // Five dice one ruby short: the ruby shop instead of a request.
    tapMoved(layout(shop, "dlg_sugoroku_dice_shop"), "button_num_ruby_change_3");
    ask = find<SugorokuDiceAskDialog>(shop);
    ASSERT_NE(ask, nullptr);
    settle(ask);
    ask->close(E_RESULT_OK);
    ASSERT_TRUE(waitClosed(ask));
    ASSERT_TRUE(stepUntil([shop] { return shop->getShopDialog() != nullptr; })) << "the ruby shop";
    shop->getShopDialog()->close(E_RESULT_CANCEL);
    // Waiting until nothing is pending gives a request sent by mistake the time to arrive before
    // the count is read.
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(server.requestCount(BUY), 0u);
    // One die within the rubies, but the event is over.
    server.on(BUY, pomuserver::Reply("{}", 17001));
    // The shop takes taps again some time after the ruby shop has closed, and an earlier tap could
    // be lost.
    ASSERT_TRUE(stepUntil([shop] { return shop->isTapable(); }));
    tapMoved(layout(shop, "dlg_sugoroku_dice_shop"), "button_num_ruby_change_2");
    ask = find<SugorokuDiceAskDialog>(shop);
    ASSERT_NE(ask, nullptr);
    settle(ask);
    ask->close(E_RESULT_OK);
    EventEndDialog* ended = nullptr;
    // The 17001 reply leads to the notice that the event has ended, where a normal reply would
    // bring the one for bought dice.
    ASSERT_TRUE(stepUntil([&] { return (ended = find<EventEndDialog>(shop)) != nullptr; }));
    EXPECT_EQ(lastBody(BUY)["rateId"].GetInt(), 1);
    settle(ended);
    ended->close(E_RESULT_OK);
    ASSERT_TRUE(waitClosed(shop));
    // The shop reports 409 once the notice is closed, so its opener can tell an ended event from a
    // purchase, which gives 0.
    EXPECT_EQ(codes, std::vector<int>{409});
}

// Four dialogs are opened one after the other, and each is checked for the picture or number it
// derives from its argument or from the master data.
TEST_F(DiceShopTest, TheDiceNoticesShowTheirFace)
{
    // A move back of three: the face of three with the minus parts only.
    SugorokuDiceNormalDialog* move = open(SugorokuDiceNormalDialog::createWithDice(-3));
    AnimationPlayer* notice = layout(move, "dlg_sugoroku_dice_notice");
    // For -3 the size of the number picks the face and its sign picks the minus parts. The loop
    // goes through all six faces to make sure that no other one is left showing.
    for (int face = 1; face <= 6; ++face) {
        SCOPED_TRACE(face);
        EXPECT_EQ(visible(notice, "ui_sugoroku_dice_normal_" + std::to_string(face)), face == 3);
        EXPECT_EQ(visible(notice, "ui_sugoroku_img_dice_minus" + std::to_string(face)), face == 3);
        EXPECT_EQ(visible(notice, "ui_sugoroku_txt_dice_minus" + std::to_string(face)), face == 3);
        EXPECT_FALSE(visible(notice, "ui_sugoroku_img_dice_plus" + std::to_string(face)));
    }
    // A special die won: its small face and the amount.
    SugorokuClearRewardDialog* reward = open(SugorokuClearRewardDialog::createWithDice(7004, 2));
    ASSERT_NE(reward, nullptr);
    AnimationPlayer* panel = layout(reward, "dlg_sugoroku_clear_reward");
    EXPECT_EQ(number(panel, "num_set_right_num_1digit_1"), 2);
    EXPECT_EQ(reward->getCommodityId(), 7004);
    // The special die's confirmation: only its face.
    SugorokuDiceSpDialog* use = open(SugorokuDiceSpDialog::createWithCommodityId(7002));
    AnimationPlayer* sp = layout(use, "dlg_sugoroku_dice_sp_notice");
    // The last digit of the commodity ID is the face, so 7002 shows face 2.
    for (int face = 1; face <= 6; ++face)
        EXPECT_EQ(visible(sp, "ui_img_sugoroku_dice_sp" + std::to_string(face)), face == 2) << face;
    // The skip question shows the skip's price.
    SugorokuSkipDialog* skip = open(SugorokuSkipDialog::create());
    // The price comes from row 7101 of the master data.
    EXPECT_EQ(number(layout(skip, "dlg_sugoroku_skip"), "num_set_right_num_2digit_1"), 60);
}

// The master data is loaded again without row 7101. The question must still open, and its price
// field then reads as -1 and not as 0, which would look like a free skip.
TEST_F(DiceShopTest, WithoutTheSkipsRowTheSkipQuestionShowsNoPrice)
{
    loadMaster(R"({"MastCommodity":[{"commodityId":7000,"type":70,"priceType":0,"price":30}]})");
    SugorokuSkipDialog* skip = open(SugorokuSkipDialog::create());
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(number(layout(skip, "dlg_sugoroku_skip"), "num_set_right_num_2digit_1"), -1);
}

// The list is checked row by row first, then one row of each kind is tapped to see where its
// button leads.
TEST_F(DiceShopTest, TheSpecialDiceListOffersTheHeldDiceAndThePacksForTheOthers)
{
    // The five normal dice of 7000 get no row. The list has six rows for the special dice, and
    // 7002 stands in the second, at index 1.
    loadBoard(0, R"([{"commodityId":7000,"amount":5},{"commodityId":7002,"amount":3}])");
    std::vector<int> codes;
    SugorokuItemListDialog* list = open(SugorokuItemListDialog::create(), &codes);
    ASSERT_NE(list, nullptr);
    // One frame is stepped before the rows are read.
    et::stepFrames(1);
    ASSERT_EQ(SugorokuItemListDialog::getItemList().size(), 6u);
    for (ssize_t row = 0; row < 3; ++row) {
        AnimationPlayer* player = list->getDataSourcePlayer(row);
        ASSERT_NE(player, nullptr);
        // A row shows one of its two buttons: the choice when the die is held, the purchase when
        // it is not. Of the first three rows, just index 1 is held.
        EXPECT_EQ(visible(player, SugorokuItemListDialog::BUY_BUTTON), row != 1) << row;
        EXPECT_EQ(visible(player, SugorokuItemListDialog::CHOICE_BUTTON), row == 1) << row;
        EXPECT_TRUE(visible(player, "ui_sugoroku_shoptxt_dice_sp_" + std::to_string(row + 1)));
        // The neighbouring face's text must be hidden, which shows that the row has switched off
        // parts that are not its own.
        EXPECT_FALSE(visible(player, "ui_sugoroku_shoptxt_dice_sp_" + std::to_string(row + 2)));
    }
    EXPECT_EQ(SugorokuItemListDialog::getItemList()[1]->getAmount(), 3);
    // A die not held leads to the packs.
    pomutest::tapRowPart(list->getDataSourcePlayer(ssize_t(0)), SugorokuItemListDialog::BUY_BUTTON);
    auto* packs = find<PackPurchaseListDialog>(list);
    ASSERT_NE(packs, nullptr);
    settle(packs);
    packs->close(E_RESULT_CANCEL);
    ASSERT_TRUE(waitClosed(packs));
    // A held die chosen, then its confirmation closed: the list stays and nothing is chosen.
    pomutest::tapRowPart(list->getDataSourcePlayer(ssize_t(1)), SugorokuItemListDialog::CHOICE_BUTTON);
    auto* confirm = find<SugorokuDiceSpDialog>(list);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getCommodityId(), 7002);
    settle(confirm);
    confirm->close(E_RESULT_CANCEL);
    ASSERT_TRUE(waitClosed(confirm));
    // The value 0 stands for no choice. The choice does not count until the confirmation is
    // accepted.
    EXPECT_EQ(list->getChosenCommodityId(), 0);
    EXPECT_TRUE(codes.empty());
    EXPECT_TRUE(list->isTapable());
}

// Three dialogs are created, without being opened, to compare the layout picked from the stop flag
// and the stage's boss.
TEST_F(DiceShopTest, TheBoardStageDialogLooksByTheStopFlagAndTheBoss)
{
    // The two stages differ just in their missions: stage 2 has one with a boss and stage 1 has
    // none. The mission stands in both the normal and the event table.
    loadMaster(
        R"({"MastStage":[{"stageId":1,"stageNumber":1,"mapId":1,"moveCount":20,"starScore1":1,"starScore2":2,
                                 "starScore3":3},
                                {"stageId":2,"stageNumber":2,"mapId":1,"moveCount":20,"starScore1":1,"starScore2":2,
                                 "starScore3":3}],
                   "MastStageMission":[{"stageId":2,"stageMissionId":1,"gimmickId":99999,"bossId":1,"count":1,
                                        "phase":1}],
                   "MastEventStageMission":[{"eventStageId":2,"eventStageMissionId":1,"gimmickId":99999,"bossId":1,
                                             "count":1,"phase":1}],
                   "MastCommodity":[{"commodityId":7000,"type":70,"priceType":0,"price":30}]})");
    // Without the stop flag the boss plays no part, so stage 2 gets the normal layout. With the
    // flag set, stage 1 gets the first bonus layout and stage 2, with its boss, the second.
    const struct
    {
        bool stop;
        int stageId;
        const char* shown;
    } cases[] = {{false, 2, "anm_dlg_prepare_sugoroku/dlg_prepare_normal"},
                 {true, 1, "anm_dlg_prepare_sugoroku_bonus/dlg_prepare_bonus_1"},
                 {true, 2, "anm_dlg_prepare_sugoroku_bonus/dlg_prepare_bonus_2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // The flag has to be set before the dialog is created, because the look is checked right
        // after creation. The fixture's TearDown switches it off again.
        SugorokuInfo::getInstance()->setStopStageMode(c.stop);
        SugorokuStageInfoDialog* dialog = SugorokuStageInfoDialog::createWithStageId(c.stageId);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isSugorokuMode());
        EXPECT_EQ(dialog->getMainPlayer()->getPlayAnimeName(), c.shown);
        EXPECT_EQ(dialog->getLayout(), dialog->getMainPlayer()->playerOfPart(
                                           c.stop ? (c.stageId == 2 ? "dlg_prepare_sugoroku_bonus_2"
                                                                    : "dlg_prepare_sugoroku_bonus_1")
                                                  : "dlg_prepare_sugoroku_normal"));
    }
}

TEST_F(DiceShopTest, TheSquaresExplanationScrollsAViewNoWiderThanItsContentFromTheTop)
{
    SugorokuSquaresInfoDialog* info = open(SugorokuSquaresInfoDialog::create());
    ASSERT_NE(info, nullptr);
    engine::ui::ScrollView* view = info->getPage().getView();
    ASSERT_NE(view, nullptr);
    // The width is the smaller of the two, 400 for the content against 580 for the area.
    EXPECT_EQ(view->getViewSize().width, 400.0f) << "the content is narrower than the 580 of its area";
    EXPECT_EQ(view->getViewSize().height, 480.0f);
    // The content is 2000 high in a view of 480. An offset of -1520 puts its upper edge at -1520 +
    // 2000 = 480, level with the upper edge of the view.
    EXPECT_EQ(view->getContentOffset().y, -(2000.0f - 480.0f)) << "its top shows first";
}

} // namespace
} // namespace boarddialogtest
