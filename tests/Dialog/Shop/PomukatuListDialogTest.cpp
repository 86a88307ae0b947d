// The activity-ticket exchange through the engine and the local game server: the line-up in its order with
// the trade buttons my tickets allow, the count's limits, the exchange's request and the rows refreshed in
// place, and the time-ups that end at the title.

#include "../DialogTestBase.h"

#include "App/PlayerData.h"
#include "Dialog/Shop/PomukatuListDialog.h"
#include "Dialog/Shop/PomukatuTimeupDialog.h"
#include "Dialog/Shop/PomukatuTradeAskDialog.h"
#include "Dialog/Shop/PomukatuTradeDoneDialog.h"
#include "Dialog/Shop/PomukatuTradeNonDialog.h"
#include "Dialog/Banner/EventDetailDialog.h"
#include "UI/ListLayer.h"
#include "support/DialogAnswer.h"
#include "support/PartTouch.h"

namespace dialogtest {
namespace {

using pomutest::UiAnime;
using pomutest::UiPack;
using pomutest::UiPart;

constexpr const char* INFO = "/activity/getPomuActivityInfo";
// Both requests are answered in the same form, so activityReply serves the two of them: an
// exchange returns the new tickets and the whole line-up.
constexpr const char* USE = "/activity/usePomuActivityTicket";

/// A line-up element: commodity, param, stock, cost, owned, display order.
std::string offer(int commodityId, int paramId, int available, int cost, int own, int dispOrder)
{
    // offer(801, 12, 2, 6, 0, 2) is commodity 801 with param 12, two in stock at 6 tickets each,
    // none owned, and display order 2.
    return R"({"commodityId":)" + std::to_string(commodityId) + R"(,"paramId":)" + std::to_string(paramId) +
           R"(,"availableCount":)" + std::to_string(available) + R"(,"ticketCost":)" + std::to_string(cost) +
           R"(,"ownCount":)" + std::to_string(own) + R"(,"dispOrder":)" + std::to_string(dispOrder) + "}";
}

// The period is fixed at 7 while SetUp gives the player 6, so a test can see the new id being
// taken over. Without offers the line-up is an empty array, which is still a valid reply.
std::string activityReply(int tickets, const std::vector<std::string>& offers)
{
    std::string lineUp;
    for (const std::string& o : offers)
        lineUp += (lineUp.empty() ? "" : ",") + o;
    return R"({"pomuActivityId":7,"ticketCount":)" + std::to_string(tickets) +
           R"(,"pomuActivityExpireDate":1700600000000,"pomuActivityLineUp":[)" + lineUp + "]}";
}

// Each test sets the server's replies first and then calls openExchange, because opening the
// dialog sends the first request. tradeFrom carries on from a row to the dialog that its button
// opens.
class PomukatuListDialogTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        PartPlacer place;
        std::vector<UiPart> menu = place.parts({"b:button_pomukatu_tuto_1", "i:set_pomukatu_own_ticket_dlg_po_1=own/main"});
        // These two parts are built by hand because the list needs real sizes. The anchor at -280,
        // 600 is the upper left corner of a 560 by 1200 area centred on 0, 0.
        menu.emplace_back("scroll_area", "null", 0, 0, 560, 1200);
        menu.emplace_back("anc_list_item", "null", -280, 600);
        // The two trade buttons of a row stand 150 apart so that a tap meets just one of them. The
        // done and too-few dialogs share the notice layout, as both need only an OK button.
        pomutest::writeLenientUiProject(
            "ui/ui_menu_pomukatu.ssbp",
            {UiPack("anm_dlg_pomukatu_main", place.parts({"b:button_common_close2_1", "i:dlg_pomukatu_menu=menu/main"}),
                    {UiAnime("dlg_pomukatu_main")}),
             UiPack("menu", menu, {UiAnime("main")}),
             UiPack("own", {}, {UiAnime("main")}),
             UiPack("set_pomukatu",
                    {UiPart("button_pomukatu_trade_1", "button", 450, 75),
                     UiPart("button_pomukatu_trade_2", "button", 300, 75),
                     UiPart("ui_dummy_systemfont_1", "null", 0, 0, 300, 40)},
                    {UiAnime("set_mission")}),
             UiPack("anm_dlg_pomukatu_trade",
                    place.parts({"i:dlg_pomukatu_trade_ask=ask/main", "i:dlg_pomukatu_trade_done=notice/main",
                                 "i:dlg_pomukatu_trade_non=notice/main"}),
                    {UiAnime("dlg_pomukatu_trade_ask"), UiAnime("dlg_pomukatu_trade_done"),
                     UiAnime("dlg_pomukatu_trade_non")}),
             UiPack("ask",
                    place.parts({"b:button_common_ok_1", "b:button_common_cancel_1", "b:button_pomukatu_minus",
                                 "b:button_pomukatu_plus"}),
                    {UiAnime("main")}),
             UiPack("notice", place.parts({"b:button_common_ok_1"}), {UiAnime("main")}),
             UiPack("anm_dlg_pomukatu_upd", place.parts({"b:button_common_close2_1"}), {UiAnime("dlg_pomukatu_timeupd")}),
             UiPack("anm_dlg_pomukatu_tuto",
                    place.parts({"b:button_common_ok_1", "i:dlg_pomukatu_tuto_dlg_tuto_1=tuto/main"}),
                    {UiAnime("dlg_pomukatu_tuto")}),
             UiPack("tuto", {}, {UiAnime("main")}),
             UiPack("set_pomukatu_tuto", {}, {UiAnime("set_pomukatu_tuto")})});
        // An id older than the 7 in the replies: it shows which period the first request names,
        // and that the reply replaces it.
        me()->setPomuActivityId(6);
    }

