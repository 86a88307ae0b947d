/*
 * Builds the campaign's notices from one shared base: a static create hands a new notice, an init
 * and a record to make(), the init runs the dialog's own init() and then draws the record into the
 * part found by layout(). What differs between the notices is getLayoutName(), which gives the
 * motion, the contents part and the parent of the OK button together. Two inits draw a player
 * through drawPlayer(), the third writes an invitation count with its bonus.
 */
#include "Dialog/Friend/FriendInviteBase.h"

#include "Core/CommonUtil.h"
#include "Data/AchievementRewardData.h"
#include "Data/InvitePlayerData.h"
#include "Data/InvitedMeData.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr float NAME_SIZE = 22.0f;
constexpr const char* AMOUNT_PART = "num_set_right_num_2digit_1";

// Record is deduced from both the init and the data, so pairing an init with the wrong kind of
// record does not compile. A failed init deletes the dialog, leaving the caller with either null
// or an autoreleased notice.
template <typename Dialog, typename Record>
Dialog* make(Dialog* dialog, bool (FriendInviteBase::*init)(const Record*), const Record* data)
{
    if (!(dialog->*init)(data)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

} // namespace

void FriendInviteBase::getButtonSettings(std::vector<ButtonResult>& settings)
{
    // The setting names its part by a pointer that must outlive the dialog's build.
    _layoutName = getLayoutName();
    // An empty name becomes a null part, not an empty string, in step with layout(), which then
    // falls back to the main player. Assigning _layoutName again would invalidate a pointer handed
    // out earlier.
    settings.push_back({_layoutName.empty() ? nullptr : _layoutName.c_str(), "button_common_ok_1", E_RESULT_OK});
}

AnimationPlayer* FriendInviteBase::layout()
{
    const std::string name = getLayoutName();
    if (!_mainPlayer)
        return nullptr;
    return name.empty() ? _mainPlayer : _mainPlayer->playerOfPart(name);
}

void FriendInviteBase::drawPlayer(const std::string& playerId, const std::string& name, int pictureId,
                                  int pictureIdFlg, int titleId, int amount)
{
    AnimationPlayer* contents = layout();
    // Without a contents part nothing is drawn, yet the calling init still succeeds and the notice
    // opens with its OK button.
    if (!contents)
        return;
    CommonUtil::setPicture(contents, playerId, pictureId, pictureIdFlg, titleId, "set_usericon_usericon_2", nullptr,
                           0, true);
    CommonUtil::setUserName(contents, "systemfont", name, engine::Vec2(0.5f, 0.5f), NAME_SIZE);
    if (contents->spriteOfPart(AMOUNT_PART))
        CommonUtil::SetNumberCellRight(contents->playerOfPart(AMOUNT_PART), amount, NUMBER_TYPE);
}

bool FriendInviteBase::initWithPlayerData(const InvitePlayerData* data)
{
    // The record is tested first so that null costs no build; drawing comes after init() because
    // layout() needs _mainPlayer.
    if (!data || !init())
        return false;
    drawPlayer(data->getPlayerId(), data->getPlayerName(), data->getPictureId(), data->getPictureIdFlg(),
               data->getTitleId(), data->getAmount());
    return true;
}

bool FriendInviteBase::initWithMeData(const InvitedMeData* data)
{
    if (!data || !init())
        return false;
    drawPlayer(data->getPlayerId(), data->getPlayerName(), data->getPictureId(), data->getPictureIdFlg(),
               data->getTitleId(), data->getAmount());
    return true;
}

bool FriendInviteBase::initWithRewardData(const AchievementRewardData* data)
{
    if (!data || !init())
        return false;
    // A record with count 3 and amount 50 puts 3 in the invite part and 50 in the amount part.
    if (AnimationPlayer* contents = layout()) {
        CommonUtil::SetNumberCellRight(contents->playerOfPart("num_set_right_num_invite_1"), data->getInviteCount(),
                                       NUMBER_TYPE);
        CommonUtil::SetNumberCellRight(contents->playerOfPart(AMOUNT_PART), data->getAmount(), NUMBER_TYPE);
    }
    return true;
}

FriendInviteGet* FriendInviteGet::createWithPlayerData(const InvitePlayerData* data)
{
    // The constructor is protected, so the new stays in the member function; make() could not call
    // it.
    return make(new FriendInviteGet(), &FriendInviteBase::initWithPlayerData, data);
}

FriendInviteBonus* FriendInviteBonus::createWithRewardData(const AchievementRewardData* data)
{
    return make(new FriendInviteBonus(), &FriendInviteBase::initWithRewardData, data);
}

FriendInviteFull* FriendInviteFull::createWithPlayerData(const InvitePlayerData* data)
{
    return make(new FriendInviteFull(), &FriendInviteBase::initWithPlayerData, data);
}

FriendInviteAccept* FriendInviteAccept::createWithPlayerData(const InvitePlayerData* data)
{
    return make(new FriendInviteAccept(), &FriendInviteBase::initWithPlayerData, data);
}

FriendInviteGetFull* FriendInviteGetFull::createWithPlayerData(const InvitePlayerData* data)
{
    return make(new FriendInviteGetFull(), &FriendInviteBase::initWithPlayerData, data);
}

FriendInviteGetAccept* FriendInviteGetAccept::createWithPlayerData(const InvitePlayerData* data)
{
    return make(new FriendInviteGetAccept(), &FriendInviteBase::initWithPlayerData, data);
}

FriendInvitedGet* FriendInvitedGet::createWithMeData(const InvitedMeData* data)
{
    return make(new FriendInvitedGet(), &FriendInviteBase::initWithMeData, data);
}

FriendInvitedFull* FriendInvitedFull::createWithMeData(const InvitedMeData* data)
{
    return make(new FriendInvitedFull(), &FriendInviteBase::initWithMeData, data);
}

FriendInvitedAccept* FriendInvitedAccept::createWithMeData(const InvitedMeData* data)
{
    return make(new FriendInvitedAccept(), &FriendInviteBase::initWithMeData, data);
}
