/*
 * Feeds the reward list's table from the static list held by SugorokuRewardGetListDialog: the
 * table asks for the row count, then a row's player is filled from the reward at its index.
 * Filling a clover, ruby or coin row also dispatches that currency's update event, once per call.
 */
#include "Dialog/BoardGame/SugorokuRewardGetListDataSource.h"

#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Dialog/BoardGame/SugorokuRewardGetListDialog.h"
#include "UI/Player/AnimationPlayer.h"

namespace {
constexpr int COMMODITY_CLOVER = 101;
constexpr int COMMODITY_PAID_RUBY = 502;
constexpr int COMMODITY_COIN = 511;
constexpr int COMMODITY_FREE_RUBY = 512;
constexpr int COMMODITY_POMU = 801;
} // namespace

ssize_t SugorokuRewardGetListDataSource::numberOfCellsInTableView(engine::ui::TableView* /*table*/)
{
    return static_cast<ssize_t>(SugorokuRewardGetListDialog::getRewardList().size());
}

void SugorokuRewardGetListDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    const auto& rewards = SugorokuRewardGetListDialog::getRewardList();
    // The static list can be replaced between calls, so the index is checked against its present
    // size: with 3 rewards, index 3 or -1 leaves the row untouched.
    if (!player || idx < 0 || static_cast<size_t>(idx) >= rewards.size())
        return;
    const RewardData& reward = rewards[static_cast<size_t>(idx)];
    const int commodity = reward.getCommodityId();
    CommonUtil::changeItemIcon(player, "ui_gifticon_coin", commodity, reward.getParamId(), false,
                               commodity == COMMODITY_POMU, false);
    CommonUtil::SetNumberCellRight(player->playerOfPart("num_set_right_num_6digit_1"), reward.getAmount(), 4);
    // Both ruby ids lead to the one ruby event; a commodity outside these four, such as 801,
    // dispatches nothing.
    if (commodity == COMMODITY_CLOVER)
        EventManager::dispatch(EventName::EVENT_UPDATE_CLOVER);
    else if (commodity == COMMODITY_PAID_RUBY || commodity == COMMODITY_FREE_RUBY)
        EventManager::dispatch(EventName::EVENT_UPDATE_RUBY);
    else if (commodity == COMMODITY_COIN)
        EventManager::dispatch(EventName::EVENT_UPDATE_COIN);
}
