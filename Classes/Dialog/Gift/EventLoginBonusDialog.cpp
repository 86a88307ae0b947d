/*
 * Runs the card of an event or comeback login bonus. Init reads the bonus, picks the animation by
 * its kind and fills in the picture, end date, day count and stamp slots, with the close button
 * disabled. Once opened, the card plays today's stamp and then enables the button, or enables it
 * at once when the ordinary bonuses are skipped. A tap on the button shows the day's reward if
 * there is one, and the card closes after it.
 */
#include "Dialog/Gift/EventLoginBonusDialog.h"

#include "Core/CommonUtil.h"
#include "Core/ResourcesManager.h"
#include "Data/LoginBonusData.h"
#include "Data/NoticeInfo.h"
#include "Dialog/Gift/LoginBonusDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Sprite.h"

#include <memory>

namespace {

constexpr const char* CLOSE_BUTTON = "button_common_close";
constexpr float STAMP_DELAY_SECONDS = 0.5f;

} // namespace

EventLoginBonusDialog* EventLoginBonusDialog::createWithLoginBonusId(int loginBonusId)
{
    auto* dialog = new EventLoginBonusDialog();
    if (!dialog->initWithLoginBonusId(loginBonusId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

std::string EventLoginBonusDialog::getSsaeName()
{
    return _kind == KIND_COMEBACK ? "anm_dlg_comeback_login_2" : "anm_dlg_ev_login_2";
}

// The order of the tests matters: the comeback kind wins over the skip form, and the skip form
// over the variant for when a comeback bonus is present too. close() compares against these names,
// so a renamed motion has to be changed there as well.
std::string EventLoginBonusDialog::getMotionName()
{
    if (_kind == KIND_COMEBACK)
        return "dlg_comeback_loginbonus";
    if (LoginBonusDialog::isSkipNormalBonus())
        return "dlg_ev_loginbonus_normal";
    if (LoginBonusDialog::hasComebackBonus())
        return "dlg_ev_loginbonus_2";
    return "dlg_ev_loginbonus_1";
}

const char* EventLoginBonusDialog::getLayoutName() const
{
    return _kind == KIND_COMEBACK ? "dlg_loginbonus_comeback_dlg_lo_1" : "dlg_ev_loginbonus";
}

// Null when there is no main player or the part is missing, so callers have to check.
AnimationPlayer* EventLoginBonusDialog::getLayout() const
{
    return _mainPlayer && _mainPlayer->spriteOfPart(getLayoutName()) ? _mainPlayer->playerOfPart(getLayoutName())
                                                                     : nullptr;
}

bool EventLoginBonusDialog::initWithLoginBonusId(int loginBonusId)
{
    setTapable(true);
    _loginBonusId = loginBonusId;
    const LoginBonusData* bonus = NoticeInfo::getInstance()->getLoginBonusData(loginBonusId);
    // Kind and design number are set before BaseDialog::init, since the animation names depend on
    // the kind. Without bonus data both stay 0, and the card is laid out as an event card with no
    // end date.
    if (bonus) {
        _kind = bonus->getLoginBonusType();
        _designNumber = bonus->getResourceId();
    }
    if (!BaseDialog::init())
        return false;
    // The stamp character is made only with a main player present, which is why opened() and
    // close() use _mainPlayer unchecked once _stampCharacter is set.
    if (!LoginBonusDialog::isSkipNormalBonus() && _mainPlayer && _mainPlayer->spriteOfPart("pomugami")) {
        _mainPlayer->setPartVisible("anm_login_pomugami_stamp_1", false);
        _stampCharacter = LoginBonusDialog::makeStampCharacter(this);
    }
    _closeButton = makeButton(_mainPlayer, CLOSE_BUTTON, [this](AnimationPartSprite*) { onTapButton(); });
    // Stays disabled until opened() releases it, so the button cannot be used before the stamp has
    // played.
    if (_closeButton)
        _closeButton->setEnabledButton(false);
    AnimationPlayer* layout = getLayout();
    if (!layout)
        return true;
    // Only event cards load a picture by design number; the comeback card keeps the art of its own
    // layout.
    if (_kind != KIND_COMEBACK) {
        if (engine::SpriteFrame* design = ResourcesManager::getInstance()->loadLoginBonusTexture(_designNumber)) {
            CommonUtil::ChangeRefEmpty(layout, "ui_lg000_dlg_base", "ui_dummy_common");
            if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrame(design))
                layout->addChildNode("ui_lg000_dlg_base", picture, 0);
        }
    }
    if (bonus && bonus->getEndDate() != 0)
        CommonUtil::setEndDateToDialog(layout, static_cast<int64_t>(bonus->getEndDate()), nullptr, 28);
    if (layout->spriteOfPart("num_login_1"))
        CommonUtil::SetNumberCellRight(layout->playerOfPart("num_login_1"), LoginBonusDialog::dayCountOf(loginBonusId), 4);
    LoginBonusDialog::layoutStampSlots(layout, loginBonusId, SLOT_COUNT);
    return true;
}

void EventLoginBonusDialog::opened()
{
    // The look-back form plays no stamp, so nothing would enable the button later; it is done here
    // at once.
    if (LoginBonusDialog::isSkipNormalBonus()) {
        if (_closeButton)
            _closeButton->setEnabledButton(true);
        setTapable(true);
        return;
    }
    if (_stampCharacter) {
        for (const char* part : {"anm_login_pomugami_wait_1", "anm_login_pomugami_stamp_1", "anm_login_pomugami_out_1"})
            _mainPlayer->setPartVisible(part, false);
    }
    callFuncAfterDelay(STAMP_DELAY_SECONDS, [this] {
        // The button comes back in the callback handed to playStamp, not after the delay itself.
        // The layout is looked up when the delay has run out.
        LoginBonusDialog::playStamp(this, getLayout(), _loginBonusId, [this] {
            if (_closeButton)
                _closeButton->setEnabledButton(true);
            setTapable(true);
        });
        if (_stampCharacter)
            _stampCharacter->animeResume();
    });
}

void EventLoginBonusDialog::onTapButton()
{
    // Disabled before anything else, so a second tap cannot open the reward twice.
    if (_closeButton)
        _closeButton->setEnabledButton(false);
    const LoginBonusRewardMast* row =
        NoticeInfo::getInstance()->getLoginBonusRewardMast(_loginBonusId, LoginBonusDialog::dayCountOf(_loginBonusId));
    // No reward row for this day, or the look-back form: the card closes directly.
    if (!row || LoginBonusDialog::isSkipNormalBonus()) {
        close(E_RESULT_OK);
        return;
    }
    // The reward dialog may finish after this card is gone. The weak handle does not keep the card
    // alive, and it is tested before close() touches the object.
    LoginBonusDialog::openRewardDialog(this, row, [this, alive = std::weak_ptr<bool>(getAliveHandle())] {
        if (!alive.expired())
            close(E_RESULT_OK);
    });
}

void EventLoginBonusDialog::onAndroidBackKeyReleased()
{
    // Goes straight to close(), so the back key opens no reward dialog.
    close(static_cast<EResultCode>(RESULT_BACK_KEY));
}

void EventLoginBonusDialog::close(EResultCode code)
{
    // The button, the reward callback and the back key all end up here; a call during closing does
    // nothing.
    if (isClosing())
        return;
    const std::string& motion = getMotionNameValue();
    // Only these two motions get the leaving clip. opened() had hidden its part, so it is shown
    // again, and the stamp character is hidden so that the two do not appear together.
    if (_stampCharacter && (motion == "dlg_comeback_loginbonus" || motion == "dlg_ev_loginbonus_1")) {
        _mainPlayer->setPartVisible("anm_login_pomugami_out_1", true);
        _mainPlayer->playInstanceAnime("anm_login_pomugami_out_1", 1);
        _stampCharacter->setVisible(false);
    }
    BaseDialog::close(code);
}
