/*
 * Runs the purchase of one clover commodity, with subclasses supplying the commodity id, layout
 * part and bought notice. A tap on OK passes through the price check, then the clover check, then
 * the server request; success reports the purchase and opens the notice, whose closing closes the
 * confirmation. The discount flag set at init decides the price shown, the price checked and the
 * price requested, so the three agree.
 */
#include "Dialog/Shop/CloverBuyConfirmBaseDialog.h"

#include "Core/CommonUtil.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/Platform/FirebaseManager.h"
#include "Data/CommodityInfo.h"
#include "Dialog/Shop/ShopPurchase.h"
#include "Dialog/Stage/RubyLackDialog.h"
#include "Http/HttpInfo.h"
#include "Master/CommodityMast.h"
#include "UI/Player/AnimationPlayer.h"

bool CloverBuyConfirmBaseDialog::initWithDiscountFlg(bool discount)
{
    _discount = discount;
    if (!CloverBaseDialog::init())
        return false;
    initSaleEventData();
    AnimationPlayer* layout = getLayoutPlayer();
    makeButton(layout, "button_common_ok_1", [this](AnimationPartSprite*) { onClickOK(); });
    const CommodityMast* row = CommodityInfo::getInstance()->GetCommodityMast(getCmdId());
    if (!layout)
        return true;
    const int price = row ? row->price : 0;
    // A sale hands both prices to the sale cell, for example 10 and 8, and hides the normal cell;
    // otherwise the reverse part is hidden. A missing row shows 0.
    if (_discount) {
        CommonUtil::SetNumberCellSalePriceButton(layout->playerOfPart("num_set_ruby_num_set_2_sale_1"), price,
                                                 row ? row->discountPrice : 0);
        layout->setPartVisible("num_set_ruby_num_set_2", false);
    } else {
        CommonUtil::SetPriceCell(layout->playerOfPart("num_set_ruby_num_set_2"), price, "num_set_right_num_%ddigit_1",
                                 4);
        layout->setPartVisible("num_set_ruby_num_set_2_sale_1", false);
    }
    return true;
}

void CloverBuyConfirmBaseDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    // Kept in a member because the setting holds only a char pointer; the string getLayoutName
    // returns would be destroyed at the end of the statement.
    _layoutPart = getLayoutName();
    settings.push_back({_layoutPart.c_str(), "button_common_cancel_2", E_RESULT_CANCEL});
}

void CloverBuyConfirmBaseDialog::onClickOK()
{
    if (!isTapable())
        return;
    if (!CommodityInfo::getInstance()->checkBuyCommodity(getCmdId(), _discount)) {
        // The confirmation stays: after rubies were bought OK can be tapped again.
        RubyLackDialog::doRubyLack(this, [] {}, [] {});
        return;
    }
    // The refused callback can run after a notice closes, when this dialog may be gone, so it
    // tests the handle before touching it. The allowed callback runs before the check returns and
    // needs no such test.
    const std::weak_ptr<bool> alive = getAliveHandle();
    // Clovers may have refilled since the shop checked; a refused refill bought nothing.
    checkCloverNumAtBuyingClover(
        getCmdId(), [this] { buy(); },
        [this, alive] {
            if (!alive.expired())
                close(RESULT_NOT_BOUGHT);
        });
}

void CloverBuyConfirmBaseDialog::buy()
{
    // Copied into locals so that the request callback holds plain values instead of reading this
    // dialog.
    const int commodityId = getCmdId();
    const bool discount = _discount;
    ShopPurchase::buy(
        this, this,
        [commodityId, discount](const HttpData::Callback& completion) {
            HttpInfo::getInstance()->reqBuyCommodity(completion, commodityId, discount);
        },
        [this] { openCloverBoughtDialog(); });
}

void CloverBuyConfirmBaseDialog::openCloverBoughtDialog()
{
    AppsFlyerUtil::measureCommodityEvent(getCmdId());
    FirebaseManager::getInstance()->commodityEvent(getCmdId());
    const std::weak_ptr<bool> alive = getAliveHandle();
    auto closeConfirm = [this, alive](EResultCode) {
        if (!alive.expired())
            close(E_RESULT_OK);
    };
    BaseDialog* bought = createBoughtDialog();
    // The purchase is already done here, so without a notice the confirmation still closes with
    // the success result.
    if (!bought) {
        closeConfirm(E_RESULT_OK);
        return;
    }
    openDialogToFront(bought, closeConfirm);
}
