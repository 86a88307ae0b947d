#pragma once
// The demo run's dojo leg: a sample dojo event (Resources/sample/dojo.json)
// whose master tables go into the sample master, whose event joins the
// player's event info and whose dojo info the server sends; from the normal
// map the leg scrolls to the top, taps the dojo button, waits for the dojo
// map, tells what it shows, taps its normal-map button and waits for the
// normal map again.

#include "host/DemoRunEvent.h"

#include <chrono>
#include <functional>
#include <string>

namespace pomuserver {
class GameServer;
}

namespace pomuhost {

struct DojoSample
{
    /// The dojo event, as an event sample.
    EventSample events;
    /// The dojo info reply's members as JSON text.
    std::string dojoInfo;

    /// Reads the resources directory's "sample/dojo.json" ("masterData" tables into the sample master, an
    /// "eventList" and a "dojoInfo" object); throws SampleError.
    static DojoSample load(const std::string& resourcesDir, std::string& master);
};

/// Scripts the server's reply to "/eventDojo/getDojoInfo" with the sample's dojo info.
void scriptDojoServer(pomuserver::GameServer& server, const DojoSample& sample);

/// From the open, tappable normal map: runs the engine's main loop itself until the walk is back on the
/// normal map from the dojo map (true) or the deadline passes or the game shows a message (false, the reason
/// printed).
bool walkDojoMap(const std::function<void(const std::string& line)>& print,
                 std::chrono::steady_clock::time_point deadline);

} // namespace pomuhost
