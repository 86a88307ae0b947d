#pragma once
// The dinner-ticket dialogs' shared animation file and the commodity they sell:
// the ticket pack 6000 (its row gives the tickets per pack and the price).

#include "UI/BaseDialog.h"

#include <string>

class CommodityMast;

class DinnerTicketDialog : public BaseDialog
{
  public:
    /// The dinner ticket pack.
    static constexpr int COMMODITY_ID = 6000;

    /// The pack's row, or null without one.
    [[nodiscard]] static const CommodityMast* getTicketMast();

  protected:
    DinnerTicketDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_trade.ssbp"; }
    std::string getDataKey() override { return "ui_menu_trade"; }
    std::string getSsaeName() override { return "anm_dlg_ticket"; }
    /// The nested player of the motion's own part ("dlg_ticket_..."), or null.
    [[nodiscard]] AnimationPlayer* getLayoutPlayer();
};