    /// Opens the exchange and waits for its first reply to be shown.
    PomukatuListDialog* openExchange(std::vector<int>* codes = nullptr)
    {
        // The checks are EXPECT with an early return, because ASSERT cannot be used in a function
        // that returns a value. The caller has to test the pointer.
        PomukatuListDialog* list = PomukatuListDialog::create();
        EXPECT_NE(list, nullptr);
        if (!list)
            return nullptr;
        // The callback keeps the pointer to codes, so the vector must live as long as the dialog
        // is open. A null pointer just means that nobody wants the codes.
        BaseDialog::openDialog(
            list,
            [codes](EResultCode code) {
                if (codes)
                    codes->push_back(code);
            },
            0);
        EXPECT_TRUE(stepUntilIdle());
        // The list may be missing, so the view is enlarged only when there is one; the dialog is
        // returned either way.
        if (list->getList()) {
            // Every row shows.
            list->getList()->setViewSize(engine::Size(560, 3000));
            static_cast<ListLayer*>(list->getList())->updateData();
        }
        return list;
    }
    /// The (commodity, param) of the rows in order.
    static std::vector<std::pair<int, int>> rowItems()
    {
        std::vector<std::pair<int, int>> items;
        for (const auto& row : PomukatuListDialog::getRows())
            items.emplace_back(row->getCommodityId(), row->getParamId());
        return items;
    }
    /// Taps a trade button of a row and returns the dialog it opened in front of the list.
    template <typename T> T* tradeFrom(PomukatuListDialog* list, ssize_t row, const std::string& button)
    {
        // The list has to be at rest before the tap, and the opened dialog before the caller goes
        // on to tap in it. The result is null if the row has no player or if a dialog of another
        // type, or none, has opened.
        settle(list);
        AnimationPlayer* player = list->getDataSourcePlayer(row);
        EXPECT_NE(player, nullptr);
        if (!player)
            return nullptr;
        pomutest::tapPart(player, button);
        T* dialog = pomutest::openDialogIn<T>(list);
        if (dialog)
            settle(dialog);
        return dialog;
    }
};

