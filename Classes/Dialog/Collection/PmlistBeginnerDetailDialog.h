#pragma once
// The detail dialog of a character as the beginner screens show it; it is
// reached by paging like the book's, so its build takes a page mode.

#include "Dialog/Collection/PmlistDetailDialogBase.h"

class PmlistBeginnerDetailDialog : public PmlistDetailDialogBase
{
  public:
    /// Null when the build fails.
    static PmlistBeginnerDetailDialog* createWithPomuId(int pomuId, int pageMode);
    using PmlistDetailDialogBase::initWithPomuId;
    virtual bool initWithPomuId(int pomuId, int pageMode);

  protected:
    PmlistBeginnerDetailDialog() = default;
    std::string getMotionName() override { return "dlg_pmlist_1"; }
};
