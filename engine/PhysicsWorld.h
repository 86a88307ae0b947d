#pragma once
// The physics world of a scene made with Scene::createWithPhysics, over Box2D.
// The scheduler steps it at a fixed rate while its scene runs; after each
// step the nodes of dynamic bodies take their bodies' positions and angles.
// Lengths are pixels on this side and metres inside the solver, PTM_RATIO
// pixels to a metre, so gravity and velocities are in pixels per second.

#include "engine/Types.h"

#include <functional>
#include <memory>
#include <vector>

class b2World;

namespace engine {

class PhysicsBody;
class PhysicsContact;
class Scene;

class PhysicsWorld {
public:
    /// Pixels per solver metre.
    static constexpr float PTM_RATIO = 32.0f;
    /// Seconds of one solver step.
    static constexpr float FIXED_STEP = 1.0f / 60.0f;
    /// Steps taken at most per frame; time beyond them is dropped so a long frame cannot stall the next ones.
    static constexpr int MAX_STEPS_PER_FRAME = 10;
    /// Gravity of a new world, pixels per second squared.
    static constexpr float DEFAULT_GRAVITY_Y = -98.0f;

    /// Contact-begin callback; returning false lets the two bodies pass through each other.
    using ContactBeginCallback = std::function<bool(PhysicsContact&)>;

    explicit PhysicsWorld(Scene* scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Gravity in pixels per second squared; wakes resting bodies so they follow it.
    void setGravity(const Vec2& gravity);
    [[nodiscard]] Vec2 getGravity() const { return _gravity; }

    /// Puts a body into the world (done by nodes entering the scene); the world retains it.
    void addBody(PhysicsBody* body);
    /// Takes a body out of the world and releases it.
    void removeBody(PhysicsBody* body);
    void removeAllBodies();
    /// The bodies in the world; owned by their nodes.
    [[nodiscard]] const std::vector<PhysicsBody*>& getAllBodies() const { return _bodies; }

    /// Advances the world by dt seconds in FIXED_STEP steps (the scheduler calls it each frame).
    void step(float dt);

    /// Called on the main thread for each pair of bodies that starts touching.
    void setContactBeginCallback(ContactBeginCallback callback) { _onContactBegin = std::move(callback); }

    /// The scene that owns the world.
    [[nodiscard]] Scene* getScene() const { return _scene; }

private:
    class ContactListener;
    friend class ContactListener;

    void fixedStep();
    void syncNodesToBodies();
    void syncBodiesToNodes();
    void flushPending();

    Scene* _scene;
    std::unique_ptr<b2World> _world;
    std::unique_ptr<ContactListener> _contactListener;
    Vec2 _gravity;
    float _accumulator = 0.0f;
    std::vector<PhysicsBody*> _bodies;
    // Adds and removals asked for during a step (from contact callbacks) wait for its end.
    std::vector<PhysicsBody*> _pendingAdds;
    std::vector<PhysicsBody*> _pendingRemovals;
    bool _stepping = false;
    ContactBeginCallback _onContactBegin;
};

} // namespace engine
