#include "Dialog/Shop/RecoveryPurchase_2_Dialog.h"

#include "App/GameManager.h"

RecoveryPurchase_2_Dialog* RecoveryPurchase_2_Dialog::create()
{
    auto* dialog = new RecoveryPurchase_2_Dialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool RecoveryPurchase_2_Dialog::init()
{
    if (!RecoveryPurchaseBaseDialog::init())
        return false;
    // The same part again: the title, not a close, follows the tap; the notice goes with the scene.
    makeButton(getLayoutPlayer(), "button_common_ok_1", [this](AnimationPartSprite*) {
        if (!isTapable())
            return;
        setTapable(false);
        GameManager::getInstance()->goToTitle(false);
    });
    return true;
}

void RecoveryPurchase_2_Dialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_purchase_purchase_2", "button_common_ok_1", E_RESULT_OK});
}