TEST_F(PomukatuListDialogTest, OffersInStockComeFirstInDisplayOrderWithTheTradeButtonMyTicketsAllow)
{
    // In stock are 801 and 304 (both display order 2) and 302 (5), so they come first in that
    // order. The sold-out 303 (0) and 301 (1) follow, although their display orders are lower.
    server.on(INFO, pomuserver::Reply(activityReply(
                        5, {offer(301, 0, 0, 1, 0, 1), offer(302, 0, 3, 2, 1, 5), offer(801, 12, 2, 6, 0, 2),
                            offer(303, 0, 0, 1, 4, 0), offer(304, 0, 1, 5, 0, 2)})));
    PomukatuListDialog* list = openExchange();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(lastBody(INFO)["pomuActivityId"].GetInt(), 6) << "the period I knew";
    EXPECT_EQ(me()->getPomuActivityId(), 7);
    EXPECT_EQ(me()->getTicketCount(), 5);
    // Equal display orders keep the server's order.
    EXPECT_EQ(rowItems(), (std::vector<std::pair<int, int>>{{801, 12}, {304, 0}, {302, 0}, {303, 0}, {301, 0}}));
    AnimationPlayer* own = nested(nested(list->getMainPlayer(), PomukatuListDialog::PANEL), "set_pomukatu_own_ticket_dlg_po_1");
    EXPECT_EQ(number(own, "num_set_right_num_5digit_1"), 5);
    EXPECT_FALSE(label(nested(list->getMainPlayer(), PomukatuListDialog::PANEL), "ui_systemfont_date").empty());

    struct Row
    {
        bool trade;
        bool tooFew;
    };
    // With 5 tickets the first row, at 6, shows the button for too few. The second costs exactly 5
    // and can be traded, as can the third at 2. The last two are sold out and show neither button,
    // though a single ticket would pay for them.
    const Row expected[] = {{false, true}, {true, false}, {true, false}, {false, false}, {false, false}};
    for (ssize_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        AnimationPlayer* row = list->getDataSourcePlayer(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(visible(row, "button_pomukatu_trade_1"), expected[i].trade);
        EXPECT_EQ(visible(row, "button_pomukatu_trade_2"), expected[i].tooFew);
    }
    // The row at index 2 is commodity 302, and the number is the 3 it has in stock, not the 1
    // already owned.
    EXPECT_EQ(number(list->getDataSourcePlayer(2), "num_set_right_num_3digit_1"), 3);

    // Too few tickets: the notice of the price, no exchange.
    auto* none = tradeFrom<PomukatuTradeNonDialog>(list, 0, "button_pomukatu_trade_2");
    ASSERT_NE(none, nullptr);
    AnimationPlayer* layout = nested(none->getMainPlayer(), "dlg_pomukatu_trade_non");
    // The notice puts the two numbers side by side: the 5 tickets held and the 6 that the offer
    // costs.
    EXPECT_EQ(number(layout, "num_set_right_num_5digit_2"), 5);
    EXPECT_EQ(number(layout, "num_set_right_num_5digit_1"), 6);
    pomutest::answerDialog(none, E_RESULT_OK);
}

TEST_F(PomukatuListDialogTest, TheCountStopsAtWhatTheTicketsPayTheStockAnd999)
{
    struct Case
    {
        const char* name;
        int tickets;
        int cost;
        int available;
        int most;
        const char* digits; // the one digit part that shows at the most
    };
    // In each case another limit is the smallest: 5 tickets at 2 pay for 5 / 2 = 2 though 9 are in
    // stock; 50 tickets would pay for 50 but only 12 are there; 5000 tickets and a stock of 2000
    // are both above the fixed 999.
    const Case cases[] = {{"5 tickets at 2", 5, 2, 9, 2, "num_set_right_num_1digit_1"},
                          {"the stock", 50, 1, 12, 12, "num_set_right_num_2digit_1"},
                          {"never above 999", 5000, 1, 2000, 999, "num_set_right_num_3digit_2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.on(INFO, pomuserver::Reply(activityReply(c.tickets, {offer(401, 0, c.available, c.cost, 0, 1)})));
        PomukatuListDialog* list = openExchange();
        auto* ask = tradeFrom<PomukatuTradeAskDialog>(list, 0, "button_pomukatu_trade_1");
        ASSERT_NE(ask, nullptr);
        AnimationPlayer* layout = nested(ask->getMainPlayer(), "dlg_pomukatu_trade_ask");
        EXPECT_FALSE(layout->getButton("button_pomukatu_minus")->isEnabledButton()) << "at 1";
        // The count starts at 1, so most - 1 taps reach the limit and the remaining four must
        // change nothing.
        for (int i = 0; i < c.most + 3; ++i)
            tap(layout, "button_pomukatu_plus");
        EXPECT_EQ(ask->getCount(), c.most);
        // At 999 the tickets and the stock still allow one more: the button stays, its taps do nothing.
        EXPECT_EQ(layout->getButton("button_pomukatu_plus")->isEnabledButton(), c.most == 999);
        EXPECT_TRUE(layout->getButton("button_pomukatu_minus")->isEnabledButton());
        EXPECT_EQ(number(layout, "num_set_right_num_5digit_1"), c.most * c.cost);
        // The count has a separate part for one, two and three digits. Exactly one may be visible,
        // or numbers would be drawn over each other.
        for (const char* part : {"num_set_right_num_1digit_1", "num_set_right_num_2digit_1", "num_set_right_num_3digit_2"})
            EXPECT_EQ(visible(layout, part), std::string(part) == c.digits) << part;
        // One step down leads straight to most - 1, which shows that the surplus taps were not
        // counted in secret.
        tap(layout, "button_pomukatu_minus");
        EXPECT_EQ(ask->getCount(), c.most - 1);
        tap(layout, "button_common_cancel_1");
        ASSERT_TRUE(waitClosed(ask));
        EXPECT_TRUE(stepUntilIdle());
        // The list is closed as well, so that the next case opens its own with new tickets and
        // stock.
        pomutest::answerDialog(list, E_RESULT_CANCEL);
    }
    // Looks through the requests of all three cases at once, since none of them was confirmed.
    for (const pomuserver::ReceivedRequest& request : server.requests())
        EXPECT_NE(request.path, USE) << "cancel sends nothing";
}

TEST_F(PomukatuListDialogTest, AnExchangeSendsItsCountAndRefreshesTheRowsInPlace)
{
    // The two replies describe one exchange: 2 pieces at 3 tickets take 10 tickets down to 4, the
    // stock of 401 from 2 to 0 and the owned count from 0 to 2.
    server.on(INFO, pomuserver::Reply(activityReply(10, {offer(401, 0, 2, 3, 0, 1), offer(402, 0, 5, 1, 0, 2)})));
    server.on(USE, pomuserver::Reply(activityReply(4, {offer(401, 0, 0, 3, 2, 1), offer(402, 0, 5, 1, 0, 2)})));
    PomukatuListDialog* list = openExchange();
    auto* ask = tradeFrom<PomukatuTradeAskDialog>(list, 0, "button_pomukatu_trade_1");
    ASSERT_NE(ask, nullptr);
    AnimationPlayer* layout = nested(ask->getMainPlayer(), "dlg_pomukatu_trade_ask");
    // The count opens at 1, so a single tap makes it the 2 that the request must carry.
    tap(layout, "button_pomukatu_plus");
    tap(layout, "button_common_ok_1");
    PomukatuTradeDoneDialog* done = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (done = pomutest::openDialogIn<PomukatuTradeDoneDialog>(list)) != nullptr; }));
    const rapidjson::Document body = lastBody(USE);
    // The exchange names period 7 from the information reply and not the 6 that the player started
    // with.
    EXPECT_EQ(body["pomuActivityId"].GetInt(), 7);
    EXPECT_EQ(body["commodityId"].GetInt(), 401);
    EXPECT_EQ(body["paramId"].GetInt(), 0);
    EXPECT_EQ(body["getCount"].GetInt(), 2);
    EXPECT_EQ(number(nested(done->getMainPlayer(), "dlg_pomukatu_trade_done"), "num_set_right_num_3digit_1"), 2);
    pomutest::answerDialog(done, E_RESULT_OK);
    // The sold-out row stays where it was until the list is rebuilt.
    EXPECT_EQ(rowItems(), (std::vector<std::pair<int, int>>{{401, 0}, {402, 0}}));
    // The row takes its new stock from the exchange's reply without moving, and its trade button
    // goes because nothing is left.
    EXPECT_EQ(PomukatuListDialog::getRows()[0]->getAvailableCount(), 0);
    EXPECT_FALSE(visible(list->getDataSourcePlayer(ssize_t{0}), "button_pomukatu_trade_1"));
    EXPECT_EQ(me()->getTicketCount(), 4);
}

