#pragma once
// The coin shop; its rows and purchases are the shop's own.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class CoinShopDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static CoinShopDialog* create();

  protected:
    std::string getSsbpPath() override { return "ui/ui_menu_trade.ssbp"; }
    std::string getDataKey() override { return "ui_menu_trade"; }
    std::string getSsaeName() override { return "anm_dlg_coin"; }
    std::string getMotionName() override { return "dlg_coin_shop"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    CoinShopDialog() = default;
};
