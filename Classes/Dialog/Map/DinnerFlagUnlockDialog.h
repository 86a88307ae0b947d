#pragma once
// Confirms unlocking a dinner area by challenge stars: shows the stars of the
// area before; OK closes with 0.

#include "Dialog/Map/FlagUnlockDialog.h"

class DinnerFlagUnlockDialog : public FlagUnlockDialog
{
  public:
    /// The dialog of a dinner area; null when init fails.
    static DinnerFlagUnlockDialog* createWithMapId(int mapId);

  protected:
    DinnerFlagUnlockDialog() = default;
    std::string getMotionName() override { return "dlg_maplock_dinner_stage"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    [[nodiscard]] int getFlagValue() const override;
};
