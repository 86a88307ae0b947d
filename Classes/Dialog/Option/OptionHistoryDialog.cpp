/*
 * Shows the player's currency balances, which are requested anew each time the dialog is set up.
 * init() puts up the loading overlay and sends the request; the reply takes the overlay down and
 * has updateData() copy the numbers from GameManager into the panel's text parts. The reply may
 * come after the dialog is gone, so overlay and dialog are tracked separately.
 */
#include "Dialog/Option/OptionHistoryDialog.h"

#include "App/GameManager.h"
#include "App/PurchaseData.h"
#include "Core/CommonUtil.h"
#include "UI/LoadModalWnd.h"
#include "UI/Player/AnimationPlayer.h"

#include <memory>

namespace {

const engine::Color3B TEXT_COLOUR{124, 97, 74};

} // namespace

OptionHistoryDialog* OptionHistoryDialog::create()
{
    auto* dialog = new OptionHistoryDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool OptionHistoryDialog::init()
{
    if (!BaseDialog::init())
        return false;
    LoadModalWnd::open();
    // The overlay closes once, with the reply, or at once when nothing is asked.
    auto overlayOpen = std::make_shared<bool>(true);
    // The weak handle lets the callback find out whether the dialog still exists before it uses
    // this.
    const std::weak_ptr<bool> alive = getAliveHandle();
    const bool sent = GameManager::getInstance()->reqGetPlayerPurchaseData([this, alive, overlayOpen] {
        // The overlay is handled before the alive check: it does not belong to the dialog and must
        // go even when the dialog has been destroyed.
        if (*overlayOpen) {
            *overlayOpen = false;
            LoadModalWnd::close();
        }
        if (!alive.expired())
            updateData();
    });
    // Covers a request that was not sent. The shared flag keeps close() from running twice should
    // the callback already have run inside the call.
    if (!sent && *overlayOpen) {
        *overlayOpen = false;
        LoadModalWnd::close();
    }
    return true;
}

// Does nothing without the panel, so a reply to a dialog with a missing layout is harmless to the
// rest.
void OptionHistoryDialog::updateData()
{
    AnimationPlayer* panel = _mainPlayer && _mainPlayer->spriteOfPart(PANEL) ? _mainPlayer->playerOfPart(PANEL) : nullptr;
    if (!panel)
        return;
    const PurchaseData& purchases = GameManager::getInstance()->getPurchaseData();
    const std::pair<const char*, int> rows[] = {{"ui_systemfont_1", purchases.freeRuby},
                                                {"ui_systemfont_2", purchases.paidRuby},
                                                {"ui_systemfont_3", purchases.freeCoin},
                                                {"ui_systemfont_4", purchases.paidCoin}};
    for (const auto& [part, value] : rows)
        panel->setSystemText(part, CommonUtil::separate(value), 30, TEXT_COLOUR, 0, 1);
}

void OptionHistoryDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}
