#pragma once
// The root of a tree the director runs.

#include "engine/Node.h"

#include <memory>

namespace engine {

class PhysicsWorld;

class Scene : public Node {
public:
    static Scene* create();
    /// A scene that owns a physics world, stepped while the scene runs.
    static Scene* createWithPhysics();

    Scene();
    ~Scene() override;

    /// The scene's physics world (owned by the scene), or null for a scene made without physics.
    [[nodiscard]] PhysicsWorld* getPhysicsWorld() const { return _physicsWorld.get(); }

protected:
    bool init() override;
    bool initWithPhysics();

private:
    std::unique_ptr<PhysicsWorld> _physicsWorld;
};

} // namespace engine
