/*
 * Builds the player's own profile and handles what can be changed on it. init gathers the values
 * with makeMyProfileData, lets the base draw the common part and then adds the name box, friend
 * code and buttons. Name edits arrive through the edit box callbacks and go to the server, after
 * which the box is filled again from the stored name. Picture and title are redrawn by events from
 * the player's own friend record. deleteAccount is a separate path whose steps depend on their
 * order, from the server's consent to the return to the title.
 */
#include "Dialog/Profile/ProfileDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Data/DinnerInfo.h"
#include "Data/FriendInfo.h"
#include "Data/GardeningInfo.h"
#include "Dialog/Account/DeleteAccountDialog.h"
#include "Dialog/Profile/ProfileCardDialog.h"
#include "Dialog/Profile/ProfileIconNormalDialog.h"
#include "Dialog/Profile/ProfileSetUserNameDialog.h"
#include "Http/HttpInfo.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scheduler.h"

namespace {

// Levels handed to getFlagCount: 3, 4 and 5 fill the plain, great and rainbow counts of the
// profile.
constexpr int FLAG_LEVEL = 3;
constexpr int GREAT_FLAG_LEVEL = 4;
constexpr int RAINBOW_FLAG_LEVEL = 5;

} // namespace

// A dialog whose init fails was never given to autorelease, so it is deleted here.
ProfileDialog* ProfileDialog::create()
{
    auto* dialog = new ProfileDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// Without player data its fields stay zero and empty, but the garden and dinner values are still
// filled in. Ruby and coin are left at 0.
ProfileData ProfileDialog::makeMyProfileData()
{
    ProfileData data;
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (me) {
        data.pictureId = me->getPictureId();
        data.titleId = me->getTitleId();
        data.totalLoginDays = me->getTotalLoginDays();
        data.stageId = me->getProgressStageId();
        data.stageFlagCount = me->getFlagCount(FLAG_LEVEL);
        data.stageGreatFlagCount = me->getFlagCount(GREAT_FLAG_LEVEL);
        data.stageRainbowFlagCount = me->getFlagCount(RAINBOW_FLAG_LEVEL);
        data.myPomuIdList = me->getMyPomuData().getMyPomuIdList();
        data.userName = me->getUserName();
    }
    data.backgroundPomuId = GardeningInfo::getInstance()->getSettingBackgroundId();
    data.dinnerStageClearCount = DinnerInfo::getInstance()->getStageClearCount();
    data.totalChallengeStarCount = DinnerInfo::getInstance()->getMapStarChallengeMissionClearCountTotal();
    return data;
}

bool ProfileDialog::init()
{
    // Set ahead of the base's init, so the id is in place while the common part is built.
    _playerId = GameManager::getInstance()->getMyPlayerId();
    const ProfileData data = makeMyProfileData();
    // The record is a local of this method, so the pointer must not be used after init returns.
    if (!initWithProfileData(&data))
        return false;
    if (AnimationPlayer* layout = getLayout())
        makeOwnControls(layout);
    if (_mainPlayer)
        _mainPlayer->setPartVisible("button_account_agree_terms_1", false);
    // Either event redraws both picture and title. The title is left as it is while the player has
    // no friend record.
    for (const char* name : {EventName::EVENT_UPDATE_PICTURE, EventName::EVENT_UPDATE_TITLE_ID})
        _eventManager.addListener(name, [this](engine::EventCustom*) {
            setPicture();
            if (const FriendData* mine = FriendInfo::getInstance()->getMyFriendData())
                setTitleId(mine->getTitleId());
        });
    return true;
}

// Needs a layout that is not null. The name box is made only if the layout has a part for it, so
// _nameBox can stay null.
void ProfileDialog::makeOwnControls(AnimationPlayer* layout)
{
    setPicture();
    if (layout->spriteOfPart("systemfont_nickname")) {
        // The dialog passes itself along as the box's delegate, which brings the edits to the
        // editBox methods below.
        _nameBox = ProfileSetUserNameDialog::makeNameBox(this);
        if (_nameBox) {
            showStoredName();
            layout->addChildNode("systemfont_nickname", _nameBox, 0);
        }
    }
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    const std::string friendCode = me ? me->getFriendCode() : "";
    if (engine::Label* code = CommonUtil::MakeLabel(friendCode, engine::Vec2(0, 0.5f), FRIEND_CODE_FONT_SIZE, TEXT_COLOR))
        layout->addChildNode("systemfont_id", code, 0);
    // The button holds its own copy of the code, so it does not depend on the player data still
    // being there at the tap.
    makeButton(layout, "button_dummy_name_dummy_id_1", [friendCode](AnimationPartSprite*) {
        CommonPlatform::copyClipBoard(friendCode);
        CommonDialog::showMessageDialog(getLocalizedString("LS_TEXT_COPY_FRIEND_ID"),
                                        getLocalizedString("LS_TEXT_FRIEND_ID"), CommonDialog::TYPE_CLOSE, nullptr);
    });
    makeButton(layout, "button_dummy_prof_icon",
               [this](AnimationPartSprite*) { openDialogToFront(ProfileIconNormalDialog::create(), nullptr); });
    layout->setPartVisible("button_profile-card", true);
    // Passes a function that makes the card instead of a finished dialog, which leaves the
    // creation to the call.
    makeButton(layout, "button_profile-card", [this](AnimationPartSprite*) {
        openDialogToFrontIfTapable([] { return ProfileCardDialog::create(); }, nullptr);
    });
    layout->setPartVisible("badge_icon_event", ProfileCardDialog::isOpenEventBg());
}

void ProfileDialog::setTitleId(int titleId)
{
    AnimationPlayer* layout = getLayout();
    CommonUtil::setTitleMedal(layout, titleId);
    CommonUtil::setTitleNameLarge(layout, titleId, getLocalizedString("LS_MSG_PLEASE_SET_TITLE"));
}

// Draws in two stages: the first call fills the default picture part, and only when it reports a
// shown picture is the mini part made visible and filled as well.
void ProfileDialog::setPicture()
{
    AnimationPlayer* layout = getLayout();
    const FriendData* mine = FriendInfo::getInstance()->getMyFriendData();
    if (!layout || !mine)
        return;
    // Hidden again on every redraw, so the mini part does not keep showing the old picture while
    // the new one is on its way.
    layout->setPartVisible("set_usericon_usericon_mini_1", false);
    // The summary is copied: the friend list may be replaced before a downloaded picture arrives.
    const SimplePlayerData summary = *mine;
    std::weak_ptr<bool> alive = getAliveHandle();
    CommonUtil::setPicture(layout, &summary, [this, alive, summary](bool shown) {
        if (!shown || alive.expired())
            return;
        // The layout is looked up again, not captured, because the callback may come much later.
        // The summary used here is the callback's own copy; the local one is gone by then.
        AnimationPlayer* view = getLayout();
        if (!view)
            return;
        view->setPartVisible("set_usericon_usericon_mini_1", true);
        CommonUtil::setPicture(view, &summary, "set_usericon_usericon_mini_1", nullptr,
                               FriendInfo::FACEBOOK_FLG_LOOK_UP);
    });
}

void ProfileDialog::showStoredName()
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (_nameBox)
        _nameBox->setText(me ? me->getUserName() : "");
}

