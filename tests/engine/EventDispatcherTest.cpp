#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

using namespace engine;
namespace et = engine::testing;

namespace {

class EventDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { restartScene(); }
    void TearDown() override { et::resetEngine(); }

    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    // A listener that records its touches and claims each one, or only while `*claims` holds (a refused
    // start is logged "B-").
    static EventListenerTouchOneByOne* touchListener(const std::string& name, bool swallow, std::string* log,
                                                     const bool* claims = nullptr)
    {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [log, name, claims](Touch*, Event*) {
            const bool claim = !claims || *claims;
            *log += name + (claim ? "B " : "B- ");
            return claim;
        };
        l->onTouchEnded = [log, name](Touch*, Event*) { *log += name + "E "; };
        l->onTouchCancelled = [log, name](Touch*, Event*) { *log += name + "C "; };
        return l;
    }
    // A full-screen node with such a listener.
    Node* touchNode(const std::string& name, int z, bool swallow, std::string* log, Node* parent = nullptr,
                    const bool* claims = nullptr)
    {
        Node* n = Node::create();
        n->setName(name);
        n->setContentSize(Size(750, 1334));
        (parent ? parent : scene)->addChild(n, z);
        dispatcher()->addEventListenerWithSceneGraphPriority(touchListener(name, swallow, log, claims), n);
        return n;
    }
    void restartScene()
    {
        et::resetEngine();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }

    Scene* scene = nullptr;
};

TEST_F(EventDispatcherTest, TopmostDrawnNodeSeesTheTouchFirstAndSwallows)
{
    std::string log;
    touchNode("low", 0, true, &log);
    Node* mid = touchNode("mid", 5, false, &log);
    touchNode("top", 2, true, &log, mid); // drawn above mid as its child
    et::touchBegin(Vec2(10, 10));
    et::touchEnd(Vec2(10, 10));
    EXPECT_EQ(log, "topB topE ");

    log.clear();
    mid->getChildByName("top")->removeFromParent();
    et::touchBegin(Vec2(10, 10));
    et::touchEnd(Vec2(10, 10));
    EXPECT_EQ(log, "midB lowB midE lowE ");
}

TEST_F(EventDispatcherTest, FixedPrioritiesWrapTheSceneGraph)
{
    std::string log;
    touchNode("graph", 0, false, &log);
    for (int p : {5, -5}) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [&log, p](Touch*, Event*) {
            log += "f" + std::to_string(p) + " ";
            return false;
        };
        dispatcher()->addEventListenerWithFixedPriority(l, p);
    }
    et::touchBegin(Vec2(1, 1));
    EXPECT_EQ(log, "f-5 graphB f5 ");
}

TEST_F(EventDispatcherTest, PausedAndRemovedNodesHearNothing)
{
    std::string log;
    Node* n = touchNode("n", 0, true, &log);
    dispatcher()->pauseEventListenersForTarget(n);
    et::touchBegin(Vec2(1, 1));
    et::touchEnd(Vec2(1, 1));
    EXPECT_EQ(log, "");
    dispatcher()->resumeEventListenersForTarget(n);
    et::tapNode(n);
    EXPECT_EQ(log, "nB nE ");

    log.clear();
    n->removeFromParent();
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(dispatcher()->listenerCount(), 0u); // destroyed with its node
    et::tapNode(scene);
    EXPECT_EQ(log, "");
}

TEST_F(EventDispatcherTest, ANodesListenersOffTheRunningSceneHearNothingAloneOrBesideOthers)
{
    // A node taken out of the scene whose listeners are resumed afterwards (a delayed resume that
    // comes after the removal) is still off the scene: alone or beside others, it hears nothing.
    for (const bool beside : {false, true}) {
        SCOPED_TRACE(beside ? "beside a listener on the scene" : "the only listener");
        restartScene();
        std::string log;
        RefPtr<Node> off(touchNode("off", 5, false, &log));
        dispatcher()->addEventListenerWithSceneGraphPriority(
            EventListenerCustom::create("event_Node", [&log](EventCustom*) { log += "offC "; }), off.get());
        if (beside) {
            Node* on = touchNode("on", 0, false, &log);
            dispatcher()->addEventListenerWithSceneGraphPriority(
                EventListenerCustom::create("event_Node", [&log](EventCustom*) { log += "onC "; }), on);
        }
        const std::string onScene = beside ? "offB onB offE onE offC onC " : "offB offE offC ";
        const std::string offScene = beside ? "onB onE onC " : "";
        et::tapNode(scene);
        dispatcher()->dispatchCustomEvent("event_Node");
        EXPECT_EQ(log, onScene);

        log.clear();
        off->removeFromParent();
        dispatcher()->resumeEventListenersForTarget(off.get());
        et::tapNode(scene);
        dispatcher()->dispatchCustomEvent("event_Node");
        EXPECT_EQ(log, offScene);

        // Back on the scene it hears again.
        log.clear();
        scene->addChild(off.get(), 5);
        et::tapNode(scene);
        dispatcher()->dispatchCustomEvent("event_Node");
        EXPECT_EQ(log, onScene);
    }
}

