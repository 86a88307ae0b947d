/*
 * Feeds the table from the static row list of FestPointRankingDialog and keeps no rows of its own,
 * so the table must be reloaded when that list changes. The look and the content of a row both go
 * through getEntry(), and the player and place are drawn by the helpers of FestRankingDataSource.
 */
#include "Dialog/Fest/FestPointRankingDataSource.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Data/EventInfo.h"
#include "Data/FestPointRankingData.h"
#include "Dialog/Fest/FestPointRankingDialog.h"
#include "Dialog/Fest/FestRankingDataSource.h"
#include "UI/Player/AnimationPlayer.h"

ssize_t FestPointRankingDataSource::numberOfCellsInTableView(engine::ui::TableView*)
{
    return static_cast<ssize_t>(FestPointRankingDialog::getRows().size());
}

const FestPointRankingData* FestPointRankingDataSource::getEntry(ssize_t idx)
{
    const auto& rows = FestPointRankingDialog::getRows();
    // With three rows, 0 to 2 give an entry while -1 and 3 give null. The pointer is borrowed, so
    // it should not be kept past a refill of the list.
    if (idx < 0 || static_cast<size_t>(idx) >= rows.size())
        return nullptr;
    return rows[static_cast<size_t>(idx)];
}

std::string FestPointRankingDataSource::getAnmName(ssize_t idx)
{
    const FestPointRankingData* entry = getEntry(idx);
    // A row without an entry takes the plain look; playerSetting() then leaves it unfilled.
    if (entry && GameManager::getInstance()->isMyPlayerId(entry->getPlayerId()))
        return "set_user_cnt-rank/set_user_cnt-rank_own_scroll";
    return "set_user_cnt-rank/set_user_cnt-rank";
}

void FestPointRankingDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    const FestPointRankingData* entry = getEntry(idx);
    if (!player || !entry)
        return;
    FestRankingDataSource::drawPlayer(player, EventInfo::getInstance()->getFestPlayer(entry->getPlayerId()), true);
    FestRankingDataSource::drawRank(player, entry->getRank());
    if (player->spriteOfPart("num_set_right_num_6digit_1"))
        CommonUtil::SetNumberCellRight(player->playerOfPart("num_set_right_num_6digit_1"), entry->getFesPoint(), 4);
}
