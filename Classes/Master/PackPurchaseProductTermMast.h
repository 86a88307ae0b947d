#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// The term, limits and name of a pack sale.
class PackPurchaseProductTermMast
{
  public:
    /// Pack sale id (text).
    std::string packSaleId;
    /// Start of the sale term.
    long long startDate = 0;
    /// End of the sale term.
    long long endDate = 0;
    /// Purchase limit of the pack.
    int limitCount = 0;
    /// Notice status of the sale.
    int noticeStatus = 0;
    /// Fail count of the sale.
    int failCount = 0;
    /// Display name of the pack.
    std::string packName;

    PackPurchaseProductTermMast() = default;
    virtual ~PackPurchaseProductTermMast();

    /// Assigns every field, in field order.
    void set(const std::string& packSaleId, const long long& startDate, const long long& endDate,
             const int& limitCount, const int& noticeStatus, const int& failCount,
             const std::string& packName);
    /// Reads each row of the "MastPackPurchaseProductTerm" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(PackPurchaseProductTermMast*)>& callback);
    /// The values as "%s,%lld,%lld,%d,%d,%d,%s", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastPackPurchaseProductTerm" and the fields they fill, in reading order.
    static const MastTable<PackPurchaseProductTermMast> TABLE;
};
