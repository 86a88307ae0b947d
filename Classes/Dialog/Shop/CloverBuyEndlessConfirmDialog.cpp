/*
 * Builds the endless clover's confirmation and names the notice for its purchase; the inherited
 * init does all the set-up, so a false from it makes the factory return null.
 */
#include "Dialog/Shop/CloverBuyEndlessConfirmDialog.h"

#include "Dialog/Shop/CloverBoughtEndlessDialog.h"

CloverBuyEndlessConfirmDialog* CloverBuyEndlessConfirmDialog::createWithDiscountFlg(bool discount)
{
    auto* dialog = new CloverBuyEndlessConfirmDialog();
    if (!dialog->initWithDiscountFlg(discount)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

BaseDialog* CloverBuyEndlessConfirmDialog::createBoughtDialog()
{
    return CloverBoughtEndlessDialog::create();
}
