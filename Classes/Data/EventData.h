#pragma once
// One event or sub-event of the player as the server sends it.

#include <cstdint>
#include <string>

class EventData {
public:
    /// Kinds the core services ask about.
    enum EEventType { EVENT_TYPE_RANKING_FEST = 11, EVENT_TYPE_CRAFT = 18, EVENT_TYPE_REAL_GOODS = 23 };

    virtual ~EventData() = default;

    /// Every field in order.
    void set(const std::string& eventId, int eventSubId, int type, int64_t startDate, int64_t endDate);

    [[nodiscard]] const std::string& getEventId() const { return _eventId; }
    [[nodiscard]] int getEventSubId() const { return _eventSubId; }
    [[nodiscard]] int getType() const { return _type; }
    /// Unix ms of the server-corrected clock.
    [[nodiscard]] int64_t getStartDate() const { return _startDate; }
    [[nodiscard]] int64_t getEndDate() const { return _endDate; }

private:
    std::string _eventId;
    int _eventSubId = 0;
    int _type = 0;
    int64_t _startDate = 0;
    int64_t _endDate = 0;
};
