/*
 * Asks the question through two result buttons and adds a third, handled on the spot, that opens
 * help without answering. The drink is not used up here; the opener does that on OK.
 */
#include "Dialog/Stage/BonusMaxDrinkConfirmDialog.h"

#include "Dialog/Banner/EventDetailDialog.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"

namespace {
constexpr const char* LAYOUT = "dlg_fes_drink_bonus_use_confirm";
}

BonusMaxDrinkConfirmDialog* BonusMaxDrinkConfirmDialog::create()
{
    auto* dialog = new BonusMaxDrinkConfirmDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool BonusMaxDrinkConfirmDialog::init()
{
    if (!NoTutorialBaseDialog::init())
        return false;
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(LAYOUT) : nullptr;
    // This button is wired by hand instead of through getButtonSettings because it must not end
    // the dialog with a result.
    makeButton(layout, "button_fes_drink_bonus_info", [this](AnimationPartSprite*) {
        if (!isTapable())
            return;
        // The help page is built from the "ui_menu_option" data, so that file has to be registered
        // before the page is created.
        AnimationResourceManager::getInstance()->addData("ui/ui_menu_option.ssbp");
        // The null callback means closing the help page changes nothing here, and the question
        // still waits for its answer.
        openDialogToFront(EventDetailDialog::createWithPage("ui_menu_option", "set_tuto_bonus/set_tuto_bonus"),
                          nullptr);
    });
    return true;
}

void BonusMaxDrinkConfirmDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({LAYOUT, "button_common_ok_1", E_RESULT_OK});
    settings.push_back({LAYOUT, "button_common_cancel_1", E_RESULT_CANCEL});
}
