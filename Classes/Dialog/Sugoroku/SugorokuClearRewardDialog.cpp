/*
 * Shows which special die was won and how many, by swapping the placeholder die cell and filling
 * in the number once the base dialog is built.
 */
#include "Dialog/Sugoroku/SugorokuClearRewardDialog.h"

#include "Core/CommonUtil.h"
#include "UI/Player/AnimationPlayer.h"

namespace {
constexpr const char* LAYOUT = "dlg_sugoroku_clear_reward";
constexpr int DICE_BASE = 7000;
} // namespace

SugorokuClearRewardDialog* SugorokuClearRewardDialog::createWithDice(int commodityId, int amount)
{
    auto* dialog = new SugorokuClearRewardDialog();
    if (!dialog->initWithDice(commodityId, amount)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool SugorokuClearRewardDialog::initWithDice(int commodityId, int amount)
{
    // Stored before the base init, so the getters already answer while the dialog is being built.
    _commodityId = commodityId;
    _amount = amount;
    if (!NoTutorialBaseDialog::init())
        return false;
    if (AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(LAYOUT) : nullptr) {
        // The cell name takes the id's distance from the base: commodity 7003 gives 7003 - 7000 =
        // 3, hence "ui_sugoroku_dice_sp_3_s".
        layout->setPartCell("ui_sugoroku_dice_normal_s", "ui_sugoroku",
                            "ui_sugoroku_dice_sp_" + std::to_string(commodityId - DICE_BASE) + "_s");
        CommonUtil::SetNumberCellRight(layout->playerOfPart("num_set_right_num_1digit_1"), amount, 4);
    }
    return true;
}

void SugorokuClearRewardDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({LAYOUT, "button_common_ok_1", E_RESULT_OK});
}
