#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A store product bought with real money; only offered products of this platform are read.
class PurchaseProductMast
{
  public:
    /// Purchase product id; the table's key.
    int purchaseId = 0;
    /// Store product id of the product.
    std::string productId;
    /// Platform of the product; only rows with 2 are built.
    int osType = 0;
    /// Price tier; the holder finds a product by tier and campaign kind.
    int tier = 0;
    /// Price shown, in yen.
    int displayYen = 0;
    /// Shop the product is offered in.
    int shopType = 0;
    int campaignType = 0;
    /// Price before a campaign, in yen.
    int originalYen = 0;
    /// Offer switch; only rows that carry it with a value other than 0 are built.
    int valid = 0;

    PurchaseProductMast() = default;
    virtual ~PurchaseProductMast();

    /// Assigns every field, in field order.
    void set(const int& purchaseId, const std::string& productId, const int& osType, const int& tier,
             const int& displayYen, const int& shopType, const int& campaignType, const int& originalYen,
             const int& valid);
    /// Reads each row of the "MastPurchaseProduct" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on. Only rows with "osType" 2 and a "valid" other than 0 are
    /// built.
    static void makeCustom(const rapidjson::Value& source,
                           const std::function<void(PurchaseProductMast*)>& callback);
    /// The values as "%d,%s,%d,%d,%d,%d,%d,%d", for diagnostics ("valid" is not written).
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastPurchaseProduct" and the fields they fill, in reading order.
    static const MastTable<PurchaseProductMast> TABLE;
};
