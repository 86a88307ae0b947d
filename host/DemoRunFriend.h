#pragma once
// The demo run's friend leg: the sample friends (Resources/sample/friends.json)
// that the server serves as my friend list, the recommended players and the
// players found by their friend codes; from the normal map the leg opens my
// profile as the options' profile entry does, then the friend window through
// the map's friend button and the friend ranking's search button, my profile
// again from the window's header, searches the sample's friend code and sends
// that player a friend request, then closes the window.

#include "host/DemoRun.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pomuserver {
class GameServer;
}

namespace pomuhost {

struct FriendSample
{
    /// The "friendList" and "friendRecommendList" arrays as JSON text.
    std::string friendList;
    std::string recommendList;
    /// Friend code -> the player object the search finds.
    std::vector<std::pair<std::string, std::string>> searchable;

    /// Reads the resources directory's "sample/friends.json"; throws SampleError.
    static FriendSample load(const std::string& resourcesDir);
};

/// What the server's friend scripts keep between requests: the requests I sent (player objects as JSON).
struct FriendServerState;

/// Scripts the friend operations: the friend list, the offer list (the requests sent so far), the search by
/// friend code and the friend request (50005 for a player the sample does not know). The state lives as long
/// as the server's scripts.
void scriptFriendServer(pomuserver::GameServer& server, const FriendSample& sample,
                        std::shared_ptr<FriendServerState>& state);

/// From the open, tappable normal map: runs the engine's main loop itself until the window has closed again
/// (true), or the deadline passes or the game shows a message (false, the reason printed). `friendCode` is the
/// code searched.
bool walkFriends(const std::function<void(const std::string& line)>& print, const std::string& friendCode,
                 std::chrono::steady_clock::time_point deadline);

} // namespace pomuhost
