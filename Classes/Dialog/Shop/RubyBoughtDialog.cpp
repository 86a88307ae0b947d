/*
 * Builds the notice for a bought product: init stores the purchase id, runs the base init, writes
 * the product's total ruby amount into the layout and then announces the gain through an event.
 */
#include "Dialog/Shop/RubyBoughtDialog.h"

#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/PurchaseProductInfo.h"
#include "UI/Player/AnimationPlayer.h"

namespace {
constexpr const char* LAYOUT = "dlg_ruby_mini_dlg_ruby_boug_1";
}

RubyBoughtDialog* RubyBoughtDialog::createWithPurchaseId(int purchaseId)
{
    auto* dialog = new RubyBoughtDialog();
    if (!dialog->initWithPurchaseId(purchaseId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool RubyBoughtDialog::initWithPurchaseId(int purchaseId)
{
    _purchaseId = purchaseId;
    const bool built = BaseDialog::init();
    if (!built)
        return false;
    if (AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(LAYOUT) : nullptr)
        CommonUtil::SetNumberCellRight(
            layout->playerOfPart("num_set_right_num_4digit_1"),
            PurchaseProductInfo::getInstance()->getPurchaseProductTotalAmount(purchaseId), 4);
    // Sent even when the layout is missing and no amount was written, but not after a failed base
    // init, which returns earlier.
    EventManager::dispatch(EventName::EVENT_PLAY_GET_RUBY);
    return true;
}

void RubyBoughtDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({LAYOUT, "button_common_ok_1", E_RESULT_OK});
}
