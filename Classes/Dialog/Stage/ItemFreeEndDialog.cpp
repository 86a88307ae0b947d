/*
 * Shows which item's free period is over: all icon slots are hidden, then the first one is shown
 * again and given the icon of the commodity.
 */
#include "Dialog/Stage/ItemFreeEndDialog.h"

#include "Core/CommonUtil.h"
#include "UI/Player/AnimationPlayer.h"

namespace {
constexpr const char* LAYOUT = "dlg_item_free_end";
constexpr int SLOT_COUNT = 10;
constexpr int COMMODITY_OTOMO_BOOST = 801;
} // namespace

ItemFreeEndDialog* ItemFreeEndDialog::createWithCommodityId(int commodityId)
{
    auto* dialog = new ItemFreeEndDialog();
    if (!dialog->initWithCommodityId(commodityId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool ItemFreeEndDialog::initWithCommodityId(int commodityId)
{
    _commodityId = commodityId;
    if (!BaseDialog::init())
        return false;
    // Without the layout part the notice still opens, only without an icon, so init reports
    // success.
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(LAYOUT) : nullptr;
    if (!layout)
        return true;
    // Hides set_item_free_1 to set_item_free_10, so no slot shows its placeholder; commodity 0
    // leaves it at that.
    CommonUtil::HideParts(layout, "set_item_free_%d", 1, SLOT_COUNT);
    if (commodityId == 0)
        return true;
    layout->setPartVisible("set_item_free_1", true);
    // Only 801 sets the boost flag of the icon change.
    if (AnimationPlayer* slot = layout->playerOfPart("set_item_free_1"))
        CommonUtil::changeItemIcon(slot, "ui_gifticon_dummy", commodityId, 0, true,
                                   commodityId == COMMODITY_OTOMO_BOOST, false);
    return true;
}

void ItemFreeEndDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({LAYOUT, "button_common_ok_2", E_RESULT_OK});
}