TEST_F(EventDispatcherTest, AListenerThatMissedItsTouchsEndTakesNoPartInALaterTouch)
{
    // x claims a touch and, while the finger is down, stops hearing: its node leaves the scene, is paused,
    // or its listener is removed. Back before the next touch, which x refuses, x must not take that touch's
    // end: alone nobody hears it; beside y, which claims it, y does.
    struct Away {
        const char* how;
        std::function<void(Node*, EventListener*)> leave;
        std::function<void(Node*, EventListener*)> back;
    };
    const Away aways[] = {
        {"off the scene", [](Node* n, EventListener*) { n->removeFromParent(); },
         [this](Node* n, EventListener*) { scene->addChild(n, 5); }},
        {"paused", [this](Node* n, EventListener*) { dispatcher()->pauseEventListenersForTarget(n); },
         [this](Node* n, EventListener*) { dispatcher()->resumeEventListenersForTarget(n); }},
        {"removed", [this](Node*, EventListener* l) { dispatcher()->removeEventListener(l); },
         [this](Node* n, EventListener* l) { dispatcher()->addEventListenerWithSceneGraphPriority(l, n); }},
    };
    for (const Away& away : aways) {
        for (const bool beside : {false, true}) {
            SCOPED_TRACE(std::string(away.how) + (beside ? ", beside y" : ", alone"));
            restartScene();
            std::string log;
            bool claims = true;
            RefPtr<Node> x(Node::create());
            scene->addChild(x.get(), 5);
            RefPtr<EventListenerTouchOneByOne> listener(touchListener("x", true, &log, &claims));
            dispatcher()->addEventListenerWithSceneGraphPriority(listener.get(), x.get());
            if (beside)
                touchNode("y", 0, true, &log);

            et::touchBegin(Vec2(10, 10));
            away.leave(x.get(), listener.get());
            et::touchEnd(Vec2(10, 10));
            away.back(x.get(), listener.get());
            EXPECT_EQ(log, "xB ");

            log.clear();
            claims = false;
            et::touchBegin(Vec2(10, 10));
            et::touchEnd(Vec2(10, 10));
            EXPECT_EQ(log, beside ? "xB- yB yE " : "xB- ");

            // And x claims again as before.
            log.clear();
            claims = true;
            et::tapNode(scene);
            EXPECT_EQ(log, "xB xE ");
        }
    }
}

TEST_F(EventDispatcherTest, ATouchBegunAgainWithoutItsEndCancelsTheOneStillDown)
{
    // The platform lost an end: the next start with the same id cancels the touch x holds, and x takes no
    // part in the new one that it refuses.
    std::string log;
    bool claims = true;
    touchNode("y", 0, true, &log);
    touchNode("x", 5, true, &log, nullptr, &claims);
    et::touchBegin(Vec2(10, 10));
    claims = false;
    et::touchBegin(Vec2(20, 20));
    et::touchEnd(Vec2(20, 20));
    EXPECT_EQ(log, "xB xC xB- yB yE ");
}

TEST_F(EventDispatcherTest, OneTimeCustomListenerFiresOnceEvenWhenRedispatchedInside)
{
    int once = 0;
    int always = 0;
    dispatcher()->addCustomEventListener("event_Test", [&](EventCustom*) {
        ++once;
        dispatcher()->dispatchCustomEvent("event_Test");
    }, true);
    dispatcher()->addCustomEventListener("event_Test", [&](EventCustom*) { ++always; });
    dispatcher()->dispatchCustomEvent("event_Test");
    dispatcher()->dispatchCustomEvent("event_Test");
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 3);
    EXPECT_EQ(dispatcher()->customListenerCount("event_Test"), 1u);
}

TEST_F(EventDispatcherTest, ListenersAddedOrRemovedDuringDispatchTakeEffectSafely)
{
    int added = 0;
    int victim = 0;
    EventListenerCustom* victimListener = nullptr;
    dispatcher()->addCustomEventListener("event_X", [&](EventCustom*) {
        dispatcher()->addCustomEventListener("event_X", [&](EventCustom*) { ++added; });
        dispatcher()->removeEventListener(victimListener);
    });
    victimListener = dispatcher()->addCustomEventListener("event_X", [&](EventCustom*) { ++victim; });
    dispatcher()->dispatchCustomEvent("event_X");
    EXPECT_EQ(added, 0);
    EXPECT_EQ(victim, 0);
    dispatcher()->dispatchCustomEvent("event_X");
    EXPECT_EQ(added, 1);
}

