/*
 * Files listeners in lists by id and hands each event to a sorted snapshot of those that can hear
 * it. Adding during a dispatch queues the listener and removing marks it; settle changes the id
 * lists once _dispatching is back at 0, so callbacks may add, remove and dispatch freely. Touches
 * take a longer path: dispatchTouch keeps one Touch per id that is down, offerTouch records claims
 * by serial number, and deliverTouch with cancelUnheard settles those claims at the end. The flags
 * _registered, _pending, _listed and _stale on each listener tie these steps together.
 */
#include "engine/EventDispatcher.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// These keys share _byId with custom event names. A listener is filed under its getListenerID, so
// for these three types that must return the same string.
const std::string TOUCH_ID = "__touch_one_by_one";
const std::string KEYBOARD_ID = "__keyboard";
const std::string ACCELERATION_ID = "__acceleration";

// Draw order of every node in the running scene: children below z 0 first,
// then the node, then the rest; a later index is drawn on top.
void numberDrawOrder(Node* node, std::unordered_map<const Node*, int>& order, int& next)
{
    // Relies on the children being sorted by z, as the first loop stops at the first one not below
    // 0. Children at z -1, 0 and 2 get 0, 2 and 3, and the node itself gets 1.
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        numberDrawOrder(children[i], order, next);
    order[node] = next++;
    for (; i < children.size(); ++i)
        numberDrawOrder(children[i], order, next);
}

// Whether the node is one of those numberDrawOrder numbers of `scene`, found up its parents.
bool inScene(const Node* node, const Scene* scene)
{
    if (!scene)
        return false;
    for (const Node* n = node; n; n = n->getParent())
        if (n == scene)
            return true;
    return false;
}

} // namespace

EventDispatcher::~EventDispatcher()
{
    // A node may outlive the dispatcher, and its link points into _byNode, which is destroyed
    // here.
    for (auto& [node, listeners] : _byNode)
        node->_listenerLink = nullptr;
    // One release for each retain taken in addListener. A listener that is both listed and queued
    // holds two, and gets one from each loop.
    for (auto& [id, list] : _byId)
        for (EventListener* l : list)
            l->release();
    for (EventListener* l : _queued)
        l->release();
}

bool EventDispatcher::hears(const EventListener* listener)
{
    // A queued listener is already registered, so _pending is what keeps it out of the dispatch
    // under way.
    return listener->_registered && !listener->_pending && listener->_enabled && !listener->_paused;
}

