// The material exchange from the craft map's trade button against the local game server: the offers in
// display order with my stock, a trade asked first and answered by its notice, and what the notice's close
// refreshes.

#include "Wnd/Craft/CraftFixture.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Dialog/Craft/CraftTradeAskDialog.h"
#include "Dialog/Craft/CraftTradeDialog.h"
#include "Dialog/Craft/CraftTradeDoneDialog.h"
#include "Master/EventCraftExchangeMast.h"

#include <gtest/gtest.h>

namespace {

using namespace crafttest;

// Fixture with three exchange offers whose table order, index and display order all differ, so a
// list sorted by the wrong one is noticed. The stock is set by the craft info that openTrade
// scripts.
class CraftTradeDialogTest : public CraftTest
{
  protected:
    // Three offers listed out of display order: index 7 (order 3) needs more of material 1 than I hold.
    [[nodiscard]] std::string extraTables() const override
    {
        // By display order the indexes read 5, 6, 7, while the table holds 7, 5, 6. The override
        // also supplies an empty reward table, as these tests need no missions.
        return R"("MastEventReward":[],"MastEventCraftExchange":[
          {"eventId":"craft1","index":7,"fromCraftItemId":1,"toCraftItemId":2,"fromAmount":50,"toAmount":1,"dispOrder":3},
          {"eventId":"craft1","index":5,"fromCraftItemId":3,"toCraftItemId":1,"fromAmount":4,"toAmount":2,"dispOrder":1},
          {"eventId":"craft1","index":6,"fromCraftItemId":2,"toCraftItemId":3,"fromAmount":2,"toAmount":1,"dispOrder":2}])";
    }
    // The three numbers are the stock of materials 1, 2 and 3. The event is not started here, so
    // the caller has to run startCraft first and can then open the exchange again with another
    // stock.
    CraftTradeDialog* openTrade(int first, int second, int third)
    {
        scriptCraftInfo(teamInfo(1, 0, first, second, third));
        CraftWnd* map = openCraft();
        if (!map)
            return nullptr;
        tap(map->getMapPlayer(), "button_craft_trade");
        return waitFront<CraftTradeDialog>(map);
    }
    static AnimationPlayer* stockPanel(CraftTradeDialog* dialog)
    {
        return nested(dialog->getMainPlayer(), "dlg_craft_wnd_dlg_craft_trade_1");
    }
};

