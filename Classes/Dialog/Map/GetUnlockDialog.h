#pragma once
// Tells that the next map can now be unlocked; OK closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class GetUnlockDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static GetUnlockDialog* create();

  protected:
    GetUnlockDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_maplock"; }
    std::string getMotionName() override { return "dlg_maplock_get"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    /// The layout part the buttons belong to.
    [[nodiscard]] virtual const char* getLayoutName() const { return "dlg_maplock_get"; }
};
