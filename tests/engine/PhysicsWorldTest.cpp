/*
 * Runs small physics scenes for a fixed stretch of time and checks where bodies fall, rest or pass
 * through, with tolerances for the solver's steps. A body joins the world when its node is added
 * to the physics scene, and the node's position then follows the body. The last test feeds
 * accelerometer samples through the event dispatcher into the world's gravity.
 */
#include "engine/PhysicsWorld.h"

#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Node.h"
#include "engine/PhysicsBody.h"
#include "engine/PhysicsContact.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class PhysicsWorldTest : public ::testing::Test {
protected:
    // The reset comes first so that the new scene is the one running. Scene and world are plain
    // pointers without ownership, valid until the reset in TearDown.
    void SetUp() override
    {
        engine::testing::resetEngine();
        scene = Scene::createWithPhysics();
        Director::getInstance()->runWithScene(scene);
        engine::testing::stepFrames(1);
        world = scene->getPhysicsWorld();
    }
    void TearDown() override
    {
        // The accelerometer is set through static calls on Device, not through the scene, so it
        // gets a reset of its own.
        Device::resetAccelerometer();
        engine::testing::resetEngine();
    }

    // Adds a ball of radius 10 straight to the scene, so its position is also its world position.
    // The body is attached before the node is added and enters the world with it.
    Node* addBall(const Vec2& position)
    {
        Node* ball = Node::create();
        ball->setPosition(position);
        ball->setPhysicsBody(PhysicsBody::createCircle(10.0f, PhysicsMaterial{1.0f, 0.0f, 0.5f}));
        scene->addChild(ball);
        return ball;
    }

    Scene* scene = nullptr;
    PhysicsWorld* world = nullptr;
};

} // namespace

TEST_F(PhysicsWorldTest, OnlyAPhysicsSceneHasAWorld)
{
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->getScene(), scene);
    // A plain scene returns null here, so callers have to check before using the world.
    EXPECT_EQ(Scene::create()->getPhysicsWorld(), nullptr);
    EXPECT_FLOAT_EQ(world->getGravity().y, PhysicsWorld::DEFAULT_GRAVITY_Y);
}

TEST_F(PhysicsWorldTest, ABodyFallsUnderGravityAndItsNodeFollows)
{
    Node* ball = addBall(Vec2(100.0f, 500.0f));
    PhysicsBody* body = ball->getPhysicsBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->getNode(), ball);
    EXPECT_EQ(body->getWorld(), world);
    EXPECT_GT(body->getMass(), 0.0f);

    engine::testing::stepFrames(60, 1.0f / 60.0f);
    // One second under 98 px/s^2 falls about 49 px (the solver's steps add a little).
    EXPECT_NEAR(ball->getPositionY(), 500.0f - 49.0f, 2.0f);
    EXPECT_NEAR(ball->getPositionX(), 100.0f, 1e-3f);
    EXPECT_NEAR(body->getVelocity().y, -98.0f, 1.0f);

    // Replaces the mass that came from the shape.
    body->setMass(5.0f);
    EXPECT_FLOAT_EQ(body->getMass(), 5.0f);
    body->setVelocity(Vec2(0.0f, 200.0f));
    const float y = ball->getPositionY();
    // Six frames are 0.1 s: 200 x 0.1 less about 0.5 for gravity gives some 19.5 px up, so 15
    // leaves a margin.
    engine::testing::stepFrames(6, 1.0f / 60.0f);
    EXPECT_GT(ball->getPositionY(), y + 15.0f);

    // Sideways gravity pulls it sideways.
    world->setGravity(Vec2(200.0f, 0.0f));
    const float x = ball->getPositionX();
    // Half a second at 200 px/s^2 moves it about 0.5 x 200 x 0.25 = 25 px.
    engine::testing::stepFrames(30, 1.0f / 60.0f);
    EXPECT_GT(ball->getPositionX(), x + 20.0f);

    // A node taken out of the scene takes its body out of the world.
    RefPtr<PhysicsBody> kept(body);
    ball->removeFromParent();
    EXPECT_TRUE(world->getAllBodies().empty());
    EXPECT_EQ(body->getWorld(), nullptr);
}

TEST_F(PhysicsWorldTest, AStaticFloorStopsABodyAndReportsTheContact)
{
    Node* floor = Node::create();
    floor->setPosition(Vec2(100.0f, 100.0f));
    floor->setPhysicsBody(PhysicsBody::createEdgeBox(Size(400.0f, 20.0f), PhysicsMaterial{0.1f, 0.0f, 0.5f}));
    scene->addChild(floor);
    EXPECT_FALSE(floor->getPhysicsBody()->isDynamic());
    Node* ball = addBall(Vec2(100.0f, 200.0f));

    int contacts = 0;
    world->setContactBeginCallback([&](PhysicsContact& contact) {
        // Which body comes as A and which as B isn't settled, so both orders are accepted.
        const bool pair = (contact.getBodyA() == floor->getPhysicsBody() && contact.getBodyB() == ball->getPhysicsBody()) ||
                          (contact.getBodyB() == floor->getPhysicsBody() && contact.getBodyA() == ball->getPhysicsBody());
        EXPECT_TRUE(pair);
        ++contacts;
        // True lets the contact take effect; false would let the ball fall through the floor.
        return true;
    });
    // The ball's lower side has 80 px to fall, about 1.3 s at 98 px/s^2; the remaining time lets
    // it come to rest.
    engine::testing::advanceTime(4.0f);
    // The callback marks the start of a contact, so a ball that stays on the floor is reported
    // once, not on each step.
    EXPECT_EQ(contacts, 1);
    // Resting on the top edge (y 110) with its 10 px radius.
    EXPECT_NEAR(ball->getPositionY(), 120.0f, 1.5f);
    EXPECT_FLOAT_EQ(floor->getPositionY(), 100.0f);
}

