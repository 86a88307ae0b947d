/*
 * Lists a season's ranked players and opens a profile when a row's picture is touched. init copies
 * the entries from getHeldRows, sorts them and loads the list; the row source and tableCellTouched
 * both index that sorted copy, so a row and its touch mean the same player. Whatever depends on
 * the season is asked through virtual functions, so a subclass can show another season with the
 * same sorting, rows and touches. Player summaries are not copied but looked up through findPlayer
 * when needed.
 */
#include "Dialog/Dojo/DojoRankingDialog.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Data/DojoInfo.h"
#include "Data/FriendData.h"
#include "Dialog/Dojo/DojoRankParts.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include <algorithm>

namespace {

constexpr float SEASON_SIZE_EN = 24.0f;
constexpr float SEASON_SIZE = 32.0f;
// The ranking lists this many places.
constexpr int SHOWN_PLACES = 10;
constexpr int NUMBER_COUNT = 4;

// The running season's rows.
class DojoRankingDataSource : public DojoRankingDialog::RowSource
{
  public:
    using RowSource::RowSource;
};

} // namespace

DojoRankingDialog* DojoRankingDialog::create()
{
    auto* dialog = new DojoRankingDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

const FriendData* DojoRankingDialog::findPlayer(const std::string& playerId) const
{
    return DojoInfo::getInstance()->getDojoPlayer(playerId);
}

const std::vector<std::unique_ptr<DojoRankingData>>& DojoRankingDialog::getHeldRows() const
{
    return DojoInfo::getInstance()->getDojoRankingList();
}

std::string DojoRankingDialog::getSeasonRound() const
{
    return CommonUtil::getDojoRoundStr(DojoInfo::getActiveDojoEventId());
}

bool DojoRankingDialog::init()
{
    if (!UiListBaseDialog::init())
        return false;
    const GameManager* manager = GameManager::getInstance();
    // The rows are filled after the base init, so a list that asks earlier finds none; showList
    // loads them once they are sorted.
    _rows.clear();
    for (const auto& entry : getHeldRows())
        _rows.push_back(*entry);
    // Places 1, 2, 2, 3 with mine as the second 2 become 1, mine, 2, 3. The last test is true only
    // when a is mine and b is not, which keeps the strict ordering the sort needs; other ties stay
    // in the holder's order.
    std::stable_sort(_rows.begin(), _rows.end(), [manager](const DojoRankingData& a, const DojoRankingData& b) {
        if (a.getRank() != b.getRank())
            return a.getRank() < b.getRank();
        return manager->isMyPlayerId(a.getPlayerId()) && !manager->isMyPlayerId(b.getPlayerId());
    });
    showList();

    AnimationPlayer* panel = getPanel(getListPartName());
    DojoRankParts::putLabel(panel, "systemfont_season", DojoRankParts::seasonText(getSeasonRound()),
                            DojoRankParts::isEnglish() ? SEASON_SIZE_EN : SEASON_SIZE);
    // The number is the fixed SHOWN_PLACES, not the count of rows: with 4 rows it still says 10.
    if (showsPlaceCount() && panel && panel->spriteOfPart("num_set_right_num_3digit_1"))
        CommonUtil::SetNumberCellRight(panel->playerOfPart("num_set_right_num_3digit_1"), SHOWN_PLACES, NUMBER_COUNT);
    return true;
}

engine::ui::TableView* DojoRankingDialog::makeListLayer()
{
    return makeListIn(getListPartName(), new DojoRankingDataSource(this));
}

void DojoRankingDialog::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* cell)
{
    auto* row = dynamic_cast<ListViewCell*>(cell);
    if (!row)
        return;
    const std::string touched = row->getTouchedButton();
    // The button name is cleared before the checks below, so it is used up by this touch whatever
    // they decide.
    row->setTouchedButton("");
    const ssize_t idx = cell->getIdx();
    if (touched != PROFILE_BUTTON || idx < 0 || static_cast<size_t>(idx) >= _rows.size())
        return;
    const std::string& playerId = _rows[static_cast<size_t>(idx)].getPlayerId();
    // My own row needs no summary, so it is handled before the lookup.
    if (GameManager::getInstance()->isMyPlayerId(playerId)) {
        openDialogToFrontIfTapable([] { return ProfileDialog::create(); }, nullptr);
        return;
    }
    const FriendData* summary = findPlayer(playerId);
    if (!summary || summary->getDeleteAccountFlag() != 0)
        return;
    // The lambda holds the bare pointer, so the holder has to keep the summary alive until the
    // profile dialog has been created.
    openDialogToFrontIfTapable([summary] { return ProfileFriendDialog::createWithFriendData(summary); }, nullptr);
}

// --- the rows ---

const DojoRankingData* DojoRankingDialog::RowSource::rowAt(ssize_t idx) const
{
    const std::vector<DojoRankingData>& rows = _dialog->getRows();
    return idx >= 0 && static_cast<size_t>(idx) < rows.size() ? &rows[static_cast<size_t>(idx)] : nullptr;
}

ssize_t DojoRankingDialog::RowSource::numberOfCellsInTableView(engine::ui::TableView* /*table*/)
{
    return static_cast<ssize_t>(_dialog->getRows().size());
}

std::string DojoRankingDialog::RowSource::getAnmName(ssize_t idx)
{
    // A row out of range gets the plain look, and playerSetting leaves it unfilled.
    const DojoRankingData* entry = rowAt(idx);
    return entry && GameManager::getInstance()->isMyPlayerId(entry->getPlayerId())
               ? "set_user_dojo-rank/set_user_dojo-rank_own"
               : "set_user_dojo-rank/set_user_dojo-rank";
}

void DojoRankingDialog::RowSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    // findPlayer is virtual, so the summary belongs to the season the dialog shows. It may be
    // null, which setRankingRow accepts.
    if (const DojoRankingData* entry = rowAt(idx))
        DojoRankParts::setRankingRow(player, *entry, _dialog->findPlayer(entry->getPlayerId()));
}
