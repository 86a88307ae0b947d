#pragma once
// General calls into the Java layer. Only what the core services use so far:
// the other-music flag and crash-log lines.

#include <string>

class CommonPlatform {
public:
    /// Whether another app was playing music at the last check.
    [[nodiscard]] static bool isOtherMusicActive();
    /// One crash-log line with an integer.
    static void setCrashlyticsLog(const std::string& key, int value);
    /// One crash-log line with a text.
    static void setCrashlyticsLog(const std::string& key, const std::string& value);
};
