#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class GachaLineupMast;

/// One lottery's line-up as the server sent it: the lottery, its kind, its period and its rows.
class GachaLineupData
{
  public:
    using LineupList = std::vector<std::unique_ptr<GachaLineupMast>>;

    GachaLineupData();
    virtual ~GachaLineupData();
    GachaLineupData(const GachaLineupData&) = delete;
    GachaLineupData& operator=(const GachaLineupData&) = delete;

    /// Keeps the values and a copy of each row, sorted badge first ("badgeFlg" descending), then by
    /// ascending pomu id. Times are Unix ms; gachaType is the `EGachaType` number.
    void set(int gachaId, int gachaType, int64_t beginTime, int64_t endTime, int64_t expirationTime,
             const std::vector<const GachaLineupMast*>& lineup);

    [[nodiscard]] int getGachaId() const { return _gachaId; }
    [[nodiscard]] int getGachaType() const { return _gachaType; }
    [[nodiscard]] int64_t getBeginTime() const { return _beginTime; }
    [[nodiscard]] int64_t getEndTime() const { return _endTime; }
    [[nodiscard]] int64_t getExpirationTime() const { return _expirationTime; }
    /// The rows in display order (owned by this record).
    [[nodiscard]] const LineupList& getLineupList() const { return _lineup; }

  private:
    int _gachaId = 0;
    int _gachaType = 0;
    int64_t _beginTime = 0;
    int64_t _endTime = 0;
    int64_t _expirationTime = 0;
    LineupList _lineup;
};
