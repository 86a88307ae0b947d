#pragma once
// The news page of a pack sale. Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class PackNewsDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static PackNewsDialog* createWithPackSaleId(const std::string& packSaleId, bool fromButton);
    bool initWithPackSaleId(const std::string& packSaleId, bool fromButton);
    [[nodiscard]] const std::string& getPackSaleId() const { return _packSaleId; }
    [[nodiscard]] bool getFromButton() const { return _fromButton; }

  protected:
    PackNewsDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_shop.ssbp"; }
    std::string getDataKey() override { return "ui_menu_shop"; }
    std::string getSsaeName() override { return "anm_dlg_pack_news"; }
    std::string getMotionName() override { return "dlg_pack_news"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _packSaleId{};
    bool _fromButton{};
};
