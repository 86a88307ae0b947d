// Custom-event dispatch and one main-loop frame of a large tree, each beside
// its reference: the same calls made directly, and the 16.7 ms frame budget.
// Nodes kept alive off the scene (cached cells, pooled pieces) must cost a frame
// nothing, and a subtree entering and leaving the scene must cost the same
// whatever else is kept: both are shown beside the same work without them.

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "engine/testing/EngineTesting.h"

#include "support/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

using namespace engine;

namespace {

constexpr int LISTENERS = 1000;
constexpr int NODES = 2000;
constexpr int OFF_SCENE_NODES = 5000;
constexpr int SUBTREE_NODES = 500;

void BM_DirectCalls(benchmark::State& state)
{
    int sink = 0;
    std::vector<std::function<void(EventCustom*)>> calls(LISTENERS, [&sink](EventCustom*) { ++sink; });
    EventCustom event("event_Bench");
    for (auto _ : state) {
        for (auto& fn : calls)
            fn(&event);
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_DirectCalls);

void BM_DispatchCustomEvent(benchmark::State& state)
{
    testing::resetEngine();
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    int sink = 0;
    for (int i = 0; i < LISTENERS; ++i)
        dispatcher->addCustomEventListener("event_Bench", [&sink](EventCustom*) { ++sink; });
    for (auto _ : state) {
        dispatcher->dispatchCustomEvent("event_Bench");
        benchmark::DoNotOptimize(sink);
    }
    testing::resetEngine();
}
BENCHMARK(BM_DispatchCustomEvent);

// Nodes under `root`, each with a looping action, a per-frame update and a touch listener, as the
// game's pieces and cells carry them; every tenth hangs off the root, the rest chain below.
class Busy : public Node {
public:
    static Busy* create() { return createWith(&Busy::initBusy); }
    void update(float dt) override { _elapsed += dt; }
    bool initBusy() { return init(); }

private:
    float _elapsed = 0;
};

void populate(Node* root, int count)
{
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    Node* parent = root;
    for (int i = 0; i < count; ++i) {
        Node* n = Busy::create();
        (i % 10 == 0 ? root : parent)->addChild(n, i % 3);
        n->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)),
                                                            MoveBy::create(0.5f, Vec2(-10, 0)), nullptr)));
        n->scheduleUpdate();
        auto* touch = EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [](Touch*, Event*) { return false; };
        dispatcher->addEventListenerWithSceneGraphPriority(touch, n);
        parent = n;
    }
}

// A populated tree that has been on the scene for a frame and left it, held by the caller.
RefPtr<Node> keptOffScene(Scene* scene, int count)
{
    RefPtr<Node> root(Node::create());
    populate(root.get(), count);
    scene->addChild(root.get());
    Director::getInstance()->mainLoop(1.0f / 60.0f);
    root->removeFromParentAndCleanup(false);
    return root;
}

void mainLoopFrame(benchmark::State& state, bool withOffScene)
{
    testing::resetEngine();
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    RefPtr<Node> kept;
    if (withOffScene)
        kept = keptOffScene(scene, OFF_SCENE_NODES);
    Node* parent = scene;
    for (int i = 0; i < NODES; ++i) {
        Node* n = Node::create();
        (i % 10 == 0 ? scene : parent)->addChild(n, i % 3);
        n->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)),
                                                            MoveBy::create(0.5f, Vec2(-10, 0)), nullptr)));
        parent = n;
    }
    Director* director = Director::getInstance();
    for (auto _ : state)
        director->mainLoop(1.0f / 60.0f);
    kept.reset();
    testing::resetEngine();
}

void BM_MainLoopFrame(benchmark::State& state) { mainLoopFrame(state, false); }
BENCHMARK(BM_MainLoopFrame)->Unit(benchmark::kMicrosecond);

void BM_MainLoopFrameWithOffSceneTree(benchmark::State& state) { mainLoopFrame(state, true); }
BENCHMARK(BM_MainLoopFrameWithOffSceneTree)->Unit(benchmark::kMicrosecond);

// A populated subtree of 500 nodes enters the scene and leaves it again (pausing and resuming every
// schedule, action and listener it holds).
void subtreeEnterExit(benchmark::State& state, bool withOffScene)
{
    testing::resetEngine();
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    RefPtr<Node> kept;
    if (withOffScene)
        kept = keptOffScene(scene, OFF_SCENE_NODES);
    RefPtr<Node> subtree(Node::create());
    populate(subtree.get(), SUBTREE_NODES);
    for (auto _ : state) {
        scene->addChild(subtree.get());
        subtree->removeFromParentAndCleanup(false);
    }
    subtree.reset();
    kept.reset();
    testing::resetEngine();
}

void BM_SubtreeEnterExit(benchmark::State& state) { subtreeEnterExit(state, false); }
BENCHMARK(BM_SubtreeEnterExit)->Unit(benchmark::kMicrosecond);

void BM_SubtreeEnterExitWithOffSceneTree(benchmark::State& state) { subtreeEnterExit(state, true); }
BENCHMARK(BM_SubtreeEnterExitWithOffSceneTree)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return pomubench::runWithComparisons(
        argc, argv,
        {{"BM_DispatchCustomEvent", "BM_DirectCalls", "custom event to 1000 listeners"},
         {"BM_MainLoopFrame", "", "mainLoop, 2000 nodes with actions"},
         {"BM_MainLoopFrameWithOffSceneTree", "BM_MainLoopFrame", "the same with 5000 nodes kept off the scene"},
         {"BM_SubtreeEnterExitWithOffSceneTree", "BM_SubtreeEnterExit",
          "500-node subtree in and out, 5000 kept off the scene"}});
}
