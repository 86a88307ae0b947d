#pragma once
// The demo run's event legs: a sample event map and a sample board game
// (Resources/sample/event.json) whose master tables go into the sample master
// and whose records the server sends as the player's event info. The event
// leg fetches them from the normal map, taps the event map's side button,
// waits for the event map, tells what it shows, taps the button of its next
// stage, plays the stage from its start dialog through the puzzle, tells its
// result, follows the event map's result road, taps its normal-map button and
// waits for the normal map again. The board-game leg taps the board game's
// side button, rolls once on its map and comes back.

#include "host/DemoRun.h"

#include "Core/RapidJsonConfig.h"

#include <rapidjson/document.h>

#include "UI/BaseWnd.h"

#include "engine/Node.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace pomuserver {
class GameServer;
}

namespace pomuhost {

struct EventSample
{
    /// The "eventList" array as JSON text.
    std::string eventList;

    /// Reads the resources directory's "sample/event.json" (or another file of that folder) and adds its
    /// "masterData" tables to the sample master (the text of `SampleData::master`; rows of a table both hold
    /// are appended); throws SampleError.
    static EventSample load(const std::string& resourcesDir, std::string& master,
                            const std::string& file = "event.json");
    /// Appends the other sample's events to this one's list.
    void add(const EventSample& other);
};

/// Adds a sample's master tables to the sample master (the text of `SampleData::master`; rows of a table both
/// hold are appended); `what` names the sample in errors; throws SampleError.
void addSampleTables(const rapidjson::Value& tables, const std::string& what, std::string& master);

/// A file of the resources directory's "sample" folder read as a JSON object; its members are taken by kind,
/// and a file that cannot be read or parsed, or a member missing or of another kind, throws SampleError naming
/// the file.
class SampleFile
{
  public:
    SampleFile(const std::string& resourcesDir, const std::string& name);

    [[nodiscard]] const rapidjson::Value& object(const char* member) const;
    [[nodiscard]] const rapidjson::Value& array(const char* member) const;
    /// Adds the file's "masterData" tables to the sample master (see `addSampleTables`).
    void addTables(std::string& master) const;
    /// Throws SampleError naming the file.
    [[noreturn]] void fail(const std::string& what) const;

  private:
    std::string _where;
    rapidjson::Document _json;
};
/// A JSON value as compact text.
[[nodiscard]] std::string jsonText(const rapidjson::Value& value);

/// Scripts the server's reply to "/player/getPlayerEventInfo" with the sample event's records, the event
/// stage's play, and the board game of the sample's board-game event: my piece on square 22 with three dice,
/// each roll a six.
void scriptEventServer(pomuserver::GameServer& server, const EventSample& sample);

/// From the open, tappable normal map: runs the engine's main loop itself until the walk, one event stage
/// played, is back on the normal map (true) or the deadline passes or the game shows a message (false, the
/// reason printed).
bool walkEventMap(const std::function<void(const std::string& line)>& print,
                  std::chrono::steady_clock::time_point deadline);

/// From the open, tappable normal map: taps the board-game event's side button, waits for the board-game map,
/// tells what it shows, rolls once with its dice button, closes the squares' dialogs, prints the squares my
/// piece walked and where it stands, then leaves with the map's return button and waits for the normal map
/// again (true), or false when the deadline passes or the game shows a message (the reason printed).
bool walkBoardGameMap(const std::function<void(const std::string& line)>& print,
                      std::chrono::steady_clock::time_point deadline);

/// From the open, tappable normal map (more side buttons than it shows): taps its "more" button, tells the
/// rows of the event button list, picks the point event's row with a finger on it, and in the event mission
/// list the map then opens claims everything reached, tells the rewards and closes it, until the normal map
/// takes taps again (true), or false when the deadline passes or the game shows a message (the reason printed).
bool walkEventButtonList(const std::function<void(const std::string& line)>& print,
                         std::chrono::steady_clock::time_point deadline);

} // namespace pomuhost
