/*
 * Keeps a tree of retained children, passes enter, exit, cleanup and drawing down it, and computes
 * transforms and displayed colours on demand by walking up the parent links. Adding and removing
 * end in insertChild and detachChild, which pair the retain with the release and run the life
 * cycle hooks if the parent is running. Child order is repaired lazily: changes set a dirty flag,
 * and getChildren sorts before handing the list out. Timers and actions live in the director's
 * managers; those added to a node that is not running are passed in as paused, for onEnter to
 * resume.
 */
#include "engine/Node.h"

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/PhysicsBody.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Source of the arrival stamps that break ties between siblings of equal z. One counter serves all
// parents, and a child takes a new stamp when it is added or its z changes.
uint64_t g_arrival = 0;

// The walks over a node's children below work on a snapshot of them: a hook may add or remove siblings. The
// snapshots share one buffer, each walk using the stretch it pushed (walks nest, so stretches come and go
// last in, first out), and a walk allocates nothing once the buffer has grown. Main thread only, as the tree.
class ChildSnapshot {
public:
    // If an outer walk holds 3 nodes, a nested walk over 2 children gets the stretch from 3 to 5,
    // and its destructor cuts the buffer back to 3.
    explicit ChildSnapshot(const std::vector<Node*>& children) : _begin(buffer().size())
    {
        buffer().insert(buffer().end(), children.begin(), children.end());
        _end = buffer().size();
    }
    ~ChildSnapshot() { buffer().resize(_begin); }
    // A copy's destructor would cut the shared buffer while the original still reads from it.
    ChildSnapshot(const ChildSnapshot&) = delete;
    ChildSnapshot& operator=(const ChildSnapshot&) = delete;

    [[nodiscard]] size_t size() const { return _end - _begin; }
    // By index: a nested walk may grow (and move) the buffer.
    [[nodiscard]] Node* operator[](size_t i) const { return buffer()[_begin + i]; }

private:
    static std::vector<Node*>& buffer()
    {
        static auto* nodes = new std::vector<Node*>(); // never freed: nodes may leave the tree at exit
        return *nodes;
    }

    size_t _begin;
    size_t _end;
};

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actions() { return Director::getInstance()->getActionManager(); }
EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }
} // namespace

Node::Node() = default;

// Children retained elsewhere outlive this node as roots of their own: their parent link is
// cleared, but no exit or cleanup hook is run on them here.
Node::~Node()
{
    // Nothing may call back into a node that is gone.
    if (Director::hasInstance()) {
        // These helpers go through Director::getInstance, so the check above keeps a node
        // destroyed after the director away from them.
        actions()->removeAllActionsFromTarget(this);
        scheduler()->unscheduleAllForTarget(this);
        dispatcher()->removeEventListenersForTarget(this);
    }
    for (Node* child : _children) {
        child->_parent = nullptr;
        child->release();
    }
    if (_userObject)
        _userObject->release();
    // Takes the body out of its world and clears its link to this node before the reference is
    // dropped.
    setPhysicsBody(nullptr);
}

Node* Node::create() { return createWith(&Node::init); }

bool Node::init() { return true; }

// ---- Tree -------------------------------------------------------------------

