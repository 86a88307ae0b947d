/*
 * Runs actions on nodes of a live scene by stepping frames by hand, then checks when callbacks
 * fire and where nodes end up. The early tests cover single actions and their combinations:
 * sequences, spawns, easing, repeats, stopping and removal. The middle ones cover what happens to
 * actions when their node leaves the stage, returns or is destroyed. The last group compares frame
 * numbers to fix the frame from which an action counts, whoever started it. Callbacks mostly write
 * to locals captured by reference, so an action must be finished or stopped before those locals go
 * out of scope.
 */
#include "engine/ActionEase.h"
#include "engine/ActionManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace engine;
namespace et = engine::testing;

namespace {

class ActionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        et::resetEngine();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        node = Node::create();
        // The node has to be in the running scene, because actions of a node off stage do not
        // advance.
        scene->addChild(node);
    }
    void TearDown() override { et::resetEngine(); }

    // Both are plain pointers: the director holds the scene and the scene holds the node, so
    // removing the node may destroy it.
    Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(ActionTest, CallAfterDelayFiresInTheFrameThatCrossesIt)
{
    int fired = 0;
    int frameFired = -1;
    int frame = 0;
    // Half a second at 60 steps a second is 30 steps. The callback must land on step 30 even
    // though the float sum of the steps may be slightly off, and the ten further steps show that
    // it fires once.
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] {
                                         ++fired;
                                         frameFired = frame;
                                     }),
                                     nullptr));
    // The loop uses the outer variable because the callback reads it by reference to learn which
    // step it ran in.
    for (frame = 1; frame <= 40; ++frame)
        et::stepFrames(1, 1.0f / 60.0f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(frameFired, 30);

    // Uneven steps: 0.3 + 0.3 crosses 0.5 on the second.
    fired = 0;
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++fired; }), nullptr));
    et::stepFrames(1, 0.3f);
    EXPECT_EQ(fired, 0);
    et::stepFrames(1, 0.3f);
    EXPECT_EQ(fired, 1);
    // A finished sequence has to leave the node by itself, or this count would grow with every
    // action run.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequenceOfInstantsRunsInOneStepInOrder)
{
    std::vector<int> seen;
    // The zero delay between the calls must not cost a frame, so one step yields both entries.
    node->runAction(Sequence::create(CallFunc::create([&] { seen.push_back(1); }), DelayTime::create(0),
                                     CallFunc::create([&] { seen.push_back(2); }), nullptr));
    et::stepFrames(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST_F(ActionTest, MovesScalesFadesReachTheirEnds)
{
    node->setPosition(0, 0);
    // The parts differ in length: scaling is over after 30 frames while the others are halfway.
    // The spawn therefore has to last as long as its longest part and leave the finished scale
    // alone.
    node->runAction(Spawn::create(MoveTo::create(1.0f, Vec2(100, 50)), ScaleTo::create(0.5f, 2.0f),
                                  FadeOut::create(1.0f), RotateBy::create(1.0f, 90), nullptr));
    et::stepFrames(30);
    // Midway values get a tolerance because they depend on summed float steps. End values are
    // checked without one, since an action must land on its target.
    EXPECT_NEAR(node->getPositionX(), 50, 0.5f);
    EXPECT_FLOAT_EQ(node->getScale(), 2.0f);
    et::stepFrames(30);
    EXPECT_EQ(node->getPosition(), Vec2(100, 50));
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_FLOAT_EQ(node->getRotation(), 90);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, EasingKeepsEndsAndBendsTheMiddle)
{
    node->setPosition(0, 0);
    // Ease-in raises progress to the given rate: at half time 0.5 squared is 0.25, so the node
    // stands at 25 of 100. At the end 1 squared is still 1, so the full distance is kept.
    node->runAction(EaseIn::create(MoveBy::create(1.0f, Vec2(100, 0)), 2.0f));
    et::stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 25, 0.5f);
    et::stepFrames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
}

TEST_F(ActionTest, RepeatCountsAndRepeatForeverGoesOn)
{
    int calls = 0;
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }),
                                                    nullptr),
                                   3));
    // Three rounds of 0.1 seconds are over well within these 60 frames, so a fourth round would
    // show up in the count.
    et::stepFrames(60);
    EXPECT_EQ(calls, 3);

    int ticks = 0;
    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++ticks; }), nullptr)));
    // Sixty frames hold four rounds of 0.25 seconds, the fourth ending on the last frame. Time
    // lost between rounds would leave the count at 3.
    et::stepFrames(60);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(other->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, StopByTagAndRemovalEndActions)
{
    int calls = 0;
    auto* a = Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }), nullptr);
    a->setTag(7);
    node->runAction(a);
    EXPECT_EQ(node->getActionByTag(7), a);
    // Stopped before any frame ran. The 20 frames that follow last longer than the 0.1 second
    // delay, so a surviving action would have called.
    node->stopActionByTag(7);
    et::stepFrames(20);
    EXPECT_EQ(calls, 0);

    // A removed node's pending call never runs.
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }), nullptr));
    node->removeFromParent();
    // The scene held the node, so the pointer may dangle after the removal.
    node = nullptr;
    et::stepFrames(20);
    EXPECT_EQ(calls, 0);
}

