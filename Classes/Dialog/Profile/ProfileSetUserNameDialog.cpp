/*
 * Takes a nickname from an edit box, judges it and sends it to the server. init places the box,
 * placeholder, notes and buttons; onOk then runs the name rule, the terms check and the request in
 * that order, and the reply either closes the dialog or makes it tappable again. checkUserName,
 * makeNameBox and sendUserName use no instance state, so another name entry can call them without
 * this dialog. The placeholder is a separate label, which the edit box callbacks hide and show.
 */
#include "Dialog/Profile/ProfileSetUserNameDialog.h"

#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/PlatformSettings.h"
#include "Core/UserDefaultKey.h"
#include "Http/HttpData.h"
#include "Http/HttpInfo.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Label.h"
#include "engine/Random.h"

#include <cstdio>

const engine::Color3B ProfileSetUserNameDialog::NAME_COLOR(124, 97, 74);

namespace {

constexpr float NAME_BOX_WIDTH = 243.0f;
constexpr float NAME_BOX_HEIGHT = 36.0f;
constexpr int NAME_FONT_SIZE = 30;
constexpr float NOTE_FONT_SIZE = 24.0f;
const engine::Color3B PLACEHOLDER_COLOR(170, 155, 112);
// Keeps the suffix at two digits: "Rookie" and two digits make 8 characters, exactly
// MAX_NAME_LENGTH. With 100 the suggested name would have nine and fail the name rule.
constexpr int LAST_ROOKIE_NUMBER = 99;

void showNameMessage(const char* messageKey)
{
    CommonDialog::showMessageDialog(getLocalizedString(messageKey), getLocalizedString("LS_TEXT_NICKNAME"),
                                    CommonDialog::TYPE_CLOSE, nullptr);
}

} // namespace

