#pragma once
// The ruby shortage flow many screens start when their rubies do not cover a price: the ruby shop,
// opened through the window's shop stack, and what follows its close.

#include <functional>

class BaseWnd;

class RubyLackDialog
{
  public:
    /// Opens the ruby shop on the window (above other shops; nothing while a ruby shop is on top). Its
    /// close with 0 runs onPurchase, with 10 starts the flow again, with any other code runs onOther;
    /// either may be empty.
    static void doRubyLack(BaseWnd* window, const std::function<void()>& onPurchase,
                           const std::function<void()>& onOther);

    RubyLackDialog() = delete;
};
