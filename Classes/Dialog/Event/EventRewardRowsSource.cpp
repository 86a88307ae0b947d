/*
 * Hands the table one fixed cell size and, for each row, the animation name and player setup that
 * EventRankingParts makes from its reward.
 */
#include "Dialog/Event/EventRewardRowsSource.h"

#include "Data/RewardData.h"
#include "Dialog/Event/EventRankingParts.h"

ssize_t EventRewardRowsSource::numberOfCellsInTableView(engine::ui::TableView* /*table*/)
{
    return static_cast<ssize_t>(_rows.size());
}

engine::Size EventRewardRowsSource::cellSizeForTable(engine::ui::TableView* /*table*/)
{
    return engine::Size(580, 100);
}

std::string EventRewardRowsSource::getAnmName(ssize_t idx)
{
    const RewardData* reward = rowAt(idx);
    return EventRankingParts::rewardRowAnimation(reward ? reward->getCommodityId() : 0);
}

void EventRewardRowsSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    if (const RewardData* reward = rowAt(idx))
        EventRankingParts::setRewardRow(player, *reward);
}

// Gives null for an index below 0 or past the end; getAnmName then falls back to commodity 0 and
// playerSetting leaves the player alone.
const RewardData* EventRewardRowsSource::rowAt(ssize_t idx) const
{
    return idx >= 0 && static_cast<size_t>(idx) < _rows.size() ? _rows[static_cast<size_t>(idx)] : nullptr;
}
