#pragma once
// Reminders the device shows while the game is in the background: stamina
// full (id 1) and thirty hours away (id 3). Quiet hours move a reminder due
// between 00:00 and 06:59 device-local time to 07:00 of that day.

#include <cstdint>
#include <string>

class LocalNotification {
public:
    static constexpr int ID_CLOVER_MAX = 1;
    static constexpr int ID_POMUKORO_30H = 3;
    /// Delay of the thirty-hour reminder in seconds.
    static constexpr int POMUKORO_DELAY_SECONDS = 108000;
    /// First hour of the day a reminder may fire at while quiet hours are on.
    static constexpr int NIGHT_SHIFT_HOUR = 7;

    /// With local push on, schedules both reminders under the quiet-hours switch; entering the background.
    static void registPush();
    /// Cancels both reminders; returning to the foreground.
    static void cancelPush();
    /// Schedules the stamina-full reminder afresh (always cancels id 1 first).
    static void registCloverMax(bool manner);
    /// Schedules the thirty-hour reminder afresh (always cancels id 3 first).
    static void registPomukoro30H(bool manner);
    /// Cancels one reminder.
    static void registCancel(int id);
    /// The delay in seconds moved out of the night: a moment before 07:00 device-local time becomes 07:00 that day.
    [[nodiscard]] static int64_t getNightShiftTime(int64_t delaySeconds);
    /// Schedules a notification with a text after delay seconds; an id already scheduled is replaced.
    static void regist(const std::string& text, int delaySeconds, int id);
    /// The same as regist.
    static void show(const std::string& text, int delaySeconds, int id);
    /// Removes a scheduled notification.
    static void cancel(int id);
    /// Asks the user for the notification permission.
    static void requestNotificationPermission();
};
