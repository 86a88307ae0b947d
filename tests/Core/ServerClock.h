#pragma once
// A settable device clock for the game manager, so calendar tests pin "now".

#include "App/GameManager.h"
#include "Core/CommonUtil.h"

#include <cstdint>
#include <ctime>

namespace coretest {

class ServerClock {
public:
    ServerClock()
    {
        GameManager::getInstance()->setServerTimeOffset(0);
        GameManager::getInstance()->setTimeCorrection(0);
        GameManager::setDeviceClock([this] { return _nowMs; });
    }
    ~ServerClock() { GameManager::setDeviceClock(nullptr); }

    void setMs(int64_t ms) { _nowMs = ms; }
    /// Sets now to a UTC+9 wall-clock time.
    void setUtc9(int year, int month, int day, int hour, int minute, int second)
    {
        _nowMs = utc9Ms(year, month, day, hour, minute, second);
    }
    void advanceSeconds(int64_t seconds) { _nowMs += seconds * 1000; }
    [[nodiscard]] int64_t nowMs() const { return _nowMs; }

    /// Unix ms of a UTC+9 wall-clock time.
    static int64_t utc9Ms(int year, int month, int day, int hour, int minute, int second)
    {
        return (utcSeconds(year, month, day, hour, minute, second) - 32400) * 1000;
    }
    /// Unix seconds of a UTC wall-clock time.
    static int64_t utcSeconds(int year, int month, int day, int hour, int minute, int second)
    {
        struct tm time {};
        time.tm_year = year - 1900;
        time.tm_mon = month - 1;
        time.tm_mday = day;
        time.tm_hour = hour;
        time.tm_min = minute;
        time.tm_sec = second;
        return static_cast<int64_t>(timegm(&time));
    }

private:
    int64_t _nowMs = 0;
};

} // namespace coretest
