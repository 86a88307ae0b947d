#pragma once
// The confirmation of a score-up item on one character: score and level
// before and after. OK closes with 0, cancel with 1.

#include "Dialog/Collection/PmlistBaseDialogWithPomuName.h"

class ScoreUpConfirmDialog : public PmlistBaseDialogWithPomuName
{
  public:
    /// Null when I do not own the character or it has no master row.
    static ScoreUpConfirmDialog* createWithPomuId(int pomuId, int commodityId);
    bool initWithPomuId(int pomuId, int commodityId);
    using PmlistBaseDialogWithPomuName::initWithPomuId;

  protected:
    ScoreUpConfirmDialog() = default;
    std::string getSsaeName() override { return "anm_dlg_scoreup_item_confirm"; }
    std::string getMotionName() override { return "dlg_scoreup_item_confirm"; }

  private:
    int _commodityId = 0;
};
