/*
 * Runs a Box2D world in fixed steps and keeps nodes and solver bodies in agreement. The scheduler
 * calls step, which adds the frame time to an accumulator and runs fixedStep for each full step it
 * holds. Each fixedStep first carries moved nodes into the solver, then steps it, then applies the
 * adds and removals queued meanwhile; the nodes are written once, after the last step of the
 * frame. _stepping guards the solver, which must not gain or lose bodies while it is inside Step.
 */
#include "engine/PhysicsWorld.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/PhysicsBody.h"
#include "engine/PhysicsContact.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace engine {

namespace {

const char* const STEP_KEY = "engine.PhysicsWorld.step";
constexpr float RADIANS_TO_DEGREES = 57.29577951308232f;
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

// Reads back the pointer that addBody stored in the body definition's user data.
PhysicsBody* bodyOf(b2Fixture* fixture)
{
    return reinterpret_cast<PhysicsBody*>(fixture->GetBody()->GetUserData().pointer);
}

// World position in pixels, so a node also counts as moved when only its parent moved.
Vec2 worldPositionOf(Node* node)
{
    Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

} // namespace

// Asks the game once when two fixtures begin to touch and remembers a refusal by contact pointer.
// Bodies with several shapes can therefore cause several calls for one pair of bodies.
class PhysicsWorld::ContactListener : public b2ContactListener {
public:
    explicit ContactListener(PhysicsWorld& world) : _world(world) {}

    void BeginContact(b2Contact* contact) override
    {
        if (!_world._onContactBegin)
            return;
        PhysicsContact info(bodyOf(contact->GetFixtureA()), bodyOf(contact->GetFixtureB()));
        if (!_world._onContactBegin(info))
            _ignored.insert(contact);
    }

    // Box2D reuses the memory of ended contacts, so a stale pointer left here could disable an
    // unrelated later contact.
    void EndContact(b2Contact* contact) override { _ignored.erase(contact); }

    void PreSolve(b2Contact* contact, const b2Manifold*) override
    {
        // The solver re-enables every contact each step; a refused one stays refused until it ends.
        if (_ignored.count(contact))
            contact->SetEnabled(false);
    }

private:
    PhysicsWorld& _world;
    std::set<b2Contact*> _ignored;
};

PhysicsWorld::PhysicsWorld(Scene* scene)
    : _scene(scene)
    , _world(std::make_unique<b2World>(b2Vec2(0.0f, DEFAULT_GRAVITY_Y / PTM_RATIO)))
    , _contactListener(std::make_unique<ContactListener>(*this))
    , _gravity(0.0f, DEFAULT_GRAVITY_Y)
{
    _world->SetContactListener(_contactListener.get());
    // The key and this together identify the entry; the destructor unschedules with the same pair,
    // as the lambda holds a bare this.
    Director::getInstance()->getScheduler()->schedule(
        [this](float dt) {
            if (_scene && _scene->isRunning())
                step(dt);
        },
        this, 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, false, STEP_KEY);
}

PhysicsWorld::~PhysicsWorld()
{
    if (Director::hasInstance())
        Director::getInstance()->getScheduler()->unschedule(STEP_KEY, this);
    // With the flag down, removeBody acts at once instead of queueing, which the loop in
    // removeAllBodies needs to finish. The solver world and listener still exist here, as members
    // are destroyed after this body.
    _stepping = false;
    _pendingAdds.clear();
    removeAllBodies();
}

void PhysicsWorld::setGravity(const Vec2& gravity)
{
    // A NaN or infinite component leaves the previous gravity in force.
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y))
        return;
    _gravity = gravity;
    _world->SetGravity(b2Vec2(gravity.x / PTM_RATIO, gravity.y / PTM_RATIO));
    for (PhysicsBody* body : _bodies) {
        if (body->_body && body->_dynamic)
            body->_body->SetAwake(true);
    }
}

void PhysicsWorld::addBody(PhysicsBody* body)
{
    if (!body || body->_world)
        return;
    // The solver is locked during Step, so the body waits in the queue, held by a reference that
    // flushPending drops. A second request for the same body is ignored.
    if (_stepping) {
        if (std::find(_pendingAdds.begin(), _pendingAdds.end(), body) == _pendingAdds.end()) {
            body->retain();
            _pendingAdds.push_back(body);
        }
        return;
    }
    b2BodyDef def;
    def.type = body->_dynamic ? b2_dynamicBody : b2_staticBody;
    def.userData.pointer = reinterpret_cast<uintptr_t>(body);
    if (Node* node = body->_node) {
        const Vec2 position = worldPositionOf(node);
        // Pixels become metres and clockwise degrees become counterclockwise radians: a node at x
        // 64 rotated by 90 gives 2 m and about -1.571.
        def.position.Set(position.x / PTM_RATIO, position.y / PTM_RATIO);
        def.angle = -node->getRotation() / RADIANS_TO_DEGREES;
        body->_syncedPosition = position;
        body->_syncedRotation = node->getRotation();
    }
    body->retain();
    _bodies.push_back(body);
    body->createSolverBody(this, _world->CreateBody(&def));
}

