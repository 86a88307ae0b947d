#pragma once
// How many of an activity-ticket offer to take: minus and plus within the tickets held and the offer's
// stock (never above 999), the total cost, OK (0) or cancel (1).

#include "Data/PomukatuLineUpData.h"
#include "Dialog/Shop/PomukatuTradeDialog.h"

#include <string>
#include <vector>

class PomukatuTradeAskDialog : public PomukatuTradeDialog
{
  public:
    /// The highest count the dialog offers.
    static constexpr int MAX_COUNT = 999;

    /// The question for an offer (copied); null when init fails.
    static PomukatuTradeAskDialog* createWithPomukatuLineUpData(const PomukatuLineUpData& entry);
    virtual std::string getLayoutName() { return "dlg_pomukatu_trade_ask"; }
    virtual bool initWithPomukatuLineUpData(const PomukatuLineUpData& entry);
    /// The count in the one digit part that fits it.
    void updateCount();
    /// The total cost of the count.
    void updateTicketCost();
    /// Minus while above 1; plus while the tickets pay one more and the stock allows it.
    void updateButton();
    void onMinus();
    void onPlus();

    [[nodiscard]] int getCount() const { return _count; }
    [[nodiscard]] const PomukatuLineUpData& getEntry() const { return _entry; }

  protected:
    PomukatuTradeAskDialog() = default;
    std::string getMotionName() override { return "dlg_pomukatu_trade_ask"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _count = 1;
    PomukatuLineUpData _entry;
    AnimationPartSprite* _minus = nullptr;
    AnimationPartSprite* _plus = nullptr;
};
