/*
 * Offers two ways to build the same detail dialog: with a page mode when reached by paging, or
 * without one, which goes through the first and then hides the page buttons.
 */
#include "Dialog/Collection/PmlistUnGainedDetailDialog.h"

PmlistUnGainedDetailDialog* PmlistUnGainedDetailDialog::createWithPomuId(int pomuId)
{
    auto* dialog = new PmlistUnGainedDetailDialog();
    if (!dialog->initWithPomuId(pomuId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

PmlistUnGainedDetailDialog* PmlistUnGainedDetailDialog::createWithPomuId(int pomuId, int pageMode)
{
    auto* dialog = new PmlistUnGainedDetailDialog();
    if (!dialog->initWithPomuId(pomuId, pageMode)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool PmlistUnGainedDetailDialog::initWithPomuId(int pomuId)
{
    // This call is virtual, so a subclass that overrides the two-argument form has its version run
    // here too.
    if (!initWithPomuId(pomuId, PAGE_MODE_NONE))
        return false;
    hidePageButtons();
    return true;
}

bool PmlistUnGainedDetailDialog::initWithPomuId(int pomuId, int pageMode)
{
    // Set before the base build so that the build can already use it. The base call below is
    // qualified on purpose: an unqualified one would reach the one-argument override, which calls
    // back here without end.
    _pageMode = pageMode;
    return PmlistDetailDialogBase::initWithPomuId(pomuId);
}
