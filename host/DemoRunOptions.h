#pragma once
// The demo run's options leg: from the tappable normal map it taps the option button, tells what the
// option menu shows, opens the help index from it, then the help index at page 9 as the gardening help
// opens it (page 9 comes up on top of it), closes each and then the menu, which writes the settings.

#include <chrono>
#include <functional>
#include <string>

namespace pomuhost {

/// From the open, tappable normal map: runs the engine's main loop itself until the option menu has closed
/// again (true) or the deadline passes or a step cannot be taken (false, the reason printed).
bool walkOptions(const std::function<void(const std::string& line)>& print,
                 std::chrono::steady_clock::time_point deadline);

} // namespace pomuhost
