/*
 * Builds the four account-deletion dialogs, which share one layout lookup and one helper for the
 * warning buttons. Each create() passes its new object through make(), which runs init() and hands
 * the object to the autorelease pool. The third dialog creates its delete button in init() rather
 * than through the settings, because the button's state follows a check box.
 */
#include "Dialog/Account/DeleteAccountDialog.h"

#include "UI/Player/AnimationPlayer.h"

namespace {

template <typename T> T* make(T* dialog)
{
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

} // namespace

AnimationPlayer* DeleteAccountDialog::layout()
{
    return _mainPlayer ? _mainPlayer->playerOfPart(getLayoutName()) : nullptr;
}

void DeleteAccountDialog::warningButtons(std::vector<ButtonResult>& settings, bool withDelete)
{
    // The setting names its part by a pointer that must outlive the dialog's build.
    _layoutName = getLayoutName();
    settings.push_back({_layoutName.c_str(), "button_common_cancel_1", E_RESULT_CANCEL});
    if (withDelete)
        settings.push_back({_layoutName.c_str(), DELETE_BUTTON, E_RESULT_OK});
}

DeleteAccountDialog1* DeleteAccountDialog1::create()
{
    return make(new DeleteAccountDialog1());
}

DeleteAccountDialog2* DeleteAccountDialog2::create()
{
    return make(new DeleteAccountDialog2());
}

DeleteAccountDialog3* DeleteAccountDialog3::create()
{
    return make(new DeleteAccountDialog3());
}

bool DeleteAccountDialog3::init()
{
    if (!DeleteAccountDialog::init())
        return false;
    AnimationPlayer* contents = layout();
    // Without the layout part the dialog still opens, but has neither the delete button nor the
    // check box.
    if (!contents)
        return true;
    // A tap closes only while the dialog takes taps, and a disabled button takes none.
    makeButtonWithResultCode(contents, DELETE_BUTTON, E_RESULT_OK);
    contents->enabledButtonForce(DELETE_BUTTON, false);
    // The box starts unticked, matching the disabled button. The callback keeps a bare pointer to
    // the layout player, which must still exist when the box is tapped.
    contents->makeCheckButton(
        "button_common_check_1", "button_common_check_empty_1", false,
        [contents](bool ticked) { contents->enabledButtonForce(DELETE_BUTTON, ticked); }, true, false);
    return true;
}

DeleteAccountDialog4* DeleteAccountDialog4::create()
{
    return make(new DeleteAccountDialog4());
}

void DeleteAccountDialog4::getButtonSettings(std::vector<ButtonResult>& settings)
{
    // A string literal lasts for the whole program, so this part name needs no stored copy.
    settings.push_back({"dlg_Account_deletion_4", "button_Account_deletion_title_1", E_RESULT_OK});
}
