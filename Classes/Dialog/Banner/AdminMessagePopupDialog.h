#pragma once
// An administrator message opened from the news index: the message dialog without its check box, so it
// leaves no mark.

#include "Dialog/Banner/AdminMessageDialog.h"

class AdminMessagePopupDialog : public AdminMessageDialog
{
  public:
    /// The message of a group; null when the notice holder has no message of it.
    static AdminMessagePopupDialog* createWithGroupSeq(int messageGroupSeq);
    bool initWithGroupSeq(int messageGroupSeq) override;

  protected:
    AdminMessagePopupDialog() = default;
};
