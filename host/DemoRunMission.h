#pragma once
// The demo run's tutorials and area missions (Resources/sample/mission.json): the first-launch tutorial's
// steps and talk texts and the area missions go into the sample master; the server keeps the demo account's
// tutorial log (the sample's finished tutorials, then every tutorial the game reports completed) and its area
// mission progress, both handed over with the login (the progress inside the player data). On the first map the walk reads the first-launch
// tutorial's talk as a player does, a tap to show a text whole and one to move on, until the tutorial has
// ended; later it opens the area missions from the map's mission button and claims what it may.

#include "host/DemoRun.h"

#include "Dialog/Tutorial/TutorialPomugamiDialog.h"
#include "server/TutorialLogKeeper.h"

#include "engine/RefPtr.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pomuserver {
class GameServer;
}

namespace pomuhost {

struct MissionSample
{
    /// The tutorials the demo account has finished.
    std::vector<int> completedTutorials;
    /// The "areaMissionProgress" array as JSON text.
    std::string areaMissionProgress;

    /// Reads the resources directory's "sample/mission.json" and adds its "masterData" tables to the sample
    /// master; throws SampleError.
    static MissionSample load(const std::string& resourcesDir, std::string& master);
};

/// The first-launch tutorial the map starts for a new account.
constexpr int FIRST_LAUNCH_TUTORIAL = 10101;

/// What the server keeps of the mission sample: the tutorial log and the area mission progress. Copies share
/// them with the server's scripts.
class MissionServer
{
  public:
    explicit MissionServer(const MissionSample& sample);
    /// Scripts the tutorial log and "/mission/area/getReward", which marks the claimed missions received and
    /// answers with them.
    void script(pomuserver::GameServer& server) const;
    /// The login replies' member `"tutorialLogList":[...]` as the server holds it now, without a comma.
    [[nodiscard]] std::string loginMembers() const { return _log.loginMember(); }
    /// The player data object (JSON text) with the area mission progress the server holds now.
    [[nodiscard]] std::string playerData(const std::string& player) const;
    /// The tutorials the server has kept as completed.
    [[nodiscard]] std::vector<int> tutorialLog() const { return _log.completed(); }

  private:
    struct AreaProgress;
    pomuserver::TutorialLogKeeper _log;
    std::shared_ptr<AreaProgress> _progress;
};

/// Reads a tutorial's talk as a player does: each row's text printed, one tap to show it whole, one to move on.
class TalkWalk
{
  public:
    explicit TalkWalk(std::function<void(const std::string& line)> print) : _print(std::move(print)) {}
    /// False when no talk shows; true while one does (the frame is spent on it).
    bool step();

  private:
    std::function<void(const std::string& line)> _print;
    /// The talk and row last printed; the talk held, so one made where it was is not taken for it.
    engine::RefPtr<TutorialPomugamiDialog> _talk;
    int _row = -1;
};

/// From the open, tappable normal map: runs the engine's main loop itself through the area missions of the
/// map's mission button (the rows told, everything claimable claimed, the rewards shown, closed) until the
/// map is tappable again (true), or the deadline passes or the game shows a message (false, the reason
/// printed).
bool walkAreaMissions(const std::function<void(const std::string& line)>& print,
                      std::chrono::steady_clock::time_point deadline);

} // namespace pomuhost