TEST_F(PomukatuListDialogTest, TwoTimeUpsInARowToTheInformationLeadToTheTitleButAnExchangeTimeUpDoesNotCount)
{
    // The exchange's own time-up: its notice, then the information again.
    server.on(INFO, pomuserver::Reply(activityReply(10, {offer(401, 0, 2, 3, 0, 1)})));
    // Code 18000 reports that the period is over, and the reply carries the id of the next one.
    // The player takes that id over even though the exchange failed.
    server.on(USE, pomuserver::Reply(R"({"pomuActivityId":8})", 18000));
    PomukatuListDialog* list = openExchange();
    auto* ask = tradeFrom<PomukatuTradeAskDialog>(list, 0, "button_pomukatu_trade_1");
    ASSERT_NE(ask, nullptr);
    tap(nested(ask->getMainPlayer(), "dlg_pomukatu_trade_ask"), "button_common_ok_1");
    PomukatuTimeupDialog* timeUp = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (timeUp = pomutest::openDialogIn<PomukatuTimeupDialog>(list)) != nullptr; }));
    EXPECT_EQ(me()->getPomuActivityId(), 8);
    // The counter is for time-ups of the information request. This one came from the exchange, so
    // it stays at 0.
    EXPECT_EQ(list->getRetryCount(), 0);

    // Swapped before the notice is answered, because the OK sends the information request again
    // and must already meet the new reply.
    server.on(INFO, pomuserver::Reply(R"({"pomuActivityId":9})", 18000));
    pomutest::answerDialog(timeUp, E_RESULT_OK);
    ASSERT_TRUE(stepUntil([&] { return (timeUp = pomutest::openDialogIn<PomukatuTimeupDialog>(list)) != nullptr; }));
    EXPECT_EQ(list->getRetryCount(), 1);
    // The repeated request names 8, learned from the failed exchange, while its own reply already
    // moves on to 9.
    EXPECT_EQ(lastBody(INFO)["pomuActivityId"].GetInt(), 8);
    pomutest::answerDialog(timeUp, E_RESULT_OK);
    ASSERT_TRUE(stepUntil([&] { return (timeUp = pomutest::openDialogIn<PomukatuTimeupDialog>(list)) != nullptr; }));
    EXPECT_EQ(list->getRetryCount(), 2);
    // The second time-up still shows its notice, and the way to the title opens only when that is
    // answered. No frames are stepped in between, so the call is made directly by the answer.
    EXPECT_EQ(GameManager::getInstance()->getGoToTitleCount(), 0);
    pomutest::answerDialog(timeUp, E_RESULT_OK);
    EXPECT_EQ(GameManager::getInstance()->getGoToTitleCount(), 1) << "the second time-up in a row";
}

