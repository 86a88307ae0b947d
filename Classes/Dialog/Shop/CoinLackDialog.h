#pragma once
// The coin shortage flow: the coin shop, opened through the window's shop stack, and what follows
// its close. The coin shop's own rows and purchases are the shop's.

#include <functional>

class BaseWnd;

class CoinLackDialog
{
  public:
    /// Opens the coin shop on the window; its close with 0 (coins bought) runs onPurchase, any other
    /// close runs onCancel; either may be empty.
    static void doCoinLack(BaseWnd* window, const std::function<void()>& onPurchase,
                           const std::function<void()>& onCancel);

    CoinLackDialog() = delete;
};
