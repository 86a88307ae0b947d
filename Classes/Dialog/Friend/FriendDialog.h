#pragma once
// The friends dialog; its lists are the friend feature's own.

#include "UI/BaseDialog.h"

class FriendDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static FriendDialog* create();

  protected:
    FriendDialog() = default;
};
