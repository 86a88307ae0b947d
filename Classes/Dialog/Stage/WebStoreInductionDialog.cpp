/*
 * Offers two ways on: the check button opens the store page, and the close button ends the dialog
 * with the cancel result.
 */
#include "Dialog/Stage/WebStoreInductionDialog.h"

#include "Core/CommonUtil.h"
#include "Core/Platform/CommonPlatform.h"
#include "UI/Player/AnimationPlayer.h"

namespace {
constexpr const char* LAYOUT = "dlg_webstore_induction";
}

WebStoreInductionDialog* WebStoreInductionDialog::create()
{
    auto* dialog = new WebStoreInductionDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool WebStoreInductionDialog::init()
{
    if (!NoTutorialBaseDialog::init())
        return false;
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(LAYOUT) : nullptr;
    makeButton(layout, "button_webstore_check_1", [this](AnimationPartSprite*) {
        // The dialog is not closed here, so it is still there when the player returns from the
        // store page and the button can be pressed again.
        if (isTapable())
            CommonPlatform::openUrl(CommonUtil::getWebStoreUrl());
    });
    return true;
}

void WebStoreInductionDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({LAYOUT, "button_common_close_1", E_RESULT_CANCEL});
}
