#pragma once
// A frame for the pack shop and its dialogs: the otoku screens with their buttons each at a place of their
// own (rows with their price and prize buttons), pack products, contents and sales built from a short
// description, the texts the rows format, and the store's answer to a purchase.

#include "../DialogTestBase.h"

#include "Data/PurchaseProductInfo.h"
#include "UI/UiListBaseDialog.h"

#include <memory>
#include <string>
#include <vector>

namespace dialogtest {

/// One pack of a fixture: its sale id names its type; contents "commodity:amount:order[:param]".
struct PackCase
{
    std::string packSaleId{};
    int purchaseId = 0;
    std::vector<std::string> contents{};
    bool onSale = true;
    int64_t start = -1000;
    int64_t end = 10LL * 24 * 3600 * 1000; // relative to NOW
    int buy = 0;
    int limit = 0;
    std::string eventId{};
};

class PackShopTest : public DialogTestBase
{
  protected:
    static constexpr int64_t DAY_MS = 24LL * 3600 * 1000;

    void SetUp() override;
    void TearDown() override;

    /// Loads the packs' product, pack, contents and term rows and adds their sales.
    void loadPacks(const std::vector<PackCase>& packs);
    /// A real-goods campaign event (kind 23) that sells the purchase id (or not).
    static void addCampaign(const std::string& eventId, int purchaseId, bool sells);
    /// Moves the server clock to NOW + offset (ms).
    static void clockAt(int64_t offsetMs);
    /// Taps a button part of a shown row of a list dialog.
    static void tapRow(UiListBaseDialog* dialog, ssize_t row, const std::string& part);
    /// How many requests the server took on the path.
    [[nodiscard]] int requestCount(const std::string& path) const;
    /// Runs a purchase through the store's answer: the receipt the billing layer stores, then its result.
    void answerStore(const std::string& productId, int result);

    /// The currency, gift-box and badge events seen since set-up.
    std::unique_ptr<et::CustomEventCapture> events;

  private:
    int _receipts = 0;
};

} // namespace dialogtest
