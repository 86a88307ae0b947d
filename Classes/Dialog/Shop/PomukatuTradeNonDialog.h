#pragma once
// Not enough activity tickets for an offer: the tickets held and the price of one; OK closes with 0.

#include "Dialog/Shop/PomukatuTradeDialog.h"

#include <string>
#include <vector>

class PomukatuTradeNonDialog : public PomukatuTradeDialog
{
  public:
    /// The notice for the price of one unit; null when init fails.
    static PomukatuTradeNonDialog* createWithTicketCost(int ticketCost);
    bool initWithTicketCost(int ticketCost);

  protected:
    PomukatuTradeNonDialog() = default;
    std::string getMotionName() override { return "dlg_pomukatu_trade_non"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
