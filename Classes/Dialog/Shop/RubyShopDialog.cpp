/*
 * Lists the ruby products, starts their purchase and switches between plain, sale and
 * beginner-sale views. updateList picks the campaign and fills the file-level product list, which
 * the data source and the touch handler both index by row; updateUI then sets the banner and the
 * beginner countdown. When that countdown runs out it dispatches an event, and the listener added
 * in init shows an end notice and rebuilds everything after it closes. Code that changes the
 * product list must reload the table afterwards, or rows and products no longer match.
 */
#include "Dialog/Shop/RubyShopDialog.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/IAPManager.h"
#include "Core/Platform/PlatformSettings.h"
#include "Data/GameInfo.h"
#include "Data/PurchaseProductInfo.h"
#include "Dialog/Shop/BeginnerRubySaleEndDialog.h"
#include "Dialog/Shop/WebStoreInductionTradeDialog.h"
#include "Master/PurchaseProductMast.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/SSFontData.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

#include "engine/Application.h"
#include "engine/Scheduler.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* LAYOUT = "dlg_ruby_dialog_ruby_shop_1";
constexpr const char* PRICE_BUTTON = "button_change_money";
/// The full-width yen sign the store may put before a price.
constexpr const char* FULL_WIDTH_YEN = "\xef\xbf\xa5";
const engine::Color3B WHITE(255, 255, 255);
const engine::Color3B PRICE_OUTLINE(153, 102, 0);
const engine::Color3B COUNTDOWN_COLOR(124, 97, 74);
constexpr int NUMBER_STYLE = 4;

// Shared by the shop and its rows: one ruby shop is open at a time.
std::vector<const PurchaseProductMast*> s_products;
// 0 stands for no campaign and selects the plain row animation. updateList sets it together with
// the product list, and the two must stay in step because the rows read both.
int s_campaignType = 0;

// Feeds the table from the file-level list instead of a copy, so each call sees the current
// products and campaign. The row index is the index into that list.
class RubyShopDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView*) override
    {
        return static_cast<ssize_t>(s_products.size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView*) override { return engine::Size(500, 104); }
    std::string getDataKey() override { return "ui_menu_trade"; }
    std::string getAnmName() override
    {
        // The choice has to agree with playerSetting, which writes "num_shop_sale_4digit" only for
        // a campaign, when the sale animation is in use.
        return s_campaignType != 0 ? "set_ruby_shop/set_ruby_shop_sale" : "set_ruby_shop/set_ruby_shop";
    }
    void getBtnVec(std::vector<std::string>& parts) override { parts.push_back(PRICE_BUTTON); }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        // The sign is tested before the cast, since a negative index would turn into a huge
        // unsigned one. The upper test covers a row asked for after the list has shrunk.
        if (!player || idx < 0 || static_cast<size_t>(idx) >= s_products.size())
            return;
        const PurchaseProductMast& row = *s_products[static_cast<size_t>(idx)];
        PurchaseProductInfo* products = PurchaseProductInfo::getInstance();
        player->setCascadeOpacityEnabled(true);
        const int total = products->getPurchaseProductTotalAmount(row.purchaseId);
        // The row's animation (sale or plain) is the one getAnmName names.
        if (s_campaignType != 0) {
            // Beside the sale total, the regular product's of the same tier.
            const int regular = products->getPurchaseIdFromTier(row.tier, 0);
            CommonUtil::SetNumberCellRight(player->playerOfPart("num_4digit"),
                                           products->getPurchaseProductTotalAmount(regular), NUMBER_STYLE);
            CommonUtil::SetNumberCellRight(player->playerOfPart("num_shop_sale_4digit"), total, NUMBER_STYLE);
        } else {
            CommonUtil::SetNumberCellRight(player->playerOfPart("num_4digit"), total, NUMBER_STYLE);
        }
        // A bonus below 1 hides the text's base instead of showing a zero. The event wording
        // follows the row's own campaign type, not the shop's, so a product of type 0 keeps the
        // ordinary wording even during a sale.
        const int bonus = products->getPurchaseProductAmount(row.purchaseId, RubyShopDialog::BONUS_RUBY);
        if (bonus < 1)
            player->setPartVisible("ui_dialog_shop_txtbase", false);
        else
            RubyShopDialog::writeBonusText(player, bonus, row.campaignType != 0);
        // Of the three price button parts only PRICE_BUTTON stays visible, so the price is written
        // into that one alone.
        player->setPartVisible("button_money_change_5digit", false);
        player->setPartVisible("button_num_money_change_1", false);
        player->setPartVisible(PRICE_BUTTON, true);
        if (AnimationPartSprite* button = player->spriteOfPart(PRICE_BUTTON); button && button->getPlayer())
            RubyShopDialog::writePriceText(button->getPlayer(), row.productId, 30);
    }
};

} // namespace

