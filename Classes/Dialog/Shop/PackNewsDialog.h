#pragma once
// The news of a pack sale; closes with 1. Its pack picture, price and do-not-show box are the pack
// feature's own.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class PackNewsDialog : public NoTutorialBaseDialog
{
  public:
    /// The news of a pack sale id, opened from its side button or not; null when no pack sale has that id.
    static PackNewsDialog* createWithPackSaleId(const std::string& packSaleId, bool fromButton = false);
    /// True while the sale's do-not-show mark (the user setting under the sale id itself, Unix seconds)
    /// lies ahead of the server clock.
    [[nodiscard]] static bool isNotDisplay(const std::string& packSaleId);
    [[nodiscard]] const std::string& getPackSaleId() const { return _packSaleId; }
    [[nodiscard]] bool isFromButton() const { return _fromButton; }

  protected:
    PackNewsDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_shop.ssbp"; }
    std::string getDataKey() override { return "ui_menu_shop"; }
    std::string getSsaeName() override { return "anm_dlg_pack_news"; }
    std::string getMotionName() override { return "dlg_pack_news"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _packSaleId;
    bool _fromButton = false;
};
