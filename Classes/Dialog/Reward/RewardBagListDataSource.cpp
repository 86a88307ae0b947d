/*
 * Supplies a reward bag's list with its row count, each row's animation and each row's content.
 * getAnmName and playerSetting branch on the same commodity id, so a commodity with its own row
 * form has to be handled in both. The rows are read through a pointer to the dialog's vector, and
 * rowAt guards each indexed read.
 */
#include "Dialog/Reward/RewardBagListDataSource.h"

#include "Core/CommonUtil.h"
#include "Dialog/Reward/RewardGetDialog.h"
#include "Dialog/Reward/RewardGetListDataSource.h"
#include "Game/Pomu/Pomu.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Sprite.h"

namespace {

constexpr int COMMODITY_POMU = 801;
constexpr int COMMODITY_MEDAL = 1501;
constexpr int COMMODITY_PICTURE = 1502;
constexpr const char* ICON_PART = "ui_gifticon_coin";

} // namespace

ssize_t RewardBagListDataSource::numberOfCellsInTableView(engine::ui::TableView* /*table*/)
{
    return _rows ? static_cast<ssize_t>(_rows->size()) : 0;
}

// With three rows, indexes 0 to 2 give a row while -1 and 3 give null. The sign is tested before
// the cast because a negative index would become a huge size_t.
const RewardBagData* RewardBagListDataSource::rowAt(ssize_t idx) const
{
    if (!_rows || idx < 0 || static_cast<size_t>(idx) >= _rows->size())
        return nullptr;
    return &(*_rows)[static_cast<size_t>(idx)];
}

std::string RewardBagListDataSource::getAnmName(ssize_t idx)
{
    const RewardBagData* row = rowAt(idx);
    return row && row->getRewardCommodityId() == COMMODITY_POMU ? "set_get_item/set_get_pomu"
                                                                 : "set_get_item/set_get_item";
}

void RewardBagListDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    const RewardBagData* row = rowAt(idx);
    if (!player || !row)
        return;
    const int commodity = row->getRewardCommodityId();
    const int param = row->getRewardParamId();
    if (commodity == COMMODITY_MEDAL || commodity == COMMODITY_PICTURE) {
        // With a parameter below 1, or when no sprite is made, the icon part stays as it is and
        // the amount below is still set.
        if (engine::Sprite* sprite = param >= 1 ? RewardGetDialog::makeIconSprite(commodity, param) : nullptr) {
            player->changeNullPart(ICON_PART);
            player->addChildNode(ICON_PART, sprite, 0);
            player->animeResume();
        }
    } else if (commodity == COMMODITY_POMU) {
        if (engine::Sprite* pomu = param > 0 ? Pomu::makePomuSprite("ch_0000_r", param) : nullptr)
            CommonUtil::ReplaceRef(player, "ch_0000_r", pomu);
    } else {
        CommonUtil::changeItemIcon(player, ICON_PART, commodity, param, true, false, false);
    }
    if (player->spriteOfPart("num_set_right_num_6digit_1"))
        CommonUtil::SetNumberCellRight(player->playerOfPart("num_set_right_num_6digit_1"), row->getRewardAmount(), 4);
    // Sends nothing for 801, 1501 and 1502, which dispatchUpdateEvent has no branch for.
    RewardGetListDataSource::dispatchUpdateEvent(commodity);
}
