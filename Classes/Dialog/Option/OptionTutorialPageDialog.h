#pragma once
// One numbered help page. Its scrolled picture is the option menu's own; here it is the dialog that
// remembers its page and closes with 1.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class OptionTutorialPageDialog : public BaseDialog
{
  public:
    /// The help page of a number; null when init fails.
    static OptionTutorialPageDialog* createWithPage(int page);
    virtual bool initWithPage(int page);

    [[nodiscard]] int getPage() const { return _page; }

  protected:
    OptionTutorialPageDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_option.ssbp"; }
    std::string getDataKey() override { return "ui_menu_option"; }
    std::string getSsaeName() override { return "anm_dlg_tutorial"; }
    std::string getMotionName() override { return "tutorial_page"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _page = 0;
};
