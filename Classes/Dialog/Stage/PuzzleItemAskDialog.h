#pragma once
// Offers an in-play item the player does not hold: buy 0, cancel 1 (also when a web-store gift brought
// the item), or 10 when a sale of in-play items began while the offer was open.

#include "Dialog/Stage/PuzzleItemBaseDialog.h"
#include "UI/GachaSaleEventChecker.h"

#include <functional>
#include <string>
#include <vector>

class CommodityMast;

class PuzzleItemAskDialog : public PuzzleItemBaseDialog, public GachaSaleEventChecker
{
  public:
    /// The commodity type of in-play items.
    static constexpr int ITEM_TYPE = 4;
    /// The sale target of in-play items.
    static constexpr int SALE_TARGET_ITEM = 6;

    /// A new offer of the item of the index among the in-play items; discount says their sale is open.
    /// Null when init fails.
    static PuzzleItemAskDialog* createWithIndex(int index, bool discount);
    bool initWithIndex(int index, bool discount);
    /// Asks the web store for charge gifts and tells what came; the completion runs when that notice closes.
    void reqGetWebChargeGift(const std::function<void()>& completion);

    [[nodiscard]] const CommodityMast* getItem() const { return _item; }
    [[nodiscard]] int getPriceInForce() const;

  protected:
    PuzzleItemAskDialog() = default;
    std::string getMotionName() override { return "dlg_puzzle_item_ask"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    void updateWebStoreButton();

    const CommodityMast* _item = nullptr;
    bool _discount = false;
};
