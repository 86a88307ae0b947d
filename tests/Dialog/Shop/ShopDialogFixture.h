#pragma once
// The shop dialogs against the local game server: the stage dialogs' frame (a
// window standing for the map below the dialog layer, my player with a purse)
// with the shops' master rows, texts of the bonus formats, and the shops'
// animation file: its dialogs lenient, its lists, rows and price buttons laid
// out so that a row's buttons take taps where they stand.

#include "../Stage/StageDialogFixture.h"
#include "support/PartTouch.h"

#include "Data/CommodityInfo.h"
#include "Data/ConfigInfo.h"
#include "Data/GameInfo.h"
#include "Data/PurchaseProductInfo.h"
#include "Dialog/Reward/GreeAdsDialog.h"
#include "Dialog/Shop/CloverShopDialog.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/UiListBaseDialog.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace shoptest {

using stagetest::NOW;
namespace et = engine::testing;

// Ruby products (purchase id: product, tier, yen, campaign; rubies + bonus rubies):
// A total counts both.
//   11 ruby_100 tier 1 120 yen, 100 + 0;   12 ruby_500 tier 2 600 yen, 500 + 30;
//   13 ruby_1200 tier 3 1200 yen, 1200 + 1,200,005 (campaign 0)
//   21 tier 1 120 yen, 150 + 50;  22 tier 2 600 yen, 700 + 200;  23 tier 9 600 yen, 900 + 0 (campaign 1)
//   31 kotobuki (shop type 2, campaign 5) tier 2: 900 + 400;  41 super (shop type 11) tier 3: 3000 + 1,500
// Commodities: 101 refill (5 clovers, 10 / 8 rubies), 111 endless (30 / 20 rubies), 6000 dinner tickets
// (3 tickets, 20 rubies). Coin rates: 1 10 rubies 3000 coins, 2 10 rubies 3300 coins, 3 50 rubies 17000
// coins (campaign 0); 11 10 rubies 3600, 12 10 rubies 4000 (campaign 1).
inline const char* const SHOP_MASTER = R"({
  "MastPurchaseProduct": [
    {"purchaseId": 11, "productId": "ruby_100", "osType": 2, "tier": 1, "displayYen": 120, "shopType": 1, "valid": 1},
    {"purchaseId": 13, "productId": "ruby_1200", "osType": 2, "tier": 3, "displayYen": 1200, "shopType": 1, "valid": 1},
    {"purchaseId": 12, "productId": "ruby_500", "osType": 2, "tier": 2, "displayYen": 600, "shopType": 1, "valid": 1},
    {"purchaseId": 21, "productId": "ruby_100_s", "osType": 2, "tier": 1, "displayYen": 120, "shopType": 1,
     "campaignType": 1, "valid": 1},
    {"purchaseId": 22, "productId": "ruby_500_s", "osType": 2, "tier": 2, "displayYen": 600, "shopType": 1,
     "campaignType": 1, "valid": 1},
    {"purchaseId": 23, "productId": "ruby_900_s", "osType": 2, "tier": 9, "displayYen": 600, "shopType": 1,
     "campaignType": 1, "valid": 1},
    {"purchaseId": 31, "productId": "kotobuki_900", "osType": 2, "tier": 2, "displayYen": 600, "shopType": 2,
     "campaignType": 5, "valid": 1},
    {"purchaseId": 41, "productId": "super_3000", "osType": 2, "tier": 3, "displayYen": 3000, "shopType": 11,
     "valid": 1}],
  "MastPurchaseProductCommodity": [
    {"purchaseId": 11, "commodityId": 502, "amount": 100},
    {"purchaseId": 12, "commodityId": 502, "amount": 500}, {"purchaseId": 12, "commodityId": 512, "amount": 30},
    {"purchaseId": 13, "commodityId": 502, "amount": 1200}, {"purchaseId": 13, "commodityId": 512, "amount": 1200005},
    {"purchaseId": 21, "commodityId": 502, "amount": 150}, {"purchaseId": 21, "commodityId": 512, "amount": 50},
    {"purchaseId": 22, "commodityId": 502, "amount": 700}, {"purchaseId": 22, "commodityId": 512, "amount": 200},
    {"purchaseId": 23, "commodityId": 502, "amount": 900},
    {"purchaseId": 31, "commodityId": 502, "amount": 900}, {"purchaseId": 31, "commodityId": 512, "amount": 400},
    {"purchaseId": 41, "commodityId": 502, "amount": 3000}, {"purchaseId": 41, "commodityId": 512, "amount": 1500}],
  "MastCommodity": [
    {"commodityId": 101, "type": 1, "number": 5, "priceType": 0, "price": 10, "discountPrice": 8},
    {"commodityId": 111, "type": 1, "number": 1, "priceType": 0, "price": 30, "discountPrice": 20},
    {"commodityId": 6000, "type": 60, "number": 3, "priceType": 0, "price": 20, "discountPrice": 15}],
  "MastCoinRate": [
    {"coinRateId": 1, "ruby": 10, "coin": 3000, "campaignType": 0},
    {"coinRateId": 2, "ruby": 10, "coin": 3300, "campaignType": 0},
    {"coinRateId": 3, "ruby": 50, "coin": 17000, "campaignType": 0},
    {"coinRateId": 12, "ruby": 10, "coin": 4000, "campaignType": 1},
    {"coinRateId": 11, "ruby": 10, "coin": 3600, "campaignType": 1}]
})";

