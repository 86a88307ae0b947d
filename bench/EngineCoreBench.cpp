// Custom-event dispatch and one main-loop frame of a large tree, each beside
// its reference: the same calls made directly, and the 16.7 ms frame budget.

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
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

void BM_MainLoopFrame(benchmark::State& state)
{
    testing::resetEngine();
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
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
    testing::resetEngine();
}
BENCHMARK(BM_MainLoopFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return pomubench::runWithComparisons(
        argc, argv,
        {{"BM_DispatchCustomEvent", "BM_DirectCalls", "custom event to 1000 listeners"},
         {"BM_MainLoopFrame", "", "mainLoop, 2000 nodes with actions"}});
}
