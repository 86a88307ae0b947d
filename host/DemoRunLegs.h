#pragma once
// What the demo run's legs between map kinds share: the running scene and map
// window, whether a map takes taps, the dialogs a map shows, the taps a finger
// makes, and the main loop a leg runs in.

#include "engine/Node.h"

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class AnimationPlayer;
class BaseDialog;
class BaseWnd;
class MapBaseWnd;
class MapWndNormal;

namespace pomuhost::maplegs {

/// The running scene's name, empty without one.
[[nodiscard]] std::string sceneName();
/// The running scene's map window, or null.
[[nodiscard]] MapBaseWnd* runningMap();
/// The running scene's world map window, or null.
[[nodiscard]] MapWndNormal* runningNormalMap();
/// Whether the map has opened and takes taps.
[[nodiscard]] bool ready(MapBaseWnd* map);
/// The first dialog under a node, depth first, or null.
[[nodiscard]] BaseDialog* dialogIn(engine::Node* root);
/// The first open (not closing) node of a kind under a node, depth first, or null.
template <typename T> T* openIn(engine::Node* root)
{
    for (engine::Node* child : root ? root->getChildren() : std::vector<engine::Node*>()) {
        if (auto* found = dynamic_cast<T*>(child); found && !found->isClosing())
            return found;
        if (T* inner = openIn<T>(child))
            return inner;
    }
    return nullptr;
}
/// The first direct child of the type, or null.
template <typename T> T* childOf(engine::Node* parent)
{
    for (engine::Node* child : parent ? parent->getChildren() : std::vector<engine::Node*>())
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    return nullptr;
}
/// The first node of the type below a node, depth first, or null.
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
/// Whether a window or dialog takes taps and is not closing.
[[nodiscard]] bool answerable(BaseWnd* dialog);
/// The node's class name.
[[nodiscard]] std::string typeName(const engine::Node& node);
/// Runs a button part's tap as a finger on it would; false when the part is no button taking taps.
bool press(AnimationPlayer* player, const std::string& part);
/// `press`; when the part takes no tap, says that `what` takes none (the reason a walk stops) and answers
/// false.
bool pressOrSay(AnimationPlayer* player, const std::string& part, const std::string& what,
                const std::function<void(const std::string& line)>& say);

/// Runs one frame of the engine's main loop for a walk that drives it itself; false, running nothing, once the
/// deadline has passed or the application is ending.
bool nextFrame(std::chrono::steady_clock::time_point deadline);
/// Whether the game shows its message dialog, which stops a walk: the message is said as the reason.
bool messageShown(const std::function<void(const std::string& line)>& say);

/// What a leg's step says after a frame: go on, back where it set out, or stopped (its reason printed).
enum class LegStep { GO_ON, DONE, FAILED };
/// What a leg makes of a dialog the map shows: a notice (closed once it takes taps), one it has dealt with this
/// frame (answered, or waited for), or stopped (its reason printed).
enum class DialogAnswer { NOTICE, ANSWERED, FAILED };
/// Runs the engine's main loop itself, printing scene changes and closing the notices a map opens with, and
/// after each frame asks the step with the running map window (null outside the map scene): true once it
/// says DONE; false when it says FAILED, the game shows a message or the deadline passes (the reason
/// printed, `what` naming the place the leg went to). A dialog on the map goes to `answer` first, when given;
/// what it leaves a notice is closed once it takes taps.
bool runMapLeg(const std::function<void(const std::string& line)>& print,
               std::chrono::steady_clock::time_point deadline, const std::string& what,
               const std::function<LegStep(MapBaseWnd* map)>& step,
               const std::function<DialogAnswer(MapBaseWnd* map, BaseDialog* shown)>& answer = nullptr);

/// A stage played from a map, as part of a leg: its start dialog's play button pressed, the puzzle played by
/// the auto-player, the result dialog told and closed. `kind` names the stage in what is printed ("event").
class StageRun
{
  public:
    StageRun(std::string kind, std::function<void(const std::string& line)> say);

    /// The stage whose start dialog the leg has just opened.
    void begin(int stageId);
    /// After each frame, before the leg's own step: plays the puzzle's next tap while it runs; true when the
    /// frame was the puzzle's (`map` is the running map window, null outside the map scene).
    bool playPuzzle(MapBaseWnd* map);
    /// A dialog the map shows: the stage's start dialog and its result dialog are answered, others are notices.
    [[nodiscard]] DialogAnswer answer(MapBaseWnd* map, BaseDialog* shown);
    /// Whether the play is on its result road (the puzzle over).
    [[nodiscard]] bool onResultRoad() const { return _state == State::RESULT_ROAD; }
    /// Whether the result dialog was closed.
    [[nodiscard]] bool isResultClosed() const { return _resultClosed; }
    [[nodiscard]] int getStageId() const { return _stageId; }

  private:
    enum class State { IDLE, IN_STAGE_DIALOG, TO_PUZZLE, IN_PUZZLE, RESULT_ROAD };
    void leavePuzzle(MapBaseWnd* map);

    std::string _kind;
    std::function<void(const std::string& line)> _say;
    State _state = State::IDLE;
    int _stageId = 0;
    int _taps = 0;
    bool _resultClosed = false;
};

} // namespace pomuhost::maplegs
