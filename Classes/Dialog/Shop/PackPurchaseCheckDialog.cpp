/*
 * Lists the contents of a pack with its name, price and remaining time before the player confirms
 * the purchase. setListData copies the content pointers into one list shared by the whole program,
 * and the data source fills the table rows from it. onEnter starts the countdown, which works out
 * the time left from the end date read during init. Parts missing from the layout are skipped, so
 * the dialog can open without them.
 */
#include "Dialog/Shop/PackPurchaseCheckDialog.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Data/ItemInfo.h"
#include "Data/PurchaseProductInfo.h"
#include "Dialog/Shop/PackPurchaseListDialog.h"
#include "Master/PackPurchaseProductCommodityMast.h"
#include "Master/PackPurchaseProductTermMast.h"
#include "Master/PurchaseProductMast.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "UI/Player/SSFontData.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

namespace {

const engine::Color3B WHITE{255, 255, 255};
const engine::Color3B TEXT_COLOUR{124, 97, 74};
constexpr float ROW_WIDTH = 546.0f;
constexpr float ROW_HEIGHT = 34.0f;
constexpr float ROW_GAP = 10.0f;

// One list serves every instance, and it holds pointers it does not own. Two of these dialogs must
// not be alive together, since the second would replace the first one's rows and either destructor
// empties them.
std::vector<const PackPurchaseProductCommodityMast*>& contentRows()
{
    static std::vector<const PackPurchaseProductCommodityMast*> rows;
    return rows;
}

class PackPurchaseCheckDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(contentRows().size());
    }
    engine::Size tableCellSizeForIndex(engine::ui::TableView* /*table*/, ssize_t /*idx*/) override
    {
        return engine::Size(ROW_WIDTH, ROW_HEIGHT);
    }
    std::string getDataKey() override { return "ui_menu_otoku"; }
    std::string getAnmName() override { return "set_otokushop_gift/set_otokushop_gift"; }
    void playerSetting(AnimationPlayer* row, ssize_t idx) override
    {
        const std::vector<const PackPurchaseProductCommodityMast*>& rows = contentRows();
        // The table passes a signed index, so it is checked for below zero before the cast to an
        // unsigned type.
        if (!row || idx < 0 || static_cast<size_t>(idx) >= rows.size())
            return;
        const PackPurchaseProductCommodityMast* content = rows[static_cast<size_t>(idx)];
        const std::string& name = ItemInfo::getItemName(content->commodityId, content->paramId);
        const float size = CommonUtil::checkFontSize(row, name, 21, "ui_dummy_systemfont_1", 10);
        row->setSystemText("ui_systemfont_gift_name", name, size, TEXT_COLOUR, 0, 1);
        row->setSystemText("ui_systemfont_gift_quantity",
                           CommonUtil::formatText("\xC3\x97 %d", {content->amount}), 21, TEXT_COLOUR, 2, 1);
    }
};

} // namespace

// Returns the live list and not a copy: it changes with setListData and is empty once the dialog
// is destroyed.
const std::vector<const PackPurchaseProductCommodityMast*>& PackPurchaseCheckDialog::getRows()
{
    return contentRows();
}

