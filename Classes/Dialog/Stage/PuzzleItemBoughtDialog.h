#pragma once
// Tells that an item was bought (from the stage start dialog): its icon and the amount. Closes with 0.

#include "Dialog/Stage/PuzzleItemBaseDialog.h"

#include <string>
#include <vector>

class PuzzleItemBoughtDialog : public PuzzleItemBaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static PuzzleItemBoughtDialog* createWithCommodityId(int commodityId, int paramId, int amount);
    virtual bool initWithCommodityId(int commodityId, int paramId, int amount);
    [[nodiscard]] int getCommodityId() const { return _commodityId; }
    [[nodiscard]] int getParamId() const { return _paramId; }
    [[nodiscard]] int getAmount() const { return _amount; }

  protected:
    PuzzleItemBoughtDialog() = default;
    std::string getMotionName() override { return "dlg_puzzle_item_bought"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _commodityId = 0;
    int _paramId = 0;
    int _amount = 0;
};
