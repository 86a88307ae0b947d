#pragma once
// The confirmation of a power-up item on one character: its two skills now and
// after one more growth point. OK closes with 0, cancel with 1.

#include "UI/BaseDialog.h"

class PowerUpConfirmDialog : public BaseDialog
{
  public:
    /// Null when I do not own the character or it has no master row.
    static PowerUpConfirmDialog* createWithPomuId(int pomuId);
    bool initWithPomuId(int pomuId);
    [[nodiscard]] int getPomuId() const { return _pomuId; }

  protected:
    PowerUpConfirmDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_pmlist.ssbp"; }
    std::string getDataKey() override { return "ui_pmlist"; }
    std::string getSsaeName() override { return "anm_dlg_powerup_confirm"; }
    std::string getMotionName() override { return "dlg_powerup_confirm"; }

  private:
    int _pomuId = 0;
};
