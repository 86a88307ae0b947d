#pragma once
// The unlock dialog of a dinner area: the beginner's ways, with challenge
// stars in place of flags and unlock materials in place of the keys.

#include "Dialog/Map/BeginnerMapUnlockDialog.h"

class DinnerMapUnlockDialog : public BeginnerMapUnlockDialog
{
  public:
    /// The dialog of a dinner area; null when init fails.
    static DinnerMapUnlockDialog* createWithMapId(int mapId);
    /// The challenges done over the dinner area x 100 + the three per stage it offers.
    [[nodiscard]] static int getDinnerFlagValue(int mapId);

  protected:
    DinnerMapUnlockDialog() = default;
    bool initWithMapId(int mapId) override;
    std::string getMotionName() override { return "dlg_maplock_dinner"; }
    void displayMapUnlockKeyInfo() override;
    void displayFlagNnum() override;
};
