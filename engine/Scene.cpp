/*
 * Builds the root node of a tree, as large as the window, and on request gives it a physics world
 * of its own.
 */
#include "engine/Scene.h"

#include "engine/Director.h"
#include "engine/PhysicsWorld.h"

namespace engine {

Scene::Scene() = default;

// Defined here, where PhysicsWorld is a complete type, because the unique_ptr member needs that to
// delete it.
Scene::~Scene() = default;

Scene* Scene::create() { return createWith(&Scene::init); }

Scene* Scene::createWithPhysics() { return createWith(&Scene::initWithPhysics); }

bool Scene::initWithPhysics()
{
    if (!init())
        return false;
    _physicsWorld = std::make_unique<PhysicsWorld>(this);
    return true;
}

bool Scene::init()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace engine
