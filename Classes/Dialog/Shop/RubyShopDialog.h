#pragma once
// The ruby shop; its rows and purchases are the shop's own.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class RubyShopDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static RubyShopDialog* create();

  protected:
    std::string getSsbpPath() override { return "ui/ui_menu_trade.ssbp"; }
    std::string getDataKey() override { return "ui_menu_trade"; }
    std::string getSsaeName() override { return "anm_dlg_ruby"; }
    std::string getMotionName() override { return "dlg_ruby_shop"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    RubyShopDialog() = default;
};

/// A new ruby shop dialog.
[[nodiscard]] RubyShopDialog* getRubyShopDialog();
