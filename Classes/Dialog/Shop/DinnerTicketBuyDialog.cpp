/*
 * Picks the offer or the refusal notice from the player's ticket count, opens it over the window
 * and turns its closing code into one of the two callbacks.
 */
#include "Dialog/Shop/DinnerTicketBuyDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Dialog/Shop/DinnerTicketAskDialog.h"
#include "Dialog/Shop/DinnerTicketBuyErrorDialog.h"
#include "UI/BaseWnd.h"

void DinnerTicketBuyDialog::buyDinnerTicket(BaseWnd* window, const std::function<void()>& onBought,
                                            const std::function<void()>& onClosed)
{
    const auto closed = [onClosed] {
        if (onClosed)
            onClosed();
    };
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    BaseDialog* dialog = nullptr;
    // Missing player data counts as holding no ticket, so the offer is made.
    if (!me || me->getDinnerTicket() < 1)
        dialog = DinnerTicketAskDialog::create();
    else
        dialog = DinnerTicketBuyErrorDialog::create();
    // Without the pack's row there is no offer; the caller must still hear that the path ended.
    if (!window || !dialog) {
        closed();
        return;
    }
    // The refusal notice also closes with E_RESULT_OK, so the code alone does not prove a
    // purchase; the dialog's type must be known too.
    const bool offer = dynamic_cast<DinnerTicketAskDialog*>(dialog) != nullptr;
    window->openDialogToFront(dialog, [offer, onBought, closed](EResultCode code) {
        if (offer && code == E_RESULT_OK) {
            if (onBought)
                onBought();
            return;
        }
        closed();
    });
}