void Node::insertChild(Node* child, int z)
{
    child->retain();
    child->_parent = this;
    child->_localZOrder = z;
    child->_orderOfArrival = ++g_arrival;
    if (_children.capacity() == 0)
        _children.reserve(4); // most parents have a few children: one allocation instead of three
    _children.push_back(child);
    // The push ignores z; the list is put in order at the next getChildren.
    _childrenDirty = true;
    if (_running) {
        // Runs last, when parent link, z and list entry are in place, so the hook can already find
        // its parent and scene.
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// Keeps the z the child already has. The 0 for a null child only avoids reading through it; the
// overload then rejects it.
void Node::addChild(Node* child) { addChild(child, child ? child->_localZOrder : 0); }

// A null child, the node itself or a child that has a parent is ignored without notice, so moving
// a child to another parent takes a removal first.
void Node::addChild(Node* child, int localZOrder)
{
    if (!child || child == this || child->_parent)
        return;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    if (!child || child == this || child->_parent)
        return;
    // Set after the checks, so a refused child keeps its tag, and before the insertion, so its
    // onEnter sees the new one.
    child->_tag = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (!child || child == this || child->_parent)
        return;
    child->_name = name;
    insertChild(child, localZOrder);
}

// Exit hooks and cleanup run while the child is still linked, so they can reach its parent and
// scene; unlinking comes after them.
void Node::detachChild(Node* child, bool cleanup)
{
    // Keep the child alive through its exit hooks.
    child->retain();
    if (_running)
        child->onExit();
    if (cleanup)
        child->cleanup();
    // Searched after the hooks because they may have changed the list. If the child is no longer
    // in it, the list's reference is already released and must not be released twice.
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) {
        // Erasing keeps the others in order, so the dirty flag needs no change.
        _children.erase(it);
        child->_parent = nullptr;
        child->release();
    }
    child->release();
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

// Without cleanup, timers and actions stay registered, paused by onExit if the parent was running,
// and go on when the node is added again. Unless someone else holds a reference, the node may be
// gone when this returns.
void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (_parent)
        _parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child || child->_parent != this)
        return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    if (Node* child = getChildByName(name))
        removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // The list is read afresh each round, as hooks may change it. Working from the back spares
    // shifting the rest. This calls detachChild directly, so a subclass's removeChild is not told.
    while (!_children.empty())
        detachChild(_children.back(), cleanup);
}

Node* Node::getChildByTag(int tag) const
{
    // Searches the list as stored, without sorting. With duplicate tags the winner may therefore
    // differ from the first in draw order while the list is dirty; the search by name sorts first.
    for (Node* child : _children)
        if (child->_tag == tag)
            return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    // Unnamed children carry an empty name, so searching for one would return an arbitrary unnamed
    // child.
    if (name.empty())
        return nullptr;
    for (Node* child : getChildren())
        if (child->_name == name)
            return child;
    return nullptr;
}

void Node::sortChildren() const
{
    if (!_childrenDirty)
        return;
    // Example: (z 0, stamp 9), (z -1, stamp 7), (z 0, stamp 4) become stamps 7, 4, 9.
    auto before = [](const Node* a, const Node* b) {
        if (a->_localZOrder != b->_localZOrder)
            return a->_localZOrder < b->_localZOrder;
        return a->_orderOfArrival < b->_orderOfArrival;
    };
    // Children mostly arrive in order; the check spares the sort its buffer.
    if (!std::is_sorted(_children.begin(), _children.end(), before))
        std::stable_sort(_children.begin(), _children.end(), before);
    _childrenDirty = false;
}

// The reference is to the live list: adding or removing a child changes it under the caller, which
// is why the life cycle walks copy it first.
const std::vector<Node*>& Node::getChildren() const
{
    sortChildren();
    return _children;
}

