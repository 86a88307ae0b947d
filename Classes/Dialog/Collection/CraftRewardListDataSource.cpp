/*
 * Draws one reward per row: an icon chosen by commodity and parameter, then the amount, then for
 * some commodities an event that their balance has changed. The rewards are read through a pointer
 * at each call, so the source holds no copy, and after a change to the list the table has to be
 * reloaded.
 */
#include "Dialog/Collection/CraftRewardListDataSource.h"

#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Dialog/Collection/CraftRewardGetListDialog.h"
#include "Game/Pomu/Pomu.h"
#include "UI/PictureIconSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <cstdio>

namespace {

constexpr int COMMODITY_POMU = 801;
constexpr int COMMODITY_CLOVER = 101;
constexpr int COMMODITY_COIN = 511;
constexpr int COMMODITY_PAID_RUBY = 502;
constexpr int COMMODITY_FREE_RUBY = 512;
constexpr float PICTURE_SCALE = 0.5f;

} // namespace

CraftRewardListDataSource::CraftRewardListDataSource() : _rewards(&CraftRewardGetListDialog::getRewardList()) {}

ssize_t CraftRewardListDataSource::numberOfCellsInTableView(engine::ui::TableView*)
{
    return static_cast<ssize_t>(_rewards->size());
}

void CraftRewardListDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    const auto& rewards = *_rewards;
    if (!player || idx < 0 || static_cast<size_t>(idx) >= rewards.size())
        return;
    const CraftRewardData& reward = rewards[static_cast<size_t>(idx)];
    const int commodity = reward.getCommodityId();
    const int param = reward.getParamId();
    // The parameter is part of each choice: a picture or medal with parameter 0 fails its own test
    // and the later ones, and ends at the general item icon.
    if (commodity == CraftRewardGetListDialog::COMMODITY_PICTURE && param >= 1) {
        if (engine::Sprite* picture = PictureIconSprite::createProfilePictureSprite(param, 1)) {
            picture->setScale(PICTURE_SCALE);
            CommonUtil::ReplaceRef(player, "ui_gifticon_coin", picture);
        }
    } else if (commodity == CraftRewardGetListDialog::COMMODITY_MEDAL && param >= 1) {
        // Parameter 7 gives ui_medal_0007.png. The largest int makes 23 characters, which fits the
        // buffer with its terminator. The frame is looked up before a sprite is made from it, and
        // without one the row's icon part is left as it is.
        char frame[32];
        std::snprintf(frame, sizeof frame, "ui_medal_%04d.png", param);
        if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)) {
            if (engine::Sprite* medal = engine::Sprite::createWithSpriteFrameName(frame))
                CommonUtil::ReplaceRef(player, "ui_gifticon_coin", medal);
        }
    } else if (commodity == COMMODITY_POMU && param > 0) {
        // A character replaces its own part, ch_0000_r, not the gift icon the other branches work
        // on.
        if (engine::Sprite* pomu = Pomu::makePomuSprite("ch_0000_r", param))
            CommonUtil::ReplaceRef(player, "ch_0000_r", pomu);
    } else {
        CommonUtil::changeItemIcon(player, "ui_gifticon_coin", commodity, param, true, false, false);
    }
    if (player->spriteOfPart("num_set_right_num_6digit_1"))
        CommonUtil::SetNumberCellRight(player->playerOfPart("num_set_right_num_6digit_1"), reward.getAmount(),
                                       4);
    // Sent each time such a row is filled, a reload included, so listeners must accept repeats.
    // Paid and free rubies share one event.
    if (commodity == COMMODITY_CLOVER)
        EventManager::dispatch(EventName::EVENT_UPDATE_CLOVER);
    else if (commodity == COMMODITY_COIN)
        EventManager::dispatch(EventName::EVENT_UPDATE_COIN);
    else if (commodity == COMMODITY_PAID_RUBY || commodity == COMMODITY_FREE_RUBY)
        EventManager::dispatch(EventName::EVENT_UPDATE_RUBY);
}
