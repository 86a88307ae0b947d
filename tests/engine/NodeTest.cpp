/*
 * Checks the node tree: child order, transforms, cascading colour and opacity, entering and
 * leaving a running scene, and release of memory. Nodes become running when the director runs
 * their scene, and the tests on updates, actions and touches then step frames by hand. Engine
 * state is shared by all tests, so the fixture resets it before and after each one.
 */
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
namespace et = engine::testing;

namespace {

class NodeTest : public ::testing::Test {
protected:
    void SetUp() override { et::resetEngine(); }
    void TearDown() override { et::resetEngine(); }
};

// Logs before calling the base method, which passes the event on to the children, so a parent
// appears before its children both on entering and on leaving. The log is borrowed: it must be set
// before the node enters and must outlive the node's last exit.
struct LifeProbe : Node {
    std::string* log = nullptr;
    void onEnter() override { *log += "enter:" + getName() + " "; Node::onEnter(); }
    void onExit() override { *log += "exit:" + getName() + " "; Node::onExit(); }
    // The returned node belongs to the autorelease pool; it lives on only if a parent or another
    // owner takes it before the pool is drained.
    static LifeProbe* make(const std::string& name, std::string* log)
    {
        auto* p = new LifeProbe();
        p->setName(name);
        p->log = log;
        p->autorelease();
        return p;
    }
};

// Joins the names in the order the parent stores them and does no sorting, so the tests see the
// parent's own order.
std::string order(const Node* parent)
{
    std::string s;
    for (const Node* c : parent->getChildren())
        s += c->getName();
    return s;
}

TEST_F(NodeTest, ChildrenSortByLocalZThenArrival)
{
    Node* root = Node::create();
    // By z this gives d (-1), then b and e (0), then a and c (1); equal z keeps the order of
    // arrival.
    const struct { const char* name; int z; } adds[] = {{"a", 1}, {"b", 0}, {"c", 1}, {"d", -1}, {"e", 0}};
    for (const auto& a : adds) {
        Node* n = Node::create();
        root->addChild(n, a.z, a.name);
    }
    EXPECT_EQ(order(root), "dbeac");
    root->getChildByName("b")->setLocalZOrder(1); // re-ordering counts as a new arrival
    EXPECT_EQ(order(root), "deacb");
    EXPECT_EQ(root->getChildByName("zz"), nullptr);
}

TEST_F(NodeTest, TransformsRoundTripThroughParents)
{
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2.0f);
    Node* child = Node::create();
    child->setContentSize(Size(10, 20));
    child->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    child->setPosition(5, 5);
    child->setRotation(90); // clockwise
    parent->addChild(child);

    // The child's centre sits at its position in the parent.
    EXPECT_TRUE(child->convertToWorldSpace(Vec2(5, 10)).fuzzyEquals(Vec2(110, 210), 1e-3f));
    // A point to the child's right turns downwards under a clockwise turn.
    EXPECT_TRUE(child->convertToWorldSpaceAR(Vec2(1, 0)).fuzzyEquals(Vec2(110, 208), 1e-3f));
    const Vec2 world(123, 187);
    EXPECT_TRUE(child->convertToWorldSpace(child->convertToNodeSpace(world)).fuzzyEquals(world, 1e-3f));

    // The box is in the parent's space, so the quarter turn swaps 10 by 20 into 20 by 10 but the
    // parent's scale of 2 doesn't enter.
    const Rect box = child->getBoundingBox();
    EXPECT_NEAR(box.size.width, 20, 1e-3f);
    EXPECT_NEAR(box.size.height, 10, 1e-3f);
    EXPECT_NEAR(box.getMidX(), 5, 1e-3f);
}