// Climbs to the root, which may be this node itself, and gives null if the root is not a Scene, as
// for a detached subtree.
Scene* Node::getScene() const
{
    const Node* node = this;
    while (node->_parent)
        node = node->_parent;
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

// A changed z also brings a new stamp, so the node is drawn after siblings already at that z.
// Setting the same z again returns early and does not move it among its equals.
void Node::setLocalZOrder(int z)
{
    if (_localZOrder == z)
        return;
    _localZOrder = z;
    _orderOfArrival = ++g_arrival;
    if (_parent)
        _parent->_childrenDirty = true;
}

// ---- Geometry ---------------------------------------------------------------

void Node::setPosition(const Vec2& position) { store(_look.position, position); }

void Node::setAnchorPoint(const Vec2& anchor) { store(_look.anchorPoint, anchor); }

// A content size of 100 by 50 with anchor (0.5, 0.5) gives (50, 25).
Vec2 Node::getAnchorPointInPoints() const
{
    return {_look.anchorPoint.x * _look.contentSize.width, _look.anchorPoint.y * _look.contentSize.height};
}

// Kept outside the Look values, so storeLook leaves this flag alone.
void Node::setIgnoreAnchorPointForPosition(bool ignore) { store(_ignoreAnchor, ignore); }

void Node::setContentSize(const Size& size) { store(_look.contentSize, size); }

// Goes through the two virtual setters, so subclass overrides take part; with the base setters it
// counts as two changes.
void Node::setScale(float scale)
{
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScale(float scaleX, float scaleY)
{
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) { store(_look.scaleX, scaleX); }

void Node::setScaleY(float scaleY) { store(_look.scaleY, scaleY); }

void Node::setRotation(float degrees) { store(_look.rotation, degrees); }

void Node::setVisible(bool visible) { store(_look.visible, visible); }

// ---- Colour -----------------------------------------------------------------

void Node::setOpacity(uint8_t opacity) { store(_look.opacity, opacity); }

// The parent's flag decides, not this node's, and the first parent without it ends the climb. Each
// level truncates: 128 under a displayed 128 gives 16384 / 255, so 64. The product is computed as
// int and does not overflow.
uint8_t Node::getDisplayedOpacity() const
{
    if (_parent && _parent->_cascadeOpacity)
        return static_cast<uint8_t>(_look.opacity * _parent->getDisplayedOpacity() / 255);
    return _look.opacity;
}

void Node::setColor(const Color3B& color) { store(_color, color); }

// Works like the opacity, per channel: 200 under a displayed 100 gives 20000 / 255, so 78.
Color3B Node::getDisplayedColor() const
{
    if (_parent && _parent->_cascadeColor) {
        const Color3B p = _parent->getDisplayedColor();
        return Color3B(static_cast<uint8_t>(_color.r * p.r / 255), static_cast<uint8_t>(_color.g * p.g / 255),
                       static_cast<uint8_t>(_color.b * p.b / 255));
    }
    return _color;
}

// ---- User data --------------------------------------------------------------

void Node::setUserObject(Ref* object)
{
    // Retaining before releasing lets the same object be set again even if this node holds its
    // last reference.
    if (object)
        object->retain();
    if (_userObject)
        _userObject->release();
    _userObject = object;
}

// ---- Life cycle -------------------------------------------------------------

void Node::onEnter()
{
    // Set first, so that children, timers and actions added by the steps below start live instead
    // of waiting for another enter.
    _running = true;
    resume();
    if (_physicsBody)
        _physicsBody->onNodeEnter();
    const ChildSnapshot children(getChildren());
    for (size_t i = 0; i < children.size(); ++i) {
        Node* child = children[i];
        // Held through its own hook, which may remove the child from the tree.
        child->retain();
        // A child detached and added again during this walk has already entered through
        // insertChild.
        if (child->_parent == this && !child->_running)
            child->onEnter();
        child->release();
    }
}

// insertChild starts this second pass only once the child's onEnter has returned.
void Node::onEnterTransitionDidFinish()
{
    const ChildSnapshot children(getChildren());
    for (size_t i = 0; i < children.size(); ++i) {
        Node* child = children[i];
        child->retain();
        if (child->_parent == this)
            child->onEnterTransitionDidFinish();
        child->release();
    }
}

// Pauses but removes nothing, so the node can enter again later and carry on.
void Node::onExit()
{
    pause();
    // Cleared before the walk, so a child added by an exit hook is not entered into a subtree that
    // is leaving.
    _running = false;
    if (_physicsBody)
        _physicsBody->onNodeExit();
    const ChildSnapshot children(getChildren());
    for (size_t i = 0; i < children.size(); ++i) {
        Node* child = children[i];
        child->retain();
        if (child->_parent == this && child->_running)
            child->onExit();
        child->release();
    }
}

// Removes for good what onExit only pauses, whether or not the node is running. Event listeners
// stay; the destructor drops those.
void Node::cleanup()
{
    stopAllActions();
    unscheduleAllCallbacks();
    const ChildSnapshot children(getChildren());
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->cleanup();
}

// ---- Schedules and actions -------------------------------------------------

void Node::update(float /*dt*/) {}

void Node::setPhysicsBody(PhysicsBody* body)
{
    if (body == _physicsBody)
        return;
    // Retained before the old body goes and before a previous owner lets go of this one below.
    if (body)
        body->retain();
    if (_physicsBody) {
        _physicsBody->setNode(nullptr);
        _physicsBody->release();
    }
    _physicsBody = body;
    if (body) {
        // A body has one node at a time. The previous owner clears its own link first, which also
        // takes the body out of its world, and then setNode links it here and enters it if this
        // node is running.
        if (Node* previous = body->getNode())
            previous->setPhysicsBody(nullptr);
        body->setNode(this);
    }
}

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority)
{
    // The lambda holds a plain pointer to this node; the destructor unschedules it. Calling the
    // virtual update reaches the subclass's version.
    scheduler()->scheduleUpdate(this, priority, !_running, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key)
{
    scheduler()->schedule(std::move(fn), this, interval, Scheduler::REPEAT_FOREVER, 0.0f, !_running, key);
}

void Node::schedule(std::function<void(float)> fn, float interval, unsigned int repeat, float delay,
                    const std::string& key)
{
    scheduler()->schedule(std::move(fn), this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key)
{
    scheduler()->schedule(std::move(fn), this, 0.0f, 0, delay, !_running, key);
}

// The key is passed along with this node, so different nodes can use the same key.
void Node::unschedule(const std::string& key) { scheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler()->isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { scheduler()->unscheduleAllForTarget(this); }

// Acts on this node alone: children go on, and isRunning still returns true for a running node.
void Node::pause()
{
    Director* director = Director::getInstance();
    director->getScheduler()->pauseTarget(this);
    director->getActionManager()->pauseTarget(this);
    director->getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume()
{
    Director* director = Director::getInstance();
    director->getScheduler()->resumeTarget(this);
    director->getActionManager()->resumeTarget(this);
    director->getEventDispatcher()->resumeEventListenersForTarget(this);
}

// On a node that is not running the action is added paused and waits for onEnter. It is returned
// so that the caller can keep or tag it.
Action* Node::runAction(Action* action)
{
    actions()->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() { actions()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { actions()->removeAction(action); }

void Node::stopActionByTag(int tag) { actions()->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { actions()->removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actions()->getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const { return actions()->getNumberOfRunningActionsInTarget(this); }

// ---- Transforms -------------------------------------------------------------

AffineTransform Node::getNodeToParentTransform() const
{
    // Rotation is clockwise in degrees, as on screen with y up.
    const float radians = -_look.rotation * 3.14159265358979f / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    AffineTransform t;
    // Scale applies along the node's own axes, before the rotation. At 90 degrees and scale 1, a
    // is 0 and b is -1: the node's x axis points down.
    t.a = c * _look.scaleX;
    t.b = s * _look.scaleX;
    t.c = -s * _look.scaleY;
    t.d = c * _look.scaleY;
    const Vec2 anchor = getAnchorPointInPoints();
    // With the flag on, the anchor term added here cancels the one subtracted below, leaving the
    // translation equal to the position.
    Vec2 origin = _look.position;
    if (_ignoreAnchor)
        origin = origin + Vec2(t.a * anchor.x + t.c * anchor.y, t.b * anchor.x + t.d * anchor.y);
    // Shifts the node so that its anchor lands on the position: at (200, 100), size 100 by 50,
    // anchor in the middle and no rotation or scaling, the origin falls on (150, 75).
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverted(); }

// Combines this node's transform with each ancestor's, nearest first. Nothing is cached, so moving
// an ancestor shows at once and the cost grows with the depth.
AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = _parent; p; p = p->_parent)
        t = t.concat(p->getNodeToParentTransform());
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

// For a 100 by 50 node anchored in the middle, (0, 0) means its point (50, 25).
Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// The anchor is subtracted after the conversion because it is measured in node space.
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

// Covers this node's content size only; children reaching beyond it do not count.
Rect Node::getBoundingBox() const
{
    return getNodeToParentTransform().applyRect(Rect(0, 0, _look.contentSize.width, _look.contentSize.height));
}

// A hidden node hides its whole subtree, since the walk stops before the children.
void Node::visit()
{
    if (!_look.visible)
        return;
    const auto& children = getChildren();
    size_t i = 0;
    // Negative z goes behind the parent: children at -1, 0 and 2 are visited as -1, the node
    // itself, 0, 2.
    for (; i < children.size() && children[i]->_localZOrder < 0; ++i)
        children[i]->visit();
    draw();
    for (; i < children.size(); ++i)
        children[i]->visit();
}

void Node::draw() {}

} // namespace engine
