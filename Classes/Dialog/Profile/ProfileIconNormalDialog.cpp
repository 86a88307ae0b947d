/*
 * Makes the dialog for my own profile and tells the base which picture is current, preferring my
 * friend record to the player data.
 */
#include "Dialog/Profile/ProfileIconNormalDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "UI/Player/AnimationPlayer.h"

ProfileIconNormalDialog* ProfileIconNormalDialog::create()
{
    auto* dialog = new ProfileIconNormalDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

int ProfileIconNormalDialog::getPictureId()
{
    // getPictureIdFlg() tries the same sources in the same order, so id and kind come from one
    // record; change both together or they may describe different pictures.
    if (const FriendData* mine = FriendInfo::getInstance()->getMyFriendData())
        return mine->getPictureId();
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    // Id 0 matches no default picture.
    return me ? me->getPictureId() : 0;
}

int ProfileIconNormalDialog::getPictureIdFlg()
{
    if (const FriendData* mine = FriendInfo::getInstance()->getMyFriendData())
        return mine->getPictureIdFlg();
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return me ? me->getPictureIdFlg() : 0;
}

AnimationPlayer* ProfileIconNormalDialog::getLayout()
{
    const std::string part = getMotionName();
    return _mainPlayer && _mainPlayer->spriteOfPart(part) ? _mainPlayer->playerOfPart(part) : nullptr;
}
