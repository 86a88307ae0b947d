#pragma once
// Tells how many dinner tickets a pack brought and lets the dinner header
// count them in; closes with 0.

#include "Dialog/Shop/DinnerTicketDialog.h"

#include <string>
#include <vector>

class DinnerTicketBoughtDialog : public DinnerTicketDialog
{
  public:
    /// A new notice; null without the pack's row.
    static DinnerTicketBoughtDialog* create();
    bool init() override;

  protected:
    DinnerTicketBoughtDialog() = default;
    std::string getMotionName() override { return "dlg_ticket_bought"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
