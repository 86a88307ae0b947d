#pragma once
// The web-store guidance as the ruby shop shows it: the same notice from the
// shop's own animation file.

#include "Dialog/Stage/WebStoreInductionDialog.h"

#include <string>

class WebStoreInductionTradeDialog : public WebStoreInductionDialog
{
  public:
    /// A new notice; null when init fails.
    static WebStoreInductionTradeDialog* create();

  protected:
    WebStoreInductionTradeDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_trade.ssbp"; }
    std::string getDataKey() override { return "ui_menu_trade"; }
};