class ShopDialogTest : public stagetest::StageDialogTest
{
  protected:
    void SetUp() override
    {
        StageDialogTest::SetUp();
        loadShopMaster(SHOP_MASTER);
        writeTexts("LS_MSG_FORMAT_SHOP_BONUS = \"bonus %s\";\nLS_MSG_FORMAT_SHOP_EVENT_BONUS = \"event bonus %s\";\n");
        writeTradeFile();
        GameInfo::getInstance()->clearSaleEventDataList();
    }
    void TearDown() override
    {
        ConfigInfo::getInstance()->clearAllConfig();
        GameInfo::getInstance()->clearSaleEventDataList();
        // Later tests of the process read their own texts.
        writeTexts("LS_NONE = \"\";\n");
        StageDialogTest::TearDown();
    }

    /// Puts the shops' tables beside the stage tables.
    void loadShopMaster(const std::string& tables)
    {
        shopMaster.Parse(tables.c_str());
        ASSERT_FALSE(shopMaster.HasParseError());
        manager->getCommodityInfo()->clearAllMaster();
        manager->getCommodityInfo()->AddCommodityMastFromJson(shopMaster);
        PurchaseProductInfo* products = manager->getPurchaseProductInfo();
        products->clearAllMaster();
        products->AddPurchaseProductMastFromJson(shopMaster);
        products->AddPurchaseProductCommodityMastFromJson(shopMaster);
        products->AddCoinRateMastFromJson(shopMaster);
    }
    void writeTexts(const std::string& lines)
    {
        std::filesystem::create_directories(dir.file("localized"));
        std::ofstream(dir.file("localized/Localized_jp"), std::ios::binary) << lines;
        engine::FileUtils::getInstance()->purgeCachedEntries();
        LocalizedManager::getInstance()->setCurrentLanguage(engine::LanguageType::JAPANESE);
    }
    /// A sale of a target open from a second ago for an hour.
    static void openSale(int seq, int target, int campaign, int64_t end = NOW + 3600000)
    {
        GameInfo::getInstance()->addSaleEventData(seq, NOW - 1000, end, target, 1, campaign, "", 0);
    }

