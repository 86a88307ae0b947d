/*
 * Builds the clear-ticket question: the OK and cancel buttons come from getButtonSettings, while
 * init adds a help button of its own that opens a tutorial page on top and leaves the question
 * open.
 */
#include "Dialog/Stage/ClearTicketConfirmDialog.h"

#include "Dialog/Option/OptionTutorialPageDialog.h"
#include "UI/Player/AnimationPlayer.h"

namespace {
constexpr const char* LAYOUT = "dlg_clear-ticket_confirm";
}

ClearTicketConfirmDialog* ClearTicketConfirmDialog::create()
{
    auto* dialog = new ClearTicketConfirmDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool ClearTicketConfirmDialog::init()
{
    if (!NoTutorialBaseDialog::init())
        return false;
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(LAYOUT) : nullptr;
    // Help is wired by hand because it must not close the dialog with a result, as the entries in
    // getButtonSettings do.
    makeButton(layout, "button_clear-ticket_tuto_clear_1", [this](AnimationPartSprite*) {
        if (isTapable())
            openDialogToFront(OptionTutorialPageDialog::createWithPage(HELP_PAGE), nullptr);
    });
    return true;
}

void ClearTicketConfirmDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({LAYOUT, "button_common_ok_1", E_RESULT_OK});
    settings.push_back({LAYOUT, "button_common_cancel_1", E_RESULT_CANCEL});
}
