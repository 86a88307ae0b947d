/*
 * Gives the stage start dialog its dojo look and leaves the setup to the inherited
 * initWithStageId.
 */
#include "Dialog/Stage/DojoStageInfoDialog.h"

DojoStageInfoDialog* DojoStageInfoDialog::createWithStageId(int stageId)
{
    auto* dialog = new DojoStageInfoDialog();
    if (!dialog->initWithStageId(stageId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// The drum party has a look of its own.
std::string DojoStageInfoDialog::getSsaeName()
{
    // The three name getters test the same event, so that animation, motion and layout belong
    // together; change them as a set.
    return getDrumPartyEventData() ? "anm_dlg_prepare_dojo_dramfever" : "anm_dlg_prepare_dojo";
}

std::string DojoStageInfoDialog::getMotionName()
{
    return getDrumPartyEventData() ? "dlg_prepare_dramfever" : "dlg_prepare_dojo";
}

std::string DojoStageInfoDialog::getLayoutName()
{
    return getDrumPartyEventData() ? "dlg_prepare_dojo_dramfever" : "dlg_prepare_dojo";
}
