/*
 * Supplies the rows of the received reward list from the shared rows of FestRewardGetListDialog,
 * without keeping any of its own. The commodity id decides the row's layout in getAnmName and the
 * icon in playerSetting, so both must agree on what a pomu row is. After icon and amount are set,
 * drawing a currency row also dispatches the matching update event.
 */
#include "Dialog/Fest/FestRewardListDataSource.h"

#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/RewardData.h"
#include "Dialog/Fest/FestRewardGetListDialog.h"
#include "Game/Pomu/Pomu.h"
#include "UI/PictureIconSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace {

constexpr int COMMODITY_POMU = 801;
constexpr int COMMODITY_MEDAL = 1501;
constexpr int COMMODITY_PICTURE = 1502;
constexpr int COMMODITY_CLOVER = 101;
constexpr int COMMODITY_RUBY = 502;
constexpr int COMMODITY_FREE_RUBY = 512;
constexpr int COMMODITY_COIN = 511;
constexpr const char* ICON_PART = "ui_gifticon_coin";

} // namespace

ssize_t FestRewardListDataSource::numberOfCellsInTableView(engine::ui::TableView*)
{
    return static_cast<ssize_t>(FestRewardGetListDialog::getRows().size());
}

RewardData* FestRewardListDataSource::getReward(ssize_t idx)
{
    const auto& rows = FestRewardGetListDialog::getRows();
    // The negative check comes first, since a cast of -1 to size_t would give a huge number.
    if (idx < 0 || static_cast<size_t>(idx) >= rows.size())
        return nullptr;
    return rows[static_cast<size_t>(idx)];
}

std::string FestRewardListDataSource::getAnmName(ssize_t idx)
{
    const RewardData* reward = getReward(idx);
    if (!reward)
        return "";
    // The pomu layout is the one whose "ch_0000_r" part playerSetting replaces; other rewards use
    // the layout with the icon part.
    return reward->getCommodityId() == COMMODITY_POMU ? "set_get_item/set_get_pomu" : "set_get_item/set_get_item";
}

void FestRewardListDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    const RewardData* reward = getReward(idx);
    if (!player || !reward)
        return;
    const int commodity = reward->getCommodityId();
    const int param = reward->getParamId();
    switch (commodity) {
    case COMMODITY_PICTURE:
        // Ids below 1 leave the layout's own icon in place and do not resume the animation.
        if (param >= 1) {
            if (engine::Sprite* picture = PictureIconSprite::createProfilePictureSprite(param, 1)) {
                picture->setScale(0.5f);
                CommonUtil::ReplaceRef(player, ICON_PART, picture);
            }
            player->animeResume();
        }
        break;
    case COMMODITY_MEDAL:
        if (param >= 1) {
            // The id is padded to four digits: 7 gives "ui_medal_0007.png". The icon is replaced
            // if that frame is in the sprite frame cache; otherwise the old one stays, and the
            // animation resumes either way.
            const std::string frame = commonutil::partName("ui_medal_%04d.png", param);
            if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame))
                CommonUtil::ReplaceRef(player, ICON_PART, engine::Sprite::createWithSpriteFrameName(frame));
            player->animeResume();
        }
        break;
    case COMMODITY_POMU:
        if (param > 0)
            CommonUtil::ReplaceRef(player, "ch_0000_r", Pomu::makePomuSprite("ch_0000_r", param));
        break;
    default:
        // Everything without a case of its own, currencies included, gets its icon from the shared
        // item icon helper.
        CommonUtil::changeItemIcon(player, ICON_PART, commodity, param, true, false, false);
        break;
    }
    if (player->spriteOfPart("num_set_right_num_6digit_1"))
        CommonUtil::SetNumberCellRight(player->playerOfPart("num_set_right_num_6digit_1"), reward->getAmount(), 4);
    // This runs whenever a row is set up, so the same event can be dispatched repeatedly and
    // listeners must cope with that. Both ruby ids, 502 and 512, lead to the same event; pomu,
    // medals and pictures send none here.
    switch (commodity) {
    case COMMODITY_CLOVER:
        EventManager::dispatch(EventName::EVENT_UPDATE_CLOVER);
        break;
    case COMMODITY_RUBY:
    case COMMODITY_FREE_RUBY:
        EventManager::dispatch(EventName::EVENT_UPDATE_RUBY);
        break;
    case COMMODITY_COIN:
        EventManager::dispatch(EventName::EVENT_UPDATE_COIN);
        break;
    default:
        break;
    }
}