void PhysicsWorld::removeBody(PhysicsBody* body)
{
    if (!body)
        return;
    // A body still waiting to join has no solver body from this world, so cancelling the add only
    // drops the queue's reference.
    if (auto pending = std::find(_pendingAdds.begin(), _pendingAdds.end(), body); pending != _pendingAdds.end()) {
        _pendingAdds.erase(pending);
        body->release();
        return;
    }
    if (body->_world != this)
        return;
    if (_stepping) {
        if (std::find(_pendingRemovals.begin(), _pendingRemovals.end(), body) == _pendingRemovals.end())
            _pendingRemovals.push_back(body);
        return;
    }
    // The release comes last because it may delete the body.
    _bodies.erase(std::remove(_bodies.begin(), _bodies.end(), body), _bodies.end());
    body->destroySolverBody();
    body->release();
}

void PhysicsWorld::removeAllBodies()
{
    while (!_bodies.empty())
        removeBody(_bodies.back());
}

void PhysicsWorld::step(float dt)
{
    // Written as a negation so that NaN is refused too; _stepping stops a contact callback from
    // re-entering the solver.
    if (!(dt > 0.0f) || _stepping)
        return;
    _accumulator += dt;
    int steps = 0;
    while (_accumulator >= FIXED_STEP && steps < MAX_STEPS_PER_FRAME) {
        fixedStep();
        _accumulator -= FIXED_STEP;
        ++steps;
    }
    // After a 0.5 s frame 30 steps are due and 10 run; the remaining third of a second is cut to
    // at most one step.
    if (steps == MAX_STEPS_PER_FRAME)
        _accumulator = std::min(_accumulator, FIXED_STEP);
    if (steps > 0)
        syncBodiesToNodes();
}

void PhysicsWorld::fixedStep()
{
    syncNodesToBodies();
    _stepping = true;
    _world->Step(FIXED_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    _stepping = false;
    flushPending();
}

void PhysicsWorld::flushPending()
{
    // The lists are swapped into locals first, so the calls below work on empty queues. _stepping
    // must already be false, or both calls would queue again.
    std::vector<PhysicsBody*> removals;
    removals.swap(_pendingRemovals);
    for (PhysicsBody* body : removals)
        removeBody(body);
    std::vector<PhysicsBody*> adds;
    adds.swap(_pendingAdds);
    for (PhysicsBody* body : adds) {
        addBody(body);
        // addBody has taken the world's own reference by now, so this drops only the one held for
        // the queue.
        body->release();
    }
}

void PhysicsWorld::syncNodesToBodies()
{
    // Game code may move a node itself; its body is carried to the new place.
    for (PhysicsBody* body : _bodies) {
        Node* node = body->_node;
        if (!node || !body->_body)
            continue;
        const Vec2 position = worldPositionOf(node);
        const float rotation = node->getRotation();
        // Exact comparison works because the stored values came from the same calculation. Between
        // two steps of one frame the nodes are unchanged, so the solver's progress isn't
        // overwritten.
        if (position.x == body->_syncedPosition.x && position.y == body->_syncedPosition.y &&
            rotation == body->_syncedRotation)
            continue;
        body->_body->SetTransform(b2Vec2(position.x / PTM_RATIO, position.y / PTM_RATIO),
                                  -rotation / RADIANS_TO_DEGREES);
        body->_body->SetAwake(true);
        body->_syncedPosition = position;
        body->_syncedRotation = rotation;
    }
}

void PhysicsWorld::syncBodiesToNodes()
{
    for (PhysicsBody* body : _bodies) {
        Node* node = body->_node;
        if (!node || !body->_body || !body->_dynamic)
            continue;
        const b2Vec2 p = body->_body->GetPosition();
        const Vec2 position(p.x * PTM_RATIO, p.y * PTM_RATIO);
        Node* parent = node->getParent();
        node->setPosition(parent ? parent->convertToNodeSpace(position) : position);
        if (body->_rotationEnabled)
            node->setRotation(-body->_body->GetAngle() * RADIANS_TO_DEGREES);
        // Read back what the node holds, so the next step sees no outside move.
        body->_syncedPosition = worldPositionOf(node);
        // Converting to parent space and back can round; storing the solver's position instead
        // could look like a move and reset the body every step.
        body->_syncedRotation = node->getRotation();
    }
}

} // namespace engine
