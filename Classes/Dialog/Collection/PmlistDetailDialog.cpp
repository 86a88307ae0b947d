#include "Dialog/Collection/PmlistDetailDialog.h"

PmlistDetailDialog* PmlistDetailDialog::createWithPomuId(int pomuId)
{
    auto* dialog = new PmlistDetailDialog();
    if (!dialog->initWithPomuId(pomuId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool PmlistDetailDialog::initWithPomuId(int pomuId)
{
    _pageMode = PAGE_MODE_NONE;
    if (!PmlistDetailDialogBase::initWithPomuId(pomuId))
        return false;
    hidePageButtons();
    return true;
}
