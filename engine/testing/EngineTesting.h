#pragma once
// Helpers that drive the engine frame by frame, for tests and the headless host.

#include "engine/Event.h"
#include "engine/EventListener.h"
#include "engine/Types.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace engine::testing {

/// Back to a fresh engine: no scenes, schedules, actions, listeners or queued tasks.
void resetEngine();

/// Runs `frames` frames of `dt` seconds (the animation interval when dt < 0).
void stepFrames(int frames, float dt = -1.0f);
/// Runs whole frames of the animation interval until `seconds` have passed; returns the frames run.
int advanceTime(double seconds);
/// Runs frames until `predicate` holds, at most `maxFrames`; false (and a note on stderr) when it never did.
[[nodiscard]] bool runUntil(const std::function<bool()>& predicate, int maxFrames,
                            const char* what = "condition");

/// Touches through the dispatcher, in world coordinates.
void touchBegin(const Vec2& world, int id = 0);
void touchMove(const Vec2& world, int id = 0);
void touchEnd(const Vec2& world, int id = 0);
void touchCancel(const Vec2& world, int id = 0);
/// Touches down and up at the centre of the node's content, in world space.
void tapNode(const Node* node, int id = 0);
[[nodiscard]] Vec2 worldCenterOf(const Node* node);
/// Presses and releases the back key.
void pressBack();

/// Records every custom event of the given names while it lives.
class CustomEventCapture {
public:
    explicit CustomEventCapture(const std::vector<std::string>& names);
    ~CustomEventCapture();
    CustomEventCapture(const CustomEventCapture&) = delete;
    CustomEventCapture& operator=(const CustomEventCapture&) = delete;

    struct Record {
        std::string name;
        void* userData;
    };
    [[nodiscard]] const std::vector<Record>& records() const { return _records; }
    [[nodiscard]] int count(const std::string& name) const;
    void clear() { _records.clear(); }

private:
    std::vector<EventListenerCustom*> _listeners;
    std::vector<Record> _records;
};

} // namespace engine::testing
