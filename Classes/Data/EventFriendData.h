/*
 * Holds a friend's event rank, map, stage and flag counts behind read-only accessors; after
 * construction the values change only through set or by assigning a whole object.
 */
#pragma once

#include <string>

/// A friend's standing in an event.
class EventFriendData
{
  public:
    EventFriendData() = default;
    virtual ~EventFriendData();

    /// Assigns every field, in field order.
    void set(const std::string& playerId, int rank, int eventMapId, int eventStageId, int eventStageFlagCount,
             int eventStageGreatFlagCount);

    // Refers to the record's own string, so it lasts only as long as the record.
    [[nodiscard]] const std::string& getPlayerId() const { return _playerId; }
    [[nodiscard]] int getRank() const { return _rank; }
    [[nodiscard]] int getEventMapId() const { return _eventMapId; }
    [[nodiscard]] int getEventStageId() const { return _eventStageId; }
    [[nodiscard]] int getEventStageFlagCount() const { return _eventStageFlagCount; }
    [[nodiscard]] int getEventStageGreatFlagCount() const { return _eventStageGreatFlagCount; }

  private:
    std::string _playerId;
    int _rank = 0;
    int _eventMapId = 0;
    int _eventStageId = 0;
    int _eventStageFlagCount = 0;
    int _eventStageGreatFlagCount = 0;
};
