#pragma once
// The demo run's event leg: a sample event map (Resources/sample/event.json)
// whose master tables go into the sample master and whose records the server
// sends as the player's event info; from the normal map the leg fetches them,
// taps the event map's side button, waits for the event map, tells what it
// shows, taps the button of its next stage, plays the stage from its start
// dialog through the puzzle, tells its result, follows the event map's result
// road, taps its normal-map button and waits for the normal map again.

#include "host/DemoRun.h"

#include "Core/RapidJsonConfig.h"

#include <rapidjson/document.h>

#include "UI/BaseWnd.h"

#include "engine/Node.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class AnimationPlayer;

namespace pomuserver {
class GameServer;
}

namespace pomuhost {

struct EventSample
{
    /// The "eventList" array as JSON text.
    std::string eventList;

    /// Reads the resources directory's "sample/event.json" and adds its "masterData" tables to the sample
    /// master (the text of `SampleData::master`; rows of a table both hold are appended); throws SampleError.
    static EventSample load(const std::string& resourcesDir, std::string& master);
};

/// Adds a sample's master tables to the sample master (the text of `SampleData::master`; rows of a table both
/// hold are appended); `what` names the sample in errors; throws SampleError.
void addSampleTables(const rapidjson::Value& tables, const std::string& what, std::string& master);

/// The resources directory's "sample/<name>" read as a JSON object; `what` gets its path for errors; throws
/// SampleError.
[[nodiscard]] rapidjson::Document readSampleFile(const std::string& resourcesDir, const std::string& name,
                                                 std::string& what);
/// A JSON value as compact text.
[[nodiscard]] std::string jsonText(const rapidjson::Value& value);
/// Runs a button part's tap as a finger on it would; false when the part is no button taking taps.
bool press(AnimationPlayer* player, const std::string& part);
/// Whether a dialog takes taps and is not closing.
[[nodiscard]] bool answerable(BaseWnd* dialog);

/// The first direct child of the type, or null.
template <typename T> T* childOf(engine::Node* parent)
{
    for (engine::Node* child : parent ? parent->getChildren() : std::vector<engine::Node*>())
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    return nullptr;
}

/// The first node of the type below a node, depth first.
template <typename T> T* below(engine::Node* root)
{
    for (engine::Node* child : root ? root->getChildren() : std::vector<engine::Node*>()) {
        if (auto* found = dynamic_cast<T*>(child))
            return found;
        if (T* deeper = below<T>(child))
            return deeper;
    }
    return nullptr;
}

/// Scripts the server's reply to "/player/getPlayerEventInfo" with the sample event's records, and the event
/// stage's play.
void scriptEventServer(pomuserver::GameServer& server, const EventSample& sample);

/// From the open, tappable normal map: runs the engine's main loop itself until the walk, one event stage
/// played, is back on the normal map (true) or the deadline passes or the game shows a message (false, the
/// reason printed).
bool walkEventMap(const std::function<void(const std::string& line)>& print,
                  std::chrono::steady_clock::time_point deadline);

} // namespace pomuhost
