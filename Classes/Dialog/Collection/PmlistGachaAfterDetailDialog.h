#pragma once
// The detail dialog of a character I own, opened from the gacha screens, with a
// level 1 / maximum level switch; no previous and next buttons, no event boost.

#include "Dialog/Collection/PmlistDetailDialogBase.h"

class PmlistGachaAfterDetailDialog : public PmlistDetailDialogBase
{
  public:
    /// Null when the build fails.
    static PmlistGachaAfterDetailDialog* createWithPomuId(int pomuId);
    bool initWithPomuId(int pomuId) override;
    /// The switch: true shows the values at the maximum level.
    [[nodiscard]] bool getLevelMax() const { return _levelMax; }

  protected:
    PmlistGachaAfterDetailDialog() = default;
    std::string getMotionName() override { return "dlg_pmlist_1_gachaafter"; }

  private:
    bool _levelMax = false;
};
