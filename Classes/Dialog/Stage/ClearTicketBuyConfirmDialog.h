#pragma once
// Asks whether to buy a clear ticket for its ruby price (the sale price while the clear-ticket sale
// runs): OK 0, cancel 1.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class ClearTicketBuyConfirmDialog : public NoTutorialBaseDialog
{
  public:
    /// The clear ticket and its sale target.
    static constexpr int COMMODITY_CLEAR_TICKET = 2101;
    static constexpr int SALE_TARGET_CLEAR_TICKET = 15;

    /// A new question; null when init fails.
    static ClearTicketBuyConfirmDialog* create();
    bool init() override;

    /// Whether the sale was open when the dialog was built (its price and its purchase use it).
    [[nodiscard]] bool isSale() const { return _sale; }

  protected:
    ClearTicketBuyConfirmDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_clear-ticket.ssbp"; }
    std::string getDataKey() override { return "ui_clear-ticket"; }
    std::string getSsaeName() override { return "anm_dlg_clear-ticket_confirm"; }
    std::string getMotionName() override;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    [[nodiscard]] const char* getLayoutName() const;

  private:
    bool _sale = false;
};
