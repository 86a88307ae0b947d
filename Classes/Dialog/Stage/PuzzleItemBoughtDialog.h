#pragma once
// Tells that an item was bought (from the stage start dialog); the amount and the icon are the item
// dialogs' own. Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class PuzzleItemBoughtDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static PuzzleItemBoughtDialog* createWithCommodityId(int commodityId, int paramId, int amount);
    bool initWithCommodityId(int commodityId, int paramId, int amount);
    [[nodiscard]] int getCommodityId() const { return _commodityId; }
    [[nodiscard]] int getParamId() const { return _paramId; }
    [[nodiscard]] int getAmount() const { return _amount; }

  protected:
    PuzzleItemBoughtDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_trade.ssbp"; }
    std::string getDataKey() override { return "ui_menu_trade"; }
    std::string getSsaeName() override { return "anm_dlg_puzzle_item"; }
    std::string getMotionName() override { return "dlg_puzzle_item_bought"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _commodityId = 0;
    int _paramId = 0;
    int _amount = 0;
};
