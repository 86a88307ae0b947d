/*
 * Asks the player to confirm a dice pack, showing the number of dice and the total in rubies. It
 * only reports the answer through its result code; the ruby check and the purchase belong to
 * SugorokuDiceShopDialog, which opens it.
 */
#include "Dialog/BoardGame/SugorokuDiceAskDialog.h"

#include "Core/CommonUtil.h"
#include "Dialog/BoardGame/SugorokuDiceShopDialog.h"
#include "UI/Player/AnimationPlayer.h"

namespace {
constexpr const char* LAYOUT = "dlg_dice_ask";
}

SugorokuDiceAskDialog* SugorokuDiceAskDialog::createWithRateId(int rate)
{
    auto* dialog = new SugorokuDiceAskDialog();
    if (!dialog->initWithRateId(rate)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool SugorokuDiceAskDialog::initWithRateId(int rate)
{
    _rate = rate;
    if (!SugorokuShopBaseDialog::init())
        return false;
    // Without the layout part the dialog still opens, just without its numbers.
    AnimationPlayer* layout = settingPlayer(LAYOUT);
    if (!layout)
        return true;
    CommonUtil::SetNumberCellRight(layout->playerOfPart("num_set_right_num_1digit_1"), rate, 4);
    // The total is the pack size times the price of one die: at 10 rubies a die, a rate of 5 shows
    // 50.
    CommonUtil::SetPriceCell(layout->playerOfPart("num_set_ruby_num_set_2"),
                             rate * SugorokuDiceShopDialog::getDicePrice(), "num_set_right_num_%ddigit_1", 4);
    layout->setPartVisible("num_set_ruby_num_set_2_sale_1", false);
    return true;
}
