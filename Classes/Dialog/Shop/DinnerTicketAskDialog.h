#pragma once
// Offers the dinner ticket pack for rubies. OK buys it (rubies short: the
// ruby shop first) and closes with 0 once the bought notice is read; cancel,
// the back key and a suspension notice close with 1.

#include "Dialog/Shop/DinnerTicketDialog.h"
#include "UI/EventNewlyInitiatedChecker.h"

#include <string>
#include <vector>

namespace ss {
class CustomSprite;
}

class DinnerTicketAskDialog : public DinnerTicketDialog, public EventNewlyInitiatedChecker
{
  public:
    /// The sale target of the dinner tickets.
    static constexpr int SALE_TARGET = 13;

    /// A new offer; null without the pack's row.
    static DinnerTicketAskDialog* create();
    bool init() override;
    [[nodiscard]] int getTargetType() override { return SALE_TARGET; }

    /// The OK button: the purchase, only while tappable.
    void onClickOK(ss::CustomSprite* sender);
    /// Reports the spending and shows the bought notice; the offer closes with 0 after it.
    void openDinnerTicketBoughtDialog();

  protected:
    DinnerTicketAskDialog() = default;
    std::string getMotionName() override { return "dlg_ticket_ask"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
