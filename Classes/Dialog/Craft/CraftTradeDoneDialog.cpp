/*
 * Shows the received material with its current stock after an exchange, and passes the news on
 * when closed. The stock is read once in initWithMaterialId, so the dialog has to be created after
 * the exchange reply has been applied. Closing with OK sends two events, the first of which the
 * trade dialog listens to.
 */
#include "Dialog/Craft/CraftTradeDoneDialog.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/CraftInfo.h"
#include "Dialog/Craft/CraftParts.h"

#include <algorithm>

using craftparts::partPlayer;

namespace {

constexpr const char* DONE_PART = "dlg_craft_wnd_ask_s_dlg_trade__3";
constexpr int NUMBER_AMOUNT = 4;
constexpr int SHOWN_AMOUNT_MAX = 9999;

} // namespace

CraftTradeDoneDialog* CraftTradeDoneDialog::createWithMaterialId(int materialId)
{
    auto* dialog = new CraftTradeDoneDialog();
    if (!dialog->initWithMaterialId(materialId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void CraftTradeDoneDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({DONE_PART, "button_common_ok_1", E_RESULT_OK});
}

bool CraftTradeDoneDialog::initWithMaterialId(int materialId)
{
    if (!init())
        return false;
    // The exchange reply has already updated the stock.
    const int held = CraftInfo::getInstance()->getPlayerCraftItemAmount(materialId);
    AnimationPlayer* done = partPlayer(_mainPlayer, DONE_PART);
    // A layout without this part still counts as success: the notice opens without icon and
    // amount.
    if (!done)
        return true;
    craftparts::showItemTexture(done);
    CommonUtil::setCraftItemCell(done, "ui_ev000_item2_1", materialId);
    CommonUtil::SetNumberCellRight(partPlayer(done, "num_set_right_num_4digit_1"), std::min(held, SHOWN_AMOUNT_MAX),
                                   NUMBER_AMOUNT);
    return true;
}

void CraftTradeDoneDialog::close(EResultCode code)
{
    // Without this a second close during the closing would send the events again.
    if (isClosing())
        return;
    // The events go out before the base class closes the dialog, so listeners run while it still
    // exists.
    if (code == E_RESULT_OK) {
        EventManager::dispatch(EventName::EVENT_CRAFT_TRADE_UPDATE);
        EventManager::dispatch(EventName::EVENT_CRAFT_ITEM_CNT_UPDATE);
    }
    BaseDialog::close(code);
}
