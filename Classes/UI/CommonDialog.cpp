/*
 * Builds and opens the system message dialog. The static functions create a dialog, store its
 * type, message and title, and pass it to openDialog. Layout, buttons and labels wait until
 * onEnter, because the number of wrapped lines decides which layout is played. Texts must
 * therefore be set before the dialog enters the scene; later changes to them don't reach the
 * labels. Each button closes the dialog with its own code, which the callback given at opening
 * receives.
 */
#include "UI/CommonDialog.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"
#include "engine/Label.h"

#include <cstdio>

namespace {

constexpr float LINE_WIDTH = 540.0f;
constexpr float MESSAGE_FONT_SIZE = 28.0f;
constexpr float TITLE_FONT_SIZE = 30.0f;
const engine::Color3B TITLE_COLOR(150, 80, 20);
const engine::Color3B MESSAGE_COLOR(124, 97, 74);
// Messages of this many lines or more take the larger layout.
constexpr size_t LARGE_LAYOUT_LINES = 4;
// The message lines go to "systemfont_7" .. "systemfont_12".
constexpr int FIRST_LINE_PART = 7;

} // namespace

CommonDialog* CommonDialog::createWithType(TYPE type)
{
    auto* dialog = new CommonDialog();
    if (!dialog->initWithType(type)) {
        delete dialog;
        return nullptr;
    }
    // Ownership passes to the autorelease pool, so a caller has to open or retain the dialog
    // before the pool drains.
    dialog->autorelease();
    return dialog;
}

CommonDialog* CommonDialog::createWithMessage(const std::string& message, const std::string& title, TYPE type)
{
    CommonDialog* dialog = createWithType(type);
    if (!dialog)
        return nullptr;
    dialog->setMessage(message);
    dialog->setTitle(title);
    return dialog;
}

void CommonDialog::showMessageDialog(const std::string& message, const std::string& title, TYPE type,
                                     const Callback& callback)
{
    openDialog(createWithMessage(message, title, type), callback, 0);
}

void CommonDialog::showErrorMessage(const std::string& message, const std::string& title)
{
    showMessageDialog(message, title, TYPE_CLOSE, [](EResultCode) { GameManager::getInstance()->goToTitle(false); });
}

bool CommonDialog::initWithType(TYPE type)
{
    if (!BaseDialog::init())
        return false;
    _type = type;
    setName(NODE_NAME);
    return true;
}

void CommonDialog::onEnter()
{
    NoTutorialBaseDialog::onEnter();
    // A node can enter the scene more than once; without this flag a second entry would add the
    // player, buttons and labels again.
    if (_built)
        return;
    _built = true;
    buildContent();
}

void CommonDialog::buildContent()
{
    _lines = CommonUtil::SplitText(_message, MESSAGE_FONT_SIZE, LINE_WIDTH, false);
    // Three wrapped lines still take the small layout, four take the large one. The setting type
    // ignores this and has one layout for both.
    const bool small = _lines.size() < LARGE_LAYOUT_LINES;
    const char* layout = nullptr;
    switch (_type) {
    case TYPE_CLOSE:
        layout = small ? "dlg_system_xs_1" : "dlg_system_s_1";
        break;
    case TYPE_OK_CANCEL:
        layout = small ? "dlg_system_xs_2" : "dlg_system_s_2";
        break;
    case TYPE_SETTING:
        layout = "dlg_system_s_3";
        break;
    case TYPE_NONE:
        return;
    }
    // The text part's name ends in _1 for each button set. A two-line OK/cancel message plays
    // dlg_system_xs_2 but finds its texts in dlg_system_dlg_system_xs_1, while a setting dialog
    // uses the s_1 part even for one line.
    const bool smallText = small && (_type == TYPE_CLOSE || _type == TYPE_OK_CANCEL);
    char textPart[64];
    std::snprintf(textPart, sizeof textPart, "dlg_system_%s",
                  smallText ? "dlg_system_xs_1" : "dlg_system_s_1");

    AnimationResourceManager::getInstance()->addData("ui/ui_menu_main.ssbp");
    initPlayer("ui_menu_main", "anm_dlg_system", layout);
    if (!_mainPlayer)
        return;
    // Not tracked and not gated by tappability: close itself ignores a second close.
    auto button = [this](const char* part, EResultCode code) {
        _mainPlayer->makeButton(
            part, [this, code](AnimationPartSprite*) { close(code); }, true, false);
    };
    if (_type == TYPE_CLOSE) {
        button("button_common_close", E_RESULT_OK);
    } else if (_type == TYPE_OK_CANCEL) {
        button("button_common_cancel", E_RESULT_CANCEL);
        button("button_common_ok", E_RESULT_OK);
    } else {
        button("button_common_cancel", E_RESULT_CANCEL);
        button("button_common_setting", E_RESULT_OK);
    }

    AnimationPlayer* text = _mainPlayer->playerOfPart(textPart);
    if (!text)
        return;
    if (engine::Label* title =
            CommonUtil::MakeLabel(_title, engine::Vec2(0.5f, 0.5f), TITLE_FONT_SIZE, TITLE_COLOR))
        text->addChildNode("systemfont_title", title, 0);
    for (size_t i = 0; i < _lines.size() && i < static_cast<size_t>(MAX_LINES); ++i) {
        char part[32];
        std::snprintf(part, sizeof part, "systemfont_%d", FIRST_LINE_PART + static_cast<int>(i));
        if (engine::Label* line =
                CommonUtil::MakeLabel(_lines[i], engine::Vec2(0.5f, 0.5f), MESSAGE_FONT_SIZE, MESSAGE_COLOR))
            text->addChildNode(part, line, 0);
    }
}
