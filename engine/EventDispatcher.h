#pragma once
// Delivers touches, keys, acceleration and custom events to listeners.
//
// Order: fixed priorities below 0, then scene-graph listeners from the
// topmost drawn node down, then fixed priorities above 0; equal priorities
// in the order they were added. Listeners added during a dispatch are queued
// until the outermost dispatch under way ends, so not even a dispatch nested in
// a callback reaches them; listeners removed during a dispatch are not called
// again. A listener removed and added again within one dispatch is listed once.
//
// Touches: a listener that claims a touch (true from onTouchBegan) hears its
// moves and then exactly one end or cancel, and nothing of any other touch with
// the same id. A claimant that cannot hear the end when it comes (its node
// paused or off the running scene, its listener disabled, or passed over by a
// swallowing one) hears the touch cancelled then, paused or not, as the phone
// platforms tell a view that lost its touch; a listener removed hears nothing
// more. A start with the id of a touch still down (its end was lost) replaces
// it: the old touch's claimants hear it cancelled.
// Dispatches nested in callbacks are supported. The touch delivered stays valid
// until its delivery ends. What a callback sends with an id is for the touch
// down with that id at the time: a nested start ends only the touch it
// replaces, and only for that touch's claimants; a touch ended while its start
// is being delivered is offered to no one after, and the listener whose
// onTouchBegan saw it end hears it cancelled at once if it claims it.

#include "engine/Event.h"
#include "engine/EventListener.h"

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

class EventDispatcher {
public:
    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// Ties the listener to `node`: it hears events while the node is in the running
    /// scene and goes away when the node is destroyed.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    /// `priority` must not be 0 (0 is the scene-graph slot).
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    /// Adds a custom listener at fixed priority 1; with `once` it is removed after its first call.
    EventListenerCustom* addCustomEventListener(const std::string& name, std::function<void(EventCustom*)> fn,
                                                bool once = false);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeCustomEventListeners(const std::string& name);
    void removeEventListenersForType(EventListener::Type type);
    void removeAllEventListeners();

    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);

    /// While disabled nothing is dispatched.
    void setEnabled(bool enabled) { _enabled = enabled; }
    [[nodiscard]] bool isEnabled() const { return _enabled; }

    void dispatchEvent(Event* event);
    /// Sends a custom event synchronously; `userData` stays the sender's.
    void dispatchCustomEvent(const std::string& name, void* userData = nullptr);

    /// Input as the platform would deliver it; `location` in world coordinates. While the dispatcher is
    /// disabled touches are ignored, so one down then keeps its claimants until its id starts again.
    void dispatchTouch(EventTouch::EventCode code, int id, const Vec2& location);
    void dispatchKey(EventKeyboard::KeyCode key, bool pressed);
    void dispatchAcceleration(const Acceleration& acceleration);

    /// Registered listeners of a custom event name (for leak checks in tests).
    [[nodiscard]] size_t customListenerCount(const std::string& name) const;
    [[nodiscard]] size_t listenerCountForTarget(const Node* node) const;
    [[nodiscard]] size_t listenerCount() const;

private:
    void addListener(EventListener* listener);
    [[nodiscard]] std::vector<EventListener*> orderedListeners(const std::string& id);
    void deliver(EventListener* listener, Event* event);
    void deliverTouch(EventTouch* event);
    /// The start of `touch` to the listeners in order, until one swallows it or the touch ends.
    void offerTouch(Touch* touch, EventTouch* event, const std::vector<EventListener*>& listeners);
    /// The touch has ended: each claimant that did not hear it hears it cancelled.
    void cancelUnheard(Touch* touch);
    /// Whether `touch` is the one down with its id (not ended, not replaced).
    [[nodiscard]] bool isDown(const Touch* touch) const;
    /// Takes the touch out of those down; it lives on until no dispatch can still be handing it out.
    Touch* retire(std::map<int, std::unique_ptr<Touch>>::iterator down);
    void unregister(EventListener* listener);
    void unregisterForTarget(Node* node, bool recursive);
    /// Outside any dispatch: drops the entries of removed listeners and lists the queued ones.
    void settle();
    /// Every registered listener, listed or queued, once each.
    void forEachRegistered(const std::function<void(EventListener*)>& fn);
    /// `fn` must leave the listener lists as they are (it marks listeners).
    template <typename Fn>
    void forTarget(Node* node, bool recursive, const Fn& fn);
    [[nodiscard]] static bool hears(const EventListener* listener);

    // Each entry of a list holds one retain, as does each queued addition. Lists, so that an entry
    // leaves in constant time however many listeners share its id (every touch listener does).
    std::unordered_map<std::string, std::list<EventListener*>> _byId;
    std::vector<EventListener*> _queued;
    std::vector<EventListener*> _stale; // listed, removed or queued again during a dispatch
    // Registered scene-graph listeners by node (no retain), each list linked from its node, so the per-node
    // calls that every node's enter, exit and destruction make cost the node's own listeners, not all of them.
    std::unordered_map<Node*, std::vector<EventListener*>> _byNode;
    std::map<int, std::unique_ptr<Touch>> _touches; // down, by id
    std::vector<std::unique_ptr<Touch>> _ended;     // freed once no dispatch is under way
    uint64_t _lastTouchSerial = 0;
    uint64_t _nextOrder = 0;
    int _dispatching = 0;
    bool _enabled = true;
};

} // namespace engine
