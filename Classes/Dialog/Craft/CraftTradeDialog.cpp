/*
 * Shows the running craft event's exchange offers and carries one through from tap to notice. The
 * offers sit in a static vector that init fills and sorts before the base class init; the data
 * source reads it through getRows, and a tapped cell's index points into the same order, so both
 * must see the same vector. A tap on a trade button leads to the question, then the server
 * request, then the notice. When the notice is closed with OK, its event comes back to the
 * listener set in init, which refreshes the stock and the rows.
 */
#include "Dialog/Craft/CraftTradeDialog.h"

#include "Core/EventName.h"
#include "Data/CraftInfo.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Dialog/Craft/CraftParts.h"
#include "Dialog/Craft/CraftTradeAskDialog.h"
#include "Dialog/Craft/CraftTradeDoneDialog.h"
#include "Dialog/Friend/FriendListTab.h"
#include "Http/HttpInfo.h"
#include "Master/EventCraftExchangeMast.h"
#include "UI/ListLayer.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

#include <algorithm>

using commonutil::partName;
using craftparts::partPlayer;

namespace {

constexpr const char* PANEL_PART = "dlg_craft_wnd_dlg_craft_trade_1";
// Serves both as the number of stock fields and as the highest material id: setItemAmount uses 1
// to 3 for the id and for the part's number alike.
constexpr int CRAFT_ITEMS = 3;
constexpr int NUMBER_AMOUNT = 4;

// The caller picks the fallback for when no craft event runs: init passes an empty id for its
// lookup, trade passes "ev000" for the request. It must not be null, since it is turned into a
// std::string.
std::string runningEventId(const char* none)
{
    const EventData* event = EventInfo::getInstance()->getActiveEventData(EventData::EVENT_TYPE_CRAFT, true);
    return event ? event->getEventId() : none;
}

class CraftTradeDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView*) override
    {
        return static_cast<ssize_t>(CraftTradeDialog::getRows().size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView*) override { return engine::Size(580, 133); }
    std::string getDataKey() override { return "ui_menu_craft_wnd"; }
    std::string getAnmName() override { return "set_craft_trade/set_craft_tradelist"; }
    void getBtnVec(std::vector<std::string>& parts) override { parts.push_back(CraftTradeDialog::TRADE_BUTTON); }
    // The index is checked against the current rows because the vector is static and is emptied
    // with the dialog. The signed test comes first: a negative index cast to size_t would become a
    // huge number.
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        const auto& rows = CraftTradeDialog::getRows();
        if (!player || idx < 0 || static_cast<size_t>(idx) >= rows.size())
            return;
        const EventCraftExchangeMast& offer = *rows[static_cast<size_t>(idx)];
        craftparts::showItemTexture(player);
        CommonUtil::setCraftItemCell(player, "ui_ev000_item1", offer.fromCraftItemId);
        CommonUtil::setCraftItemCell(player, "ui_ev000_item2", offer.toCraftItemId);
        CommonUtil::SetNumberCellRight(partPlayer(player, "num_set_right_num_2digit_1"), offer.fromAmount,
                                       NUMBER_AMOUNT);
        CommonUtil::SetNumberCellRight(partPlayer(player, "num_set_right_num_2digit_2"), offer.toAmount,
                                       NUMBER_AMOUNT);
        const int stock = CraftInfo::getInstance()->getPlayerCraftItemAmount(offer.fromCraftItemId);
        // Holding exactly the price is enough: with a price of 5, a stock of 5 enables the button
        // and a stock of 4 disables it.
        player->enabledButtonForce(CraftTradeDialog::TRADE_BUTTON, stock >= offer.fromAmount);
    }
};

} // namespace

// Borrowed pointers: init takes them with get() from the smart pointers in the craft info's list,
// so they are valid only while that list keeps its entries. Never delete them here.
std::vector<const EventCraftExchangeMast*> CraftTradeDialog::s_rows;

