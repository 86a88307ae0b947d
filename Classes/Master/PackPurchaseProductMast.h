#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A store product sold in a pack sale; only products of this platform are read.
class PackPurchaseProductMast
{
  public:
    /// Pack sale id (text).
    std::string packSaleId;
    /// Purchase product sold in the pack sale.
    int purchaseId = 0;
    /// Event the pack sale belongs to.
    std::string eventId;
    /// Platform of the product; only rows with 2 are built.
    int osType = 0;

    PackPurchaseProductMast() = default;
    virtual ~PackPurchaseProductMast();

    /// Assigns every field, in field order.
    void set(const std::string& packSaleId, const int& purchaseId, const std::string& eventId,
             const int& osType);
    /// Reads each row of the "MastPackPurchaseProduct" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on. Only rows with "osType" 2 are built.
    static void makeCustom(const rapidjson::Value& source,
                           const std::function<void(PackPurchaseProductMast*)>& callback);
    /// The values as "%s,%d,%s,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastPackPurchaseProduct" and the fields they fill, in reading order.
    static const MastTable<PackPurchaseProductMast> TABLE;
};
