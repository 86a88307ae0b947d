#pragma once
// The base of the activity-ticket trade notices: the ask, done and not-enough dialogs of the exchange, all
// on the exchange's animation file.

#include "UI/NoTutorialBaseDialog.h"

#include <string>

class PomukatuTradeDialog : public NoTutorialBaseDialog
{
  protected:
    PomukatuTradeDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_pomukatu.ssbp"; }
    std::string getDataKey() override { return "ui_menu_pomukatu"; }
    std::string getSsaeName() override { return "anm_dlg_pomukatu_trade"; }
    /// The nested player of the layout part (the part named like the motion), or null.
    [[nodiscard]] AnimationPlayer* getLayoutPlayer();
};