// Keeps the text from before the edit, which editBoxEditingDidEnd puts back if the name is left
// empty.
void ProfileDialog::editBoxEditingDidBegin(engine::ui::EditBox* editBox)
{
    if (editBox)
        _editingStartText = editBox->getText();
}

// checkUserName gives the verdict and fills name, and it is name, not the raw text of the box,
// that is sent. If the box held "abc" and the player clears it, "abc" comes back and nothing is
// sent.
void ProfileDialog::editBoxEditingDidEnd(engine::ui::EditBox* editBox)
{
    if (!editBox)
        return;
    std::string name;
    switch (ProfileSetUserNameDialog::checkUserName(editBox->getText(), name)) {
    case ProfileSetUserNameDialog::NameCheck::EMPTY: editBox->setText(_editingStartText); return;
    case ProfileSetUserNameDialog::NameCheck::TOO_LONG:
        // The typed text stays, so the player can shorten it.
        CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_MAX_NICKNAME_SIZE"),
                                        getLocalizedString("LS_TEXT_PROFILE"), CommonDialog::TYPE_CLOSE, nullptr);
        return;
    case ProfileSetUserNameDialog::NameCheck::ACCEPTABLE: break;
    }
    // Taps stay off until the reply, so nothing else can be started from this screen while the
    // name is being changed.
    setTapable(false);
    std::weak_ptr<bool> alive = getAliveHandle();
    ProfileSetUserNameDialog::sendUserName(name, [this, alive](bool) {
        if (alive.expired())
            return;
        // Taken or refused, the box shows the name the server holds for me.
        showStoredName();
        setTapable(true);
    });
}

// The alive handle decides only whether the notice can be shown. The wipe itself runs even when
// the dialog has closed, since the server has already deleted the account.
void ProfileDialog::deleteAccount()
{
    const std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqDeleteAccount([this, alive](HttpData* data) {
        if (!data || !data->isSuccess() || !data->isRunCallback())
            return;
        // From here there is no way back: the account is gone, and so is all of it on this device before
        // its notice shows; a kill on the way is finished at the next start.
        GameManager::beginPlayerWipe();
        GameManager* manager = GameManager::getInstance();
        // The sign-out works through the player data, so it has to come before clearMyPlayerData.
        // The link state is checked first so that the current provider is known.
        if (PlayerData* me = manager->getMyPlayerData()) {
            me->checkConnectState();
            me->logoutCurrentConnect();
        }
        // Made while its art may still lie among the downloaded resources.
        DeleteAccountDialog4* notice = alive.expired() ? nullptr : DeleteAccountDialog4::create();
        GameManager::wipePlayer();
        manager->clearMyPlayerData();
        // Captures nothing, so it can run after this dialog is gone. The manager pointer above
        // must not be used once it has run; getInstance is asked again for the new one.
        const auto startAgain = [] {
            GameManager::deleteGameManager();
            GameManager::getInstance()->goToTitle(false);
        };
        // Null when the dialog has closed or the notice could not be made; the game then restarts
        // without one.
        if (!notice) {
            // Not from inside the reply's completion: the client goes with the game manager.
            engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(startAgain);
            return;
        }
        // A notice exists only if the dialog was alive, so calling its member here is allowed.
        openDialogToFront(notice, [startAgain](EResultCode) { startAgain(); });
    });
}
