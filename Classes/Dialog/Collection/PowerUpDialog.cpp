/*
 * Fills a static list of character ids that the list source reads by row index, and turns a tap on
 * a row into a confirmation. The init lets the base build first, then refills the list, reloads
 * the table and adds the scroll bar. A tap is resolved through the same list, and an OK hands the
 * id on before this dialog closes. The list belongs to the class, not to one dialog, and is
 * emptied when a dialog is destroyed.
 */
#include "Dialog/Collection/PowerUpDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/PlayerInfo.h"
#include "Data/PomuInfo.h"
#include "Dialog/Collection/PowerUpConfirmDialog.h"
#include "Dialog/Collection/PowerUpListSource.h"
#include "Master/PomuMast.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

#include <algorithm>

std::vector<int> PowerUpDialog::s_list;

PowerUpDialog* PowerUpDialog::create()
{
    auto* dialog = new PowerUpDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

PowerUpDialog::~PowerUpDialog()
{
    s_list.clear();
}

void PowerUpDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

bool PowerUpDialog::init()
{
    // Ids left from an earlier dialog must not show up if the table is asked for its rows during
    // the base init; the real fill follows in updateList.
    s_list.clear();
    if (!UiListBaseDialog::init())
        return false;
    // A list this short needs no bounce past its ends.
    if (_list)
        _list->setBounceable(false);
    updateList();
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

engine::ui::TableView* PowerUpDialog::makeListLayer()
{
    const std::string part = getMotionName();
    AnimationPlayer* panel =
        _mainPlayer && _mainPlayer->spriteOfPart(part) ? _mainPlayer->playerOfPart(part) : nullptr;
    if (!panel)
        return nullptr;
    return createListLayer(this, new PowerUpListSource(), engine::ui::ScrollView::Direction::VERTICAL, panel);
}

void PowerUpDialog::updateList()
{
    s_list.clear();
    const PlayerData* mine = GameManager::getInstance()->getMyPlayerData();
    if (mine) {
        std::vector<const PomuMast*> rows = PomuInfo::getInstance()->getPomuMastVec();
        // The sort works on a local copy of the pointer vector, and equal dispOrder values keep
        // their relative order.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const PomuMast* a, const PomuMast* b) { return a->dispOrder < b->dispOrder; });
        // With display orders 10, 20, 30 and 40, where 20 and 40 are companions, the list ends up
        // as 40, 20, 10, 30. Characters without a record of mine are skipped.
        for (const PomuMast* row : rows) {
            const PlayerPomuData* record = mine->getPlayerPomuData(row->pomuId);
            if (!record)
                continue;
            // Companions each go to the front, so they come first in reverse display order.
            if (record->companionSlotIndex == -1)
                s_list.push_back(row->pomuId);
            else
                s_list.insert(s_list.begin(), row->pomuId);
        }
    }
    if (auto* list = dynamic_cast<ListLayer*>(_list))
        list->updateData();
    else if (_list)
        _list->reloadData();
}

void PowerUpDialog::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell* cell)
{
    auto* row = dynamic_cast<ListViewCell*>(cell);
    if (!row)
        return;
    const std::string button = row->getTouchedButton();
    // Cleared even when the tap is rejected below, so that a later touch cannot act on an old
    // button name.
    row->setTouchedButton("");
    const ssize_t idx = row->getIdx();
    if (button != PowerUpListSource::USE_BUTTON || idx < 0 || static_cast<size_t>(idx) >= s_list.size() ||
        !isTapable())
        return;
    const int pomuId = s_list[static_cast<size_t>(idx)];
    PlayerInfo* players = GameManager::getInstance()->getPlayerInfo();
    // Resetting to 0 before the question means that a cancel leaves no earlier choice behind.
    if (players)
        players->setPowerupPomuId(0);
    // The id is captured by value, so the answer applies to the tapped character even if the list
    // is refilled while the confirmation is open.
    openDialogToFront(PowerUpConfirmDialog::createWithPomuId(pomuId), [this, pomuId](EResultCode code) {
        if (code != E_RESULT_OK)
            return;
        EventManager::dispatch(EventName::EVENT_PLUS_BTN_DISABLE);
        if (PlayerInfo* holder = GameManager::getInstance()->getPlayerInfo())
            holder->setPowerupPomuId(pomuId);
        // Closing comes last, so the id is already stored when code waiting for the OK result
        // runs.
        close(E_RESULT_OK);
    });
}
