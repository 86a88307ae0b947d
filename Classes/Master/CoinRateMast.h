#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A ruby-to-coin exchange rate.
class CoinRateMast
{
  public:
    int coinRateId = 0;
    int ruby = 0;
    int coin = 0;
    /// Campaign kind (`ECoinRateCampaignType`); the holder lists the rates of one campaign kind.
    int campaignType = 0;

    CoinRateMast() = default;
    virtual ~CoinRateMast();

    /// Assigns every field, in field order.
    void set(const int& coinRateId, const int& ruby, const int& coin, const int& campaignType);
    /// Reads each row of the "MastCoinRate" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(CoinRateMast*)>& callback);
    /// The values as "%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastCoinRate" and the fields they fill, in reading order.
    static const MastTable<CoinRateMast> TABLE;
};
