#pragma once
// The entry to a dinner ticket purchase, used by the dinner-ticket plus button
// and the play screens: with no ticket left, the offer of a ticket pack for
// rubies; while one is held, a notice that none can be bought.

#include <functional>

class BaseWnd;

class DinnerTicketBuyDialog
{
  public:
    /// Offers the pack in front of the window. Exactly one completion runs, once: onBought after a pack was
    /// bought and its notice read; onClosed when the offer is left, when a ticket is still held, or when the
    /// offer cannot be made. Either may be empty.
    static void buyDinnerTicket(BaseWnd* window, const std::function<void()>& onBought,
                                const std::function<void()>& onClosed);

    DinnerTicketBuyDialog() = delete;
};
