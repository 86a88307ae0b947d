/*
 * Shows the amount an offerwall gave. Unlike the video notice it has one layout for all
 * commodities, and the commodity id only picks the number part; no icon is set here.
 */
#include "Dialog/Stage/OfferwallRewardDialog.h"

#include "Core/CommonUtil.h"
#include "Dialog/Stage/MapVideoRewardDialog.h"
#include "UI/Player/AnimationPlayer.h"

namespace {
constexpr const char* LAYOUT = "dlg_giftget_offer_dlg_giftget__1";
}

OfferwallRewardDialog* OfferwallRewardDialog::createWithCommodityId(int commodityId, int amount)
{
    auto* dialog = new OfferwallRewardDialog();
    if (!dialog->initWithCommodityId(commodityId, amount)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool OfferwallRewardDialog::initWithCommodityId(int commodityId, int amount)
{
    _commodityId = commodityId;
    _amount = amount;
    if (!NoTutorialBaseDialog::init())
        return false;
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(LAYOUT) : nullptr;
    // A missing layout leaves the notice without its amount but is no failure: the dialog still
    // opens and can be closed.
    if (!layout)
        return true;
    // Commodity 511 writes to the six-digit part, other ids to the four-digit one; both names must
    // exist in the same layout.
    const char* numberPart = commodityId == MapVideoRewardDialog::COMMODITY_COIN ? "num_set_right_num_6digit_1"
                                                                                  : "num_set_right_num_4digit_1";
    CommonUtil::SetNumberCellRight(layout->playerOfPart(numberPart), amount, 4);
    return true;
}

void OfferwallRewardDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({LAYOUT, "button_common_ok_1", E_RESULT_OK});
}
