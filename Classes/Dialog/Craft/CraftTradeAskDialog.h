#pragma once
// The question before a material trade: so many of one craft material for so
// many of another. OK closes with 0 (trade), cancel with 1.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class CraftTradeAskDialog : public BaseDialog
{
  public:
    /// The trade's materials and amounts; null when init fails.
    static CraftTradeAskDialog* createWithVariables(int fromId, int toId, int fromAmount, int toAmount);
    bool initWithVariables(int fromId, int toId, int fromAmount, int toAmount);

    [[nodiscard]] int getFromMaterialId() const { return _fromMaterialId; }
    void setFromMaterialId(int id) { _fromMaterialId = id; }
    [[nodiscard]] int getToMaterialId() const { return _toMaterialId; }
    void setToMaterialId(int id) { _toMaterialId = id; }

  protected:
    CraftTradeAskDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_craft_wnd.ssbp"; }
    std::string getDataKey() override { return "ui_menu_craft_wnd"; }
    std::string getSsaeName() override { return "anm_dlg_craft_wnd_s"; }
    std::string getMotionName() override { return "dlg_craft_trade_ask"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _fromMaterialId = 0;
    int _toMaterialId = 0;
};
