/*
 * Asks whether to download, with the size in megabytes written into a localized sentence. The
 * sentence is a label made in initWithMByte and hung on a part of the layout, while OK and cancel
 * come from getButtonSettings.
 */
#include "Dialog/Stage/DownloadConfirmDialog.h"

#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "UI/Player/AnimationPlayer.h"
#include "engine/Label.h"

namespace {
constexpr const char* LAYOUT = "dlg_download_dlg_download_1";
constexpr float TEXT_SIZE_MAX = 26.0f;
constexpr float TEXT_SIZE_MIN = 10.0f;
const engine::Color3B TEXT_COLOR(124, 97, 74);
} // namespace

DownloadConfirmDialog* DownloadConfirmDialog::createWithMByte(int megabytes)
{
    auto* dialog = new DownloadConfirmDialog();
    if (!dialog->initWithMByte(megabytes)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool DownloadConfirmDialog::initWithMByte(int megabytes)
{
    if (!NoTutorialBaseDialog::init())
        return false;
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(LAYOUT) : nullptr;
    AnimationPartSprite* textPart = layout ? layout->spriteOfPart("systemfont_1") : nullptr;
    // A missing text part is not a failure: init still succeeds, just without the sentence.
    if (!textPart)
        return true;
    const std::string text = CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_DOWNLOAD"), {megabytes});
    // The length of the sentence varies with the language, so the size is fitted to it, with 26 as
    // the upper and 10 as the lower bound.
    const float size = CommonUtil::checkFontSize(layout, text, TEXT_SIZE_MAX, "ui_dummy_systemfont_1", TEXT_SIZE_MIN);
    if (engine::Label* label = CommonUtil::MakeLabel(text, engine::Vec2(0, 0.5f), size, TEXT_COLOR))
        textPart->addChild(label);
    return true;
}

void DownloadConfirmDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({LAYOUT, "button_common_ok_1", E_RESULT_OK});
    settings.push_back({LAYOUT, "button_common_cancel_1", E_RESULT_CANCEL});
}
