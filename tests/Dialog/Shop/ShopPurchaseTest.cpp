// A purchase that the server answers with a suspended shop, in each shop that buys for rubies: the
// suspension's message, then the dialog that sent the request closes with nothing bought (the clover shop
// after its confirmation), the opener hears no purchase and no count moves, although the reply carries new
// counts.

#include "ShopDialogFixture.h"

#include "Dialog/Shop/CloverBuyConfirmDialog.h"
#include "Dialog/Shop/CloverShopDialog.h"
#include "Dialog/Shop/CoinAskDialog.h"
#include "Dialog/Shop/CoinLackDialog.h"
#include "Dialog/Shop/CoinShopDialog.h"
#include "Dialog/Shop/DinnerTicketAskDialog.h"
#include "Dialog/Shop/DinnerTicketBuyDialog.h"
#include "UI/LoadModalWnd.h"

#include <array>

namespace shoptest {
namespace {

// What a purchase would have brought, had the server sold it.
constexpr const char* SOLD = R"({"clover": 5, "coin": 4300, "dinnerTicketCnt": 3, "ruby": 0, "freeRuby": 80})";

class ShopPurchaseTest : public ShopDialogTest
{
  protected:
    void SetUp() override
    {
        ShopDialogTest::SetUp();
        for (const char* gain : {EventName::EVENT_PLAY_GET_CLOVER, EventName::EVENT_PLAY_GET_COIN,
                                 EventName::EVENT_ADD_DINNER_TICKET})
            events.addListener(gain, [this](engine::EventCustom*) { ++gains; });
    }
    /// Rubies, coins, clovers and dinner tickets.
    [[nodiscard]] std::array<int, 4> purse() const
    {
        return {me->getRuby(), me->getCoin(), me->getClover(), me->getDinnerTicket()};
    }
    /// The dialog once it takes taps, or null.
    template <typename T> T* tappable(T* dialog)
    {
        EXPECT_NE(dialog, nullptr);
        if (!dialog || !stepUntil([dialog] { return dialog->isTapable(); }))
            return nullptr;
        return dialog;
    }
    /// The opener's completion of a shop closed with a code: 0 is its purchase.
    std::function<void(EResultCode)> heard()
    {
        return [this](EResultCode code) { ++(code == E_RESULT_OK ? bought : notBought); };
    }

    /// The dinner-ticket offer, OK tapped: the offer sends the request.
    BaseWnd* buyDinnerTickets()
    {
        DinnerTicketBuyDialog::buyDinnerTicket(opener, [this] { ++bought; }, [this] { ++notBought; });
        DinnerTicketAskDialog* ask = tappable(front<DinnerTicketAskDialog>(opener));
        if (ask)
            tap(ask->getMainPlayer()->playerOfPart("dlg_ticket_ask"), "button_common_ok_1");
        return ask;
    }
    /// The clover shop, its refill confirmed: the confirmation sends the request.
    BaseWnd* buyCloverRefill()
    {
        opener->openShopDialog([] { return CloverShopDialog::create(); }, heard(), false);
        CloverShopDialog* shop = tappable(dynamic_cast<CloverShopDialog*>(opener->getShopDialog()));
        if (!shop)
            return nullptr;
        tap(shop->getMainPlayer()->playerOfPart(CloverShopDialog::PANEL), "button_num_ruby_change_2");
        CloverBuyConfirmDialog* ask = tappable(front<CloverBuyConfirmDialog>(shop));
        if (ask)
            tap(ask->getMainPlayer()->playerOfPart("dlg_clover_ask_2"), "button_common_ok_1");
        return ask;
    }
    /// The coin shop of a coin shortage, a row confirmed: the shop sends the request.
    BaseWnd* buyCoins()
    {
        CoinLackDialog::doCoinLack(opener, [this] { ++bought; }, [this] { ++notBought; });
        CoinShopDialog* shop = tappable(dynamic_cast<CoinShopDialog*>(opener->getShopDialog()));
        if (!shop)
            return nullptr;
        tap(shop->getMainPlayer()->playerOfPart("dlg_coin_shop")->playerOfPart("set_1"), "button_num_ruby_change_5");
        CoinAskDialog* ask = front<CoinAskDialog>(shop);
        if (!ask)
            return nullptr;
        answer(ask, E_RESULT_OK);
        return shop;
    }

    int bought = 0;
    int notBought = 0;
    int gains = 0;
    EventManager events;
};

TEST_F(ShopPurchaseTest, ASuspendedShopTellsSoAndClosesTheAskingDialogWithNothingBought)
{
    struct Shop
    {
        const char* name;
        const char* path;
        std::function<BaseWnd*()> buy;
        // The code the dialog that sent the request closes with.
        EResultCode closedWith;
    };
    const Shop shops[] = {
        {"dinner tickets", "/dinner/dinnerBuyCommodity", [this] { return buyDinnerTickets(); },
         E_RESULT_CANCEL},
        {"clover refill", "/commodity/buyCommodity", [this] { return buyCloverRefill(); },
         CloverBuyConfirmDialog::RESULT_NOT_BOUGHT},
        {"coins", "/commodity/buyCommodity", [this] { return buyCoins(); }, E_RESULT_CANCEL}};
    const std::pair<int, const char*> suspensions[] = {{10027, "LS_MSG_SHOP_SUSPEND"},
                                                       {10030, "LS_MSG_SHOP_PACK_SUSPEND"}};
    for (const Shop& shop : shops) {
        for (const auto& [code, text] : suspensions) {
            SCOPED_TRACE(std::string(shop.name) + " " + std::to_string(code));
            setPlayer(R"("ruby": 100, "paidRuby": 0, "freeRuby": 100, "coin": 1000, "clover": 0,
                         "dinnerTicketCnt": 0)");
            server.clearRecords();
            server.on(shop.path, pomuserver::Reply(SOLD, code));
            bought = notBought = gains = 0;
            const std::array<int, 4> before = purse();

            engine::RefPtr<BaseWnd> asking(shop.buy());
            ASSERT_NE(asking, nullptr);
            ASSERT_TRUE(stepUntil([this] { return message() != nullptr; }));
            EXPECT_EQ(message()->getMessage(), getLocalizedString(text));
            EXPECT_FALSE(asking->isClosing()) << "the message is read first";
            answer(message(), E_RESULT_OK);
            ASSERT_TRUE(waitClosed(asking.get()));
            et::stepFrames(10);

            EXPECT_EQ(asking->getResultCode(), shop.closedWith);
            EXPECT_EQ(bought, 0);
            EXPECT_EQ(notBought, 1) << "the opener hears the shop left";
            EXPECT_EQ(purse(), before);
            EXPECT_EQ(gains, 0) << "no bought notice, no header playing a gain";
            EXPECT_EQ(sent(shop.path), 1u);
            EXPECT_FALSE(LoadModalWnd::isOpen());
            EXPECT_EQ(opener->getShopDialog(), nullptr) << "no shop is left open";
        }
    }
}

} // namespace
} // namespace shoptest
