/*
 * Asks the player to confirm a trade of one craft material for another, showing both item pictures
 * with their amounts. The general init runs first; after that the ids are stored and the nested
 * question layout is filled.
 */
#include "Dialog/Craft/CraftTradeAskDialog.h"

#include "Dialog/Craft/CraftParts.h"

using craftparts::partPlayer;

namespace {

constexpr const char* ASK_PART = "dlg_craft_wnd_ask_s_dlg_trade__2";
constexpr int NUMBER_AMOUNT = 4;

} // namespace

CraftTradeAskDialog* CraftTradeAskDialog::createWithVariables(int fromId, int toId, int fromAmount, int toAmount)
{
    auto* dialog = new CraftTradeAskDialog();
    if (!dialog->initWithVariables(fromId, toId, fromAmount, toAmount)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void CraftTradeAskDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    // Both buttons sit inside the nested question part, so each entry names that part along with
    // the button.
    settings.push_back({ASK_PART, "button_common_ok_1", E_RESULT_OK});
    settings.push_back({ASK_PART, "button_common_cancel_1", E_RESULT_CANCEL});
}

bool CraftTradeAskDialog::initWithVariables(int fromId, int toId, int fromAmount, int toAmount)
{
    if (!init())
        return false;
    // Stored after init, so nothing run by init can read them yet, but before the layout check, so
    // they are kept even without the layout.
    _fromMaterialId = fromId;
    _toMaterialId = toId;
    // Without its layout the question still opens.
    AnimationPlayer* ask = partPlayer(_mainPlayer, ASK_PART);
    if (!ask)
        return true;
    // The event's item picture is set first; the two cells then select the given and the received
    // material from it.
    craftparts::showItemTexture(ask);
    CommonUtil::setCraftItemCell(ask, "ui_ev000_item1", fromId);
    CommonUtil::setCraftItemCell(ask, "ui_ev000_item2", toId);
    CommonUtil::SetNumberCellRight(partPlayer(ask, "num_set_right_num_2digit_1"), fromAmount, NUMBER_AMOUNT);
    CommonUtil::SetNumberCellRight(partPlayer(ask, "num_set_right_num_2digit_2"), toAmount, NUMBER_AMOUNT);
    return true;
}