TEST_F(NodeTest, IgnoreAnchorPlacesTheOrigin)
{
    Node* n = Node::create();
    n->setContentSize(Size(100, 100));
    n->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // With the flag on, the position places the lower-left corner. Without it the middle anchor
    // would put that corner at 10 - 50 = -40.
    n->setIgnoreAnchorPointForPosition(true);
    n->setPosition(10, 10);
    EXPECT_TRUE(n->convertToWorldSpace(Vec2::ZERO).fuzzyEquals(Vec2(10, 10), 1e-4f));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor(Color3B(255, 0, 0));
    child->setOpacity(128);
    // Until cascading is enabled the child shows its own 128, whatever the parent has.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // Enabling the cascade reaches existing children at once: 128 x 128 / 255 is about 64. The
    // child's own colour was never set, so it takes the parent's red.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 0));
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene)
{
    std::string log;
    Scene* scene = Scene::create();
    LifeProbe* a = LifeProbe::make("a", &log);
    a->addChild(LifeProbe::make("b", &log));
    scene->addChild(a);
    // Joining a scene that isn't running yet enters nothing; the events come when the director
    // runs the scene, without a frame being stepped.
    EXPECT_EQ(log, "");
    Director::getInstance()->runWithScene(scene);
    EXPECT_EQ(log, "enter:a enter:b ");
    EXPECT_TRUE(a->isRunning());
    log.clear();
    a->removeFromParent();
    EXPECT_EQ(log, "exit:a exit:b ");
    et::resetEngine(); // before the log goes
}

TEST_F(NodeTest, WhatANodeGetsAgainAfterLosingItAllStopsAndGoesOnWithItsExitAndEnter)
{
    // Once with the node's own cleanup, once with the engine's reset, which forgets every node's.
    RefPtr<Node> node(Node::create());
    node->setContentSize(Size(750, 1334));
    int updates = 0;
    int touches = 0;
    // Gives the node an update on each frame, a start at x 0, a move of 600 over 10 seconds and a
    // touch listener. The listener counts the touch, then returns false and so doesn't claim it.
    auto give = [&] {
        node->schedule([&](float) { ++updates; }, 0.0f, "tick");
        node->setPositionX(0);
        node->runAction(MoveBy::create(10.0f, Vec2(600, 0)));
        auto* touch = EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [&](Touch*, Event*) { return ++touches, false; };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, node.get());
    };
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "after a reset" : "after a cleanup");
        scene->addChild(node.get());
        give();
        et::stepFrames(2);
        if (reset) {
            // The old scene can't be used after the reset, so the node goes into a new one.
            et::resetEngine();
            scene = Scene::create();
            Director::getInstance()->runWithScene(scene);
            scene->addChild(node.get());
        } else {
            node->cleanup();
            Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(node.get());
        }
        // The first set has already run for two frames, so the counters start again and just the
        // second set is measured.
        updates = touches = 0;
        give();
        // Leaving without cleanup keeps the update, the move and the listener but pauses them:
        // three frames and a tap must change nothing.
        node->removeFromParentAndCleanup(false);
        et::stepFrames(3);
        et::tapNode(scene);
        EXPECT_EQ(updates, 0);
        EXPECT_EQ(touches, 0);
        EXPECT_FLOAT_EQ(node->getPositionX(), 0);
        scene->addChild(node.get());
        et::stepFrames(3);
        et::tapNode(node.get());
        // Back in the scene all three go on without being given again: three frames make three
        // updates, one tap makes one touch.
        EXPECT_EQ(updates, 3);
        EXPECT_EQ(touches, 1);
        EXPECT_GT(node->getPositionX(), 0);
        // This time everything is cleaned up, so the next pass starts with a bare node that has no
        // parent.
        node->removeFromParentAndCleanup(true);
    }
}

TEST_F(NodeTest, TreeIsFreedWithItsRoot)
{
    const auto before = Ref::liveObjectCount();
    {
        // Builds 31 nodes: the root and ten children, each with a child and a user object. Nothing
        // but the pool holds the root, so draining it must release them all, user objects
        // included.
        Node* root = Node::create();
        for (int i = 0; i < 10; ++i) {
            Node* n = Node::create();
            n->addChild(Node::create());
            n->setUserObject(Node::create());
            root->addChild(n);
        }
    }
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

TEST_F(NodeTest, LayerCoversTheDesignResolution)
{
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(750, 1334));
}

} // namespace
