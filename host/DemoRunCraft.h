#pragma once
// The demo run's craft leg: a sample craft event (Resources/sample/craft.json)
// whose master tables go into the sample master, whose event joins the
// player's event info and whose craft team the server keeps: my materials, the
// team's count and level, its members. The server crafts as many complete
// material sets as asked for and I hold. From the normal map the leg taps the
// craft event's side button, waits for the craft map, tells what it shows,
// crafts once, tells what the server counted, taps the normal-map button and
// waits for the normal map again.

#include "host/DemoRunEvent.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace pomuserver {
class GameServer;
}

namespace pomuhost {

struct CraftSample
{
    /// The craft event, as an event sample.
    EventSample events;
    std::string eventId;
    int teamId = 0;
    int level = 1;
    int teamCraftCount = 0;
    /// Material -> amount I hold.
    std::map<int, int> materials;
    /// Level -> material -> what one craft needs.
    std::map<int, std::map<int, int>> needs;
    /// "craftTeamPlayerList" and "craftMessagePlayerList" as JSON text.
    std::string members;
    std::string messages;

    /// Reads the resources directory's "sample/craft.json" ("masterData" tables into the sample master, an
    /// "eventList" and a "craftInfo" object); throws SampleError.
    static CraftSample load(const std::string& resourcesDir, std::string& master);
};

struct CraftServerState;

/// Scripts "/eventCraft/getCraftInfo" over the sample's craft team: display status 2 crafts min("craftCnt", the
/// sets I hold) and answers the new state. The state lives as long as the server's scripts.
void scriptCraftServer(pomuserver::GameServer& server, const CraftSample& sample,
                       std::shared_ptr<CraftServerState>& state);

/// From the open, tappable normal map: runs the engine's main loop itself until the walk, one craft made, is
/// back on the normal map (true), or the deadline passes or the game shows a message (false, the reason
/// printed).
bool walkCraftMap(const std::function<void(const std::string& line)>& print,
                  std::chrono::steady_clock::time_point deadline);

} // namespace pomuhost
