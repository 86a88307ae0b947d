/*
 * Selects my characters that a score-up item may raise, lists them and passes a tapped one to the
 * confirmation. The static list is filled before the base init, so the rows are known when the
 * table is built; captions and scroll bar follow. A tap keeps the character's id in the dialog,
 * and an OK in the confirmation closes this dialog with OK too. The list holds pointers into my
 * player data, not copies, and is emptied when a dialog is destroyed.
 */
#include "Dialog/Collection/ScoreUpListDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Data/PomuInfo.h"
#include "Dialog/Collection/ScoreUpConfirmDialog.h"
#include "Dialog/Collection/ScoreUpListDataSource.h"
#include "Master/PomuMast.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

namespace {

// Differs from this dialog's motion name, dlg_scoreup_list, so the part cannot be taken from
// getMotionName() here.
constexpr const char* LIST_PART = "dlg_powerup_list";

} // namespace

std::vector<const PlayerPomuData*> ScoreUpListDialog::s_list;

ScoreUpListDialog* ScoreUpListDialog::createWithCommodityId(int commodityId)
{
    auto* dialog = new ScoreUpListDialog();
    if (!dialog->initWithCommodityId(commodityId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

ScoreUpListDialog::~ScoreUpListDialog()
{
    s_list.clear();
}

int ScoreUpListDialog::levelCap(int commodityId)
{
    // The caps are inclusive: with the first item a character at level 8 is still listed and goes
    // to 9, while one at level 9 is not.
    switch (commodityId) {
    case COMMODITY_SCORE_UP_1:
        return 8;
    case COMMODITY_SCORE_UP_2:
        return 14;
    case COMMODITY_SCORE_UP_3:
        return 18;
    default:
        return 0;
    }
}

int ScoreUpListDialog::maxLevel(const PlayerPomuData& record)
{
    const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(record.pomuId);
    const int maxLv = row ? row->maxLv : 0;
    // A zero or negative extra is ignored: maxLv 12 with 3 extra gives 15, with -1 it stays 12.
    return record.addLimitLevel > 0 ? maxLv + record.addLimitLevel : maxLv;
}

void ScoreUpListDialog::setListData(int commodityId)
{
    s_list.clear();
    const PlayerData* mine = GameManager::getInstance()->getMyPlayerData();
    if (!mine)
        return;
    const int cap = levelCap(commodityId);
    // Known items start at level 1. For any other commodity the range shrinks to level 0 alone.
    const int lowest = cap > 0 ? 1 : 0;
    // Bound by reference, because the address of the record is kept in the list; a copy made by
    // the loop would be gone after each round.
    for (const auto& [pomuId, record] : mine->getPlayerPomuDataMap()) {
        if (!PomuInfo::getInstance()->GetPomuMast(pomuId))
            continue;
        // With cap 14, a character whose maximum is 12 is listed up to level 11, and one whose
        // maximum is 20 up to level 14.
        if (record.level >= lowest && record.level <= cap && record.level < maxLevel(record))
            s_list.push_back(&record);
    }
}

void ScoreUpListDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

bool ScoreUpListDialog::initWithCommodityId(int commodityId)
{
    _commodityId = commodityId;
    setListData(commodityId);
    if (!init())
        return false;
    AnimationPlayer* panel =
        _mainPlayer && _mainPlayer->spriteOfPart(LIST_PART) ? _mainPlayer->playerOfPart(LIST_PART) : nullptr;
    if (panel) {
        const int items[] = {COMMODITY_SCORE_UP_1, COMMODITY_SCORE_UP_2, COMMODITY_SCORE_UP_3};
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i + 1);
            panel->setPartVisible("ui_scorepowerup_txt_base_" + n, commodityId == items[i]);
            panel->setPartVisible("ui_txt_powerup_" + n, commodityId == items[i]);
        }
        // An empty list does not stop the dialog from opening; this text takes the place of the
        // rows.
        panel->setPartVisible("ui_scoreup_txt_notarget", s_list.empty());
    }
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

engine::ui::TableView* ScoreUpListDialog::makeListLayer()
{
    AnimationPlayer* panel =
        _mainPlayer && _mainPlayer->spriteOfPart(LIST_PART) ? _mainPlayer->playerOfPart(LIST_PART) : nullptr;
    if (!panel)
        return nullptr;
    return createListLayer(this, new ScoreUpListDataSource(), engine::ui::ScrollView::Direction::VERTICAL,
                           panel);
}

void ScoreUpListDialog::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell* cell)
{
    auto* row = dynamic_cast<ListViewCell*>(cell);
    if (!row)
        return;
    const std::string button = row->getTouchedButton();
    // Cleared before the checks, so a tap that comes while the dialog takes none is dropped, not
    // acted on later.
    row->setTouchedButton("");
    const ssize_t idx = row->getIdx();
    if (button != ScoreUpListDataSource::USE_BUTTON || idx < 0 || static_cast<size_t>(idx) >= s_list.size())
        return;
    if (!isTapable())
        return;
    // Set at the tap, before the answer is known, so it also survives a cancel; it counts as a
    // choice only after a close with OK.
    _selectPomuId = s_list[static_cast<size_t>(idx)]->pomuId;
    ScoreUpConfirmDialog* confirm = ScoreUpConfirmDialog::createWithPomuId(_selectPomuId, _commodityId);
    openDialogToFront(confirm, [this](EResultCode code) {
        if (code == E_RESULT_OK)
            close(E_RESULT_OK);
    });
}

void ScoreUpListDialog::opened()
{
    // tableCellTouched ignores the use button as long as isTapable() is false.
    setTapable(true);
}
