#pragma once
// The demo run's shop leg: from the normal map, each shop opens through its
// plus button on the map header, as a finger opens it. The ruby and coin
// shops are read and closed; the dinner-ticket offer (only while a dinner map
// is open) is read and left; in the clover shop one clover refill is bought
// against the local server, through its confirmation and bought notice.

#include "host/DemoRun.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace pomuserver {
class GameServer;
}

namespace pomuhost {

/// Scripts "/commodity/buyCommodity" and "/dinner/dinnerBuyCommodity": the sample player's purse (rubies and
/// clovers of the player JSON) pays the price of the commodity's master row (JSON of the all-master-data
/// reply), the server keeps it and answers with the purse after the purchase.
void scriptShopServer(pomuserver::GameServer& server, const std::string& master,
                      const std::shared_ptr<SamplePurse>& purse);

/// From the open, tappable normal map: runs the engine's main loop itself until every plus button was
/// walked (true) or the deadline passes or the game shows a message (false, the reason printed). One line a
/// step, e.g. "open RubyShopDialog from the header's ruby plus button: 2 rows" and
/// "bought a clover refill: clovers 5, rubies 50".
bool walkShops(const std::function<void(const std::string& line)>& print,
               std::chrono::steady_clock::time_point deadline);

} // namespace pomuhost
