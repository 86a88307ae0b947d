/*
 * Builds the two fixed notices around a claim-all and ties each button to the result code its
 * dialog closes with.
 */
#include "Dialog/Gift/GiftNoticeDialogs.h"

namespace {

// Shared two-phase creation. The caller does the `new`, since the constructors are protected; a
// failed init deletes the dialog, a good one leaves it to the autorelease pool.
template <typename T> T* made(T* dialog)
{
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

} // namespace

GiftAskGetAllDialog* GiftAskGetAllDialog::create()
{
    return made(new GiftAskGetAllDialog());
}

void GiftAskGetAllDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_giftlist_all_ask", "button_common_ok_1", E_RESULT_OK});
    settings.push_back({"dlg_giftlist_all_ask", "button_common_cancel_1", E_RESULT_CANCEL});
}

GiftFailGetAllDialog* GiftFailGetAllDialog::create()
{
    return made(new GiftFailGetAllDialog());
}

void GiftFailGetAllDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_giftlist_fail_all", "button_common_ok_1", E_RESULT_OK});
}
