#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// The boss-damage factor of a special piece.
class SuperpomuBossFactorMast
{
  public:
    /// Special piece id (10001, 10002, 10003, 20000 ...); the table's key.
    int gimmickId = 0;
    /// The piece's factor in the boss-damage bonus of combined special pieces: the bonus of a combined group
    /// is the sum of the factors of its special pieces less the factors of the one or two kinds that make up
    /// the combination.
    int factor = 0;
    std::string remark;

    SuperpomuBossFactorMast() = default;
    virtual ~SuperpomuBossFactorMast();

    /// Assigns every field, in field order.
    void set(const int& gimmickId, const int& factor, const std::string& remark);
    /// Reads each row of the "MastSuperpomuBossFactor" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(SuperpomuBossFactorMast*)>& callback);
    /// The values as "%d,%d,%s", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastSuperpomuBossFactor" and the fields they fill, in reading order.
    static const MastTable<SuperpomuBossFactorMast> TABLE;
};
