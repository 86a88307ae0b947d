#pragma once
// The detail dialog of a character I own. (Its level-up and garden buttons are the collection book's.)

#include "Dialog/Collection/PmlistDetailDialogBase.h"

class PmlistDetailDialog : public PmlistDetailDialogBase
{
  public:
    /// Null when the build fails.
    static PmlistDetailDialog* createWithPomuId(int pomuId);
    /// Page mode 0, both page buttons hidden.
    bool initWithPomuId(int pomuId) override;

  protected:
    PmlistDetailDialog() = default;
    std::string getMotionName() override { return "dlg_pmlist_1"; }
};
