/*
 * Builds the refill confirmation on the shared base dialog and adds the number of clovers from the
 * refill's master row. A failed init deletes the dialog; otherwise it is autoreleased, so the
 * caller must not delete it.
 */
#include "Dialog/Shop/CloverBuyConfirmDialog.h"

#include "Core/CommonUtil.h"
#include "Data/CommodityInfo.h"
#include "Dialog/Shop/CloverBoughtDialog.h"
#include "Master/CommodityMast.h"
#include "UI/Player/AnimationPlayer.h"

CloverBuyConfirmDialog* CloverBuyConfirmDialog::createWithDiscountFlg(bool discount)
{
    auto* dialog = new CloverBuyConfirmDialog();
    if (!dialog->initWithDiscountFlg(discount)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

BaseDialog* CloverBuyConfirmDialog::createBoughtDialog()
{
    return CloverBoughtDialog::create();
}

bool CloverBuyConfirmDialog::initWithDiscountFlg(bool discount)
{
    if (!CloverBuyConfirmBaseDialog::initWithDiscountFlg(discount))
        return false;
    // The base init runs first because the layout is read below. Without a master row the count
    // shows 0.
    const CommodityMast* row = CommodityInfo::getInstance()->GetCommodityMast(COMMODITY_REFILL);
    if (AnimationPlayer* layout = getLayoutPlayer())
        CommonUtil::SetNumberCellRight(layout->playerOfPart("num_set_right_num_1digit_1"), row ? row->number : 0, 4);
    return true;
}
