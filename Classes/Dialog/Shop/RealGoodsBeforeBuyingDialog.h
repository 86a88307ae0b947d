#pragma once
// The notes a player accepts before a real-goods pack is bought: OK closes with 0, close with 1.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class RealGoodsBeforeBuyingDialog : public NoTutorialBaseDialog
{
  public:
    static constexpr const char* LAYOUT = "dlg_otoku_note_dlg_otoku_note_1";

    /// A new dialog; null when init fails.
    static RealGoodsBeforeBuyingDialog* create();

  protected:
    RealGoodsBeforeBuyingDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_otoku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_otoku"; }
    std::string getSsaeName() override { return "anm_dlg_otoku_note"; }
    std::string getMotionName() override { return "dlg_otoku_note"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
