/*
 * Fills the reward row from an id vector it only points to, so the vector must outlive this
 * source.
 */
#include "Dialog/Profile/ProfilePictureRewardListDataSource.h"

#include "Core/CommonUtil.h"
#include "UI/PictureIconSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Sprite.h"

ssize_t ProfilePictureRewardListDataSource::numberOfCellsInTableView(engine::ui::TableView* /*table*/)
{
    return _pictureIds ? static_cast<ssize_t>(_pictureIds->size()) : 0;
}

void ProfilePictureRewardListDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    if (!player || !_pictureIds || idx < 0 || static_cast<size_t>(idx) >= _pictureIds->size())
        return;
    // Kind 1 marks an earned picture; with kind 0 the same id would mean a default one.
    if (engine::Sprite* picture =
            PictureIconSprite::createProfilePictureSprite((*_pictureIds)[static_cast<size_t>(idx)], 1)) {
        picture->setScale(0.5f);
        // The coin part is turned into an empty holder, so the picture takes the coin's place.
        player->changeNullPart("ui_gifticon_coin");
        player->addChildNode("ui_gifticon_coin", picture, 0);
    }
    if (player->spriteOfPart("num_set_right_num_6digit_1"))
        CommonUtil::SetNumberCellRight(player->playerOfPart("num_set_right_num_6digit_1"), 1, 4);
}
