#include "Dialog/Stage/PuzzleItemBoughtDialog.h"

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
    _commodityId = commodityId;
    _paramId = paramId;
    _amount = amount;
    return BaseDialog::init();
}

void PuzzleItemBoughtDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_puzzle_item_dlg_item_bo", "button_common_ok_1", static_cast<EResultCode>(0)});
}
