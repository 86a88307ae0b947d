/*
 * Looks up what the running game shows and acts on it between frames, so that a walk can play
 * without a finger on the screen. runMapLeg is the loop: it runs a frame, prints a scene change,
 * stops at a game message, deals with a dialog on the map, and asks the leg's step when there is
 * none. StageRun is a state machine fed from such a loop: after begin, playPuzzle and answer move
 * its state on. The map and its dialogs are looked up anew after each frame, so no pointer to them
 * is kept across one.
 */
#include "host/DemoRunLegs.h"

#include "host/DemoRun.h"

#include "App/BaseScene.h"
#include "App/GameData.h"
#include "App/GameManager.h"
#include "Dialog/Stage/ResultDialog.h"
#include "Dialog/Stage/StageInfoDialog.h"
#include "UI/BaseDialog.h"
#include "UI/BaseWnd.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "Wnd/Map/MapBaseWnd.h"
#include "Wnd/Map/MapWndNormal.h"
#include "Wnd/Puzzle/MainWnd.h"

#include "engine/Director.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <thread>
#include <typeinfo>
#include <vector>

namespace pomuhost::maplegs {

std::string sceneName()
{
    BaseScene* scene = BaseScene::getRunningBaseScene();
    return scene ? scene->getSceneName() : "";
}

// Null also while a scene runs whose window is no map, so the result needs a check before use.
MapBaseWnd* runningMap()
{
    BaseScene* scene = BaseScene::getRunningBaseScene();
    return scene ? dynamic_cast<MapBaseWnd*>(scene->getWnd()) : nullptr;
}

MapWndNormal* runningNormalMap()
{
    return dynamic_cast<MapWndNormal*>(runningMap());
}

bool ready(MapBaseWnd* map)
{
    return map && map->isOpened() && map->isTapable();
}

// Searches a child's own subtree before its next sibling and gives an outer dialog before one
// nested in it. Closing dialogs count too, unlike in openIn, so runMapLeg waits until a dialog has
// left the tree.
BaseDialog* dialogIn(engine::Node* root)
{
    for (engine::Node* child : root ? root->getChildren() : std::vector<engine::Node*>()) {
        if (auto* dialog = dynamic_cast<BaseDialog*>(child))
            return dialog;
        if (BaseDialog* inner = dialogIn(child))
            return inner;
    }
    return nullptr;
}

std::string typeName(const engine::Node& node)
{
    int status = 0;
    const char* mangled = typeid(node).name();
    // __cxa_demangle allocates the name with malloc, so it must go back through free. On failure
    // it gives null and the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? plain.get() : mangled;
}

bool press(AnimationPlayer* player, const std::string& part)
{
    AnimationPartSprite* sprite = player ? player->spriteOfPart(part) : nullptr;
    // A part that is missing, has no tap handler or is disabled is left untouched, so false means
    // nothing was pressed.
    if (!sprite || !sprite->onTap || !sprite->isEnabledButton())
        return false;
    sprite->activateButton();
    return true;
}

bool pressOrSay(AnimationPlayer* player, const std::string& part, const std::string& what,
                const std::function<void(const std::string& line)>& say)
{
    if (press(player, part))
        return true;
    if (say)
        say("pomu_host: " + what + " takes no tap");
    return false;
}

bool answerable(BaseWnd* dialog)
{
    return dialog && dialog->isTapable() && !dialog->isClosing();
}

bool nextFrame(std::chrono::steady_clock::time_point deadline)
{
    engine::Director* director = engine::Director::getInstance();
    // Checked before the frame: one that runs past the deadline is still finished, and the next
    // call answers false.
    if (std::chrono::steady_clock::now() >= deadline || director->isEndRequested())
        return false;
    director->mainLoop();
    std::this_thread::yield();
    return true;
}

bool messageShown(const std::function<void(const std::string& line)>& say)
{
    engine::Node* layer = BaseDialog::getDialogLayer();
    auto* message = layer ? layer->getChildByName<CommonDialog*>(CommonDialog::NODE_NAME) : nullptr;
    if (!message || message->isClosing())
        return false;
    if (say)
        say("pomu_host: the game showed a message: " + message->getTitle() + ": " + message->getMessage());
    return true;
}

bool runMapLeg(const std::function<void(const std::string& line)>& print,
               std::chrono::steady_clock::time_point deadline, const std::string& what,
               const std::function<LegStep(MapBaseWnd* map)>& step,
               const std::function<DialogAnswer(MapBaseWnd* map, BaseDialog* shown)>& answer)
{
    const auto say = [&print](const std::string& line) {
        if (print)
            print(line);
    };
    std::string scene = sceneName();
    while (nextFrame(deadline)) {
        const std::string now = sceneName();
        if (now != scene) {
            scene = now;
            say("scene " + scene);
        }
        if (messageShown(say))
            return false;
        // Outside the map scene the map is null. dialogIn then finds nothing and the step is still
        // called, which is what lets a StageRun play the puzzle from within a leg.
        MapBaseWnd* map = scene == "MapScene" ? runningMap() : nullptr;
        // The notices a map opens with are read and closed, as a player closes them.
        if (BaseDialog* shown = dialogIn(map)) {
            const DialogAnswer answered = answer ? answer(map, shown) : DialogAnswer::NOTICE;
            if (answered == DialogAnswer::FAILED)
                return false;
            // A notice that takes no taps yet, or is already closing, is left for a later frame.
            if (answered == DialogAnswer::NOTICE && answerable(shown)) {
                say("map notice " + typeName(*shown) + ": closed");
                shown->close(E_RESULT_CANCEL);
            }
            continue;
        }
        switch (step(map)) {
        case LegStep::DONE:
            return true;
        case LegStep::FAILED:
            return false;
        case LegStep::GO_ON:
            break;
        }
    }
    // Reached when nextFrame answers false, at the deadline or the application's end. The other
    // failures return from inside the loop.
    say("pomu_host: the walk to " + what + " and back stopped in " + scene);
    return false;
}

StageRun::StageRun(std::string kind, std::function<void(const std::string& line)> say)
    : _kind(std::move(kind)), _say(std::move(say))
{
}

void StageRun::begin(int stageId)
{
    // The tap count and the closed flag start afresh too, so one StageRun can play several stages
    // in turn.
    _stageId = stageId;
    _taps = 0;
    _resultClosed = false;
    _state = State::IN_STAGE_DIALOG;
}

void StageRun::leavePuzzle(MapBaseWnd* map)
{
    // A map window during IN_PUZZLE is the sign that the puzzle is over. In the frames between the
    // two scenes there is none, and the state stays.
    if (_state != State::IN_PUZZLE || !map)
        return;
    _say("pomu_host: the " + _kind + " stage's puzzle ended after " + std::to_string(_taps) + " taps");
    _state = State::RESULT_ROAD;
}

bool StageRun::playPuzzle(MapBaseWnd* map)
{
    if (_state != State::TO_PUZZLE && _state != State::IN_PUZZLE)
        return false;
    BaseScene* running = BaseScene::getRunningBaseScene();
    if (auto* puzzle = !map && running ? dynamic_cast<MainWnd*>(running->getWnd()) : nullptr) {
        // The first frame with the puzzle window still has TO_PUZZLE, so the start is printed once
        // a stage.
        if (_state == State::TO_PUZZLE)
            _say("pomu_host: the puzzle of " + _kind + " stage " + std::to_string(_stageId) + " began");
        _state = State::IN_PUZZLE;
        if (autoPlayStep(puzzle, _say))
            ++_taps;
        return true;
    }
    // False also while neither window is up, so the step that follows must cope with a null map.
    leavePuzzle(map);
    return false;
}

DialogAnswer StageRun::answer(MapBaseWnd* map, BaseDialog* shown)
{
    // runMapLeg skips the step while a dialog shows, so the result dialog can be the first sight
    // of the map after the puzzle. Without this call the state would still be IN_PUZZLE, and the
    // result would pass as a notice, closed with E_RESULT_CANCEL and not recorded.
    leavePuzzle(map);
    const bool mine = (_state == State::IN_STAGE_DIALOG && dynamic_cast<StageInfoDialog*>(shown)) ||
                      (_state == State::RESULT_ROAD && dynamic_cast<ResultDialog*>(shown));
    if (mine && !answerable(shown))
        return DialogAnswer::ANSWERED; // its buttons come once it takes taps
    if (_state == State::IN_STAGE_DIALOG && dynamic_cast<StageInfoDialog*>(shown)) {
        _say("play " + _kind + " stage " + std::to_string(_stageId));
        if (!press(shown->getMainPlayer(), "button_all_play_1")) {
            _say("pomu_host: the " + _kind + " stage's play button takes no tap");
            return DialogAnswer::FAILED;
        }
        _state = State::TO_PUZZLE;
        return DialogAnswer::ANSWERED;
    }
    if (auto* result = dynamic_cast<ResultDialog*>(shown); result && _state == State::RESULT_ROAD) {
        const GameData* play = GameManager::getInstance()->getGameData();
        _say(_kind + " stage " + std::to_string(_stageId) + " result: " + (result->isCleared() ? "cleared" : "failed") +
             ", score " + std::to_string(play->getScore()) + ", flags " + std::to_string(play->getLastNumStar()) +
             "; close");
        // The state stays RESULT_ROAD, so while the dialog closes the following frames end at the
        // answerable check above, and it is neither closed nor reported twice.
        result->close(ResultDialog::RESULT_CLOSE);
        _resultClosed = true;
        return DialogAnswer::ANSWERED;
    }
    return DialogAnswer::NOTICE;
}

} // namespace pomuhost::maplegs