RubyShopDialog* RubyShopDialog::create()
{
    auto* dialog = new RubyShopDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

RubyShopDialog* getRubyShopDialog()
{
    return RubyShopDialog::create();
}

// The reference is to the shared list itself. The next updateList replaces its contents, so an
// index or a size taken earlier must not be kept across that call.
const std::vector<const PurchaseProductMast*>& RubyShopDialog::getProductList()
{
    return s_products;
}

int RubyShopDialog::getCampaignType()
{
    return s_campaignType;
}

void RubyShopDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

AnimationPlayer* RubyShopDialog::getLayoutPlayer()
{
    return _mainPlayer ? _mainPlayer->playerOfPart(LAYOUT) : nullptr;
}

bool RubyShopDialog::init()
{
    // Runs before the base init so that the product list and the campaign type are already set
    // when a table is built from them. updateUI has to wait until after it, as it needs the layout
    // player.
    updateList();
    if (!UiListBaseDialog::init())
        return false;
    updateUI();
    makeButton(_mainPlayer, "button_all_shop_attention_1", [this](AnimationPartSprite*) {
        openWithPreventRepeatTap([] { openNoticePage(TRANSACTIONS_PATH); });
    });
    makeButton(_mainPlayer, "button_all_shop_attention_2", [this](AnimationPartSprite*) {
        openWithPreventRepeatTap([] { openNoticePage(FUND_PATH); });
    });
    makeButton(_mainPlayer, "button_shop_purchase", [this](AnimationPartSprite*) { recoveryPurchase(); });
    makeButton(_mainPlayer, "button_webstore_induction", [this](AnimationPartSprite*) {
        if (isTapable())
            engine::Application::getInstance()->openURL(CommonUtil::getWebStoreUrl());
    });
    // The button is wired first and hidden here when the web store is not open.
    if (!CommonUtil::isOpenWebStoreButton() && _mainPlayer)
        _mainPlayer->setPartVisible("button_webstore_induction", false);
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    const std::weak_ptr<bool> alive = getAliveHandle();
    // Dispatched by updateBeginnerTime when the beginner sale runs out. The handle is tested twice
    // because the shop may be gone when the event arrives, or go while the end notice is still
    // open.
    _eventManager.addListener(EventName::EVENT_BEGINNER_RUBY_SALE_END, [this, alive](engine::EventCustom*) {
        if (alive.expired())
            return;
        openDialogToFront(BeginnerRubySaleEndDialog::create(), [this, alive](EResultCode) {
            if (alive.expired())
                return;
            // The list comes first: the table reload and the banner both show what updateList has
            // just worked out. Until the notice is closed the shop keeps its old rows.
            updateList();
            updateListData();
            updateUI();
        });
    });
    return true;
}

void RubyShopDialog::onEnter()
{
    UiListBaseDialog::onEnter();
    if (CommonUtil::isOpenWebStoreInduction())
        openDialogToFront(WebStoreInductionTradeDialog::create(), [](EResultCode) {});
}

void RubyShopDialog::updateList()
{
    initSaleEventData();
    s_campaignType = 0;
    // An open beginner sale wins over the ordinary one, whose campaign type is used only without
    // it. With neither, the type stays 0 and the regular products are listed.
    const SaleEventData* beginner = GameInfo::getInstance()->getOpenSaleEventData(BEGINNER_SALE_TARGET);
    if (beginner) {
        _beginnerSaleEndTime = beginner->getEndDate();
        _beginnerSale = true;
        s_campaignType = beginner->getCampaignType();
    } else {
        _beginnerSaleEndTime = 0;
        _beginnerSale = false;
        if (const SaleEventData* sale = getSaleEventData())
            s_campaignType = sale->getCampaignType();
    }
    s_products = PurchaseProductInfo::getInstance()->getPurchaseProductMastByType(SHOP_TYPE, s_campaignType);
    // Cheapest first: prices of 980, 120 and 490 are listed as 120, 490, 980. std::sort is not
    // stable, so products of equal price have no guaranteed order.
    std::sort(s_products.begin(), s_products.end(), [](const PurchaseProductMast* a, const PurchaseProductMast* b) {
        return a->displayYen < b->displayYen;
    });
}

void RubyShopDialog::updateUI()
{
    AnimationPlayer* layout = getLayoutPlayer();
    if (!layout)
        return;
    CommonUtil::setSaleShopBanner(layout, SALE_TARGET, _beginnerSale, nullptr);
    // Removed on every call, before the early return. A repeated updateUI therefore never leaves
    // two countdowns running, and one left from an ended sale stops.
    layout->unschedule(BEGINNER_SCHEDULE);
    layout->setPartVisible("bn_beginner_sale_ruby_news_s", _beginnerSale);
    layout->setPartVisible("ui_systemfont_beginner_rubysale", _beginnerSale);
    if (!_beginnerSale)
        return;
    // Writes the first text directly instead of leaving it to the scheduled callback.
    updateBeginnerTime();
    const std::weak_ptr<bool> alive = getAliveHandle();
    layout->schedule(
        [this, alive](float) {
            if (!alive.expired())
                updateBeginnerTime();
        },
        0.0f, engine::Scheduler::REPEAT_FOREVER, 1.0f, BEGINNER_SCHEDULE);
}

void RubyShopDialog::updateBeginnerTime()
{
    AnimationPlayer* layout = getLayoutPlayer();
    if (!layout)
        return;
    int64_t remaining = _beginnerSaleEndTime - GameManager::getInstance()->getRealCurrentTimeInMillisec();
    // Exactly 0 ms left still counts as running; the sale ends at the first reading below that.
    // The schedule is removed before the event is sent, so later ticks do not announce the end
    // again. The remaining time is then set to 0, and the text below reads 0:00:00 instead of a
    // negative time.
    if (remaining < 0) {
        layout->unschedule(BEGINNER_SCHEDULE);
        EventManager::dispatch(EventName::EVENT_BEGINNER_RUBY_SALE_END);
        remaining = 0;
    }
    char text[32];
    CommonUtil::TimeDecode(remaining, [&text](int days, int hours, int minutes, int seconds) {
        // Days are folded into the hours, which have no fixed width: 1 day, 2 hours, 3 minutes and
        // 4 seconds becomes "26:03:04".
        std::snprintf(text, sizeof text, "%d:%02d:%02d", days * 24 + hours, minutes, seconds);
    });
    SSFontData writer;
    writer.initPivotX(layout, "ui_dummy_systemfont_2");
    writer.fontSize = 20;
    writer.fontColor = COUNTDOWN_COLOR;
    writer.outlineSize = 3;
    writer.outlineColor = WHITE;
    writer.setTTFText(layout, "ui_systemfont_beginner_rubysale", text);
}

// Has the table ask the data source again for its rows; needed after each updateList once the
// table exists.
void RubyShopDialog::updateListData()
{
    if (_list)
        _list->reloadData();
}

engine::ui::TableView* RubyShopDialog::makeListLayer()
{
    // The list is placed in the layout's nested player, so the main player has to exist by now. A
    // null list is passed on to the caller.
    ListLayer* list =
        createListLayer(this, new RubyShopDataSource(), engine::ui::ScrollView::Direction::VERTICAL, getLayoutPlayer());
    if (list)
        list->setBounceable(false);
    return list;
}

void RubyShopDialog::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* cell)
{
    auto* row = dynamic_cast<ListViewCell*>(cell);
    if (!row || !isTapable())
        return;
    const std::string touched = row->getTouchedButton();
    // Cleared before the name is tested, so a touch that is ignored below leaves no old button
    // name in the cell.
    row->setTouchedButton("");
    if (touched != "button_num_money_change_1" && touched != "button_money_change_5digit" && touched != PRICE_BUTTON)
        return;
    const ssize_t idx = row->getIdx();
    if (idx < 0 || static_cast<size_t>(idx) >= s_products.size())
        return;
    // The id is copied now, because the event check may call back later, when updateList could
    // have put another product at this index.
    const int purchaseId = s_products[static_cast<size_t>(idx)]->purchaseId;
    const std::weak_ptr<bool> alive = getAliveHandle();
    // The purchase starts only from the callback of the event check, and only if the shop still
    // exists by then.
    doProcWithEventCheck(
        this,
        [this, alive, purchaseId] {
            if (alive.expired())
                return;
            // Untappable until the purchase window reports, so a second tap starts no second purchase.
            setTapable(false);
            beginPurchase(purchaseId, [](PurchaseResult) {});
        },
        false);
}