ProfileSetUserNameDialog* ProfileSetUserNameDialog::create()
{
    auto* dialog = new ProfileSetUserNameDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

ProfileSetUserNameDialog::NameCheck ProfileSetUserNameDialog::checkUserName(const std::string& typed,
                                                                            std::string& trimmed)
{
    // Trimmed before counting, so blanks at the ends use up no length and a name of blanks alone
    // is EMPTY. The output is written whatever the verdict.
    trimmed = CommonUtil::trimlr(typed, TRIMMED);
    // Characters are counted, not bytes: eight kana of three bytes each take 24 bytes but count as
    // 8 and pass, a ninth makes the name TOO_LONG.
    const int length = CommonUtil::getCountUTF8String(trimmed);
    if (length == 0)
        return NameCheck::EMPTY;
    return length <= MAX_NAME_LENGTH ? NameCheck::ACCEPTABLE : NameCheck::TOO_LONG;
}

engine::ui::EditBox* ProfileSetUserNameDialog::makeNameBox(engine::ui::EditBoxDelegate* delegate)
{
    engine::ui::EditBox* box = engine::ui::EditBox::create(engine::Size(NAME_BOX_WIDTH, NAME_BOX_HEIGHT), "dummy.png");
    if (!box)
        return nullptr;
    box->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
    box->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
    box->setFontName(AnimationPlayer::getLanguageFont());
    box->setFontSize(NAME_FONT_SIZE);
    box->setPlaceholderFontName(AnimationPlayer::getLanguageFont());
    box->setPlaceholderFontSize(NAME_FONT_SIZE);
    box->setFontColor(NAME_COLOR);
    box->setAnchorPoint(engine::Vec2(0, 0.5f));
    box->setDelegate(delegate);
    return box;
}

// The callback is copied into the request, because the reply comes after this call has returned.
// It may be empty; both outcomes test it first.
void ProfileSetUserNameDialog::sendUserName(const std::string& name, const std::function<void(bool)>& done)
{
    HttpInfo::getInstance()->reqSetUserName(
        [done](HttpData* data) {
            if (data && data->systemResultCode == 0) {
                if (done)
                    done(true);
                return;
            }
            // Refused: nothing was stored; the player reads why and may try another name.
            const int code = data ? data->systemResultCode : -1;
            CommonDialog::showMessageDialog(HttpInfo::getRefusalMessage(code),
                                            getLocalizedString("LS_TEXT_SERVER_ERROR"), CommonDialog::TYPE_CLOSE,
                                            [done](EResultCode) {
                                                if (done)
                                                    done(false);
                                            });
        },
        name);
}

AnimationPlayer* ProfileSetUserNameDialog::getLayout()
{
    constexpr const char* part = "dlg_nickname_dlg_nickname_1";
    // The sprite is looked up first, and the nested player only if the part exists. init accepts
    // null and then builds nothing but the OK button.
    return _mainPlayer && _mainPlayer->spriteOfPart(part) ? _mainPlayer->playerOfPart(part) : nullptr;
}

bool ProfileSetUserNameDialog::init()
{
    if (!NoTutorialBaseDialog::init())
        return false;
    AnimationPlayer* layout = getLayout();
    if (layout) {
        _placeholder = CommonUtil::MakeLabel(getLocalizedString("LS_MSG_TAP_HERE_TO_ENTER"), engine::Vec2(0, 0.5f),
                                             NOTE_FONT_SIZE, PLACEHOLDER_COLOR);
        layout->addChildNode("systemfont_nickname", _placeholder, 0);
        // The box hangs on the same part as the placeholder. Without that part _editBox stays
        // null, and onOk does nothing.
        if (AnimationPartSprite* part = layout->spriteOfPart("systemfont_nickname")) {
            _editBox = makeNameBox(this);
            if (_editBox)
                part->addChild(_editBox);
        }
    }
    // A player who skips the tutorial finds a name already filled in: 7 gives "Rookie07", eight
    // characters and a terminator in the 16 bytes. The placeholder is hidden here by hand, since
    // no editing has begun that would hide it.
    if (_editBox && UserDefaultKey::isTutorialSkipAll()) {
        char rookie[16];
        std::snprintf(rookie, sizeof rookie, "Rookie%02d", engine::random(0, LAST_ROOKIE_NUMBER));
        _editBox->setText(rookie);
        if (_placeholder)
            _placeholder->setVisible(false);
    }
    // This button belongs to the main player, not the nested layout, so it is made before the
    // layout is required.
    makeButton(_mainPlayer, "button_common_ok_1", [this](AnimationPartSprite*) { onOk(); });
    if (!layout)
        return true;
    // Starts unchecked to match _termsAgreed, which onOk reads; the two must begin with the same
    // value.
    layout->makeCheckButton("button_common_check_1", "button_common_check_empty_1", false,
                            [this](bool on) { _termsAgreed = on; });
    const std::pair<const char*, const char*> notes[] = {{"systemfont_attention_1", "LS_MSG_CAUTION_MAX_NICKNAME_SIZE"},
                                                         {"systemfont_attention_2", "LS_MSG_CAUTION_CAN_CHANGE_NICKNAME"}};
    for (const auto& [part, key] : notes) {
        if (engine::Label* note = CommonUtil::MakeLabel(getLocalizedString(key), engine::Vec2(0, 0.5f), NOTE_FONT_SIZE,
                                                        NAME_COLOR))
            layout->addChildNode(part, note, 0);
    }
    makeButton(layout, "button_Terms_terms_1", [this](AnimationPartSprite*) {
        if (!isTapable())
            return;
        openWithPreventRepeatTap(
            [] { CommonUtil::openBrightmoorHelpPage(PlatformSettings::getInstance().helpCenterHost + TERMS_PATH); });
    });
    return true;
}

// The order of the checks decides which single message appears: an empty name with the terms
// unchecked is told about the name only.
void ProfileSetUserNameDialog::onOk()
{
    if (!isTapable() || !_editBox)
        return;
    std::string name;
    // What gets sent is the trimmed text that this call writes into name, not the raw text of the
    // box: " Mio " goes out as "Mio".
    switch (checkUserName(_editBox->getText(), name)) {
    case NameCheck::EMPTY: showNameMessage("LS_MSG_PLEASE_ENTER_NICKNAME"); return;
    case NameCheck::TOO_LONG: showNameMessage("LS_MSG_MAX_NICKNAME_SIZE"); return;
    case NameCheck::ACCEPTABLE: break;
    }
    if (!_termsAgreed) {
        showNameMessage("LS_MSG_PLEASE_AGREE_TO_TERMS");
        return;
    }
    // Blocks a second tap from sending the name again while the reply is awaited. Only a refusal
    // lifts it, as success closes the dialog.
    setTapable(false);
    std::weak_ptr<bool> alive = getAliveHandle();
    sendUserName(name, [this, alive](bool taken) {
        if (alive.expired())
            return;
        if (taken)
            close(E_RESULT_OK);
        else
            setTapable(true);
    });
}

void ProfileSetUserNameDialog::editBoxEditingDidBegin(engine::ui::EditBox*)
{
    if (_placeholder)
        _placeholder->setVisible(false);
}

void ProfileSetUserNameDialog::editBoxEditingDidEnd(engine::ui::EditBox* editBox)
{
    // Looks at the raw text: a box holding one blank keeps the placeholder hidden, though
    // checkUserName would judge that name EMPTY.
    if (_placeholder && editBox && editBox->getText().empty())
        _placeholder->setVisible(true);
}
