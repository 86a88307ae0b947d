#pragma once
// An activity-ticket exchange done: the item and the count received; OK closes with 0.

#include "Data/PomukatuLineUpData.h"
#include "Dialog/Shop/PomukatuTradeDialog.h"

#include <string>
#include <vector>

class PomukatuTradeDoneDialog : public PomukatuTradeDialog
{
  public:
    /// The notice of an offer and the count received; null when init fails.
    static PomukatuTradeDoneDialog* createWithPomukatuLineUpData(const PomukatuLineUpData& entry, int count);
    bool initWithPomukatuLineUpData(const PomukatuLineUpData& entry, int count);

  protected:
    PomukatuTradeDoneDialog() = default;
    std::string getMotionName() override { return "dlg_pomukatu_trade_done"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
