#pragma once
// The coin dialogs' shared animation file.

#include "UI/BaseDialog.h"

#include <string>

class CoinBaseDialog : public BaseDialog
{
  protected:
    CoinBaseDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_trade.ssbp"; }
    std::string getDataKey() override { return "ui_menu_trade"; }
    std::string getSsaeName() override { return "anm_dlg_coin"; }
    /// The nested player of a part of the main player, or null.
    [[nodiscard]] AnimationPlayer* partPlayer(const std::string& part);
};
