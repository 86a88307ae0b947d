#pragma once
// The menu behind the skip airship: the three trial stages, the cleared ones
// marked, only the first uncleared one to pick. Picking closes with 0 and
// keeps the number; the close button closes with 1.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class SkipMenuDialog : public BaseDialog
{
  public:
    static SkipMenuDialog* create();
    bool init() override;
    /// The trial number picked (1 to 3), 0 while none.
    [[nodiscard]] int getSelectNo() const { return _selectNo; }

  protected:
    SkipMenuDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_skip.ssbp"; }
    std::string getDataKey() override { return "ui_skip"; }
    std::string getSsaeName() override { return "anm_dlg_skip_menu"; }
    std::string getMotionName() override { return "dlg_skip_menu"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _selectNo = 0;
};
