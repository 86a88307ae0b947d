#pragma once
// The help index, opened at a page. The index rows and the pages they open
// belong to the options; here it is the dialog that remembers its page and
// closes with 1.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class OptionTutorialIndexDialog : public BaseDialog
{
  public:
    /// The index opened at a page (9 the gardening help, 10 the backgrounds); null when init fails.
    static OptionTutorialIndexDialog* createWithPage(int page);
    virtual bool initWithPage(int page);

    [[nodiscard]] int getPage() const { return _page; }

  protected:
    OptionTutorialIndexDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_option.ssbp"; }
    std::string getDataKey() override { return "ui_menu_option"; }
    std::string getSsaeName() override { return "anm_dlg_tutorial"; }
    std::string getMotionName() override { return "tutorial_index"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _page = 0;
};
