/*
 * Stores the page mode before the base build runs, so the mode is already in place while the
 * dialog is made; a failed build is deleted and gives null.
 */
#include "Dialog/Collection/PmlistBeginnerDetailDialog.h"

PmlistBeginnerDetailDialog* PmlistBeginnerDetailDialog::createWithPomuId(int pomuId, int pageMode)
{
    auto* dialog = new PmlistBeginnerDetailDialog();
    if (!dialog->initWithPomuId(pomuId, pageMode)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool PmlistBeginnerDetailDialog::initWithPomuId(int pomuId, int pageMode)
{
    _pageMode = pageMode;
    return PmlistDetailDialogBase::initWithPomuId(pomuId);
}
