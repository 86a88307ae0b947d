#include "Dialog/Shop/DinnerTicketBuyDialog.h"

void DinnerTicketBuyDialog::buyDinnerTicket(BaseWnd* /*window*/, const std::function<void()>& /*onBought*/,
                                            const std::function<void()>& onClosed)
{
    // Nothing is offered yet: the path ends at once.
    if (onClosed)
        onClosed();
}
