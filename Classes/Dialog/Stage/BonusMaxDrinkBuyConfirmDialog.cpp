/*
 * Puts the quantity 1 and the drink's master price into the layout, then leaves the answer to two
 * buttons. No purchase is sent from here: the opener has to act on the result. The price is read
 * once, during init.
 */
#include "Dialog/Stage/BonusMaxDrinkBuyConfirmDialog.h"

#include "Core/CommonUtil.h"
#include "Data/CommodityInfo.h"
#include "Master/CommodityMast.h"
#include "UI/Player/AnimationPlayer.h"

namespace {
constexpr const char* LAYOUT = "dlg_fes_drink_bonus_pay_confirm";
}

BonusMaxDrinkBuyConfirmDialog* BonusMaxDrinkBuyConfirmDialog::create()
{
    auto* dialog = new BonusMaxDrinkBuyConfirmDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool BonusMaxDrinkBuyConfirmDialog::init()
{
    _sale = false;
    if (!NoTutorialBaseDialog::init())
        return false;
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(LAYOUT) : nullptr;
    // A missing layout is not a failure: the dialog is still created, just without its numbers.
    if (!layout)
        return true;
    CommonUtil::SetNumberCellRight(layout->playerOfPart("num_set_right_num_2digit_1"), 1, 4);
    // The regular `price` is used and the row's discount is not consulted. Without a master row
    // the price shown is 0.
    const CommodityMast* row = CommodityInfo::getInstance()->GetCommodityMast(COMMODITY_BONUS_DRINK);
    CommonUtil::SetPriceCell(layout->playerOfPart("num_set_ruby_num_set_2"), row ? row->price : 0,
                             "num_set_right_num_%ddigit_1", 4);
    return true;
}

void BonusMaxDrinkBuyConfirmDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({LAYOUT, "button_common_ok_1", E_RESULT_OK});
    settings.push_back({LAYOUT, "button_common_cancel_1", E_RESULT_CANCEL});
}