TEST_F(ActionTest, ActionMayRemoveItsOwnNode)
{
    // Counted before the node is created, so equality at the end means the node and its actions
    // were all freed.
    const auto before = Ref::liveObjectCount();
    Node* n = Node::create();
    scene->addChild(n);
    // The first call removes the node, and with it this sequence, while the sequence is being
    // stepped. Instants normally run on within one step, so the second call checks that the
    // sequence stops at once.
    n->runAction(Sequence::create(CallFunc::create([n] { n->removeFromParent(); }),
                                  CallFunc::create([] { ADD_FAILURE() << "ran after its node left"; }), nullptr));
    et::stepFrames(3);
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

TEST_F(ActionTest, ActionsWaitWhileTheNodeIsOffStage)
{
    Node* loose = Node::create();
    // Without a parent nothing else holds the autoreleased node, so it needs its own reference to
    // survive the frames. The release at the end balances it.
    loose->retain();
    loose->runAction(MoveTo::create(0.1f, Vec2(10, 10)));
    et::stepFrames(10);
    // The move lasts 0.1 seconds, about 6 frames, so 10 frames would have finished it had it not
    // been waiting.
    EXPECT_EQ(loose->getPosition(), Vec2::ZERO);
    scene->addChild(loose);
    et::stepFrames(10);
    EXPECT_EQ(loose->getPosition(), Vec2(10, 10));
    loose->release();
}

// Writes its name each step and never ends.
class Mark : public Action {
public:
    static Mark* create(std::string* log, char name)
    {
        auto* mark = new Mark();
        mark->_log = log;
        mark->_name = name;
        // Follows the engine's create pattern: the caller gets an autoreleased object, and running
        // it on a node is what keeps it alive.
        mark->autorelease();
        return mark;
    }
    float step(float) override
    {
        *_log += _name;
        return 0;
    }
    // Since it never reports being done, a mark leaves only when it is stopped or its node goes
    // away.
    [[nodiscard]] bool isDone() const override { return false; }

private:
    std::string* _log = nullptr;
    char _name = '?';
};

TEST_F(ActionTest, NodesBackOnStageStepInTheirOldPlaceAndGoneNodesNever)
{
    std::string log;
    std::vector<Node*> nodes;
    for (char name : {'a', 'b', 'c'}) {
        Node* n = Node::create();
        scene->addChild(n);
        n->runAction(Mark::create(&log, name));
        nodes.push_back(n);
    }
    et::stepFrames(1);
    // Taken before the removal, so the first node outlives it. The second has no other holder and
    // dies with its action.
    RefPtr<Node> a(nodes[0]);
    // Passing false skips the cleanup, so the action stays attached and waits instead of being
    // stopped.
    nodes[0]->removeFromParentAndCleanup(false);
    nodes[1]->removeFromParentAndCleanup(false); // destroyed while off stage
    et::stepFrames(1);
    scene->addChild(a.get());
    et::stepFrames(1);
    // One group per frame: all three nodes, then only c, then a and c. Node a steps before c
    // although it was added back last, so it kept its old place.
    EXPECT_EQ(log, "abc" "c" "ac");
    // The marks of a and c are left. The one of b must be gone from the manager as well, not
    // merely silent.
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 2u);
}


