#pragma once
// The kotobuki ruby sale; the super offer is chosen at creation. Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class RubyKotobukiDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static RubyKotobukiDialog* createWithSuperFlag(bool superFlag);
    bool initWithSuperFlag(bool superFlag);
    [[nodiscard]] bool getSuperFlag() const { return _superFlag; }

  protected:
    RubyKotobukiDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_shop.ssbp"; }
    std::string getDataKey() override { return "ui_menu_shop"; }
    std::string getSsaeName() override { return "anm_dlg_kotobuki"; }
    std::string getMotionName() override { return "dlg_kotobuki"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    bool _superFlag{};
};
