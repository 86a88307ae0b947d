/*
 * Reuses the page-mode build of the base dialog, then hides the page buttons and the event boost
 * badge, so the creator returns a dialog already trimmed for the gacha screens.
 */
#include "Dialog/Collection/PmlistGachaUnGainedDetailDialog.h"

#include "UI/Player/AnimationPlayer.h"

PmlistGachaUnGainedDetailDialog* PmlistGachaUnGainedDetailDialog::createWithPomuId(int pomuId, int pageMode)
{
    auto* dialog = new PmlistGachaUnGainedDetailDialog();
    if (!dialog->initWithPomuId(pomuId, pageMode)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool PmlistGachaUnGainedDetailDialog::initWithPomuId(int pomuId, int pageMode)
{
    if (!PmlistUnGainedDetailDialog::initWithPomuId(pomuId, pageMode))
        return false;
    hidePageButtons();
    // A dialog built without a layout player still counts as a success; it just has no badge to
    // hide.
    if (AnimationPlayer* layout = getLayoutPlayer())
        layout->setPartVisible("badge_event_boost_txt", false);
    return true;
}