// Material 1 is held 12345 times but its number stops at 9999. Offer 7, the third row, costs 50 of
// it and can be traded, until the second opening with 49 leaves it one short.
TEST_F(CraftTradeDialogTest, OffersShowInDisplayOrderWithMyStockAndOnlyAffordableOnesTrade)
{
    ASSERT_NO_FATAL_FAILURE(startCraft());
    CraftTradeDialog* trade = openTrade(12345, 4, 9);
    ASSERT_NE(trade, nullptr);
    std::vector<int> indexes;
    for (const EventCraftExchangeMast* offer : CraftTradeDialog::getRows())
        indexes.push_back(offer->index);
    EXPECT_EQ(indexes, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(number(stockPanel(trade), "num_set_right_num_4digit_1"), 9999) << "12345 held";
    EXPECT_EQ(number(stockPanel(trade), "num_set_right_num_4digit_2"), 4);
    EXPECT_EQ(number(stockPanel(trade), "num_set_right_num_4digit_3"), 9);
    et::stepFrames(1);
    AnimationPlayer* first = row(trade->getList(), 0);
    ASSERT_NE(first, nullptr);
    // The first row is offer 5: four of material 3 on the left for two of material 1 on the right.
    EXPECT_EQ(cellName(first, "ui_ev000_item1"), "ui_item3");
    EXPECT_EQ(cellName(first, "ui_ev000_item2"), "ui_item1");
    EXPECT_EQ(number(first, "num_set_right_num_2digit_1"), 4);
    EXPECT_EQ(number(first, "num_set_right_num_2digit_2"), 2);
    EXPECT_TRUE(enabled(first, CraftTradeDialog::TRADE_BUTTON));
    EXPECT_TRUE(enabled(row(trade->getList(), 2), CraftTradeDialog::TRADE_BUTTON)) << "12345 cover 50";
    ASSERT_NO_FATAL_FAILURE(closeMap());

    // The new stock comes from a new craft info, which the map reads when it opens, so the first
    // map is closed before this.
    CraftTradeDialog* poorer = openTrade(49, 4, 9);
    ASSERT_NE(poorer, nullptr);
    et::stepFrames(1);
    EXPECT_FALSE(enabled(row(poorer->getList(), 2), CraftTradeDialog::TRADE_BUTTON)) << "49 do not cover 50";
}

// The path is tap, question, request, notice, and then the refresh when the notice is closed with
// OK. The test stops at each step to check that nothing happens too early.
TEST_F(CraftTradeDialogTest, ATradeIsAskedFirstAndItsNoticeRefreshesTheListAndTheMap)
{
    ASSERT_NO_FATAL_FAILURE(startCraft());
    CraftTradeDialog* trade = openTrade(10, 4, 9);
    ASSERT_NE(trade, nullptr);
    CraftWnd* map = dynamic_cast<CraftWnd*>(wnd.get());
    ASSERT_NE(map, nullptr);

    // Cancelled: nothing is sent.
    tapRow(trade->getList(), 0, CraftTradeDialog::TRADE_BUTTON);
    CraftTradeAskDialog* ask = waitFront<CraftTradeAskDialog>(trade);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->getFromMaterialId(), 3);
    EXPECT_EQ(ask->getToMaterialId(), 1);
    AnimationPlayer* question = nested(ask->getMainPlayer(), "dlg_craft_wnd_ask_s_dlg_trade__2");
    EXPECT_EQ(number(question, "num_set_right_num_2digit_1"), 4);
    EXPECT_EQ(number(question, "num_set_right_num_2digit_2"), 2);
    answer(ask, E_RESULT_CANCEL);
    // Two frames pass so that a request sent despite the cancel would be counted.
    et::stepFrames(2);
    EXPECT_EQ(server.requestCount("/eventCraft/craftItemExchange"), 0u);

    // Traded: four of material 3 for two of material 1, and 10000 of material 1 held then.
    server.on("/eventCraft/craftItemExchange", pomuserver::Reply("{" + itemsJson(10000, 4, 5) + "}"));
    // The reply gives the new stock, and the dialog has to take it over instead of working it out:
    // 10 + 2 would be 12 of material 1, but the checks expect the 9999 shown for 10000. Material 3
    // falls from 9 to 5.
    tapRow(trade->getList(), 0, CraftTradeDialog::TRADE_BUTTON);
    ask = waitFront<CraftTradeAskDialog>(trade);
    ASSERT_NE(ask, nullptr);
    answer(ask, E_RESULT_OK);
    CraftTradeDoneDialog* done = waitFront<CraftTradeDoneDialog>(trade);
    ASSERT_NE(done, nullptr);
    // The request names the offer by its index, 5, and not by its row, which is 0.
    EXPECT_EQ(intSent("/eventCraft/craftItemExchange", "index"), 5);
    EXPECT_NE(bodies("/eventCraft/craftItemExchange").front().find(R"("eventId":"craft1")"), std::string::npos);
    AnimationPlayer* notice = nested(done->getMainPlayer(), "dlg_craft_wnd_ask_s_dlg_trade__3");
    EXPECT_EQ(number(notice, "num_set_right_num_4digit_1"), 9999) << "10000 held";
    EXPECT_EQ(cellName(notice, "ui_ev000_item2_1"), "ui_item1");
    // CraftInfo may already hold the new stock here, but the list behind still shows the old 9;
    // the drop to 5 is checked after the notice is answered.
    EXPECT_EQ(number(stockPanel(trade), "num_set_right_num_4digit_3"), 9) << "refreshed when the notice closes";
    answer(done, E_RESULT_OK);
    EXPECT_EQ(number(stockPanel(trade), "num_set_right_num_4digit_1"), 9999);
    EXPECT_EQ(number(stockPanel(trade), "num_set_right_num_4digit_3"), 5);
    // The map lies under the exchange and was not reopened, so both its count and the number on
    // its craft button must have followed the same close.
    EXPECT_EQ(map->getPossibleCraftCnt(), 1) << "the map counts the new stock";
    EXPECT_EQ(number(nested(map->getMapPlayer(), "button_craft_craft"), "num_set_right_craft_num_big_3__1"), 1);
}

// The notice is created directly, with no trade before it, so the events counted come from its
// close alone.
TEST_F(CraftTradeDialogTest, TheTradeNoticeClosedOtherwiseTellsNothing)
{
    ASSERT_NO_FATAL_FAILURE(startCraft());
    scriptCraftInfo(teamInfo(1, 0, 10, 4, 9));
    CraftWnd* map = openCraft();
    ASSERT_NE(map, nullptr);
    int updates = 0;
    EventManager events;
    // Both events add to one count, so the 2 expected after OK is one from each of them taken
    // together, and the 0 after a cancel covers both.
    for (const char* name : {EventName::EVENT_CRAFT_TRADE_UPDATE, EventName::EVENT_CRAFT_ITEM_CNT_UPDATE})
        events.addListener(name, [&updates](engine::EventCustom*) { ++updates; });
    // The same listeners serve both rounds, so the count is set back at the start of each; the
    // cancel runs first.
    for (EResultCode code : {E_RESULT_CANCEL, E_RESULT_OK}) {
        SCOPED_TRACE(code);
        updates = 0;
        CraftTradeDoneDialog* done = CraftTradeDoneDialog::createWithMaterialId(2);
        ASSERT_NE(done, nullptr);
        map->openDialogToFront(done, nullptr);
        answer(done, code);
        EXPECT_EQ(updates, code == E_RESULT_OK ? 2 : 0);
    }
}

} // namespace
