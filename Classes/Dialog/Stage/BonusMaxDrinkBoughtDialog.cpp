/*
 * Shows a fixed quantity of 1 and offers a single OK button. It buys nothing itself; it only
 * reports, so it takes no data from the caller.
 */
#include "Dialog/Stage/BonusMaxDrinkBoughtDialog.h"

#include "Core/CommonUtil.h"
#include "UI/Player/AnimationPlayer.h"

namespace {
constexpr const char* LAYOUT = "dlg_fes_drink_bonus_bought";
}

BonusMaxDrinkBoughtDialog* BonusMaxDrinkBoughtDialog::create()
{
    auto* dialog = new BonusMaxDrinkBoughtDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool BonusMaxDrinkBoughtDialog::init()
{
    if (!NoTutorialBaseDialog::init())
        return false;
    // The number is filled only if the layout part exists; without it init still succeeds and the
    // dialog opens with the number untouched.
    if (AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(LAYOUT) : nullptr)
        CommonUtil::SetNumberCellRight(layout->playerOfPart("num_set_right_num_2digit_1"), 1, 4);
    return true;
}

void BonusMaxDrinkBoughtDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({LAYOUT, "button_common_ok_1", E_RESULT_OK});
}
