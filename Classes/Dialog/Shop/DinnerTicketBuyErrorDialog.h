#pragma once
// Tells that a ticket pack cannot be bought while a ticket is still held; closes with 0.

#include "Dialog/Shop/DinnerTicketDialog.h"

#include <string>
#include <vector>

class DinnerTicketBuyErrorDialog : public DinnerTicketDialog
{
  public:
    /// A new notice; null when init fails.
    static DinnerTicketBuyErrorDialog* create();

  protected:
    DinnerTicketBuyErrorDialog() = default;
    std::string getMotionName() override { return "dlg_ticket_error"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