    /// The shops' animation file. Dialogs and their layouts are lenient; the lists hang in sized layouts and
    /// rows carry price buttons with the price's text parts.
    void writeTradeFile()
    {
        using pomutest::UiPart;
        const UiPart hitArea("_hit_area", "normal", -50, -30, 100, 60);
        writeLenientFile(
            "ui_menu_trade",
            {{"anm_dlg_ruby",
              {"dlg_ruby_shop", "dlg_beginner_rubysale_end", "dlg_ruby_bought"},
              {"dlg_ruby_mini_dlg_beginner_end", "dlg_ruby_mini_dlg_ruby_boug_1"},
              {UiPart("dlg_ruby_dialog_ruby_shop_1", "instance", 0, 0, 0, 0, "ruby_layout/main")}},
             {"ruby_layout",
              {"main"},
              {},
              {UiPart("anc_list_item", "null", -250, 300), UiPart("scroll_area", "null", 0, 0, 500, 520)}},
             {"set_ruby_shop",
              {"set_ruby_shop", "set_ruby_shop_sale"},
              {},
              {UiPart("button_change_money", "instance", 150, 50, 0, 0, "price_button/main"),
               UiPart("ui_dummy_systemfont", "null"), UiPart("ui_systemfont_bonus")}},
             {"price_button", {"main"}, {}, {hitArea, UiPart("ui_dummy_systemfont", "null"), UiPart("ui_systemfont_money")}},
             {"anm_dlg_specialshop", {"dlg_specialshop"}, {"dlg_specialshop"}},
             {"anm_dlg_specialshop_super", {"dlg_specialshop_super"}, {"dlg_specialshop_super"}},
             {"anm_dlg_kotobuki_confirm", {"dlg_kotobuki_confirm"}, {"dlg_kotobuki_confirm"}},
             {"anm_dlg_purchase",
              {"dlg_purchase_1", "dlg_purchase_2", "dlg_purchase_3"},
              {"dlg_purchase_purchase_1", "dlg_purchase_purchase_2", "dlg_purchase_purchase_3"}},
             {"anm_dlg_ticket",
              {"dlg_ticket_ask", "dlg_ticket_bought", "dlg_ticket_error"},
              {"dlg_ticket_bought", "dlg_ticket_error"},
              {priced("dlg_ticket_ask")}},
             {"anm_dlg_clover",
              {"dlg_clover_shop", "dlg_clover_ask_2", "dlg_clover_ask_3", "dlg_clover_bought", "dlg_clover_endless",
               "dlg_clover_error"},
              {"dlg_clover_bought", "dlg_clover_endless", "dlg_clover_error"},
              {priced("dlg_clover_ask_2"), priced("dlg_clover_ask_3"),
               UiPart("dlg_clover_shop_dlg_clover_sho_1", "instance", 0, 0, 0, 0, "clover_panel/main")}},
             // The clover shop's buy buttons hold their prices.
             {"clover_panel",
              {"main"},
              {},
              {UiPart("button_num_ruby_change_2", "instance", 0, 0, 0, 0, "buy_button/main"),
               UiPart("button_num_ruby_change_sale_1", "instance", 0, 0, 0, 0, "buy_button/main"),
               UiPart("button_num_ruby_change_3", "instance", 0, 0, 0, 0, "buy_button/main"),
               UiPart("button_num_ruby_change_sale_2", "instance", 0, 0, 0, 0, "buy_button/main")}},
             {"buy_button", {"main"}, {"num_set_right_num_2digit_1", "num_shop_sale_2digit_1"}},
             {"anm_dlg_coin",
              {"dlg_coin_shop", "dlg_coin_ask_2", "dlg_coin_bought"},
              {"dlg_coin_bought"},
              {priced("dlg_coin_ask_2"), UiPart("dlg_coin_shop", "instance", 0, 0, 0, 0, "coin_panel/main")}},
             // The coin shop's rows: each a part of the panel whose player plays a row animation.
             {"coin_panel",
              {"main"},
              {},
              {UiPart("set_1", "instance", 0, 0, 0, 0, "set_coin_shop/set_coin_shop"),
               UiPart("set_2", "instance", 0, 0, 0, 0, "set_coin_shop/set_coin_shop"),
               UiPart("set_3", "instance", 0, 0, 0, 0, "set_coin_shop/set_coin_shop")}},
             {"set_coin_shop",
              {"set_coin_shop", "set_coin_shop_sale"},
              {"num_6digit", "num_shop_sale"},
              {UiPart("button_num_ruby_change_5", "instance", 0, 0, 0, 0, "coin_button/main"),
               UiPart("ui_dummy_systemfont", "null"), UiPart("ui_systemfont_bonus")}},
             {"coin_button", {"main"}, {"num_set_right_num_3digit_1"}},
             // A confirmation's panel holds its ruby prices, plain and on sale, in the digit variants.
             {"priced_panel",
              {"main"},
              {},
              {UiPart("num_set_ruby_num_set_2", "instance", 0, 0, 0, 0, "ruby_price/main"),
               UiPart("num_set_ruby_num_set_2_sale_1", "instance", 0, 0, 0, 0, "ruby_price/main")}},
             {"ruby_price", {"main"}, priceVariants()},
             {"anm_dlg_webstore_induction", {"dlg_induction"}, {"dlg_webstore_induction"}}});
    }

