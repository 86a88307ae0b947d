/*
 * Builds the small friendship notices and turns the reply to a friend request into the right one.
 * The factories pass a fresh dialog to one of two templates, which initialise it and either hand
 * it to the autorelease pool or delete it. Notices about a player go through initWithData, which
 * fills the dialog's own copy first and draws from that. answerSendOffer links the notices to the
 * friend holder: the known refusal codes end in a message or the limit notice, while other codes
 * open the sent notice, whose closing records the request.
 */
#include "Dialog/Friend/FriendBaseDialog.h"

#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Data/FriendInfo.h"
#include "Http/HttpData.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/ui/EditBox.h"

namespace {

const engine::Color3B NAME_COLOR(124, 97, 74);

// Takes over the raw pointer: a failed init deletes it, and a success leaves it to the autorelease
// pool, so the caller must open or retain the result before the pool drains.
template <typename T> T* makeNotice(T* dialog)
{
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

template <typename T> T* makeNoticeFor(T* dialog, const SimplePlayerData* summary)
{
    // The null test has to stand here because initWithData accepts a null summary and returns
    // true, which would give a notice with an empty player.
    if (!summary || !dialog->initWithData(summary)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

} // namespace

bool FriendBaseDialog::initWithData(const SimplePlayerData* summary)
{
    if (!BaseDialog::init())
        return false;
    if (summary)
        _playerData.set(summary);
    // Asked for only after the base init, since motionLayout answers null while _mainPlayer is
    // unset. A missing layout still counts as success; the notice then shows no picture or name.
    AnimationPlayer* layout = getLayout();
    if (!layout || !summary)
        return true;
    CommonUtil::setPicture(layout, &_playerData, nullptr);
    if (AnimationPartSprite* name = layout->spriteOfPart("systemfont")) {
        // A box shows every character of a name; a label's font may lack some.
        if (engine::ui::EditBox* box = CommonUtil::MakeEditBox(_playerData.getUserName(), engine::Vec2(0.5f, 0.5f),
                                                               NAME_SIZE, NAME_COLOR))
            name->addChild(box);
    }
    return true;
}

void FriendBaseDialog::showMessage(const char* messageKey, const char* titleKey)
{
    CommonDialog::showMessageDialog(getLocalizedString(messageKey), getLocalizedString(titleKey),
                                    CommonDialog::TYPE_CLOSE, nullptr);
}

void FriendBaseDialog::answerSendOffer(HttpData* data, const SimplePlayerData& player,
                                       const std::function<void()>& disableButton, const std::function<void()>& sent)
{
    // An exchange that did not complete changes nothing here: no dialog opens, the button stays
    // enabled and `sent` does not run.
    if (!data || !data->isSuccess() || !data->isRunCallback())
        return;
    // Capturing by reference is enough because this helper runs only inside this call. The closing
    // callback below runs later and therefore copies disableButton itself.
    const auto disable = [&disableButton] {
        if (disableButton)
            disableButton();
    };
    switch (data->systemResultCode) {
    case RESULT_ALREADY_OFFERED:
        showMessage("LS_MSG_ALREADY_FRIEND_OFFERED", "LS_TEXT_FRIEND_OFFER");
        disable();
        return;
    case RESULT_NOT_EXIST:
        showMessage("LS_MSG_NOT_EXIST_FRIEND_DATA", "LS_TEXT_FRIEND_OFFER");
        disable();
        return;
    case RESULT_FRIEND_LIMIT:
        BaseDialog::openDialog(FriendUnableDialog::create(), nullptr, 0);
        return;
    case RESULT_TARGET_FRIEND_LIMIT:
        showMessage("LS_MSG_OVER_TARGET_FRIEND_INFO_CNT", "LS_TEXT_FRIEND_OFFER");
        return;
    default: break;
    }
    // The player is captured by value, as the caller's reference may be gone when the notice
    // closes. The request is recorded before the two callbacks, so `sent` can already find it in
    // the friend holder.
    BaseDialog::openDialog(FriendSendDialog::createWithData(&player), [player, disableButton, sent](EResultCode) {
        FriendInfo::getInstance()->addFriendOfferData(&player);
        if (disableButton)
            disableButton();
        if (sent)
            sent();
    }, 0);
}

// The part is looked up before its nested player is requested, so a layout without that part gives
// null.
AnimationPlayer* FriendBaseDialog::motionLayout()
{
    const std::string part = getMotionName();
    return _mainPlayer && _mainPlayer->spriteOfPart(part) ? _mainPlayer->playerOfPart(part) : nullptr;
}

// Appends without clearing, so entries already in the list stay in front.
void FriendBaseDialog::motionButtons(std::vector<ButtonResult>& settings, const char* motion, bool withCancel)
{
    settings.push_back({motion, "button_common_ok_1", E_RESULT_OK});
    if (withCancel)
        settings.push_back({motion, "button_common_cancel_1", E_RESULT_CANCEL});
}

FriendConnectAskDialog* FriendConnectAskDialog::create()
{
    return makeNotice(new FriendConnectAskDialog());
}

FriendUnableDialog* FriendUnableDialog::create()
{
    return makeNotice(new FriendUnableDialog());
}

FriendSendDialog* FriendSendDialog::createWithData(const SimplePlayerData* summary)
{
    return makeNoticeFor(new FriendSendDialog(), summary);
}

FriendCancelDialog* FriendCancelDialog::create()
{
    return makeNotice(new FriendCancelDialog());
}

FriendFormationDialog* FriendFormationDialog::createWithData(const SimplePlayerData* summary)
{
    return makeNoticeFor(new FriendFormationDialog(), summary);
}

FriendRefuseAskDialog* FriendRefuseAskDialog::createWithData(const SimplePlayerData* summary)
{
    return makeNoticeFor(new FriendRefuseAskDialog(), summary);
}

FriendRefuseDoneDialog* FriendRefuseDoneDialog::create()
{
    return makeNotice(new FriendRefuseDoneDialog());
}

FriendDeleteDialog* FriendDeleteDialog::createWithData(const SimplePlayerData* summary)
{
    return makeNoticeFor(new FriendDeleteDialog(), summary);
}

FriendDeleteDoneDialog* FriendDeleteDoneDialog::create()
{
    return makeNotice(new FriendDeleteDoneDialog());
}
