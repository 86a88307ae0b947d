#pragma once
// The detail dialog of a character from the gacha line-up, with a level 1 /
// maximum level switch; no previous and next buttons, no event boost.

#include "Dialog/Collection/PmlistDetailDialogBase.h"

class PmlistGachaAfterDetailDialog : public PmlistDetailDialogBase
{
  public:
    /// Null when the build fails.
    static PmlistGachaAfterDetailDialog* createWithPomuId(int pomuId);
    bool initWithPomuId(int pomuId) override;
    /// The switch: true shows the values at the maximum level.
    [[nodiscard]] bool getLevelMax() const { return _levelMax; }
    /// The switch state the next dialog starts at: the last one chosen (false at start).
    [[nodiscard]] static bool getStoredLevelMax() { return s_storedLevelMax; }
    static void setStoredLevelMax(bool levelMax) { s_storedLevelMax = levelMax; }

  protected:
    PmlistGachaAfterDetailDialog() = default;
    std::string getMotionName() override { return "dlg_pmlist_1_gachaafter"; }

  private:
    static bool s_storedLevelMax;
    bool _levelMax = false;
};
