/*
 * Shows the coins and the ruby price of one coin rate and asks for OK or cancel. The rate is only
 * read during init and not kept, so the opener must remember which row was asked about.
 */
#include "Dialog/Shop/CoinAskDialog.h"

#include "Core/CommonUtil.h"
#include "Master/CoinRateMast.h"
#include "UI/Player/AnimationPlayer.h"

CoinAskDialog* CoinAskDialog::createWithMast(const CoinRateMast* rate)
{
    auto* dialog = new CoinAskDialog();
    if (!dialog->initWithMast(rate)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool CoinAskDialog::initWithMast(const CoinRateMast* rate)
{
    // A null rate is refused before the base init does any work, and the factory then returns
    // null.
    if (!rate || !CoinBaseDialog::init())
        return false;
    if (AnimationPlayer* layout = partPlayer("dlg_coin_ask_2")) {
        CommonUtil::SetNumberCellRight(layout->playerOfPart("num_set_right_num_6digit_1"), rate->coin, 4);
        // The price cell gets a part name pattern whose %d stands for a digit count, while the
        // coin cell has a fixed six-digit part.
        CommonUtil::SetPriceCell(layout->playerOfPart("num_set_ruby_num_set_2"), rate->ruby,
                                 "num_set_right_num_%ddigit_1", 4);
    }
    return true;
}

void CoinAskDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_coin_ask_2", "button_common_ok_1", E_RESULT_OK});
    settings.push_back({"dlg_coin_ask_2", "button_common_cancel_2", E_RESULT_CANCEL});
}
