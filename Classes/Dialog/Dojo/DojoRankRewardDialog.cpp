/*
 * Takes the reward rows and my rank from DojoInfo, builds the list and scrolls it to that rank.
 * The data is read before the base init, so that a row source made by makeListLayer finds it in
 * place. The scroll comes last, after showList has loaded the rows.
 */
#include "Dialog/Dojo/DojoRankRewardDialog.h"

#include "Core/CommonUtil.h"
#include "Data/DojoInfo.h"
#include "Dialog/Dojo/DojoRankParts.h"
#include "Dialog/Dojo/DojoRankRewardDataSource.h"
#include "UI/Player/AnimationPlayer.h"

#include <algorithm>

namespace {

constexpr const char* LIST_PART = "dlg_dojo_rank-reward";
constexpr float SEASON_SIZE_EN = 24.0f;
constexpr float SEASON_SIZE = 32.0f;

} // namespace

DojoRankRewardDialog* DojoRankRewardDialog::create()
{
    auto* dialog = new DojoRankRewardDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

int DojoRankRewardDialog::getScrollCount(int rank, int rows, bool topRank)
{
    // With 10 rows the top rank gives 10 steps and rank 3 gives 8. Rank 15 would give -4 and is
    // held at 0; rank -1 would give 12 and is held at 11.
    if (topRank)
        return rows;
    // A rank beyond the rows would scroll past the end of the list, no rank (-1) past its start.
    return std::clamp(rows + 1 - rank, 0, rows + 1);
}

bool DojoRankRewardDialog::init()
{
    const DojoInfo* dojo = DojoInfo::getInstance();
    _rows = dojo->getDojoRewardMastList();
    _rank = dojo->getDojoLevel();
    _topRank = dojo->isMaxDojoRank();
    if (!UiListBaseDialog::init())
        return false;

    DojoRankParts::putLabel(getPanel(LIST_PART), "systemfont_season",
                            DojoRankParts::seasonText(CommonUtil::getDojoRoundStr(DojoInfo::getActiveDojoEventId())),
                            DojoRankParts::isEnglish() ? SEASON_SIZE_EN : SEASON_SIZE);

    showList();

    if (_list) {
        const float count = static_cast<float>(getScrollCount(_rank, static_cast<int>(_rows.size()), _topRank));
        const float top = _topRank ? DojoRankRewardDataSource::COMPLETE_ROW_HEIGHT : 0.0f;
        // For 10 rows, rank 3 gives -(8 * 83) = -664, and the top rank -(120 + 10 * 83) = -950.
        _list->setContentOffset(engine::Vec2(0, -top - count * RANK_STEP), false);
    }
    return true;
}

engine::ui::TableView* DojoRankRewardDialog::makeListLayer()
{
    return makeListIn(LIST_PART, new DojoRankRewardDataSource(this));
}
