/*
 * Builds the notice shown after a clover refill, filling in the number of clovers from the
 * refill's master row and then announcing the gain.
 */
#include "Dialog/Shop/CloverBoughtDialog.h"

#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/CommodityInfo.h"
#include "Master/CommodityMast.h"
#include "UI/Player/AnimationPlayer.h"

CloverBoughtDialog* CloverBoughtDialog::create()
{
    auto* dialog = new CloverBoughtDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void CloverBoughtDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_clover_bought", "button_common_ok_1", E_RESULT_OK});
}

bool CloverBoughtDialog::init()
{
    if (!CloverBaseDialog::init())
        return false;
    const CommodityMast* row = CommodityInfo::getInstance()->GetCommodityMast(COMMODITY_REFILL);
    // The number comes from the master data, not from the player's balance, and shows 0 when the
    // row is missing.
    if (AnimationPlayer* panel = partPlayer("dlg_clover_bought"))
        CommonUtil::SetNumberCellRight(panel->playerOfPart("num_set_right_num_1digit_1"), row ? row->number : 0, 4);
    // Sent last, so a failed init announces no gain.
    EventManager::dispatch(EventName::EVENT_PLAY_GET_CLOVER);
    return true;
}
