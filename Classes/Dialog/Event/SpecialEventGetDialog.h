#pragma once
// Tells that the special event's reward was received: the character it gave, with its name, and the special
// event's banner. A first reward other than a character shows neither. Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class SpecialEventGetDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static SpecialEventGetDialog* create();
    bool init() override;
    /// The character shown, 0 for none.
    [[nodiscard]] int getPomuId() const { return _pomuId; }

  protected:
    SpecialEventGetDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_qr.ssbp"; }
    std::string getDataKey() override { return "ui_qr"; }
    std::string getSsaeName() override { return "anm_dlg_qr_complete"; }
    std::string getMotionName() override { return "dlg_qr_complete"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _pomuId = 0;
};