TEST_F(PhysicsWorldTest, AClosedChainHoldsBodiesInside)
{
    Node* glass = Node::create();
    glass->setPosition(Vec2(100.0f, 100.0f));
    // Counter-clockwise, closed by repeating the first point.
    glass->setPhysicsBody(PhysicsBody::createEdgeChain(
        {Vec2(-100.0f, 200.0f), Vec2(-100.0f, 0.0f), Vec2(100.0f, 0.0f), Vec2(100.0f, 200.0f), Vec2(-100.0f, 200.0f)},
        PhysicsMaterial{0.1f, 0.0f, 0.0f}));
    scene->addChild(glass);
    Node* ball = addBall(Vec2(150.0f, 250.0f));
    world->setGravity(Vec2(300.0f, -98.0f)); // tilted towards the right wall
    engine::testing::advanceTime(4.0f);
    // The ball ends in the lower right corner, one radius from both sides: 100 + 10 = 110 and 200
    // - 10 = 190.
    EXPECT_NEAR(ball->getPositionY(), 110.0f, 1.5f);
    EXPECT_NEAR(ball->getPositionX(), 190.0f, 1.5f);
}

TEST_F(PhysicsWorldTest, ShapesTakeTheNodeScale)
{
    Node* floor = Node::create();
    floor->setPosition(Vec2(100.0f, 100.0f));
    floor->setPhysicsBody(PhysicsBody::createEdgeChain({Vec2(-200.0f, 0.0f), Vec2(200.0f, 0.0f)},
                                                       PhysicsMaterial{0.1f, 0.0f, 0.5f}));
    scene->addChild(floor);
    Node* holder = Node::create();
    // The scale sits on the parent, so this covers the scale a body inherits. If it were ignored,
    // the radius of 10 would rest at world y 110, which is 55 in the holder and outside the
    // tolerance.
    holder->setScale(2.0f);
    scene->addChild(holder);
    Node* ball = Node::create();
    ball->setPosition(Vec2(50.0f, 100.0f)); // world (100, 200)
    ball->setPhysicsBody(PhysicsBody::createCircle(10.0f, PhysicsMaterial{1.0f, 0.0f, 0.5f}));
    holder->addChild(ball);
    engine::testing::advanceTime(4.0f);
    // A 20 px radius in the world rests 20 px above the floor: y 60 in the holder's space.
    EXPECT_NEAR(ball->getPositionY(), 60.0f, 1.0f);
    EXPECT_NEAR(ball->getPositionX(), 50.0f, 0.5f);
}

TEST_F(PhysicsWorldTest, ARefusedContactLetsTheBodyThrough)
{
    Node* floor = Node::create();
    floor->setPosition(Vec2(100.0f, 100.0f));
    floor->setPhysicsBody(PhysicsBody::createEdgeChain({Vec2(-200.0f, 0.0f), Vec2(200.0f, 0.0f)}));
    scene->addChild(floor);
    Node* ball = addBall(Vec2(100.0f, 150.0f));
    world->setContactBeginCallback([](PhysicsContact&) { return false; });
    // Free fall covers about 440 px in 3 s, so a ball that wasn't stopped is far below the floor
    // at y 100.
    engine::testing::advanceTime(3.0f);
    EXPECT_LT(ball->getPositionY(), 50.0f);
}

TEST_F(PhysicsWorldTest, AccelerometerSamplesReachListenersAtTheInterval)
{
    std::vector<Acceleration> readings;
    auto* listener = EventListenerAcceleration::create([&](Acceleration* a, Event*) {
        // Stores a copy, so the later checks don't depend on the pointer handed to the callback.
        readings.push_back(*a);
        world->setGravity(Vec2(float(a->x * 200.0), float(a->y * 200.0)));
    });
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    Device::setAccelerometerInterval(0.5f);
    Device::setAccelerometerEnabled(true);
    Acceleration sample{};
    sample.x = 0.5;
    sample.y = -0.25;
    // Set once but delivered again at each interval while the accelerometer is enabled.
    Device::setAccelerationSample(sample);

    // 27 frames are 0.45 s, still short of the 0.5 s interval; four more make about 0.52 s and
    // bring the first reading.
    engine::testing::stepFrames(27, 1.0f / 60.0f);
    EXPECT_TRUE(readings.empty());
    engine::testing::stepFrames(4, 1.0f / 60.0f);
    ASSERT_EQ(readings.size(), 1u);
    // The listener multiplies by 200: 0.5 gives 100 and -0.25 gives -50.
    EXPECT_FLOAT_EQ(world->getGravity().x, 100.0f);
    EXPECT_FLOAT_EQ(world->getGravity().y, -50.0f);

    // Now 91 frames, about 1.52 s, have passed, so readings came at 0.5, 1.0 and 1.5 s.
    engine::testing::stepFrames(60, 1.0f / 60.0f);
    EXPECT_EQ(readings.size(), 3u);
    Device::setAccelerometerEnabled(false);
    engine::testing::stepFrames(120, 1.0f / 60.0f);
    EXPECT_EQ(readings.size(), 3u);
}
