/*
 * Builds the notice for a finished exchange in two steps: the factory allocates it, and the init
 * runs the shared base init before writing the item icon and the count into the layout's nested
 * player.
 */
#include "Dialog/Shop/PomukatuTradeDoneDialog.h"

#include "Core/CommonUtil.h"
#include "UI/Player/AnimationPlayer.h"

PomukatuTradeDoneDialog* PomukatuTradeDoneDialog::createWithPomukatuLineUpData(const PomukatuLineUpData& entry,
                                                                              int count)
{
    auto* dialog = new PomukatuTradeDoneDialog();
    if (!dialog->initWithPomukatuLineUpData(entry, count)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void PomukatuTradeDoneDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_pomukatu_trade_done", "button_common_ok_1", E_RESULT_OK});
}

bool PomukatuTradeDoneDialog::initWithPomukatuLineUpData(const PomukatuLineUpData& entry, int count)
{
    if (!PomukatuTradeDialog::init())
        return false;
    AnimationPlayer* layout = getLayoutPlayer();
    // A missing layout is not a failure: the dialog is still returned, only without its icon and
    // count filled in.
    if (!layout)
        return true;
    // The comparison makes the sixth argument true for commodity 801 and false for every other
    // one.
    CommonUtil::changeItemIcon(layout, "ui_gifticon_dummy", entry.getCommodityId(), entry.getParamId(),
                               false, entry.getCommodityId() == 801, true);
    if (layout->spriteOfPart("num_set_right_num_3digit_1"))
        CommonUtil::SetNumberCellRight(layout->playerOfPart("num_set_right_num_3digit_1"), count, 4);
    return true;
}
