/*
 * Finds the layout player by the name a subclass supplies and gives its help button an address
 * joined from host and path at tap time.
 */
#include "Dialog/Shop/RecoveryPurchaseBaseDialog.h"

#include "Core/CommonUtil.h"
#include "Core/Platform/PlatformSettings.h"
#include "UI/Player/AnimationPlayer.h"

AnimationPlayer* RecoveryPurchaseBaseDialog::getLayoutPlayer()
{
    return _mainPlayer ? _mainPlayer->playerOfPart(getLayoutName()) : nullptr;
}

void RecoveryPurchaseBaseDialog::makeInquiryButton()
{
    makeButton(getLayoutPlayer(), "button_all_help_2", [](AnimationPartSprite*) {
        CommonUtil::openBrightmoorHelpCenter(PlatformSettings::getInstance().helpCenterHost + INQUIRY_PATH);
    });
}
