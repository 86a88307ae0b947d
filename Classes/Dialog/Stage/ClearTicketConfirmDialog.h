#pragma once
// Asks whether to use a clear ticket on the stage: OK 0, cancel 1; its help button opens the ticket's
// help page.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class ClearTicketConfirmDialog : public NoTutorialBaseDialog
{
  public:
    /// The help page of the clear ticket.
    static constexpr int HELP_PAGE = 23;

    /// A new question; null when init fails.
    static ClearTicketConfirmDialog* create();
    bool init() override;

  protected:
    ClearTicketConfirmDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_clear-ticket.ssbp"; }
    std::string getDataKey() override { return "ui_clear-ticket"; }
    std::string getSsaeName() override { return "anm_dlg_clear-ticket_confirm"; }
    std::string getMotionName() override { return "dlg_clear-ticket_confirm"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
