#pragma once
// What the demo run's legs between map kinds share: the running scene and map
// window, whether a map takes taps, the dialogs a map shows, the taps a finger
// makes, and the main loop a leg runs in.

#include <chrono>
#include <functional>
#include <string>

class AnimationPlayer;
class BaseDialog;
class MapBaseWnd;

namespace engine {
class Node;
}

namespace pomuhost::maplegs {

/// The running scene's name, empty without one.
[[nodiscard]] std::string sceneName();
/// The running scene's map window, or null.
[[nodiscard]] MapBaseWnd* runningMap();
/// Whether the map has opened and takes taps.
[[nodiscard]] bool ready(MapBaseWnd* map);
/// The first dialog under a node, depth first, or null.
[[nodiscard]] BaseDialog* dialogIn(engine::Node* root);
/// The node's class name.
[[nodiscard]] std::string typeName(const engine::Node& node);
/// Runs a button part's tap as a finger on it would; false when the part is no button taking taps.
bool press(AnimationPlayer* player, const std::string& part);

/// What a leg's step says after a frame: go on, back where it set out, or stopped (its reason printed).
enum class LegStep { GO_ON, DONE, FAILED };
/// What a leg makes of a dialog the map shows: a notice to close, one it answered, or stopped (its reason
/// printed).
enum class DialogAnswer { NOTICE, ANSWERED, FAILED };
/// Runs the engine's main loop itself, printing scene changes and closing the notices a map opens with, and
/// after each frame asks the step with the running map window (null outside the map scene): true once it
/// says DONE; false when it says FAILED, the game shows a message or the deadline passes (the reason
/// printed, `what` naming the place the leg went to). A tappable dialog on the map goes to `answer` first,
/// when given; what it leaves a notice is closed.
bool runMapLeg(const std::function<void(const std::string& line)>& print,
               std::chrono::steady_clock::time_point deadline, const std::string& what,
               const std::function<LegStep(MapBaseWnd* map)>& step,
               const std::function<DialogAnswer(MapBaseWnd* map, BaseDialog* shown)>& answer = nullptr);

} // namespace pomuhost::maplegs