// ---- When an action starts counting ----------------------------------------
// An action started inside a frame starts counting at the next frame's step, like a timer
// scheduled then: an n-frame delay ends n frames after the frame that started it.

uint64_t frameNow() { return Director::getInstance()->getTotalFrames(); }

// Converts with the director's own interval, so delays stay whole frames whatever frame rate is
// set.
float framesToSeconds(int frames)
{
    return static_cast<float>(frames) * static_cast<float>(Director::getInstance()->getAnimationInterval());
}

TEST_F(ActionTest, AnNFrameDelayEndsNFramesAfterTheFrameThatStartedIt)
{
    enum class From { BetweenFrames, Action, Update, Timer, Task };
    const char* names[] = {"between frames", "an action", "an update", "a timer", "a main-thread task"};
    for (From from : {From::BetweenFrames, From::Action, From::Update, From::Timer, From::Task}) {
        // Short delays show an error of one frame at the start. The long ones, up to 3600 steps,
        // show whether rounding adds up to a frame too many or too few.
        for (int frames : {1, 2, 3, 30, 60, 90, 600, 3600}) {
            const std::string what = std::string(names[static_cast<int>(from)]) + ", " + std::to_string(frames);
            Node* n = Node::create();
            scene->addChild(n);
            uint64_t started = 0;
            uint64_t delayEnded = 0;
            uint64_t timerEnded = 0;
            // Starts a delay and a timer of equal length in the same frame, so the two can be
            // compared directly.
            auto start = [&] {
                started = frameNow();
                n->runAction(Sequence::create(DelayTime::create(framesToSeconds(frames)),
                                              CallFunc::create([&] { delayEnded = frameNow(); }), nullptr));
                n->scheduleOnce([&](float) { timerEnded = frameNow(); }, framesToSeconds(frames), "timer");
            };
            switch (from) {
            case From::BetweenFrames:
                start();
                break;
            case From::Action:
                n->runAction(CallFunc::create(start));
                break;
            case From::Update:
                n->schedule([&](float) {
                    // An interval of 0 fires every frame, so the callback unschedules itself first
                    // and start runs just once.
                    n->unschedule("start");
                    start();
                }, 0.0f, "start");
                break;
            case From::Timer:
                n->scheduleOnce([&](float) { start(); }, framesToSeconds(2), "start");
                break;
            case From::Task:
                // A task runs before the frame's time is counted: it starts like the code that posted it.
                Director::getInstance()->getScheduler()->performFunctionInMainThread([&, posted = frameNow()] {
                    start();
                    // Overwrites the frame noted inside start, because the count is measured from
                    // the frame in which the task was posted.
                    started = posted;
                });
                break;
            }
            // Zero means not ended yet. The ten spare frames let a late delay finish, so the
            // comparison below reports by how much it missed.
            ASSERT_TRUE(et::runUntil([&] { return delayEnded != 0; }, frames + 10, what.c_str())) << what;
            EXPECT_EQ(delayEnded - started, static_cast<uint64_t>(frames)) << what;
            EXPECT_EQ(timerEnded, delayEnded) << what;
            // Removes the node before the next round, since its callbacks refer to this round's
            // locals.
            n->removeFromParent();
        }
    }
}

