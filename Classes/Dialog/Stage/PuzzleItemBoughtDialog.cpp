/*
 * Confirms a purchase by showing the item's icon and the amount bought, with one OK button. The
 * values are passed in by the caller and kept for the getters; nothing is bought or looked up
 * here.
 */
#include "Dialog/Stage/PuzzleItemBoughtDialog.h"

#include "Core/CommonUtil.h"
#include "UI/Player/AnimationPlayer.h"

namespace {
constexpr const char* LAYOUT = "dlg_puzzle_item_dlg_item_bo";
} // namespace

PuzzleItemBoughtDialog* PuzzleItemBoughtDialog::createWithCommodityId(int commodityId, int paramId, int amount)
{
    auto* dialog = new PuzzleItemBoughtDialog();
    if (!dialog->initWithCommodityId(commodityId, paramId, amount)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool PuzzleItemBoughtDialog::initWithCommodityId(int commodityId, int paramId, int amount)
{
    // Stored before the base init, so the getters already give the right values while it runs.
    _commodityId = commodityId;
    _paramId = paramId;
    _amount = amount;
    if (!BaseDialog::init())
        return false;
    // If the layout part is missing, the dialog still opens, just without icon and amount.
    if (AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(LAYOUT) : nullptr) {
        CommonUtil::SetNumberCellRight(layout->playerOfPart("num_set_right_num_1digit_1"), amount, 4);
        CommonUtil::changeItemIcon(layout, "ui_gifticon_item", commodityId, paramId, false, false, true);
    }
    return true;
}

void PuzzleItemBoughtDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({LAYOUT, "button_common_ok_1", E_RESULT_OK});
}
