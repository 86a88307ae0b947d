#pragma once
// The demo run's festival leg: the sample festival (its tables and records ride in
// Resources/sample/event.json) is joined in the server's ranking reply; from the normal map the leg taps
// the festival's side button, waits for the festival map, tells what it shows, taps the running term's
// stage button, plays the stage from its start dialog through the puzzle, follows the festival's result
// road (the result and the rank-up the play's reply tells of), taps the normal-map button and waits for
// the normal map again.

#include <chrono>
#include <functional>
#include <string>

namespace pomuserver {
class GameServer;
}

namespace pomuhost {

/// Scripts the festival's ranking (the player joined, 40th of the first term), its stage's play and the
/// play's result (risen to 2nd).
void scriptFestServer(pomuserver::GameServer& server, const std::string& playerId);

/// From the open, tappable normal map: runs the engine's main loop itself until the walk, one festival stage
/// played, is back on the normal map (true) or the deadline passes or the game shows a message (false, the
/// reason printed).
bool walkFestMap(const std::function<void(const std::string& line)>& print,
                 std::chrono::steady_clock::time_point deadline);

} // namespace pomuhost
