#pragma once
// The scene graph node: a tree of reference-counted objects with transforms,
// colour, actions and schedules.

#include "engine/Ref.h"
#include "engine/Types.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class PhysicsBody;
class Scene;
class Scheduler;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    Node();
    ~Node() override;

    // ---- Tree -------------------------------------------------------------
    /// Adds a child (retained); it enters the scene at once when this node is running.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    /// Removes this node from its parent, stopping its actions and schedules.
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    [[nodiscard]] Node* getChildByTag(int tag) const;
    [[nodiscard]] Node* getChildByName(const std::string& name) const;
    template <typename T>
    [[nodiscard]] T getChildByName(const std::string& name) const { return dynamic_cast<T>(getChildByName(name)); }
    /// Children in draw order: local z, then order of arrival.
    [[nodiscard]] const std::vector<Node*>& getChildren() const;
    [[nodiscard]] size_t getChildrenCount() const { return _children.size(); }
    [[nodiscard]] Node* getParent() const { return _parent; }
    /// The scene this node is in, or null.
    [[nodiscard]] Scene* getScene() const;

    virtual void setLocalZOrder(int z);
    [[nodiscard]] int getLocalZOrder() const { return _localZOrder; }
    void setTag(int tag) { _tag = tag; }
    [[nodiscard]] int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    [[nodiscard]] const std::string& getName() const { return _name; }

    // ---- Geometry (points, degrees clockwise) ---------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    [[nodiscard]] const Vec2& getPosition() const { return _look.position; }
    [[nodiscard]] float getPositionX() const { return _look.position.x; }
    [[nodiscard]] float getPositionY() const { return _look.position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, _look.position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_look.position.x, y)); }
    /// Anchor as a fraction of the content size.
    virtual void setAnchorPoint(const Vec2& anchor);
    [[nodiscard]] const Vec2& getAnchorPoint() const { return _look.anchorPoint; }
    [[nodiscard]] Vec2 getAnchorPointInPoints() const;
    /// When on, the position places the node's origin rather than its anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    [[nodiscard]] bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchor; }
    virtual void setContentSize(const Size& size);
    [[nodiscard]] const Size& getContentSize() const { return _look.contentSize; }
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    /// The x scale (equal to y unless set apart).
    [[nodiscard]] float getScale() const { return _look.scaleX; }
    [[nodiscard]] float getScaleX() const { return _look.scaleX; }
    [[nodiscard]] float getScaleY() const { return _look.scaleY; }
    virtual void setRotation(float degrees);
    [[nodiscard]] float getRotation() const { return _look.rotation; }
    virtual void setVisible(bool visible);
    [[nodiscard]] bool isVisible() const { return _look.visible; }

    // ---- Colour ----------------------------------------------------------
    virtual void setOpacity(uint8_t opacity);
    [[nodiscard]] uint8_t getOpacity() const { return _look.opacity; }
    /// Opacity after the parents' cascading.
    [[nodiscard]] uint8_t getDisplayedOpacity() const;
    virtual void setColor(const Color3B& color);
    [[nodiscard]] const Color3B& getColor() const { return _color; }
    [[nodiscard]] Color3B getDisplayedColor() const;
    /// When on, this node's displayed opacity multiplies into its children's.
    void setCascadeOpacityEnabled(bool enabled) { _cascadeOpacity = enabled; }
    [[nodiscard]] bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    void setCascadeColorEnabled(bool enabled) { _cascadeColor = enabled; }
    [[nodiscard]] bool isCascadeColorEnabled() const { return _cascadeColor; }

    // ---- User data -------------------------------------------------------
    /// Retained until replaced or the node goes.
    void setUserObject(Ref* object);
    [[nodiscard]] Ref* getUserObject() const { return _userObject; }
    void setUserData(void* data) { _userData = data; }
    [[nodiscard]] void* getUserData() const { return _userData; }

    // ---- Physics ---------------------------------------------------------
    /// Gives the node a body (retained; null removes it) that moves it while it is in a physics scene.
    void setPhysicsBody(PhysicsBody* body);
    [[nodiscard]] PhysicsBody* getPhysicsBody() const { return _physicsBody; }

    // ---- Life cycle ------------------------------------------------------
    /// Called when the node enters a running scene (children after the parent).
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    /// Called when the node leaves the running scene.
    virtual void onExit();
    /// Stops actions and schedules of this node and its children.
    virtual void cleanup();
    [[nodiscard]] bool isRunning() const { return _running; }

    // ---- Schedules and actions -------------------------------------------
    /// Per-frame hook (seconds since the last frame) once scheduleUpdate was called.
    virtual void update(float dt);
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    /// A keyed timer of this node; interval 0 runs every frame.
    void schedule(std::function<void(float)> fn, float interval, const std::string& key);
    void schedule(std::function<void(float)> fn, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    [[nodiscard]] bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    /// Pauses and resumes this node's schedules, actions and listeners.
    virtual void pause();
    virtual void resume();

    /// Starts `action`. Started during a frame (by a timer, an update or another action), it first
    /// steps in the next frame, so an n-frame delay ends n frames after the one that started it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    [[nodiscard]] Action* getActionByTag(int tag) const;
    [[nodiscard]] size_t getNumberOfRunningActions() const;

    // ---- Transforms ------------------------------------------------------
    [[nodiscard]] AffineTransform getNodeToParentTransform() const;
    [[nodiscard]] AffineTransform getParentToNodeTransform() const;
    [[nodiscard]] AffineTransform getNodeToWorldTransform() const;
    [[nodiscard]] AffineTransform getWorldToNodeTransform() const;
    [[nodiscard]] Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    [[nodiscard]] Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    /// As above, with the node point measured from the anchor.
    [[nodiscard]] Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    [[nodiscard]] Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    /// The content rectangle in the parent's space.
    [[nodiscard]] Rect getBoundingBox() const;

    /// Walks the visible subtree in draw order, calling draw() on each node.
    virtual void visit();
    /// Nothing is drawn on screen; subclasses refresh what they show here.
    virtual void draw();


protected:
    virtual bool init();
    /// Counts every later change of the geometry, colour, opacity or visibility in `counter` (null: no more), so
    /// whoever sets them can tell whether anyone else has since. The counter must outlive the counting.
    void countChangesIn(uint32_t* counter) { _changeCounter = counter; }
    [[nodiscard]] uint32_t* getChangeCounter() const { return _changeCounter; }
    /// For the setters, and a subclass whose own state feeds what the setters are given.
    void noteChange()
    {
        if (_changeCounter)
            ++*_changeCounter;
    }
    /// What a node shows of itself, as a whole.
    struct Look {
        Vec2 position;
        Vec2 anchorPoint;
        Size contentSize;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        float rotation = 0.0f;
        uint8_t opacity = 255;
        bool visible = true;
    };
    /// For a subclass whose setters of these values only store them (a part of an animation frame, set every
    /// frame by an owner that counts its parts' changes itself): stores the values without the virtual setters,
    /// and without counting a change.
    void storeLook(const Look& look) { _look = look; }

private:
    friend class ActionManager;
    friend class EventDispatcher;
    friend class Scheduler;

    // A setter's store: the value, then the change counted.
    template <typename T>
    void store(T& field, const T& value)
    {
        field = value;
        noteChange();
    }
    void sortChildren() const;
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);

    // First, with the object's own header, what a part of an animation frame writes every frame; then what
    // entering and leaving the scene reaches: each shares a cache line with as little else as it can.
    Look _look;
    bool _running = false;
    mutable bool _childrenDirty = false;
    uint32_t* _changeCounter = nullptr;

    Node* _parent = nullptr;
    mutable std::vector<Node*> _children;
    PhysicsBody* _physicsBody = nullptr;
    // This node's records in the scheduler, the action manager and the event dispatcher, set and cleared by them:
    // entering and leaving the scene reaches them directly, not through a lookup among every other node's.
    void* _scheduleLink = nullptr;
    void* _actionLink = nullptr;
    void* _listenerLink = nullptr;

    int _localZOrder = 0;
    uint64_t _orderOfArrival = 0;
    int _tag = INVALID_TAG;
    std::string _name;

    bool _ignoreAnchor = false;

    Color3B _color = Color3B::WHITE;
    bool _cascadeOpacity = false;
    bool _cascadeColor = false;

    Ref* _userObject = nullptr;
    void* _userData = nullptr;
};

} // namespace engine
