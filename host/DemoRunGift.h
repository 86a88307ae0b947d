#pragma once
// The demo run's login bonus and gift box (Resources/sample/gift.json): the server grants the day's login
// bonus and keeps a box of gifts for the demo player; on the first map the walk passes the login-bonus
// cards (stamp, button, rewards), then opens the gift box from the map's footer, receives all, and closes it.

#include "host/DemoRun.h"

#include "UI/BaseDialog.h"
#include "engine/RefPtr.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class MapBaseWnd;

namespace pomuserver {
class GameServer;
}

namespace pomuhost {

struct GiftSample
{
    /// The login-bonus reply's members as JSON text.
    std::string loginBonus;
    /// The "giftList" array as JSON text.
    std::string giftList;

    /// Reads the resources directory's "sample/gift.json" and adds its "masterData" tables to the sample master;
    /// throws SampleError.
    static GiftSample load(const std::string& resourcesDir, std::string& master);
};

/// Scripts the login bonus and the gift box: "/player/loginBonus" grants the sample's bonus;
/// "/giftbox/getGiftBoxList" answers with the gifts not yet received; "/giftbox/getGift" receives the asked
/// ones and answers with the player's totals (from the sample player object `player`) grown by them.
void scriptGiftServer(pomuserver::GameServer& server, const GiftSample& sample,
                      const std::shared_ptr<SamplePurse>& purse);

/// Passes the login-bonus cards a map shows, as a player does: each card's button once it takes taps, and the
/// reward dialogs it opens (OK).
class LoginBonusWalk
{
  public:
    explicit LoginBonusWalk(std::function<void(const std::string& line)> print) : _print(std::move(print)) {}
    /// False when no card shows; true while one does (the frame is spent on it).
    bool step(MapBaseWnd* map);

  private:
    std::function<void(const std::string& line)> _print;
    /// The card last pressed and how often; held, so a card made where it was is not taken for it.
    engine::RefPtr<BaseDialog> _card;
    int _presses = 0;
};

/// From the open, tappable normal map: runs the engine's main loop itself through the gift box (the footer's
/// gift button, receive all, the summary, the box again, closed) until the map is tappable again (true), or
/// the deadline passes or the game shows a message (false, the reason printed).
bool walkGiftBox(const std::function<void(const std::string& line)>& print,
                 std::chrono::steady_clock::time_point deadline);

} // namespace pomuhost