TEST_F(PomukatuListDialogTest, TheHelpPagesShowMyTicketsAndThePeriodsEnd)
{
    // The help takes its numbers from the reply as a whole and not from an offer, so an empty
    // line-up is enough here; 42 is simply a ticket count that is easy to recognise.
    server.on(INFO, pomuserver::Reply(activityReply(42, {})));
    PomukatuListDialog* list = openExchange();
    settle(list);
    tap(nested(list->getMainPlayer(), PomukatuListDialog::PANEL), "button_pomukatu_tuto_1");
    auto* help = pomutest::openDialogIn<EventDetailDialog>(list);
    ASSERT_NE(help, nullptr);
    settle(help);
    ASSERT_NE(help->getPagePlayer(), nullptr);
    // The pages come from the same project that SetUp wrote as ui_menu_pomukatu, so the key must
    // equal that file's name without its ending.
    EXPECT_EQ(help->getPageDataKey(), "ui_menu_pomukatu");
    AnimationPlayer* layout = nested(help->getMainPlayer(), "dlg_pomukatu_tuto_dlg_tuto_1");
    EXPECT_EQ(number(layout, "num_set_right_num_5digit_1"), 42);
    EXPECT_FALSE(label(layout, "ui_systemfont_date").empty());
    pomutest::answerDialog(help, E_RESULT_OK);
}

} // namespace
} // namespace dialogtest
