/*
 * Builds the option menu and routes its taps. init() has the base load the animation, then wires
 * buttons on the nested panel; a tap leads to another dialog in front, a web page or the login
 * bonus. The version label is separate from the panel: it is added hidden, revealed by a delayed
 * callback and hidden again when closing starts. closed() runs at the end, writes the settings and
 * announces the event.
 */
#include "Dialog/Option/OptionDialog.h"

#include "App/ConfigData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/Platform/PlatformSettings.h"
#include "Dialog/Banner/BannerIndexDialog.h"
#include "Dialog/Gift/LoginBonusDialog.h"
#include "Dialog/Option/OptionHistoryDialog.h"
#include "Dialog/Option/OptionLanguageDialog.h"
#include "Dialog/Option/OptionPushDialog.h"
#include "Dialog/Option/OptionSoundDialog.h"
#include "Dialog/Option/OptionTutorialIndexDialog.h"
#include "Dialog/Profile/ProfileConnectDialog.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Director.h"
#include "engine/Label.h"

namespace {

// Appended to the help centre host as it stands; the leading slash is part of this path, so the
// host is expected without a trailing one.
constexpr const char* INQUIRY_PATH = "/inquiry/index.php";

} // namespace

OptionDialog* OptionDialog::create()
{
    auto* dialog = new OptionDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool OptionDialog::init()
{
    if (!BaseDialog::init())
        return false;
    makeEntries();
    // makeEntries() wires no action to this part, so it is hidden. A missing panel does not fail
    // init: the dialog still opens, just without entries.
    if (AnimationPlayer* panel = getPanel())
        panel->setPartVisible("button_option_qr", false);
    showVersion();
    return true;
}

// Looks the panel up afresh on each call and asks for the part's sprite before its player. The
// result is null while the main player or the part is missing, so callers have to check it.
AnimationPlayer* OptionDialog::getPanel() const
{
    return _mainPlayer && _mainPlayer->spriteOfPart(PANEL) ? _mainPlayer->playerOfPart(PANEL) : nullptr;
}

void OptionDialog::makeEntries()
{
    AnimationPlayer* panel = getPanel();
    if (!panel)
        return;
    // The two helpers differ in when the new dialog is built. This one runs the factory on the tap
    // and passes on the finished dialog; the next passes the factory itself, leaving the creation
    // to openDialogToFrontIfTapable. Both copy the factory into the button's callback, because the
    // reference parameter is gone by the time of a tap.
    const auto inFront = [this](const DialogFactory& factory) {
        return [this, factory](AnimationPartSprite*) { openDialogToFront(factory(), nullptr); };
    };
    const auto inFrontIfTapable = [this](const DialogFactory& factory) {
        return [this, factory](AnimationPartSprite*) { openDialogToFrontIfTapable(factory, nullptr); };
    };
    makeButton(panel, "button_all_opt_news_1", [this](AnimationPartSprite*) {
        openWithPreventRepeatTap([] {
            // The address is read at the tap, not when the menu is built; with an empty one the
            // tap opens nothing.
            const std::string& page = PlatformSettings::getInstance().newsPageUrl;
            if (!page.empty())
                CommonPlatform::openUrl(page);
        });
    });
    makeButton(panel, "button_all_opt_event_1", inFrontIfTapable([] { return BannerIndexDialog::create(); }));
    makeButton(panel, "button_all_opt_tutorial_1",
               inFrontIfTapable([] { return OptionTutorialIndexDialog::create(); }));
    makeButton(panel, "button_all_opt_help_1", [this](AnimationPartSprite*) {
        openWithPreventRepeatTap([] {
            CommonUtil::openBrightmoorHelpCenter(PlatformSettings::getInstance().helpCenterHost + INQUIRY_PATH);
        });
    });
    makeButton(panel, "button_all_opt_profile_1", inFrontIfTapable([] { return ProfileDialog::create(); }));
    makeButton(panel, "button_all_opt_connect_1", inFront([] { return ProfileConnectDialog::create(); }));
    makeButton(panel, "button_all_opt_sound_1", inFront([] { return OptionSoundDialog::create(); }));
    makeButton(panel, "button_all_opt_push_1", inFrontIfTapable([] { return OptionPushDialog::create(); }));
    makeButton(panel, "button_all_opt_history_1", inFrontIfTapable([] { return OptionHistoryDialog::create(); }));
    makeButton(panel, "button_all_opt_login_1", [this](AnimationPartSprite*) {
        LoginBonusDialog::dispLoginBonusDialog(this, nullptr, true, false);
    });
    // The state is read once, while the menu is built; nothing here refreshes it while the menu
    // stays open.
    panel->enabledButton("button_all_opt_login_1", LoginBonusDialog::isReadyLoginBonusDialog());
    makeButton(panel, "button_all_opt_language_1", inFront([] { return OptionLanguageDialog::create(); }));
}

void OptionDialog::showVersion()
{
    _versionLabel = GameManager::getVersionLabel();
    // Without a label there is nothing to reveal, so no delayed call is started either.
    if (!_versionLabel)
        return;
    _versionLabel->setSystemFontSize(30);
    _versionLabel->setAnchorPoint(engine::Vec2(1, 0));
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The dialog's origin is taken as the screen centre, and anchor (1, 0) puts the text's bottom
    // right corner on this point. For a visible size of 640 x 1136 that is x = 320 - 26 = 294 and
    // y = 22 - 568 = -546.
    _versionLabel->setPosition(engine::Vec2(visible.width / 2 - 26, 22 - visible.height / 2));
    _versionLabel->setTextColor(engine::Color4B(255, 255, 255, 255));
    _versionLabel->enableOutline(engine::Color4B(255, 255, 255, 255), 1);
    _versionLabel->setVisible(false);
    addChild(_versionLabel);
    engine::Label* label = _versionLabel;
    CommonUtil::Delay(
        this,
        [this, label] {
            // A dialog closed within the delay has already hidden its label; without this check
            // the late callback would show it again during the closing.
            if (!isClosing())
                label->setVisible(true);
        },
        VERSION_DELAY);
}

void OptionDialog::close(EResultCode code)
{
    if (_versionLabel)
        _versionLabel->setVisible(false);
    BaseDialog::close(code);
}

// Maps a tutorial step to the button it points at, for example 2302 to the profile entry. Other
// kinds, or a missing panel, give null, yet focusAnime is set in each case.
engine::Node* OptionDialog::getTutorialFocusPart(int kind, EFocusAnime& focusAnime)
{
    focusAnime = FOCUS_ANIME_MIDDLE;
    const char* part = kind == 2301   ? "button_all_opt_tutorial_1"
                       : kind == 2302 ? "button_all_opt_profile_1"
                       : kind == 2303 ? "button_all_opt_connect_1"
                                      : nullptr;
    AnimationPlayer* panel = part ? getPanel() : nullptr;
    return panel ? panel->spriteOfPart(part) : nullptr;
}

void OptionDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

void OptionDialog::closed()
{
    BaseDialog::closed();
    // Saving comes before the event, so that listeners run when the settings changed in the menu
    // have already been handed over for writing.
    ConfigData::getInstance()->save();
    EventManager::dispatch(EventName::EVENT_CLOSE_DIALOG_OPTION);
}
