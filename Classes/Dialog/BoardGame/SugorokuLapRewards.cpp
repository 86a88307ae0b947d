/*
 * Works out lap-reward and second-map answers afresh on each call from the event and board-game
 * holders, keeping no state of its own.
 */
#include "Dialog/BoardGame/SugorokuLapRewards.h"

#include "App/GameManager.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/SugorokuInfo.h"
#include "Master/EventRewardMast.h"
#include "Master/EventSugorokuBoardMapMast.h"

namespace {
constexpr int64_t DAY_MS = 86'400'000;
constexpr int64_t HOUR_MS = 3'600'000;
} // namespace

const EventData* SugorokuLapRewards::getLapEventData(const std::string& eventId)
{
    return EventInfo::getInstance()->getEventData(eventId, EventData::EVENT_TYPE_SUGOROKU_LAP);
}

std::vector<const EventRewardMast*> SugorokuLapRewards::getRows(const std::string& eventId)
{
    const EventData* lap = getLapEventData(eventId);
    return EventInfo::getInstance()->getEventRewardMastList(eventId, lap ? lap->getEventSubId() : 0);
}

// Relies on the rows rising by laps needed, so the first match is the nearest. With rows at 5, 10
// and 20 and 10 laps done, the row at 10 is passed over and the result is 10.
int SugorokuLapRewards::getLapsToNextBonus(const std::string& eventId, int laps)
{
    if (!getLapEventData(eventId))
        return 0;
    for (const EventRewardMast* row : getRows(eventId))
        if (row->needPoint > laps)
            return row->needPoint - laps;
    return 0;
}

bool SugorokuLapRewards::getSecondBoardOpenDate(int64_t& openDate)
{
    const EventData* event =
        EventInfo::getInstance()->getActiveEventData(EventData::EVENT_TYPE_SUGOROKU, true);
    if (!event)
        return false;
    const EventSugorokuBoardMapMast* second =
        SugorokuInfo::getInstance()->getLatterHalfSugorokuBoardMapMast(event->getEventId());
    if (!second)
        return false;
    // A delay of 2 days and 12 hours adds 172,800,000 + 43,200,000 = 216,000,000 ms. The sum is
    // 64-bit, as 25 days in ms already overflow 32 bits. openDate is left untouched on the false
    // returns.
    openDate = event->getStartDate() + int64_t(second->openDelayDay) * DAY_MS +
               int64_t(second->openDelayHour) * HOUR_MS;
    return true;
}

bool SugorokuLapRewards::isSecondBoardOpen()
{
    // The opening millisecond itself counts as open.
    int64_t openDate = 0;
    return getSecondBoardOpenDate(openDate) &&
           GameManager::getInstance()->getRealCurrentTimeInMillisec() >= openDate;
}
