/*
 * Asks whether to buy one clear ticket, in a regular or a sale form. init reads the sale state
 * once into `_sale`, and the motion, the layout part, the price cells and the button bindings all
 * follow that flag. They have to agree, because each form has its own part names. The opener makes
 * the purchase from the result.
 */
#include "Dialog/Stage/ClearTicketBuyConfirmDialog.h"

#include "Core/CommonUtil.h"
#include "Data/CommodityInfo.h"
#include "Data/GameInfo.h"
#include "Master/CommodityMast.h"
#include "UI/Player/AnimationPlayer.h"

ClearTicketBuyConfirmDialog* ClearTicketBuyConfirmDialog::create()
{
    auto* dialog = new ClearTicketBuyConfirmDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool ClearTicketBuyConfirmDialog::init()
{
    // Decided first: the motion and the layout follow it.
    _sale = GameInfo::getInstance()->getOpenSaleEventData(SALE_TARGET_CLEAR_TICKET) != nullptr;
    if (!NoTutorialBaseDialog::init())
        return false;
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(getLayoutName()) : nullptr;
    if (!layout)
        return true;
    CommonUtil::SetNumberCellRight(layout->playerOfPart("num_set_right_num_1digit_1"), 1, 4);
    // Without a master row both the regular and the discounted price fall back to 0.
    const CommodityMast* row = CommodityInfo::getInstance()->GetCommodityMast(COMMODITY_CLEAR_TICKET);
    const int price = row ? row->price : 0;
    // The sale form shows two prices in the same block, the regular one and the discounted one;
    // the other form has a differently named block with the regular price alone.
    if (_sale) {
        AnimationPlayer* prices = layout->playerOfPart("num_set_ruby_num_set_2_sale_1");
        CommonUtil::SetPriceCell(prices, price, "num_set_right_num_%ddigit_1", 4);
        CommonUtil::SetSalePriceCell(prices, row ? row->discountPrice : 0);
    } else {
        CommonUtil::SetPriceCell(layout->playerOfPart("num_set_ruby_num_set_2"), price, "num_set_right_num_%ddigit_1",
                                 4);
    }
    return true;
}

// The base class asks for this name, so `_sale` must be settled before the base init runs.
std::string ClearTicketBuyConfirmDialog::getMotionName()
{
    return _sale ? "dlg_clear-ticket_buy_sale_check" : "dlg_clear-ticket_buy_check";
}

// In the regular form the part carries the same name as the motion, but in the sale form the two
// differ, so one cannot stand in for the other.
const char* ClearTicketBuyConfirmDialog::getLayoutName() const
{
    return _sale ? "dlg_clear-ticket_confirm_dlg_c_1" : "dlg_clear-ticket_buy_check";
}

// The part name is taken from getLayoutName so that the buttons are bound in the form on display.
void ClearTicketBuyConfirmDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({getLayoutName(), "button_common_ok_1", E_RESULT_OK});
    settings.push_back({getLayoutName(), "button_common_cancel_1", E_RESULT_CANCEL});
}
