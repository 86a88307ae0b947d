#pragma once
// The detail dialog of a character I do not own yet.

#include "Dialog/Collection/PmlistDetailDialogBase.h"

class PmlistUnGainedDetailDialog : public PmlistDetailDialogBase
{
  public:
    /// Null when the build fails.
    static PmlistUnGainedDetailDialog* createWithPomuId(int pomuId);
    static PmlistUnGainedDetailDialog* createWithPomuId(int pomuId, int pageMode);
    /// Page mode 0, both page buttons hidden.
    bool initWithPomuId(int pomuId) override;
    /// Reached by paging: it slides in from the side of the page mode.
    virtual bool initWithPomuId(int pomuId, int pageMode);

  protected:
    PmlistUnGainedDetailDialog() = default;
    std::string getMotionName() override { return "dlg_pmlist_1_ungained"; }
};
