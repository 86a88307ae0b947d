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

  private:
    int64_t _mapPouchEventSeq = 0;
    int _eventType = 0;
    int64_t _startDate = 0;
    int64_t _endDate = 0;
    int64_t _limitDate = 0;
};
