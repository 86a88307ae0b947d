#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A gimmick that a boss drops on the board, with its chance.
class BossAddGimmickMast
{
  public:
    /// Boss id; the boss holder keeps a list per boss.
    int bossId = 0;
    /// Order of the row within the boss's list.
    int seq = 0;
    /// Gimmick the boss drops.
    int gimmickId = 0;
    /// Lotted kind index for a dropped piece.
    int pomuIndex = 0;
    /// Parameter of the dropped gimmick.
    int value = 0;
    /// Chance of the row.
    int rate = 0;

    BossAddGimmickMast() = default;
    virtual ~BossAddGimmickMast();

    /// Assigns every field, in field order.
    void set(const int& bossId, const int& seq, const int& gimmickId, const int& pomuIndex, const int& value,
             const int& rate);
    /// Reads each row of the "MastBossAddGimmick" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(BossAddGimmickMast*)>& callback);
    /// The values as "%d,%d,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastBossAddGimmick" and the fields they fill, in reading order.
    static const MastTable<BossAddGimmickMast> TABLE;
};
