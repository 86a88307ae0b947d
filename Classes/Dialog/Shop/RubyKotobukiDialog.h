#pragma once
// The Kotobuki ruby shop offer (the super offer or the sale's own); closes with 1. Its products and
// purchases are the shop feature's own.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class RubyKotobukiDialog : public NoTutorialBaseDialog
{
  public:
    /// A new offer, the super offer when the flag is set; null when init fails.
    static RubyKotobukiDialog* createWithSuperFlg(bool superOffer);
    [[nodiscard]] bool isSuperOffer() const { return _super; }

  protected:
    RubyKotobukiDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_shop.ssbp"; }
    std::string getDataKey() override { return "ui_menu_shop"; }
    std::string getSsaeName() override { return "anm_dlg_shop_kotobuki"; }
    std::string getMotionName() override { return _super ? "dlg_shop_kotobuki_super" : "dlg_shop_kotobuki"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    bool _super = false;
};
