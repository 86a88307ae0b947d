#pragma once
// The host's demo run ("pomu_host start"): the local game server started in
// this process with the sample master data, player replies and resource
// archives of Resources/sample, and the library booted as the app boots it,
// walked from the splash through title, loading and resource download to the
// map, one line per scene change; on the map through each shop from the
// header's plus buttons (one clover refill bought), my profile and the friend
// window, whose search finds a friend code of the sample and sends a friend
// request; from the map on to the gacha window, whose pages it turns one by
// one, back to the map, into the next stage through the
// map's start dialog and its play button, through the puzzle (the largest
// group tapped each turn) and back to the map, whose result road it follows
// step by step until the map can be tapped again.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

class MainWnd;

namespace pomuhost {

/// A sample file that is missing or cannot be used; the message names it and says why.
class SampleError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

/// What the demo server keeps of the player's holdings: one record for every script that changes them (the
/// scripts run on the server's threads, so they hold the mutex).
struct SamplePurse
{
    std::mutex mutex;
    int coin = 0;
    int paidRuby = 0;
    int freeRuby = 0;
    int clover = 0;

    /// The holdings of a sample player record (JSON text); what it lacks is 0.
    [[nodiscard]] static std::shared_ptr<SamplePurse> of(const std::string& player);
};

/// What the server serves, read from the resources directory's "sample" folder.
struct SampleData
{
    std::string masterVersion;
    /// The all-master-data reply's members ("masterVersion", "masterData") as JSON text.
    std::string master;
    /// The player-data object of the demo account.
    std::string player;
    std::string playerId;
    /// The resource list, one archive a line.
    std::string resourceList;
    /// The gacha line-up reply's members ("lineupList", "gachaBannerList") as JSON text.
    std::string gachaLineup;
    /// Archive file name -> its bytes as the resource server keeps them (first bytes scrambled).
    std::map<std::string, std::string> archives;

    /// Reads and checks every sample file; throws SampleError.
    static SampleData load(const std::string& resourcesDir);
};

struct DemoOptions
{
    /// The resources directory (its "sample" folder feeds the server; the directory is the app package).
    std::string resourcesDir;
    /// The writable directory of the run.
    std::string writableDir;
    float frameWidth = 750.0f;
    float frameHeight = 1334.0f;
    /// Wall-clock bound of the walk, seconds.
    int timeoutSeconds = 180;
    /// Receives each line the run reports.
    std::function<void(const std::string& line)> print;
};

/// One step of the walk's auto-player on a puzzle window: a dialog the puzzle shows is declined, else the
/// largest group is tapped while the board waits for a tap. True when it tapped.
bool autoPlayStep(MainWnd* puzzle, const std::function<void(const std::string& line)>& print);

/// Runs the walk; 0 when the map scene was reached, reached again from the gacha, left for the puzzle scene
/// by a stage play and reached again through the result road to a tappable map, 1 otherwise (the reason
/// printed).
int runStart(const DemoOptions& options);

} // namespace pomuhost
