/*
 * Shows the special dice with the amounts held and routes a row's button to the pack list or to
 * the die's confirmation. The rows are static, built by setListData from the board-game data, so
 * that the list's source can read them through getItemList without a pointer to the dialog. They
 * must stand before the list is drawn and are emptied with the dialog. A confirmed die is stored
 * first, and then the list closes with OK for its opener to read.
 */
#include "Dialog/BoardGame/SugorokuItemListDialog.h"

#include "Core/CommonUtil.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/SugorokuInfo.h"
#include "Dialog/BoardGame/SugorokuDiceSpDialog.h"
#include "Dialog/BoardGame/SugorokuItemListDataSource.h"
#include "Dialog/Shop/PackPurchaseListDialog.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

namespace {
constexpr const char* LIST_PART = "dlg_sugoroku_itemlist";
}

std::vector<std::unique_ptr<SugorokuItemData>> SugorokuItemListDialog::s_items;

SugorokuItemListDialog* SugorokuItemListDialog::create()
{
    auto* dialog = new SugorokuItemListDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

SugorokuItemListDialog::~SugorokuItemListDialog()
{
    s_items.clear();
}

bool SugorokuItemListDialog::init()
{
    // The rows are filled before the base init sets up the list; no reload is asked for, since
    // there is no list to reload yet.
    setListData(false);
    if (!UiListBaseDialog::init())
        return false;
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    const EventData* event =
        EventInfo::getInstance()->getActiveEventData(EventData::EVENT_TYPE_SUGOROKU, true);
    if (event && _mainPlayer && _mainPlayer->spriteOfPart(LIST_PART))
        CommonUtil::setEndDateToDialog(_mainPlayer->playerOfPart(LIST_PART), event->getEndDate(), nullptr,
                                       28);
    return true;
}

void SugorokuItemListDialog::setListData(bool reload)
{
    s_items.clear();
    const SugorokuData& board = SugorokuInfo::getInstance()->getSugorokuData();
    for (int id = FIRST_SPECIAL_DICE; id <= LAST_SPECIAL_DICE; ++id) {
        const SugorokuItemData* held = board.getSugorokuItemData(id);
        auto row = std::make_unique<SugorokuItemData>();
        // A die not held still gets its row, with amount 0, so the row index follows the id: 7003
        // is at index 2 whatever is held.
        row->set(id, held ? held->getAmount() : 0);
        s_items.push_back(std::move(row));
    }
    if (reload)
        if (auto* list = dynamic_cast<ListLayer*>(_list))
            list->updateData();
}

engine::ui::TableView* SugorokuItemListDialog::makeListLayer()
{
    AnimationPlayer* panel = settingPlayer(LIST_PART);
    if (!panel)
        return nullptr;
    return createListLayer(this, new SugorokuItemListDataSource(),
                           engine::ui::ScrollView::Direction::VERTICAL, "anc_list_item_1", "scroll_area_1",
                           panel, 0.0f);
}

void SugorokuItemListDialog::tableCellTouched(engine::ui::TableView* /*table*/,
                                              engine::ui::TableViewCell* cell)
{
    auto* row = dynamic_cast<ListViewCell*>(cell);
    if (!row)
        return;
    const std::string touched = row->getTouchedButton();
    // Cleared once copied, so that a later touch of the same row does not find the old button
    // name.
    row->setTouchedButton("");
    const ssize_t idx = cell->getIdx();
    if (!_tapable || idx < 0 || static_cast<size_t>(idx) >= s_items.size())
        return;
    // Taken by value: the confirmation's callback runs later, when the rows may have been rebuilt.
    const int commodityId = s_items[static_cast<size_t>(idx)]->getCommodityId();
    if (touched == BUY_BUTTON) {
        openDialogToFront(PackPurchaseListDialog::createWithProductPackType(PACK_SUGOROKU), nullptr);
        return;
    }
    if (touched != CHOICE_BUTTON)
        return;
    openDialogToFront(SugorokuDiceSpDialog::createWithCommodityId(commodityId),
                      [this, commodityId](EResultCode code) {
                          // A cancelled confirmation leaves this list open with no die chosen.
                          if (code != E_RESULT_OK)
                              return;
                          // Set before close, so that whoever is told of the closing can already
                          // read the die.
                          _chosenCommodityId = commodityId;
                          close(E_RESULT_OK);
                      });
}
