/*
 * Fills the rows of a received-rewards list and maps a commodity to the header event it needs.
 * playerSetting checks the index, passes the record to showReward and then asks the virtual
 * dispatchesUpdateEvent whether to send the event. showReward and dispatchUpdateEvent are static
 * and use no row list, so other code can call them without a data source.
 */
#include "Dialog/Reward/RewardGetListDataSource.h"

#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr int COMMODITY_CLOVER = 101;
constexpr int COMMODITY_FREE_COIN = 511;
constexpr int COMMODITY_PAID_RUBY = 502;
constexpr int COMMODITY_FREE_RUBY = 512;

} // namespace

ssize_t RewardGetListDataSource::numberOfCellsInTableView(engine::ui::TableView* /*table*/)
{
    return _rows ? static_cast<ssize_t>(_rows->size()) : 0;
}

void RewardGetListDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    // The index is tested for a negative value before the cast, which would otherwise wrap it to a
    // huge number.
    if (!player || !_rows || idx < 0 || static_cast<size_t>(idx) >= _rows->size())
        return;
    const RewardData& reward = (*_rows)[static_cast<size_t>(idx)];
    showReward(player, reward.getCommodityId(), reward.getParamId(), reward.getAmount());
    // Every fill, also when scrolling fills a row again.
    if (dispatchesUpdateEvent())
        dispatchUpdateEvent(reward.getCommodityId());
}

void RewardGetListDataSource::showReward(AnimationPlayer* row, int commodityId, int paramId, int amount)
{
    if (!row)
        return;
    CommonUtil::changeItemIcon(row, "ui_gifticon_coin", commodityId, paramId, true, false, false);
    if (row->spriteOfPart("num_set_right_num_6digit_1"))
        CommonUtil::SetNumberCellRight(row->playerOfPart("num_set_right_num_6digit_1"), amount, 4);
}

// Paid and free rubies share one event: 502 and 512 both refresh rubies, 511 refreshes coins, and
// 801 matches no branch and sends nothing.
void RewardGetListDataSource::dispatchUpdateEvent(int commodityId)
{
    if (commodityId == COMMODITY_CLOVER)
        EventManager::dispatch(EventName::EVENT_UPDATE_CLOVER);
    else if (commodityId == COMMODITY_PAID_RUBY || commodityId == COMMODITY_FREE_RUBY)
        EventManager::dispatch(EventName::EVENT_UPDATE_RUBY);
    else if (commodityId == COMMODITY_FREE_COIN)
        EventManager::dispatch(EventName::EVENT_UPDATE_COIN);
}