void RubyShopDialog::openNoticePage(const char* path)
{
    const std::string& host = PlatformSettings::getInstance().helpCenterHost;
    // Without a host there is only a bare path, so no page is opened.
    if (host.empty())
        return;
    CommonUtil::openBrightmoorHelpPage(host + path);
}

void RubyShopDialog::writePriceText(AnimationPlayer* button, const std::string& productId, int fontSize)
{
    if (!button)
        return;
    SSFontData writer;
    writer.initPivotX(button, "ui_dummy_systemfont");
    writer.partName = "ui_systemfont_money";
    writer.fontSize = fontSize;
    writer.fontColor = WHITE;
    writer.outlineSize = 3;
    writer.outlineColor = PRICE_OUTLINE;
    // The price shown is the store's own text for the product; displayYen serves only to sort the
    // list.
    const std::string price = IAPManager::getInstance()->getPriceStr(productId);
    const std::string yen = FULL_WIDTH_YEN;
    // The sign takes three bytes in UTF-8. A price of that sign followed by 120 loses the three
    // bytes, and "120" goes to the small-yen writer. A price without the sign in front, or the
    // sign alone, is written unchanged.
    if (price.size() > yen.size() && price.compare(0, yen.size(), yen) == 0)
        CommonUtil::setTTFTextSmallYen(writer, price.substr(yen.size()));
    else
        writer.setTTFText(price);
}

// Writes whatever bonus it is given, with no test for zero. The shop's rows call it only from 1
// upwards, whereas the kotobuki offer passes its bonus as it is, which is 0 without a product.
void RubyShopDialog::writeBonusText(AnimationPlayer* row, int64_t bonus, bool eventBonus)
{
    if (!row)
        return;
    const std::string format =
        getLocalizedString(eventBonus ? "LS_MSG_FORMAT_SHOP_EVENT_BONUS" : "LS_MSG_FORMAT_SHOP_BONUS");
    SSFontData writer;
    writer.initPivotX(row, "ui_dummy_systemfont");
    writer.fontSize = 18;
    writer.fontColor = WHITE;
    writer.setTTFText(row, "ui_systemfont_bonus", CommonUtil::formatText(format, {CommonUtil::separate(bonus)}));
}
