#pragma once

#include "Master/GachaLineupMast.h"

#include <cstdint>
#include <memory>
#include <vector>

/// One open lottery's line-up as the server sends it.
class GachaLineupData
{
  public:
    using LineupList = std::vector<std::unique_ptr<GachaLineupMast>>;

    GachaLineupData() = default;
    virtual ~GachaLineupData();

    /// Assigns every field (times in Unix ms) and copies the rows, which are then ordered by
    /// "badgeFlg" descending and, among equal flags, "pomuId" ascending.
    void set(int gachaId, int gachaType, int64_t beginDate, int64_t endDate, int64_t expirationDate,
             const std::vector<GachaLineupMast>& lineup);

    [[nodiscard]] int getGachaId() const { return _gachaId; }
    /// `EGachaType`.
    [[nodiscard]] int getGachaType() const { return _gachaType; }
    [[nodiscard]] int64_t getBeginDate() const { return _beginDate; }
    [[nodiscard]] int64_t getEndDate() const { return _endDate; }
    /// 0 when the server gave none.
    [[nodiscard]] int64_t getExpirationDate() const { return _expirationDate; }
    /// The rows, owned by the record.
    [[nodiscard]] const LineupList& getLineupList() const { return _lineup; }

  private:
    int _gachaId = 0;
    int _gachaType = 0;
    int64_t _beginDate = 0;
    int64_t _endDate = 0;
    int64_t _expirationDate = 0;
    LineupList _lineup;
};