TEST_F(ActionTest, ASequenceStartedFromACallCountsFromItsOwnFrame)
{
    std::vector<uint64_t> marks;
    const uint64_t begin = frameNow();
    node->runAction(Sequence::create(
        DelayTime::create(framesToSeconds(5)), CallFunc::create([&] {
            marks.push_back(frameNow());
            // The inner sequence starts in frame begin + 5 and counts from there: 5 + 3 = 8, 8 + 4
            // = 12, and the 2-frame move ends at 14. A frame lost between steps would shift every
            // later mark.
            node->runAction(Sequence::create(DelayTime::create(framesToSeconds(3)),
                                             CallFunc::create([&] { marks.push_back(frameNow()); }),
                                             DelayTime::create(framesToSeconds(4)),
                                             CallFunc::create([&] { marks.push_back(frameNow()); }),
                                             MoveTo::create(framesToSeconds(2), Vec2(20, 0)),
                                             CallFunc::create([&] { marks.push_back(frameNow()); }), nullptr));
        }),
        nullptr));
    node->setPosition(0, 0);
    et::stepFrames(5);
    ASSERT_EQ(marks.size(), 1u);
    // The started move has not stepped in the frame that started it.
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
    et::stepFrames(20);
    EXPECT_EQ(marks, (std::vector<uint64_t>{begin + 5, begin + 8, begin + 12, begin + 14}));
    EXPECT_EQ(node->getPosition(), Vec2(20, 0));
}

TEST_F(ActionTest, ARetryStartedFromAnActionsEndWaitsForTheNextFrame)
{
    // Each end starts the next try, with nothing to wait for: one try a frame, never a spin.
    struct Case {
        const char* name;
        // Builds a new action for every try. The function is passed by value, but its copies still
        // refer to the locals of the loop below.
        std::function<FiniteTimeAction*(std::function<void()>)> make;
    };
    const Case cases[] = {
        {"call", [](std::function<void()> fn) { return CallFunc::create(std::move(fn)); }},
        {"zero delay then call",
         [](std::function<void()> fn) {
             return Sequence::create(DelayTime::create(0), CallFunc::create(std::move(fn)), nullptr);
         }},
        {"one-frame delay then call",
         [](std::function<void()> fn) {
             return Sequence::create(DelayTime::create(framesToSeconds(1)), CallFunc::create(std::move(fn)), nullptr);
         }},
    };
    for (const Case& c : cases) {
        std::vector<uint64_t> tries;
        // Captures itself by reference, so it has to be a named std::function that outlives every
        // action made from it.
        std::function<void()> retry = [&] {
            tries.push_back(frameNow());
            if (tries.size() < 1000) // a spin stops here instead of hanging the test
                node->runAction(c.make(retry));
        };
        const uint64_t begin = frameNow();
        node->runAction(c.make(retry));
        et::stepFrames(4);
        // All three forms share one timeline: a one-frame delay started in frame n calls in n + 1,
        // just as a bare call does.
        EXPECT_EQ(tries, (std::vector<uint64_t>{begin + 1, begin + 2, begin + 3, begin + 4})) << c.name;
        // A fifth try is already waiting and refers to tries and retry, so it has to be stopped
        // before they go out of scope.
        node->stopAllActions();
    }

    // Another node's action started from this one's end waits too, wherever it sits in the order.
    Node* later = Node::create();
    scene->addChild(later);
    std::vector<std::string> log;
    // The chain goes from node to later and back, so it starts actions both on a node added after
    // the running one and on one added before it. Each hop must take one frame: begin + 1, + 2, +
    // 3.
    node->runAction(CallFunc::create([&] {
        log.push_back("first " + std::to_string(frameNow()));
        later->runAction(CallFunc::create([&] {
            log.push_back("later " + std::to_string(frameNow()));
            node->runAction(CallFunc::create([&] { log.push_back("back " + std::to_string(frameNow())); }));
        }));
    }));
    const uint64_t begin = frameNow();
    et::stepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first " + std::to_string(begin + 1), "later " + std::to_string(begin + 2),
                                             "back " + std::to_string(begin + 3)}));
}

} // namespace
