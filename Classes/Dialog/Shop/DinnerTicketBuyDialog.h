#pragma once
// Offers dinner tickets for rubies. The offer's dialogs are the shop's own.

#include <functional>

class BaseWnd;

class DinnerTicketBuyDialog
{
  public:
    /// Offers the dinner ticket purchase from the window; onBought or onClosed runs when its path ends.
    static void buyDinnerTicket(BaseWnd* window, const std::function<void()>& onBought,
                                const std::function<void()>& onClosed);
};
