#pragma once
// The coin shop: one row per coin rate (so many rubies for so many coins),
// the rows of the running coin sale beside the normal amounts while a sale
// runs, every coin beyond 300 a ruby announced as a bonus, and the offerwall
// buttons of the clover shop. It can buy several times; it closes with 1
// (close, back key, a suspension notice) or 10 (a sale began or the server
// reported a sale change: the opener reopens it).

#include "Dialog/Shop/CoinBaseDialog.h"
#include "UI/EventNewlyInitiatedChecker.h"

#include <string>
#include <vector>

class CoinRateMast;

class CoinShopDialog : public CoinBaseDialog, public EventNewlyInitiatedChecker
{
  public:
    /// The sale target of the coin shop.
    static constexpr int SALE_TARGET = 2;
    /// Coins a ruby buys without a bonus.
    static constexpr int COINS_PER_RUBY = 300;

    /// A new shop; null when init fails.
    static CoinShopDialog* create();
    bool initWithCode(ECreateCode code) override;
    [[nodiscard]] int getTargetType() override { return SALE_TARGET; }

    /// Fills the row player of shown row idx.
    void playerSetting(AnimationPlayer* row, int idx);
    /// The confirmation of row idx, then its purchase (rubies short: the ruby shop, then the confirmation
    /// again).
    void openCoinAskDialog(int idx);
    /// Reports the purchase of row idx and shows its notice; the shop stays open.
    void openCoinBoughtDialog(int idx);
    void updateOfferButton(bool saleLook);
    void disableOfferButton();
    /// Dismisses offerwall content first.
    void close(EResultCode code) override;

    /// The rows shown and the normal rows (campaign 0), in coin-rate order (rows owned by the product holder).
    [[nodiscard]] const std::vector<const CoinRateMast*>& getShownRows() const { return _shownRows; }
    [[nodiscard]] const std::vector<const CoinRateMast*>& getNormalRows() const { return _normalRows; }

  protected:
    CoinShopDialog() = default;
    std::string getMotionName() override { return "dlg_coin_shop"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    [[nodiscard]] const CoinRateMast* shownRow(int idx) const;
    void buy(int idx);

    std::vector<const CoinRateMast*> _shownRows;
    std::vector<const CoinRateMast*> _normalRows;
};