PackPurchaseCheckDialog* PackPurchaseCheckDialog::createWithPurchaseId(int purchaseId)
{
    auto* dialog = new PackPurchaseCheckDialog();
    if (!dialog->initWithPurchaseId(purchaseId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

PackPurchaseCheckDialog::~PackPurchaseCheckDialog()
{
    // The list outlives the dialog, so it is emptied here to keep no pointers to product data
    // behind.
    contentRows().clear();
}

void PackPurchaseCheckDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({LAYOUT, "button_common_cancel_1", E_RESULT_CANCEL});
    settings.push_back({LAYOUT, "button_purchase", E_RESULT_OK});
}

AnimationPlayer* PackPurchaseCheckDialog::getLayoutPlayer() const
{
    return _mainPlayer && _mainPlayer->spriteOfPart(LAYOUT) ? _mainPlayer->playerOfPart(LAYOUT) : nullptr;
}

bool PackPurchaseCheckDialog::initWithPurchaseId(int purchaseId)
{
    // Stored before anything else because setListData reads the contents by this id.
    _purchaseId = purchaseId;
    if (!UiListBaseDialog::init())
        return false;
    // _list can be null, as makeListLayer returns null when the layout part is missing.
    if (_list)
        _list->setBounceable(false);
    const PurchaseProductInfo* products = PurchaseProductInfo::getInstance();
    AnimationPlayer* layout = getLayoutPlayer();
    if (layout) {
        const PackPurchaseProductTermMast* term = products->getPackPurchaseProductTermMastFromPurchaseId(purchaseId);
        const std::string name = term ? term->packName : std::string();
        const float size = CommonUtil::checkFontSize(layout, name, 28, "ui_dummy_systemfont_1", 10);
        layout->setSystemText("ui_systemfont_product_name", name, size, TEXT_COLOUR);
    }
    // Looked up without asking for a valid period, unlike the limit badge below; without a sale
    // the end date is 0.
    const PackSaleData* sale = products->getPackSaleData(purchaseId);
    _endDate = sale ? sale->getEndDate() : 0;
    if (layout) {
        layout->setPartVisible("ui_otoku_daybase_none", false);
        if (layout->spriteOfPart("num_time_num_time_event_1")) {
            AnimationPlayer* daysPlayer = layout->playerOfPart("num_time_num_time_event_1");
            // Two displays share the countdown: this text label for whole days and _timeCell for
            // the last day. updateCountdown shows one and blanks the other.
            _days = std::make_unique<SSFontData>();
            _days->initPivotX(daysPlayer, "ui_dummy_systemfont");
            _days->partName = "ui_systemfont_data";
            _days->fontSize = LocalizedManager::getInstance()->getCurrentLanguage() == LanguageType::ENGLISH ? 18 : 21;
            _days->fontColor = WHITE;
            _days->setTTFText("");
        }
        if (layout->spriteOfPart("num_time_num_time_mission_1")) {
            _timeCell = CommonUtil::SetNumberSpriteCell(layout->playerOfPart("num_time_num_time_mission_1"), 5, 0);
            if (_timeCell)
                _timeCell->setMinDigits(6);
        }
        const PackSaleData* open = products->getPackSaleDataForValidPeriod(purchaseId);
        // The badge needs a running sale whose limit is exactly 1; a limit of 3 or no running sale
        // hides it.
        layout->setPartVisible("ui_otoku_limitbase", open && open->getLimitCount() == 1);
        if (const PurchaseProductMast* product = products->GetPurchaseProductMast(purchaseId))
            PackPurchaseListDialog::setPriceLabel(layout, product->productId);
    }
    // Comes after the base init so that the list exists to be reloaded; the scroll bar is made
    // once the rows are in place.
    setListData(false);
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

void PackPurchaseCheckDialog::setListData(bool refresh)
{
    std::vector<const PackPurchaseProductCommodityMast*>& rows = contentRows();
    // Cleared first, so a repeated call does not double the rows, and a purchase without contents
    // gives an empty list.
    rows.clear();
    if (const auto* contents = PurchaseProductInfo::getInstance()->GetPackPurchaseProductCommodityMast(_purchaseId))
        for (const auto& content : *contents)
            rows.push_back(content.get());
    // Without a ListLayer the shared rows are still refilled, but nothing is redrawn.
    auto* list = dynamic_cast<ListLayer*>(_list);
    if (!list)
        return;
    if (refresh)
        list->updateData();
    else
        list->reloadData();
}

engine::ui::TableView* PackPurchaseCheckDialog::makeListLayer()
{
    AnimationPlayer* layout = getLayoutPlayer();
    if (!layout)
        return nullptr;
    return createListLayer(this, new PackPurchaseCheckDataSource(), engine::ui::ScrollView::Direction::VERTICAL,
                           "anc_list_item", "scroll_area", layout, ROW_GAP);
}

void PackPurchaseCheckDialog::onEnter()
{
    UiListBaseDialog::onEnter();
    // Called once directly so the time is right on entering, without waiting for the first
    // scheduled call.
    updateCountdown();
    schedule([this](float) { updateCountdown(); }, 0, "packCountdown");
}

void PackPurchaseCheckDialog::updateCountdown()
{
    // Worked out afresh from the clock on each call, so late or skipped calls add no error. Both
    // values are in milliseconds.
    const int64_t remaining = _endDate - GameManager::getInstance()->getRealCurrentTimeInMillisec();
    AnimationPlayer* layout = getLayoutPlayer();
    CommonUtil::TimeDecode(remaining, [this, remaining, layout](int days, int, int, int) {
        if (days >= 1) {
            if (_timeCell)
                _timeCell->setVisible(false);
            // More than 100 days counts as a sale without an end: 101 days becomes NO_END_DAYS,
            // which blanks the text and shows the "none" part, while 5 days is written out as 5.
            const int shown = days > 100 ? NO_END_DAYS : days;
            const bool noEnd = shown >= NO_END_DAYS;
            _daysText = noEnd ? std::string()
                              : CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_REMAINING_DAY"), {shown});
            if (layout)
                layout->setPartVisible("ui_otoku_daybase_none", noEnd);
        } else {
            _daysText.clear();
            if (_timeCell) {
                // Under a day the clock takes over in whole seconds: 90500 ms is formatted as 90
                // seconds. Below 1000 ms it is hidden, so a finished or negative time is not
                // shown.
                _timeCell->setVisible(remaining >= 1000);
                if (remaining >= 1000)
                    _timeCell->setNumber(CommonUtil::getTimeFormat(remaining / 1000));
            }
        }
        if (_days)
            _days->setTTFText(_daysText);
    });
}