void EventDispatcher::addListener(EventListener* listener)
{
    listener->_registered = true;
    // A fresh number on each addition puts a listener that was removed and added again behind its
    // equals.
    listener->_order = _nextOrder++;
    if (Node* node = listener->_node) {
        auto& listeners = _byNode[node];
        // Elements of an unordered_map keep their address when it rehashes, so this link holds
        // until the entry is erased. Whoever erases the entry must clear the link too.
        node->_listenerLink = &listeners;
        listeners.push_back(listener);
    }
    if (_dispatching > 0) {
        // Removed earlier in this dispatch and added again: one queued addition stands for both, and
        // the old entry goes when the dispatch ends.
        if (listener->_listed && !listener->_stale) {
            listener->_stale = true;
            _stale.push_back(listener);
        }
        if (!listener->_pending) {
            // The queue takes its own retain, separate from that of an old list entry, because
            // settle may drop the one and keep the other.
            listener->retain();
            listener->_pending = true;
            _queued.push_back(listener);
        }
        return;
    }
    if (listener->_listed)
        return;
    listener->retain();
    listener->_listed = true;
    auto& list = _byId[listener->getListenerID()];
    // The iterator is kept so that settle can erase the entry without a search. It stays valid
    // while other entries of the list come and go.
    listener->_entry = list.insert(list.end(), listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    // A registered listener is left where it is; it has to be removed before it can move to
    // another node or priority.
    if (!listener || !node || listener->_registered)
        return;
    listener->_node = node;
    // 0 sorts scene-graph listeners between the negative and the positive fixed priorities.
    listener->_fixedPriority = 0;
    // On a node that is not running yet the listener starts silent, until
    // resumeEventListenersForTarget reaches it.
    listener->_paused = !node->isRunning();
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority)
{
    if (!listener || listener->_registered || priority == 0)
        return;
    listener->_node = nullptr;
    listener->_fixedPriority = priority;
    // Clears a pause left over from an earlier registration on a node.
    listener->_paused = false;
    addListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& name,
                                                             std::function<void(EventCustom*)> fn, bool once)
{
    auto* listener = EventListenerCustom::create(name, std::move(fn), once);
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

// Takes the listener out of service at once but leaves its list or queue entry, and the retain
// with it, to settle. Snapshots hold bare pointers, and that retain keeps them valid until the
// dispatch ends. Callers therefore run settle after their last unregister.
void EventDispatcher::unregister(EventListener* listener)
{
    if (!listener->_registered)
        return;
    listener->_registered = false;
    // Claims go with the registration, so a listener added again later hears nothing of touches it
    // claimed before.
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(listener)->_claimed.clear();
    if (Node* node = listener->_node) {
        auto it = _byNode.find(node);
        if (it != _byNode.end()) {
            auto& list = it->second;
            list.erase(std::remove(list.begin(), list.end(), listener), list.end());
            if (list.empty()) {
                // This destroys the vector that list refers to and the node links to, hence the
                // link is cleared right after.
                _byNode.erase(it);
                node->_listenerLink = nullptr;
            }
        }
    }
    listener->_node = nullptr;
    // The _stale test keeps the listener from being noted twice. One that is merely queued has no
    // entry to drop, and settle finds it unregistered in the queue.
    if (listener->_listed && !listener->_stale) {
        listener->_stale = true;
        _stale.push_back(listener);
    }
}

void EventDispatcher::settle()
{
    // In a nested dispatch the count is still above 0, so the work waits for the outermost one.
    if (_dispatching > 0 || (_stale.empty() && _queued.empty()))
        return;
    // Collects the listeners whose retain is to be given up.
    std::vector<EventListener*> dropped;
    std::vector<EventListener*> stale;
    // Swapped out so that the member is already empty if a release below leads back into this
    // function.
    stale.swap(_stale);
    for (EventListener* l : stale) {
        l->_stale = false;
        // A queued listener's old entry goes too: it is listed again below, at its new place.
        if (!l->_listed || (l->_registered && !l->_pending))
            continue;
        auto it = _byId.find(l->getListenerID());
        it->second.erase(l->_entry);
        if (it->second.empty())
            _byId.erase(it);
        l->_listed = false;
        dropped.push_back(l);
    }
    std::vector<EventListener*> queued;
    queued.swap(_queued);
    for (EventListener* l : queued) {
        l->_pending = false;
        if (!l->_registered || l->_listed) {
            dropped.push_back(l); // removed again before the dispatch ended
            continue;
        }
        // No retain here: the one the queue held passes to the list entry.
        l->_listed = true;
        auto& list = _byId[l->getListenerID()];
        l->_entry = list.insert(list.end(), l);
    }
    // Released last: a listener's destructor may add or remove others.
    for (EventListener* l : dropped)
        l->release();
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (!listener)
        return;
    // Outside a dispatch the settle that follows may release the last reference, so the listener
    // can be gone when this returns.
    unregister(listener);
    settle();
}

void EventDispatcher::forEachRegistered(const std::function<void(EventListener*)>& fn)
{
    // Gathered before fn runs, so fn does not work on containers being walked. A listener with
    // both an old entry and a queued addition is skipped in the lists and taken from the queue,
    // hence once.
    std::vector<EventListener*> all;
    for (auto& [id, list] : _byId)
        for (EventListener* l : list)
            if (l->_registered && !l->_pending)
                all.push_back(l);
    for (EventListener* l : _queued)
        if (l->_registered)
            all.push_back(l);
    for (EventListener* l : all)
        fn(l);
}

template <typename Fn>
void EventDispatcher::forTarget(Node* node, bool recursive, const Fn& fn)
{
    if (!node)
        return;
    // Through the node: its own listeners, however many other nodes have some.
    if (const auto* listeners = static_cast<const std::vector<EventListener*>*>(node->_listenerLink))
        for (EventListener* l : *listeners)
            fn(l);
    if (recursive)
        for (Node* child : node->getChildren())
            forTarget(child, true, fn);
}

void EventDispatcher::unregisterForTarget(Node* node, bool recursive)
{
    if (!node)
        return;
    // The link spares a map lookup for nodes without listeners.
    auto it = node->_listenerLink ? _byNode.find(node) : _byNode.end();
    if (it != _byNode.end()) {
        // Out of the index first: unregistering each then finds nothing left to take out of it.
        const std::vector<EventListener*> hits = std::move(it->second);
        _byNode.erase(it);
        node->_listenerLink = nullptr;
        for (EventListener* l : hits)
            unregister(l);
    }
    if (recursive)
        for (Node* child : node->getChildren())
            unregisterForTarget(child, true);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive)
{
    // The whole subtree is unregistered before settle releases anything, so listener destructors
    // cannot disturb the walk over the children.
    unregisterForTarget(node, recursive);
    settle();
}

void EventDispatcher::removeCustomEventListeners(const std::string& name)
{
    forEachRegistered([&](EventListener* l) {
        // The type is compared as well, since the ids of other listener types live in the same
        // map.
        if (l->getType() == EventListener::Type::CUSTOM && l->getListenerID() == name)
            unregister(l);
    });
    settle();
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type)
{
    forEachRegistered([&](EventListener* l) {
        if (l->getType() == type)
            unregister(l);
    });
    settle();
}

void EventDispatcher::removeAllEventListeners()
{
    forEachRegistered([this](EventListener* l) { unregister(l); });
    settle();
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive)
{
    // Pausing keeps touch claims. Moves dispatched meanwhile pass the listener by, and an end that
    // comes while it is still paused reaches it as a cancel.
    forTarget(node, recursive, [](EventListener* l) { l->_paused = true; });
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive)
{
    forTarget(node, recursive, [](EventListener* l) { l->_paused = false; });
}

std::vector<EventListener*> EventDispatcher::orderedListeners(const std::string& id)
{
    // Built as a separate vector, so nested dispatches and later additions do not disturb the
    // caller's loop. Listener states can change while it is walked, so callers check them again
    // before each call.
    std::vector<EventListener*> result;
    auto it = _byId.find(id);
    if (it == _byId.end())
        return result;
    // A node's listener hears while the node is in the running scene, alone or among many.
    Scene* scene = Director::getInstance()->getRunningScene();
    for (EventListener* l : it->second)
        if (hears(l) && (!l->_node || inScene(l->_node, scene)))
            result.push_back(l);
    // Leaving early also saves numbering the whole scene for a single listener.
    if (result.size() < 2)
        return result;

    bool anySceneGraph = false;
    for (EventListener* l : result)
        anySceneGraph |= l->_node != nullptr;

    if (!anySceneGraph) {
        // The common case: custom listeners, already kept in arrival order.
        auto byPriority = [](EventListener* a, EventListener* b) {
            if (a->_fixedPriority != b->_fixedPriority)
                return a->_fixedPriority < b->_fixedPriority;
            return a->_order < b->_order;
        };
        // Listeners of equal priority are in order already, so the usual case costs one pass and
        // no sort.
        if (!std::is_sorted(result.begin(), result.end(), byPriority))
            std::stable_sort(result.begin(), result.end(), byPriority);
        return result;
    }

    std::unordered_map<const Node*, int> drawOrder;
    int next = 0;
    numberDrawOrder(scene, drawOrder, next); // there is one: a node's listener passed the test above
    std::stable_sort(result.begin(), result.end(), [&](EventListener* a, EventListener* b) {
        // Lower numbers come first: -5, then scene-graph listeners at 0, then 1.
        if (a->_fixedPriority != b->_fixedPriority)
            return a->_fixedPriority < b->_fixedPriority;
        if (a->_node && b->_node) {
            const int da = drawOrder[a->_node];
            const int db = drawOrder[b->_node];
            // The higher index is drawn later and so lies on top: a node numbered 5 hears before
            // one numbered 3. Two listeners on the same node fall through to the order they were
            // added.
            if (da != db)
                return da > db;
        }
        return a->_order < b->_order;
    });
    return result;
}

void EventDispatcher::deliver(EventListener* listener, Event* event)
{
    // Null for fixed-priority listeners. It is set anew before each call, as one event object
    // serves all the listeners.
    event->setCurrentTarget(listener->_node);
    switch (listener->getType()) {
    case EventListener::Type::KEYBOARD: {
        auto* l = static_cast<EventListenerKeyboard*>(listener);
        auto* e = static_cast<EventKeyboard*>(event);
        if (e->isPressed() && l->onKeyPressed)
            l->onKeyPressed(e->getKeyCode(), event);
        else if (!e->isPressed() && l->onKeyReleased)
            l->onKeyReleased(e->getKeyCode(), event);
        break;
    }
    case EventListener::Type::ACCELERATION: {
        auto* l = static_cast<EventListenerAcceleration*>(listener);
        // A copy, because the callback gets a pointer it can write through; the next listener
        // again starts from the original sample.
        Acceleration acc = static_cast<EventAcceleration*>(event)->getAcceleration();
        if (l->onAccelerationEvent)
            l->onAccelerationEvent(&acc, event);
        break;
    }
    case EventListener::Type::CUSTOM: {
        auto* l = static_cast<EventListenerCustom*>(listener);
        // Unregistered before the call, so a callback that sends the same event again does not run
        // a second time. The listener itself stays alive, as settle waits for the dispatch to end.
        if (l->isOnce())
            unregister(l);
        if (l->onEvent)
            l->onEvent(static_cast<EventCustom*>(event));
        break;
    }
    // Touches are handed out by deliverTouch, which keeps track of claims.
    case EventListener::Type::TOUCH_ONE_BY_ONE:
        break;
    }
}

void EventDispatcher::dispatchEvent(Event* event)
{
    if (!_enabled || !event)
        return;
    // A listener may throw (a typed payload missing a key): the dispatch still ends, or every later
    // addition would stay queued for good.
    struct Scope {
        EventDispatcher* self;
        explicit Scope(EventDispatcher* d) : self(d) { ++self->_dispatching; }
        ~Scope()
        {
            // Must come before settle, which does nothing while the count is above 0.
            --self->_dispatching;
            self->settle();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    } scope(this);
    if (event->getType() == Event::Type::TOUCH) {
        deliverTouch(static_cast<EventTouch*>(event));
    } else {
        const std::string& id = event->getType() == Event::Type::CUSTOM
                                    ? static_cast<EventCustom*>(event)->getEventName()
                                    : (event->getType() == Event::Type::KEYBOARD ? KEYBOARD_ID : ACCELERATION_ID);
        const auto listeners = orderedListeners(id);
        for (EventListener* l : listeners) {
            // An earlier callback in this loop may have removed, paused or disabled this listener
            // since the snapshot.
            if (!hears(l))
                continue;
            deliver(l, event);
            if (event->isStopped())
                break;
        }
    }
}

bool EventDispatcher::isDown(const Touch* touch) const
{
    auto it = _touches.find(touch->getID());
    // The id alone is not enough: if id 0 went down with serial 4 and was replaced by serial 5,
    // the old touch has the same id but is no longer down.
    return it != _touches.end() && it->second->_serial == touch->_serial;
}

Touch* EventDispatcher::retire(std::map<int, std::unique_ptr<Touch>>::iterator down)
{
    Touch* touch = down->second.get();
    // Ownership moves to _ended before the erase, which would otherwise destroy the Touch that the
    // caller is about to deliver.
    _ended.push_back(std::move(down->second));
    _touches.erase(down);
    return touch;
}

void EventDispatcher::offerTouch(Touch* touch, EventTouch* event,
                                 const std::vector<EventListener*>& listeners)
{
    for (EventListener* base : listeners) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(base);
        if (!l->_registered || l->_pending || l->_paused || !l->_enabled || !l->onTouchBegan)
            continue;
        // Ended by a dispatch nested in an earlier callback: there is nothing left to begin.
        if (!isDown(touch))
            return;
        event->setCurrentTarget(l->_node);
        // A listener that declines makes no claim and cannot swallow, so the offer goes on to the
        // next one.
        if (!l->onTouchBegan(touch, event))
            continue;
        // One that removed itself in the callback holds no claim a later addition could wake.
        if (l->_registered) {
            if (isDown(touch)) {
                // Claims hold the serial, not the id, so a later touch with the same id does not
                // match them.
                l->_claimed.push_back(touch->_serial);
            } else {
                // Its own callback saw the touch end before the claim took: the claim hears its end now.
                EventTouch cancel(EventTouch::EventCode::CANCELLED, {touch});
                cancel.setCurrentTarget(l->_node);
                if (l->onTouchCancelled)
                    l->onTouchCancelled(touch, &cancel);
            }
        }
        // Swallowing ends the offer even if the listener removed itself in its callback.
        if (l->_swallow)
            return;
    }
}

void EventDispatcher::cancelUnheard(Touch* touch)
{
    // Searches the full list instead of the dispatch's snapshot, which leaves out listeners that
    // were paused, disabled or off the scene.
    auto it = _byId.find(TOUCH_ID);
    if (it == _byId.end())
        return;
    const uint64_t serial = touch->_serial;
    auto claims = [serial](EventListenerTouchOneByOne* l) {
        return std::find(l->_claimed.begin(), l->_claimed.end(), serial);
    };
    // Taken first: the callbacks may add and remove listeners. Each stays alive until the dispatch ends.
    std::vector<EventListenerTouchOneByOne*> unheard;
    for (EventListener* base : it->second) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(base);
        if (l->_registered && claims(l) != l->_claimed.end())
            unheard.push_back(l);
    }
    if (unheard.empty())
        return;
    // A separate event, because the one being delivered may carry the code ENDED.
    EventTouch cancel(EventTouch::EventCode::CANCELLED, {touch});
    for (EventListenerTouchOneByOne* l : unheard) {
        auto claim = claims(l);
        // A callback earlier in this loop may have removed the listener, which clears its claims.
        if (!l->_registered || claim == l->_claimed.end())
            continue;
        // Erased before the callback, so nothing sent from inside it can end the same claim twice.
        l->_claimed.erase(claim);
        cancel.setCurrentTarget(l->_node);
        if (l->onTouchCancelled)
            l->onTouchCancelled(touch, &cancel);
    }
}

void EventDispatcher::deliverTouch(EventTouch* event)
{
    const auto listeners = orderedListeners(TOUCH_ID);
    const EventTouch::EventCode code = event->getEventCode();
    const bool ends = code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED;
    for (Touch* touch : event->getTouches()) {
        if (code == EventTouch::EventCode::BEGAN) {
            offerTouch(touch, event, listeners);
            continue;
        }
        for (EventListener* base : listeners) {
            auto* l = static_cast<EventListenerTouchOneByOne*>(base);
            // Pausing and disabling are not checked here: a claimant silenced by an earlier
            // callback of this same delivery still hears it.
            if (!l->_registered || l->_pending)
                continue;
            auto claim = std::find(l->_claimed.begin(), l->_claimed.end(), touch->_serial);
            if (claim == l->_claimed.end())
                continue;
            // Done before the callback, which may change _claimed and leave the iterator invalid.
            if (ends)
                l->_claimed.erase(claim);
            event->setCurrentTarget(l->_node);
            switch (code) {
            case EventTouch::EventCode::MOVED:
                if (l->onTouchMoved)
                    l->onTouchMoved(touch, event);
                break;
            case EventTouch::EventCode::ENDED:
                if (l->onTouchEnded)
                    l->onTouchEnded(touch, event);
                break;
            case EventTouch::EventCode::CANCELLED:
                if (l->onTouchCancelled)
                    l->onTouchCancelled(touch, event);
                break;
            case EventTouch::EventCode::BEGAN:
                break;
            }
            // At the start a swallowing claimant ends the offer, so other claimants can follow one
            // here if the order has changed since, for instance by z. They miss the moves, and
            // cancelUnheard reaches them at the end.
            if (l->_swallow)
                break;
        }
        if (ends)
            cancelUnheard(touch);
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& name, void* userData)
{
    // The event lives on this stack frame, so listeners must not keep the pointer after their
    // callback.
    EventCustom event(name);
    event.setUserData(userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchTouch(EventTouch::EventCode code, int id, const Vec2& location)
{
    // Tested before _touches is altered, so an ignored start leaves no touch behind that nobody
    // was offered.
    if (!_enabled)
        return;
    Touch* touch = nullptr;
    if (code == EventTouch::EventCode::BEGAN) {
        auto fresh = std::make_unique<Touch>(id, location);
        // Serials start at 1 and grow with each start, whatever the id: id 0 pressed twice gives 1
        // and then 2.
        fresh->_serial = ++_lastTouchSerial;
        touch = fresh.get();
        auto down = _touches.find(id);
        if (down == _touches.end()) {
            _touches.emplace(id, std::move(fresh));
        } else {
            // The end of the touch still down was lost: its claimants hear it cancelled rather than wait for
            // an end that never comes. The new one is down already, so what their callbacks send with this
            // id comes after it.
            _ended.push_back(std::exchange(down->second, std::move(fresh)));
            EventTouch cancel(EventTouch::EventCode::CANCELLED, {_ended.back().get()});
            // Sent before the new start is offered, so a listener that claims both hears the
            // cancel first.
            dispatchEvent(&cancel);
        }
    } else {
        auto down = _touches.find(id);
        if (down == _touches.end())
            return; // a move or end without a start
        touch = down->second.get();
        // Moved before delivery, so getDelta in the callback is this step: from (10,10) to (13,14)
        // it is (3,4). An end updates the location in the same way.
        touch->moveTo(location);
        // Over from here on: a start nested in its end's callbacks finds nothing left to cancel.
        if (code != EventTouch::EventCode::MOVED)
            retire(down);
    }
    EventTouch event(code, {touch});
    dispatchEvent(&event);
    // A nested call must not free these, as an outer delivery may still be handing one out. They
    // then stay until a later call finds no dispatch under way.
    if (_dispatching == 0)
        _ended.clear();
}

void EventDispatcher::dispatchKey(EventKeyboard::KeyCode key, bool pressed)
{
    EventKeyboard event(key, pressed);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchAcceleration(const Acceleration& acceleration)
{
    EventAcceleration event(acceleration);
    dispatchEvent(&event);
}

size_t EventDispatcher::customListenerCount(const std::string& name) const
{
    size_t n = 0;
    auto it = _byId.find(name);
    if (it != _byId.end())
        for (EventListener* l : it->second)
            n += l->_registered && !l->_pending;
    for (EventListener* l : _queued)
        n += l->_registered && l->getType() == EventListener::Type::CUSTOM && l->getListenerID() == name;
    return n;
}

size_t EventDispatcher::listenerCountForTarget(const Node* node) const
{
    const auto* listeners = node ? static_cast<const std::vector<EventListener*>*>(node->_listenerLink) : nullptr;
    // Includes paused listeners and those still queued, since addListener fills the node's list at
    // once.
    return listeners ? listeners->size() : 0;
}

size_t EventDispatcher::listenerCount() const
{
    size_t n = 0;
    for (const auto& [id, list] : _byId)
        for (EventListener* l : list)
            n += l->_registered && !l->_pending;
    // Removed listeners may still sit in the queue until settle, so registration is tested here
    // too.
    for (EventListener* l : _queued)
        n += l->_registered;
    return n;
}

} // namespace engine
