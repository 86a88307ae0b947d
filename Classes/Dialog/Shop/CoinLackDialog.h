#pragma once
// The coin shortage flow: the coin shop, opened through the window's shop
// stack, and what follows its close.

#include <functional>

class BaseWnd;

class CoinLackDialog
{
  public:
    /// Opens the coin shop on the window (nothing while any shop is open). When it closes: 0 runs onPurchase,
    /// 1 runs onCancel, 10 starts the flow again with fresh rows, any other code nothing. Either may be empty.
    static void doCoinLack(BaseWnd* window, const std::function<void()>& onPurchase,
                           const std::function<void()>& onCancel);

    CoinLackDialog() = delete;
};
