/*
 * Supplies the table with one fixed-size row per entry of
 * UiStageBaseDialog::getFestRewardRankRows(). The count and the row content read the same list, so
 * an index means the same rank in both.
 */
#include "Dialog/Stage/RewardRankingDataSource.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Data/EventInfo.h"
#include "Data/FestData.h"
#include "Dialog/Stage/UiStageBaseDialog.h"
#include "UI/Player/AnimationPlayer.h"

engine::Size RewardRankingDataSource::tableCellSizeForIndex(engine::ui::TableView*, ssize_t)
{
    return engine::Size(CELL_WIDTH, CELL_HEIGHT);
}

ssize_t RewardRankingDataSource::numberOfCellsInTableView(engine::ui::TableView*)
{
    return static_cast<ssize_t>(UiStageBaseDialog::getFestRewardRankRows().size());
}

void RewardRankingDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    const std::vector<int>& rows = UiStageBaseDialog::getFestRewardRankRows();
    // An index outside the list leaves the cell as it was.
    if (!player || idx < 0 || static_cast<size_t>(idx) >= rows.size())
        return;
    const int rank = rows[static_cast<size_t>(idx)];
    GameManager* manager = GameManager::getInstance();
    const std::string& eventId = manager->getGameData()->getLastEventId();
    EventInfo* events = manager->getEventInfo();
    const int term = events->getFestTermId(eventId);
    CommonUtil::setFestRankReward(player, eventId, term, rank);
    const FestData* fest = events->getFestData(term);
    // The player's rank is first mapped to its set, then compared with this row's rank. Without
    // festival data the badge is hidden.
    player->setPartVisible("ui_fes_badge_rankgift", fest && rank == EventInfo::getFestRankToSet(fest->getMyRank()));
}
