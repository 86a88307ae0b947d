#pragma once
// Small server replies for the event holders' tests: event records as the "eventList" array carries them.

#include <cstdint>
#include <string>
#include <vector>

namespace datatest {

/// One "eventList" element; `extra` adds further members (written with their leading comma), and the flags
/// and points it does not name are 0.
inline std::string eventElement(const std::string& eventId, int subId, int type, int64_t start, int64_t end,
                                const std::string& extra = "")
{
    std::string json = R"({"eventId":")" + eventId + R"(","eventSubId":)" + std::to_string(subId) +
                       R"(,"type":)" + std::to_string(type) + R"(,"startDate":)" + std::to_string(start) +
                       R"(,"endDate":)" + std::to_string(end) + extra;
    for (const char* key : {"reOpenFlag", "eventButtonFlag", "point", "maxPoint"}) {
        if (extra.find("\"" + std::string(key) + "\"") == std::string::npos)
            json += ",\"" + std::string(key) + "\":0";
    }
    return json + "}";
}

/// A reply whose "eventList" holds the elements.
inline std::string eventList(const std::vector<std::string>& elements)
{
    std::string json = R"({"eventList":[)";
    for (std::size_t i = 0; i < elements.size(); ++i)
        json += (i ? "," : "") + elements[i];
    return json + "]}";
}

constexpr int64_t DAY_MS = 86'400'000;
constexpr int64_t HOUR_MS = 3'600'000;

} // namespace datatest
