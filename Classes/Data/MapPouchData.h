#pragma once

#include "Core/RapidJsonConfig.h"
#include "Data/ReplyArray.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <vector>

/// A numbered period of map pouches; times in Unix ms.
class MapPouchData
{
  public:
    MapPouchData() = default;
    virtual ~MapPouchData();
    virtual int64_t getMapPouchEventSeq() const { return _mapPouchEventSeq; }
    virtual void setMapPouchEventSeq(int64_t value) { _mapPouchEventSeq = value; }
    virtual int getEventType() const { return _eventType; }
    virtual void setEventType(int value) { _eventType = value; }
    virtual int64_t getStartDate() const { return _startDate; }
    virtual void setStartDate(int64_t value) { _startDate = value; }
    virtual int64_t getEndDate() const { return _endDate; }
    virtual void setEndDate(int64_t value) { _endDate = value; }
    /// Until when the pouches can be taken.
    virtual int64_t getLimitDate() const { return _limitDate; }
    virtual void setLimitDate(int64_t value) { _limitDate = value; }

    /// Every field, in order.
    void set(int64_t mapPouchEventSeq, int eventType, int64_t startDate, int64_t endDate, int64_t limitDate);

    /// The periods of a reply's "mapPouchEventList" ("mapPouchEventSeq", "eventType", "startDate", "endDate",
    /// "limitDate"), checked whole before any is put in `periods`, in order.
    static ReplyArray::EState readList(const rapidjson::Value& reply, std::vector<MapPouchData>& periods);
    /// Replaces a holder's periods (its clearMapPouchDataList, then addMapPouchData for each) from the reply's
    /// list. False, with nothing changed, when the list is malformed; true, with nothing changed, without one.
    template <class Holder>
    static bool replaceList(Holder& holder, const rapidjson::Value& reply)
    {
        std::vector<MapPouchData> periods;
        const ReplyArray::EState state = readList(reply, periods);
        if (state != ReplyArray::EState::ROWS)
            return state == ReplyArray::EState::ABSENT;
        holder.clearMapPouchDataList();
        for (const MapPouchData& period : periods)
            holder.addMapPouchData(period.getMapPouchEventSeq(), period.getEventType(), period.getStartDate(),
                                   period.getEndDate(), period.getLimitDate());
        return true;
    }

  private:
    int64_t _mapPouchEventSeq = 0;
    int _eventType = 0;
    int64_t _startDate = 0;
    int64_t _endDate = 0;
    int64_t _limitDate = 0;
};
