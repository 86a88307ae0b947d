#pragma once
// Tells that the played dinner area's challenge stars are complete, so the
// next area can be unlocked; OK closes with 0.

#include "Dialog/Map/GetUnlockDialog.h"

class DinnerGetUnlockDialog : public GetUnlockDialog
{
  public:
    /// A new dialog; null when init fails.
    static DinnerGetUnlockDialog* create();

  protected:
    DinnerGetUnlockDialog() = default;
    std::string getMotionName() override { return "dlg_maplock_dinner_get"; }
    [[nodiscard]] const char* getLayoutName() const override { return "dlg_maplock_dinner_get"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
