#pragma once
// Sets the process's local time zone (POSIX TZ form, e.g. "EST5") for a test's
// lifetime, so device-local calendar code runs in a known zone.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace pomutest {

class LocalTimeZone {
public:
    explicit LocalTimeZone(const char* tz)
    {
        if (const char* old = std::getenv("TZ"))
            _old = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~LocalTimeZone()
    {
        if (_old)
            setenv("TZ", _old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    LocalTimeZone(const LocalTimeZone&) = delete;
    LocalTimeZone& operator=(const LocalTimeZone&) = delete;

private:
    std::optional<std::string> _old;
};

} // namespace pomutest
