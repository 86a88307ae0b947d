/*
 * Pairs an event id with an NPC number, both replaceable later. A default-built record has an
 * empty id and number 0, and `getEventId` returns a reference into the record.
 */
#pragma once

#include <string>

/// One queued gift-clover NPC of an event.
class GiftCloverNpcExtInfo
{
  public:
    GiftCloverNpcExtInfo() = default;
    GiftCloverNpcExtInfo(const std::string& eventId, int necId);
    virtual const std::string& getEventId() const { return _eventId; }
    virtual void setEventId(const std::string& value) { _eventId = value; }
    /// The NPC number.
    virtual int getNecId() const { return _necId; }
    virtual void setNecId(int value) { _necId = value; }
    virtual ~GiftCloverNpcExtInfo();

  private:
    std::string _eventId;
    int _necId = 0;
};
