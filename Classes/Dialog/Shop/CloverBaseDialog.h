#pragma once
// The clover dialogs' shared animation file and the rule of a clover refill:
// it can only be bought while no clover is left.

#include "UI/BaseDialog.h"

#include <functional>
#include <string>

class CloverBaseDialog : public BaseDialog
{
  public:
    /// The clover refill and the endless clover (60 minutes of clovers that do not run out).
    static constexpr int COMMODITY_REFILL = 101;
    static constexpr int COMMODITY_ENDLESS = 111;
    /// The sale target of the clover shop.
    static constexpr int SALE_TARGET = 3;

    /// A refill while clovers remain opens the clover error notice in front of this dialog and runs
    /// `refused` when it closes; anything else runs `allowed` at once. Either may be empty.
    void checkCloverNumAtBuyingClover(int commodityId, const std::function<void()>& allowed,
                                      const std::function<void()>& refused);

  protected:
    CloverBaseDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_trade.ssbp"; }
    std::string getDataKey() override { return "ui_menu_trade"; }
    std::string getSsaeName() override { return "anm_dlg_clover"; }
    /// The nested player of a part of the main player, or null.
    [[nodiscard]] AnimationPlayer* partPlayer(const std::string& part);
};
