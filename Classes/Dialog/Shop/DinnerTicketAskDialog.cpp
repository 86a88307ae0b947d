/*
 * Fills the ticket offer from the pack's row and takes an OK tap through the ruby check, the
 * purchase and the bought notice. onClickOK stops at the first check that fails;
 * openDinnerTicketBoughtDialog is the last callback handed to ShopPurchase::buy. The offer stays
 * open behind the notice and passes E_RESULT_OK on afterwards, the code DinnerTicketBuyDialog
 * takes as a purchase.
 */
#include "Dialog/Shop/DinnerTicketAskDialog.h"

#include "Core/CommonUtil.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/Platform/FirebaseManager.h"
#include "Data/CommodityInfo.h"
#include "Dialog/Shop/DinnerTicketBoughtDialog.h"
#include "Dialog/Shop/ShopPurchase.h"
#include "Dialog/Stage/RubyLackDialog.h"
#include "Http/HttpInfo.h"
#include "Master/CommodityMast.h"
#include "UI/Player/AnimationPlayer.h"

DinnerTicketAskDialog* DinnerTicketAskDialog::create()
{
    auto* dialog = new DinnerTicketAskDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool DinnerTicketAskDialog::init()
{
    if (!DinnerTicketDialog::init())
        return false;
    const CommodityMast* row = getTicketMast();
    if (!row)
        return false;
    initSaleEventData();
    AnimationPlayer* layout = getLayoutPlayer();
    if (layout) {
        CommonUtil::SetNumberCellRight(layout->playerOfPart("num_set_right_num_1digit_1"), row->number, 4);
        CommonUtil::SetPriceCell(layout->playerOfPart("num_set_ruby_num_set_2"), row->price,
                                 "num_set_right_num_%ddigit_1", 4);
        layout->setPartVisible("num_set_ruby_num_set_2_sale_1", false);
    }
    // OK is wired here and not in getButtonSettings, whose entries tie a button to a closing
    // result, because this tap has to start a purchase before the dialog may close.
    makeButton(layout, "button_common_ok_1", [this](AnimationPartSprite* sender) { onClickOK(sender); });
    return true;
}

void DinnerTicketAskDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_ticket_ask", "button_common_cancel_2", E_RESULT_CANCEL});
}

void DinnerTicketAskDialog::onClickOK(ss::CustomSprite* /*sender*/)
{
    if (!isTapable())
        return;
    if (!CommodityInfo::getInstance()->checkBuyCommodity(COMMODITY_ID, false)) {
        // The offer stays open: after rubies were bought OK can be tapped again.
        RubyLackDialog::doRubyLack(this, [] {}, nullptr);
        return;
    }
    ShopPurchase::buy(
        this, this,
        [](const HttpData::Callback& completion) {
            HttpInfo::getInstance()->reqDinnerBuyCommodity(completion, COMMODITY_ID, false);
        },
        [this] { openDinnerTicketBoughtDialog(); });
}

void DinnerTicketAskDialog::openDinnerTicketBoughtDialog()
{
    // Reported before the notice is created, so the spending counts even when no notice can be
    // shown.
    AppsFlyerUtil::measureCommodityEvent(COMMODITY_ID);
    FirebaseManager::getInstance()->commodityEvent(COMMODITY_ID);
    const std::weak_ptr<bool> alive = getAliveHandle();
    auto closeOffer = [this, alive](EResultCode) {
        // The callback holds a bare this, so the weak handle is tested before the dialog is
        // touched.
        if (!alive.expired())
            close(E_RESULT_OK);
    };
    DinnerTicketBoughtDialog* bought = DinnerTicketBoughtDialog::create();
    if (!bought) {
        // The pack is already bought here, so without a notice the offer still closes with OK and
        // the opener gets its result.
        closeOffer(E_RESULT_OK);
        return;
    }
    openDialogToFront(bought, closeOffer);
}