    /// A confirmation's panel part, laid out as "priced_panel".
    static pomutest::UiPart priced(const std::string& name)
    {
        return pomutest::UiPart(name, "instance", 0, 0, 0, 0, "priced_panel/main");
    }
    /// The digit variants of a price, each holding a number.
    static std::vector<std::string> priceVariants()
    {
        std::vector<std::string> parts;
        for (int digits = 1; digits <= 4; ++digits)
            for (const char* format : {"num_set_right_num_%ddigit_1", "num_shop_sale_%ddigit_1"}) {
                char name[40];
                std::snprintf(name, sizeof name, format, digits);
                parts.push_back(name);
            }
        return parts;
    }

    /// Opens a shop through the map window's shop stack, as a plus button does; its close codes land in
    /// `codes`. The shop, once it takes taps.
    template <typename T> T* openShop(const std::function<BaseDialog*()>& factory, bool stacking = false)
    {
        opener->openShopDialog(factory, [this](EResultCode code) { codes.push_back(code); }, stacking);
        auto* shop = dynamic_cast<T*>(opener->getShopDialog());
        EXPECT_NE(shop, nullptr);
        if (shop) {
            EXPECT_TRUE(stepUntil([shop] { return shop->isTapable(); }));
        }
        return shop;
    }
    /// The row player of a shown list row.
    static AnimationPlayer* row(UiListBaseDialog* dialog, ssize_t idx) { return dialog->getDataSourcePlayer(idx); }
    /// The number of rows the list shows.
    static ssize_t rowCount(UiListBaseDialog* dialog)
    {
        auto* list = dialog ? dynamic_cast<ListLayer*>(dialog->getList()) : nullptr;
        return list && list->getDataSource() ? list->getDataSource()->numberOfCellsInTableView(list) : -1;
    }
    /// The texts of the labels hung on a part, in child order.
    static std::vector<std::string> labels(AnimationPlayer* player, const std::string& part)
    {
        return pomutest::partLabels(player, part);
    }
    /// Runs frames until the dialog has closed, holding it meanwhile.
    bool waitClosed(BaseWnd* dialog)
    {
        engine::RefPtr<BaseWnd> keep(dialog);
        return StageDialogTest::waitClosed(dialog);
    }
    /// Requests the server took on a path.
    [[nodiscard]] size_t sent(const std::string& path) const { return server.requestCount(path); }

    /// The reward list asked for before the reward-ads page.
    static constexpr const char* ADS_REWARDS = "/greeAdsReward/getGreeAdsRewardList";
    /// The reward-ads pages open on the dialog layer.
    [[nodiscard]] std::vector<GreeAdsDialog*> adsPages() const
    {
        std::vector<GreeAdsDialog*> pages;
        for (engine::Node* child : dialogLayer->getChildren())
            if (auto* page = dynamic_cast<GreeAdsDialog*>(child); page && !page->isClosing())
                pages.push_back(page);
        return pages;
    }
    /// Closes a page with its close button's code and waits until it has gone.
    void closePage(GreeAdsDialog* page)
    {
        engine::RefPtr<GreeAdsDialog> held(page);
        answer(page, E_RESULT_CANCEL);
        EXPECT_TRUE(waitClosed(page));
    }
    /// Puts a button part of the player at a place of its own and gives the world point a finger presses it
    /// at; the part stays there until movePartClear.
    engine::Vec2 placeButton(AnimationPlayer* player, const std::string& part)
    {
        AnimationPartSprite* sprite = player ? player->spriteOfPart(part) : nullptr;
        EXPECT_NE(sprite, nullptr) << part;
        if (!sprite)
            return {};
        const engine::Vec2 world(100.0f, 1200.0f);
        const engine::Vec2 here = sprite->getParent()->convertToWorldSpace(sprite->getPosition());
        player->movePart(part, world.x - here.x, world.y - here.y);
        et::stepFrames(1);
        return hitPoint(sprite);
    }