CraftTradeDialog* CraftTradeDialog::create()
{
    auto* dialog = new CraftTradeDialog();
    // Until autorelease is called nobody else holds the dialog, so a failed init has to delete it
    // by hand.
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

CraftTradeDialog::~CraftTradeDialog()
{
    // The vector outlives the dialog, so it is emptied here; afterwards getRows reports no offers
    // instead of pointers into old master data.
    s_rows.clear();
}

void CraftTradeDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

bool CraftTradeDialog::init()
{
    s_rows.clear();
    // The lookup may give null, which leaves the list empty and is not an error.
    if (const auto* offers = CraftInfo::getInstance()->GetEventCraftExchangeMast(runningEventId("")))
        for (const auto& offer : *offers)
            s_rows.push_back(offer.get());
    // Stable, so offers with the same dispOrder keep their master order: orders 2, 1, 2 become 1,
    // first 2, second 2.
    std::stable_sort(s_rows.begin(), s_rows.end(), [](const EventCraftExchangeMast* a, const EventCraftExchangeMast* b) {
        return a->dispOrder < b->dispOrder;
    });
    // The rows are complete and sorted by now, so whatever asks the data source for its count from
    // here on gets the final number.
    if (!UiListBaseDialog::init())
        return false;
    // There is no list when makeListLayer found no panel; the dialog still opens, without rows and
    // scroll bar.
    if (_list) {
        _list->setBounceable(false);
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    }
    reload();
    setItemAmount();
    _eventManager.addListener(EventName::EVENT_CRAFT_LEVEL_UP, [this](engine::EventCustom*) { setItemAmount(); });
    // Sent by the notice when it closes with OK. The stock has changed, so the rows need an update
    // too: a trade affordable before may not be now.
    _eventManager.addListener(EventName::EVENT_CRAFT_TRADE_UPDATE, [this](engine::EventCustom*) {
        setItemAmount();
        if (auto* list = dynamic_cast<ListLayer*>(_list))
            list->updateData();
    });
    return true;
}

void CraftTradeDialog::reload()
{
    if (_list)
        _list->reloadData();
    // Comes after the reload, so that the bar is refreshed against the new content.
    if (_scrollBar)
        _scrollBar->refresh();
}

engine::ui::TableView* CraftTradeDialog::makeListLayer()
{
    AnimationPlayer* panel = partPlayer(_mainPlayer, PANEL_PART);
    // Checked before the data source is created, so none is left without a list.
    if (!panel)
        return nullptr;
    return createListLayer(this, new CraftTradeDataSource(), engine::ui::ScrollView::Direction::VERTICAL, panel);
}

void CraftTradeDialog::setItemAmount()
{
    AnimationPlayer* panel = partPlayer(_mainPlayer, PANEL_PART);
    if (!panel)
        return;
    craftparts::showItemTexture(panel);
    // Amounts are capped for display only: a stock of 12000 shows as 9999, while the rows' buttons
    // compare the full amount.
    for (int item = 1; item <= CRAFT_ITEMS; ++item)
        CommonUtil::SetNumberCellRight(partPlayer(panel, partName("num_set_right_num_4digit_%d", item)),
                                       std::min(CraftInfo::getInstance()->getPlayerCraftItemAmount(item),
                                                SHOWN_STOCK_MAX),
                                       NUMBER_AMOUNT);
}

void CraftTradeDialog::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell* cell)
{
    const std::string button = FriendListTab::takeTouchedButton(cell);
    // A missing cell gives -1, which the range check below turns away together with an index past
    // the last row.
    const ssize_t idx = cell ? cell->getIdx() : -1;
    if (button != TRADE_BUTTON || !_tapable || idx < 0 || static_cast<size_t>(idx) >= s_rows.size())
        return;
    trade(*s_rows[static_cast<size_t>(idx)]);
}

void CraftTradeDialog::trade(const EventCraftExchangeMast& offer)
{
    // Copied out of the offer because the callbacks below run later, when the row behind the
    // reference may be gone.
    const int index = offer.index;
    const int toItem = offer.toCraftItemId;
    // Both callbacks capture this, and the dialog can be destroyed while the question is open or
    // the request is under way. Each one therefore tests this handle before it touches a member.
    std::weak_ptr<bool> alive = getAliveHandle();
    openDialogToFront(
        CraftTradeAskDialog::createWithVariables(offer.fromCraftItemId, toItem, offer.fromAmount, offer.toAmount),
        [this, alive, index, toItem](EResultCode code) {
            if (code != E_RESULT_OK || alive.expired())
                return;
            // The event id is looked up at the moment of the OK, not at the tap. The reply handler
            // needs only the received material's id, as the notice reads the new stock itself.
            HttpInfo::getInstance()->reqGetCraftItemExchange(
                [this, alive, toItem](HttpData*) {
                    if (!alive.expired())
                        openDialogToFront(CraftTradeDoneDialog::createWithMaterialId(toItem), nullptr);
                },
                runningEventId("ev000"), index);
        });
}
