/*
 * Builds the confirm dialog of a box draw and fills its nested layout with the price and the box
 * picture. The commodity is looked up first, but the parts can be filled only after the base init,
 * as they hang on the main player. Cancel goes through the button settings, while OK is wired by
 * hand because it runs the sale event check before closing.
 */
#include "Dialog/Gacha/BoxGachaConfirmDialog.h"

#include "Core/CommonUtil.h"
#include "Core/ResourcesManager.h"
#include "Data/CommodityInfo.h"
#include "Master/CommodityMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

BoxGachaConfirmDialog* BoxGachaConfirmDialog::createWithCommodity(int commodityId, bool discount)
{
    auto* dialog = new BoxGachaConfirmDialog();
    if (!dialog->initWithCommodity(commodityId, discount)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool BoxGachaConfirmDialog::initWithCommodity(int commodityId, bool discount)
{
    _commodity = CommodityInfo::getInstance()->GetCommodityMast(commodityId);
    if (!BaseDialog::init() || !_mainPlayer)
        return false;
    const std::string layoutName = getLayoutName();
    AnimationPlayer* layout =
        _mainPlayer->spriteOfPart(layoutName) ? _mainPlayer->playerOfPart(layoutName) : nullptr;
    // Without the nested layout the dialog still opens, but with no price and no OK button made
    // here.
    if (!layout)
        return true;
    const int price = _commodity ? _commodity->price : 0;
    const int salePrice = _commodity ? _commodity->discountPrice : 0;
    // Exactly one of the two price cells shows: the sale cell takes both prices, the plain one
    // only the full price.
    layout->setPartVisible("num_set_ruby_num_set_2_sale_1", discount);
    layout->setPartVisible("num_set_ruby_num_set_2", !discount);
    if (discount)
        CommonUtil::SetNumberCellSalePriceButton(layout->playerOfPart("num_set_ruby_num_set_2_sale_1"), price,
                                                 salePrice);
    else
        CommonUtil::SetPriceCell(layout->playerOfPart("num_set_ruby_num_set_2"), price,
                                 "num_set_right_num_%ddigit_1", 4);
    if (engine::Texture2D* texture = ResourcesManager::getInstance()->getBoxGachaTexture())
        layout->changeCellMapTexture("ui_dummy_bx", texture);
    // The callback keeps the discount flag the dialog was built with, so the check gets the sale
    // state the player saw.
    makeButton(layout, "button_common_ok_1", [this, discount](AnimationPartSprite*) {
        if (isTapable())
            wndCloseWithEventCheck(this, discount, getIsBoxGachaOpenSaleEvent());
    });
    return true;
}

void BoxGachaConfirmDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_gacha_dlg_gacha_box_1", "button_common_cancel_1", E_RESULT_CANCEL});
}