    /// The offer button of a shop with reward ads on (Japanese), pressed twice, `gap` frames from the first
    /// lift to the second touch, the reward list's reply held `hold` frames from the first touch: one request,
    /// one page; once the page has closed the shop takes taps, and its next press opens the next page.
    void pressOfferTwice(const std::function<BaseDialog*()>& openTheShop)
    {
        ConfigInfo::getInstance()->addConfigData(ConfigInfo::GREE_ADS_SW, "ON");
        server.on(ADS_REWARDS, pomuserver::Reply("{}"));
        for (int gap : {0, 1, 5, 12, 30})
            for (int hold : {0, 1, 10, 30, 60}) {
                SCOPED_TRACE("gap " + std::to_string(gap) + ", hold " + std::to_string(hold));
                server.clearRecords();
                BaseDialog* shop = openTheShop();
                ASSERT_NE(shop, nullptr);
                engine::RefPtr<BaseDialog> keep(shop);
                AnimationPlayer* root = shop->getMainPlayer();
                const engine::Vec2 at = placeButton(root, CloverShopDialog::OFFER_BUTTON);
                if (hold > 0)
                    server.holdReplies();
                int elapsed = 0;
                const auto step = [&](int frames) {
                    for (int i = 0; i < frames; ++i) {
                        et::stepFrames(1);
                        if (++elapsed == hold)
                            server.releaseReplies();
                    }
                };
                const auto press = [&] {
                    et::touchBegin(at);
                    step(3);
                    et::touchEnd(at);
                };
                press();
                step(gap);
                press();
                if (elapsed < hold)
                    step(hold - elapsed);
                server.releaseReplies();
                ASSERT_TRUE(stepUntilIdle());
                step(5);
                EXPECT_EQ(sent(ADS_REWARDS), 1u) << "one reward list";
                const std::vector<GreeAdsDialog*> pages = adsPages();
                EXPECT_EQ(pages.size(), 1u) << "one page";
                for (GreeAdsDialog* page : pages)
                    closePage(page);
                EXPECT_TRUE(stepUntil([shop] { return shop->isTapable(); })) << "the shop takes taps again";

                press();
                ASSERT_TRUE(stepUntil([this] { return adsPages().size() == 1; })) << "the next press, the next page";
                ASSERT_TRUE(stepUntilIdle());
                EXPECT_EQ(sent(ADS_REWARDS), 2u);
                for (GreeAdsDialog* page : adsPages())
                    closePage(page);
                root->movePartClear(CloverShopDialog::OFFER_BUTTON);
                ASSERT_TRUE(stepUntil([shop] { return shop->isTapable(); }));
                answer(shop, E_RESULT_CANCEL);
                ASSERT_TRUE(waitClosed(shop));
                EXPECT_TRUE(codes.empty() || codes.back() != E_RESULT_OK) << "nothing bought";
                codes.clear();
            }
    }

    /// The offer button pressed, then the shop closed (as its opener closes it) or taken away with the window it
    /// stood on before the reward list's reply: no page, and the reply harms nothing.
    void closeBeforeTheOfferReply(const std::function<BaseDialog*()>& openTheShop)
    {
        ConfigInfo::getInstance()->addConfigData(ConfigInfo::GREE_ADS_SW, "ON");
        server.on(ADS_REWARDS, pomuserver::Reply("{}"));
        for (bool windowGone : {false, true}) {
            SCOPED_TRACE(windowGone ? "the window gone" : "the shop closed");
            server.clearRecords();
            BaseDialog* shop = openTheShop();
            ASSERT_NE(shop, nullptr);
            const engine::Vec2 at = placeButton(shop->getMainPlayer(), CloverShopDialog::OFFER_BUTTON);
            server.holdReplies();
            et::touchBegin(at);
            et::stepFrames(3);
            et::touchEnd(at);
            ASSERT_TRUE(stepUntil([this] { return sent(ADS_REWARDS) == 1; }));
            if (windowGone) {
                // The scene's windows go; the shop went with them.
                opener->removeFromParentAndCleanup(true);
                opener = nullptr;
            } else {
                shop->close(E_RESULT_CANCEL);
                ASSERT_TRUE(waitClosed(shop));
            }
            server.releaseReplies();
            ASSERT_TRUE(stepUntilIdle());
            et::stepFrames(10);
            EXPECT_TRUE(adsPages().empty()) << "no page";
            EXPECT_EQ(sent(ADS_REWARDS), 1u);
            for (GreeAdsDialog* page : adsPages())
                closePage(page);
        }
    }

    rapidjson::Document shopMaster;
};

} // namespace shoptest
