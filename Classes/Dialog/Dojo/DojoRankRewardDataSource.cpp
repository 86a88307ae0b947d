/*
 * Turns the dialog's reward rows into table rows. The extra row at the top rank moves the rewards
 * down by one, and numberOfCellsInTableView, isCompleteRow and rewardAt have to agree on that
 * shift, since size, animation and content depend on it. Nothing is copied: rows and rank are read
 * from the dialog on each call, so the dialog must outlive this source.
 */
#include "Dialog/Dojo/DojoRankRewardDataSource.h"

#include "Core/CommonUtil.h"
#include "Dialog/Dojo/DojoRankParts.h"
#include "Dialog/Dojo/DojoRankRewardDialog.h"
#include "Master/EventDojoLevelRewardMast.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr float RANK_SIZE_EN = 30.0f;
constexpr float RANK_SIZE = 32.0f;
constexpr int NUMBER_AMOUNT = 4;

} // namespace

ssize_t DojoRankRewardDataSource::numberOfCellsInTableView(engine::ui::TableView* /*table*/)
{
    const auto rows = static_cast<ssize_t>(_dialog->getRewardRows().size());
    return _dialog->isTopRank() ? rows + 1 : rows;
}

bool DojoRankRewardDataSource::isCompleteRow(ssize_t idx) const
{
    return _dialog->isTopRank() && idx == 0;
}

const EventDojoLevelRewardMast* DojoRankRewardDataSource::rewardAt(ssize_t idx) const
{
    const auto& rows = _dialog->getRewardRows();
    // With 10 rewards at the top rank, row 1 gives reward 0 and row 10 gives reward 9. Row 0
    // becomes -1, which the range check below turns into null.
    const ssize_t at = _dialog->isTopRank() ? idx - 1 : idx;
    return at >= 0 && static_cast<size_t>(at) < rows.size() ? rows[static_cast<size_t>(at)] : nullptr;
}

engine::Size DojoRankRewardDataSource::tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx)
{
    return isCompleteRow(idx) ? engine::Size(580, COMPLETE_ROW_HEIGHT) : cellSizeForTable(table);
}

std::string DojoRankRewardDataSource::getAnmName(ssize_t idx)
{
    return isCompleteRow(idx) ? "set_dojo_reward_complete/set_dojo_reward_complete" : "set_dojo_reward/set_dojo_reward";
}

void DojoRankRewardDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    // The completion row has no reward behind it, so it leaves here with nothing filled in.
    const EventDojoLevelRewardMast* row = isCompleteRow(idx) ? nullptr : rewardAt(idx);
    if (!player || !row)
        return;
    DojoRankParts::putLabel(player, "systemfont_dojo-rank", DojoRankParts::rankText(row->dojoLevel),
                            DojoRankParts::isEnglish() ? RANK_SIZE_EN : RANK_SIZE);
    CommonUtil::changeItemIcon(player, "ui_icon_coin", row->commodityId, row->paramId, false, false, true);
    if (player->spriteOfPart("num_set_right_num_5digit_1"))
        CommonUtil::SetNumberCellRight(player->playerOfPart("num_set_right_num_5digit_1"), row->amount, NUMBER_AMOUNT);
    // At rank 3 the rows of ranks 1 to 3 count as reached and rank 4 does not.
    const bool reached = _dialog->getRank() >= row->dojoLevel;
    if (reached)
        player->setPartVisible("ui_mission_img_done", true);
    player->setPartVisible("ui_badge_clear", reached);
    player->setPartVisible("ui_dialog_subbase_black", reached);
    player->setPartVisible("ui_mission_img_none", !reached);
}
