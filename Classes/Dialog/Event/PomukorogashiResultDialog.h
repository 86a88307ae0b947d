#pragma once
// The prize of one companion slot of the companion roll. Which prize picture
// and motion it shows is the dialog's own; it closes with 0 and announces its
// close with "event_CloseDialogPomuRoll".

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class PomukorogashiResultDialog : public BaseDialog
{
  public:
    /// The result of a companion slot (0-based); null when init fails.
    static PomukorogashiResultDialog* createWithIndex(int slot);
    bool initWithIndex(int slot);
    [[nodiscard]] int getSlot() const { return _slot; }
    /// The result of a board game's letter square: its text in the letter layout; null when init fails.
    static PomukorogashiResultDialog* createWithSugorokuText(const std::string& text);
    bool initWithSugorokuText(const std::string& text);
    [[nodiscard]] const std::string& getSugorokuText() const { return _sugorokuText; }

  protected:
    PomukorogashiResultDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_rolling.ssbp"; }
    std::string getDataKey() override { return "ui_rolling"; }
    std::string getSsaeName() override { return "anm_dlg_rolling"; }
    std::string getMotionName() override { return "dlg_rolling"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    void closed() override;

  private:
    int _slot = 0;
    std::string _sugorokuText;
};
