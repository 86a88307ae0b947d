#pragma once
// What the board game's lap rewards and second board come to: the reward
// rows of the event's lap sub-event, the laps to the next of them, and when
// the board's second map opens. Read from the event and board-game holders.

#include <cstdint>
#include <string>
#include <vector>

class EventData;
class EventRewardMast;

class SugorokuLapRewards
{
  public:
    /// The event's lap-reward record (event type 27), or null (owned by the event holder).
    [[nodiscard]] static const EventData* getLapEventData(const std::string& eventId);
    /// The lap-reward rows by laps needed, equal ones in master order (owned by the event holder).
    [[nodiscard]] static std::vector<const EventRewardMast*> getRows(const std::string& eventId);
    /// Laps from `laps` to the first row that needs more; 0 when none does.
    [[nodiscard]] static int getLapsToNextBonus(const std::string& eventId, int laps);
    /// When the running board-game event's second map opens: its start plus the map's delay (Unix ms); false
    /// without the event or a second map.
    [[nodiscard]] static bool getSecondBoardOpenDate(int64_t& openDate);
    /// Whether that date has come; false without the event or a second map.
    [[nodiscard]] static bool isSecondBoardOpen();

    SugorokuLapRewards() = delete;
};
