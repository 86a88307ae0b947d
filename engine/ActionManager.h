#pragma once
// Runs the actions of every node, one step a frame.

#include "engine/RefPtr.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Starts `action` on `target`; a paused target's actions wait for resumeTarget.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActions();
    [[nodiscard]] Action* getActionByTag(int tag, const Node* target) const;
    [[nodiscard]] size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    [[nodiscard]] size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    /// The frame's time starts counting (the Director calls it before the scheduler's pass): an
    /// action started from here on, by a timer, an update or another action, is first stepped by
    /// the next frame's update, so its first step measures from when it started. Actions started
    /// between frames, or by a main-thread task, step in this frame, as timers scheduled there do.
    void beginFrame();
    /// Advances by `dt` seconds every running action started before this frame's beginFrame (one
    /// is assumed when the Director did not call it).
    void update(float dt);

private:
    // One per target with actions. Targets run in the order they got their first action; a paused
    // target's entry leaves the running list at the end of a frame and comes back, in its old
    // place, at the start of the frame after its resume, so a frame costs the running targets only,
    // however many nodes are kept off the scene.
    struct Slot {
        RefPtr<Action> action; // null once removed or done, erased after the pass
        uint64_t firstFrame = 0; // the frame whose update steps it first
    };
    struct Entry {
        Node* target = nullptr; // null once the entry no longer speaks for its node
        std::vector<Slot> actions;
        uint64_t seq = 0;
        bool paused = false;
        bool running = false;  // in _running
        bool incoming = false; // in _incoming
    };

    [[nodiscard]] Entry* find(const Node* target) const;
    /// The entry stops speaking for its node (the node is going, or the entry is deleted).
    void unindex(Entry* entry);
    /// Frees an entry left without actions once no list refers to it.
    void collect(Entry* entry);
    [[nodiscard]] static bool empty(const Entry* entry);
    /// Puts resumed and new entries into the running list in their order.
    void admitIncoming();
    /// Drops emptied and paused entries from the running list.
    void compact();

    std::unordered_map<const Node*, Entry*> _byTarget;
    std::vector<Entry*> _running;
    std::vector<Entry*> _incoming;
    uint64_t _nextSeq = 0;
    uint64_t _frame = 0;       // frames begun
    bool _frameBegun = false;  // beginFrame called since the last update
    bool _updating = false;
};

} // namespace engine
