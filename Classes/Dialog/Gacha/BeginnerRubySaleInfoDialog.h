#pragma once
// The note on the beginners' ruby sale that the gacha window shows at most once
// a day. Its close button closes with 0.

#include "UI/NoTutorialBaseDialog.h"

class BeginnerRubySaleInfoDialog : public NoTutorialBaseDialog
{
  public:
    /// Null when it cannot build.
    static BeginnerRubySaleInfoDialog* create();

    std::string getSsbpPath() override { return "ui/ui_menu_trade.ssbp"; }
    std::string getDataKey() override { return "ui_menu_trade"; }
    std::string getSsaeName() override { return "anm_dlg_beginner_rubysale_info"; }
    std::string getMotionName() override { return "dlg_beginner_ruby_info"; }
    /// The nested player of the note.
    [[nodiscard]] virtual std::string getLayoutName() { return "dlg_beginner_rubysale_info"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  protected:
    BeginnerRubySaleInfoDialog() = default;
};