TEST_F(EventDispatcherTest, AdditionsWaitUntilTheOutermostDispatchEnds)
{
    // A callback adds a listener and then posts again: the nested posting must not reach it either.
    std::string log;
    bool added = false;
    dispatcher()->addCustomEventListener("event_Outer", [&](EventCustom*) {
        log += "outer ";
        if (added)
            return;
        added = true;
        dispatcher()->addCustomEventListener("event_Inner", [&](EventCustom*) { log += "late "; });
        dispatcher()->dispatchCustomEvent("event_Inner");
        EXPECT_EQ(dispatcher()->customListenerCount("event_Inner"), 2u); // registered, only not yet heard
    });
    dispatcher()->addCustomEventListener("event_Inner", [&](EventCustom*) { log += "inner "; });
    dispatcher()->dispatchCustomEvent("event_Outer");
    EXPECT_EQ(log, "outer inner ");
    log.clear();
    dispatcher()->dispatchCustomEvent("event_Inner");
    EXPECT_EQ(log, "inner late ");

    // A queued listener removed before the dispatch ends is never listed.
    log.clear();
    dispatcher()->addCustomEventListener("event_Once", [&](EventCustom*) {
        auto* brief = dispatcher()->addCustomEventListener("event_Inner", [&](EventCustom*) { log += "brief "; });
        dispatcher()->removeEventListener(brief);
    }, true);
    dispatcher()->dispatchCustomEvent("event_Once");
    dispatcher()->dispatchCustomEvent("event_Inner");
    EXPECT_EQ(log, "inner late ");
    EXPECT_EQ(dispatcher()->customListenerCount("event_Inner"), 2u);

    // A listener that throws still ends its dispatch: later additions are listed as usual.
    dispatcher()->addCustomEventListener("event_Throw", [](EventCustom*) { throw std::out_of_range("key"); });
    EXPECT_THROW(dispatcher()->dispatchCustomEvent("event_Throw"), std::out_of_range);
    int after = 0;
    dispatcher()->addCustomEventListener("event_After", [&](EventCustom*) { ++after; });
    dispatcher()->dispatchCustomEvent("event_After");
    EXPECT_EQ(after, 1);
}

TEST_F(EventDispatcherTest, AListenerRemovedAndAddedAgainInOneDispatchIsListedOnce)
{
    int heard = 0;
    auto* again = EventListenerCustom::create("event_R", [&](EventCustom*) { ++heard; });
    RefPtr<EventListenerCustom> hold(again);
    dispatcher()->addEventListenerWithFixedPriority(again, 1);
    const unsigned listed = again->getReferenceCount();
    bool churned = false;
    dispatcher()->addCustomEventListener("event_R", [&](EventCustom*) {
        if (std::exchange(churned, true))
            return;
        dispatcher()->removeEventListener(again);
        dispatcher()->addEventListenerWithFixedPriority(again, 1);
        dispatcher()->removeEventListener(again); // and once more, to be sure
        dispatcher()->addEventListenerWithFixedPriority(again, 1);
    });
    dispatcher()->dispatchCustomEvent("event_R");
    EXPECT_EQ(heard, 1); // before the remove; the new addition waits
    EXPECT_EQ(dispatcher()->customListenerCount("event_R"), 2u);
    EXPECT_EQ(again->getReferenceCount(), listed); // still one entry's retain

    heard = 0;
    dispatcher()->dispatchCustomEvent("event_R");
    EXPECT_EQ(heard, 1);
    dispatcher()->removeEventListener(again);
    EXPECT_EQ(again->getReferenceCount(), listed - 1);
    EXPECT_FALSE(again->isRegistered());
    dispatcher()->removeCustomEventListeners("event_R");

    // The same for a node's touch listener: taps after it reach it once.
    std::string log;
    Node* n = touchNode("n", 0, false, &log);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        log += "x ";
        dispatcher()->removeEventListener(listener);
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, n);
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, n);
    et::tapNode(n);
    et::tapNode(n);
    EXPECT_EQ(log, "nB x nE nB x nE ");
    EXPECT_EQ(dispatcher()->listenerCountForTarget(n), 2u);
    n->removeFromParent();
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(dispatcher()->listenerCount(), 0u);
}

TEST_F(EventDispatcherTest, CustomPayloadAndBackKeyReachListeners)
{
    int payload = 42;
    int got = 0;
    dispatcher()->addCustomEventListener("event_P", [&](EventCustom* e) { got = *static_cast<int*>(e->getUserData()); });
    dispatcher()->dispatchCustomEvent("event_P", &payload);
    EXPECT_EQ(got, 42);

    Node* n = Node::create();
    scene->addChild(n);
    int backs = 0;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](EventKeyboard::KeyCode k, Event*) { backs += k == EventKeyboard::KeyCode::KEY_BACK; };
    dispatcher()->addEventListenerWithSceneGraphPriority(keys, n);
    et::pressBack();
    EXPECT_EQ(backs, 1);
}

TEST_F(EventDispatcherTest, CaptureRecordsNamedEvents)
{
    et::CustomEventCapture capture({"event_A", "event_B"});
    dispatcher()->dispatchCustomEvent("event_A");
    dispatcher()->dispatchCustomEvent("event_C");
    dispatcher()->dispatchCustomEvent("event_A");
    EXPECT_EQ(capture.count("event_A"), 2);
    EXPECT_EQ(capture.count("event_B"), 0);
}

} // namespace
