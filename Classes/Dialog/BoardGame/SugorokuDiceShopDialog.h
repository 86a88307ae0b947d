#pragma once
// The dice shop of the board game: one die or five for rubies, through the
// ask dialog, the ruby shortage flow and the sale check, then the purchase
// request and the bought notice. Closes with 0 after a purchase, 1 from its
// close button, 409 when the event has ended (10 when a sale changed).

#include "Dialog/BoardGame/SugorokuShopBaseDialog.h"
#include "UI/EventNewlyInitiatedChecker.h"

#include <vector>

class SugorokuDiceShopDialog : public SugorokuShopBaseDialog, public EventNewlyInitiatedChecker
{
  public:
    /// The commodity of a die.
    static constexpr int COMMODITY_DICE = 7000;
    /// A pack of one die and of five.
    static constexpr int RATE_ONE = 1;
    static constexpr int RATE_FIVE = 5;
    /// Dice held from which a pack no longer fits.
    static constexpr int MAX_DICE = 99;
    static constexpr EResultCode RESULT_EVENT_END = static_cast<EResultCode>(409);

    /// A new shop; null when init fails.
    static SugorokuDiceShopDialog* create();
    bool initWithCode(ECreateCode code) override;
    /// Dismisses the offerwall content first.
    void close(EResultCode code) override;
    [[nodiscard]] int getTargetType() override { return 0; }

    /// The rubies of one die (commodity 7000's price; 0 without its row).
    [[nodiscard]] static int getDicePrice();
    void openSugorokuDiceAskDialog(int rate);
    void openSugorokuDiceBoughtDialog(int rate);

  protected:
    SugorokuDiceShopDialog() = default;
    std::string getSsaeName() override { return "anm_dlg_sugoroku_dice_shop"; }
    std::string getMotionName() override { return "dlg_sugoroku_dice_shop"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override
    {
        settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
    }

  private:
    void onAskClosed(int rate, EResultCode code);
    void buy(int rate);
};
