#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

TEST_F(EventDispatcherTest, AClaimantThatCannotHearItsTouchsEndHearsItCancelledAndNothingOfALaterTouch)
{
    // x claims a touch and, while the finger is down, stops hearing: its node leaves the scene or is paused,
    // its listener is disabled or removed. At the lift x hears the touch cancelled, unless it was removed.
    // Back before the next touch, which x refuses, x must not take that touch's end: alone nobody hears it;
    // beside y, which claims it, y does.
    struct Away {
        const char* how;
        std::function<void(Node*, EventListener*)> leave;
        std::function<void(Node*, EventListener*)> back;
        const char* heard;
    };
    const Away aways[] = {
        {"off the scene", [](Node* n, EventListener*) { n->removeFromParent(); },
         [this](Node* n, EventListener*) { scene->addChild(n, 5); }, "xB xC "},
        {"paused", [this](Node* n, EventListener*) { dispatcher()->pauseEventListenersForTarget(n); },
         [this](Node* n, EventListener*) { dispatcher()->resumeEventListenersForTarget(n); }, "xB xC "},
        {"disabled", [](Node*, EventListener* l) { l->setEnabled(false); },
         [](Node*, EventListener* l) { l->setEnabled(true); }, "xB xC "},
        {"removed", [this](Node*, EventListener* l) { dispatcher()->removeEventListener(l); },
         [this](Node* n, EventListener* l) { dispatcher()->addEventListenerWithSceneGraphPriority(l, n); },
         "xB "},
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
            EXPECT_EQ(log, away.heard);
            away.back(x.get(), listener.get());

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

TEST_F(EventDispatcherTest, AClaimantPassedOverByASwallowerHearsTheEndCancelled)
{
    // Both claim the touch; the upper one starts swallowing before the lift, so the end stops at it.
    std::string log;
    touchNode("low", 0, false, &log);
    Node* up = Node::create();
    scene->addChild(up, 5);
    auto* upper = touchListener("up", false, &log);
    dispatcher()->addEventListenerWithSceneGraphPriority(upper, up);
    et::touchBegin(Vec2(10, 10));
    upper->setSwallowTouches(true);
    et::touchEnd(Vec2(10, 10));
    EXPECT_EQ(log, "upB lowB upE lowC ");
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

TEST_F(EventDispatcherTest, ATouchBegunAgainInsideACallbackEndsTheOldTouchForItsOwnClaimantsOnly)
{
    // One callback starts a touch with the id being delivered. The touch handed to that callback and to
    // the listeners after it stays valid to the end of its delivery, and each listener hears only the
    // touches it began, each closed once. A log entry is the listener, what it heard (+ began, ~ moved,
    // - ended, x cancelled) and the touch by its start: 1 the first, 2 the one begun inside. Nobody
    // swallows; with three, B (the middle) nests.
    enum class In { BEGAN, MOVED, ENDED };
    struct Case {
        const char* what;
        In in;
        int listeners;
        const char* log;
    };
    const Case cases[] = {
        {"began, alone", In::BEGAN, 1, "A+1 A+2 Ax1 A-2 "},
        {"began, three", In::BEGAN, 3, "A+1 B+1 Ax1 A+2 B+2 C+2 Bx1 A-2 B-2 C-2 "},
        {"moved, alone", In::MOVED, 1, "A+1 A~1 Ax1 A+2 A-2 "},
        {"moved, three", In::MOVED, 3, "A+1 B+1 C+1 A~1 B~1 Ax1 Bx1 Cx1 A+2 B+2 C+2 A-2 B-2 C-2 "},
        {"ended, alone", In::ENDED, 1, "A+1 A-1 A+2 A-2 "},
        {"ended, three", In::ENDED, 3, "A+1 B+1 C+1 A-1 B-1 A+2 B+2 C+2 C-1 A-2 B-2 C-2 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartScene();
        std::string log;
        bool nested = false;
        const std::string nester = c.listeners == 1 ? "A" : "B";
        for (int i = 0; i < c.listeners; ++i) {
            const std::string name(1, static_cast<char>('A' + i));
            auto* l = EventListenerTouchOneByOne::create();
            auto hear = [&log, &nested, &c, name, nester](In in, const char* mark, Touch* t) {
                log += name + mark + std::to_string(static_cast<int>(t->getStartLocation().x)) + " ";
                if (c.in != in || name != nester || std::exchange(nested, true))
                    return;
                et::touchBegin(Vec2(2, 2));
                // The touch handed to this call is still the one it began with.
                EXPECT_EQ(t->getStartLocation().x, 1.0f);
            };
            l->onTouchBegan = [hear](Touch* t, Event*) {
                hear(In::BEGAN, "+", t);
                return true;
            };
            l->onTouchMoved = [hear](Touch* t, Event*) { hear(In::MOVED, "~", t); };
            l->onTouchEnded = [hear](Touch* t, Event*) { hear(In::ENDED, "-", t); };
            l->onTouchCancelled = [&log, name](Touch* t, Event*) {
                log += name + "x" + std::to_string(static_cast<int>(t->getStartLocation().x)) + " ";
            };
            Node* n = Node::create();
            scene->addChild(n, c.listeners - i);
            dispatcher()->addEventListenerWithSceneGraphPriority(l, n);
        }
        et::touchBegin(Vec2(1, 1));
        if (c.in == In::MOVED)
            et::touchMove(Vec2(1, 5));
        if (c.in == In::ENDED)
            et::touchEnd(Vec2(1, 5));
        et::touchEnd(Vec2(2, 5));
        et::touchEnd(Vec2(2, 5)); // nothing is down any more
        EXPECT_EQ(log, c.log);
    }
}

// Random touches of three ids, from the top and from inside callbacks (nested up to three deep), while the
// callbacks pause, resume, move, drop and add nodes, remove and disable listeners, change swallowing and
// replace the scene. Every listener checks that it hears moves and ends only of touches it began (told apart
// by their start, which stays true of a touch) and that each such claim is closed once; between top-level
// steps no claim of a listener still registered outlives its touch, and at the end none is left.
class TouchStorm {
public:
    explicit TouchStorm(unsigned seed) : _rng(seed) {}

    void run(int steps)
    {
        _scene = Scene::create();
        Director::getInstance()->replaceScene(_scene.get());
        et::stepFrames(1);
        for (int i = 0; i < 6; ++i)
            addNode();
        for (int step = 0; step < steps; ++step) {
            if (chance(85))
                sendRandom();
            else
                change();
            checkBetweenSteps();
            if (chance(25))
                et::stepFrames(1);
        }
        _quiet = true;
        while (!_down.empty())
            send(EventTouch::EventCode::ENDED, _down.begin()->first);
        checkBetweenSteps();
        for (const auto& rec : _recs)
            if (rec->listener->isRegistered() && !rec->open.empty())
                fault(*rec, "left with a claim", rec->open.front());
    }

    [[nodiscard]] const std::vector<std::string>& faults() const { return _faults; }

private:
    struct Rec {
        std::string name;
        RefPtr<EventListenerTouchOneByOne> listener;
        std::vector<float> open; // starts of the touches it claimed and has not heard close
    };

    unsigned pick(unsigned n) { return static_cast<unsigned>(_rng() % n); }
    bool chance(unsigned percent) { return pick(100) < percent; }
    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    void fault(const Rec& rec, const char* what, float start)
    {
        _faults.push_back(rec.name + " " + what + " (touch " + std::to_string(static_cast<int>(start)) + ")");
    }

    void send(EventTouch::EventCode code, int id)
    {
        if (code == EventTouch::EventCode::BEGAN) {
            const float start = ++_lastStart;
            _down[id] = start;
            dispatcher()->dispatchTouch(code, id, Vec2(start, 0));
            return;
        }
        auto down = _down.find(id);
        const float start = down == _down.end() ? 0.0f : down->second;
        if (code != EventTouch::EventCode::MOVED && down != _down.end())
            _down.erase(down);
        dispatcher()->dispatchTouch(code, id, Vec2(start, static_cast<float>(pick(100))));
    }

    void sendRandom()
    {
        const unsigned roll = pick(10);
        const auto code = roll < 4   ? EventTouch::EventCode::BEGAN
                          : roll < 7 ? EventTouch::EventCode::MOVED
                          : roll < 9 ? EventTouch::EventCode::ENDED
                                     : EventTouch::EventCode::CANCELLED;
        send(code, static_cast<int>(pick(3)));
    }

    void addNode()
    {
        auto owned = std::make_unique<Rec>();
        Rec* rec = owned.get();
        rec->name = "n" + std::to_string(_recs.size());
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(chance(30));
        l->onTouchBegan = [this, rec](Touch* t, Event*) {
            const float start = t->getStartLocation().x;
            if (std::count(rec->open.begin(), rec->open.end(), start))
                fault(*rec, "began a touch twice", start);
            const bool claim = chance(60);
            react();
            // As the dispatcher has it: one that was removed in its own callback claims nothing.
            if (claim && rec->listener->isRegistered())
                rec->open.push_back(start);
            return claim;
        };
        l->onTouchMoved = [this, rec](Touch* t, Event*) {
            const float start = t->getStartLocation().x;
            if (!std::count(rec->open.begin(), rec->open.end(), start))
                fault(*rec, "heard a move of a touch it did not begin", start);
            react();
        };
        auto close = [this, rec](Touch* t, Event*) {
            const float start = t->getStartLocation().x;
            auto it = std::find(rec->open.begin(), rec->open.end(), start);
            if (it == rec->open.end())
                fault(*rec, "heard an end or cancel of a touch it did not begin or already closed", start);
            else
                rec->open.erase(it);
            react();
        };
        l->onTouchEnded = close;
        l->onTouchCancelled = close;
        rec->listener = l;
        RefPtr<Node> node(Node::create());
        _scene->addChild(node.get(), static_cast<int>(pick(5)));
        dispatcher()->addEventListenerWithSceneGraphPriority(l, node.get());
        _nodes.push_back(node);
        _recs.push_back(std::move(owned));
    }

    // Now and then, from inside a callback: a nested dispatch or a change of the listeners' world.
    void react()
    {
        if (_quiet || !chance(40))
            return;
        if (_depth < 3 && chance(50)) {
            ++_depth;
            sendRandom();
            --_depth;
            return;
        }
        change();
    }

    void change()
    {
        Node* node = _nodes.empty() ? nullptr : _nodes[pick(static_cast<unsigned>(_nodes.size()))].get();
        Rec* rec = _recs[pick(static_cast<unsigned>(_recs.size()))].get();
        switch (pick(10)) {
        case 0:
            if (node)
                node->pause();
            break;
        case 1:
            if (node)
                node->resume();
            break;
        case 2:
            if (node)
                node->removeFromParent();
            break;
        case 3:
            if (node && !node->getParent())
                _scene->addChild(node, static_cast<int>(pick(5)));
            break;
        case 4:
            if (node) { // dropped: gone now, or when the frame's pool drains
                node->removeFromParent();
                _nodes.erase(std::find_if(_nodes.begin(), _nodes.end(),
                                          [node](const RefPtr<Node>& n) { return n.get() == node; }));
            }
            break;
        case 5:
            dispatcher()->removeEventListener(rec->listener.get());
            break;
        case 6:
            rec->listener->setEnabled(!rec->listener->isEnabled());
            break;
        case 7:
            rec->listener->setSwallowTouches(!rec->listener->isSwallowTouches());
            break;
        case 8:
            addNode();
            break;
        case 9: { // the next frame runs a new scene, which takes some of the nodes along
            _scene = Scene::create();
            Director::getInstance()->replaceScene(_scene.get());
            for (const RefPtr<Node>& n : _nodes)
                if (chance(40)) {
                    n->removeFromParent();
                    _scene->addChild(n.get(), static_cast<int>(pick(5)));
                }
            break;
        }
        }
    }

    void checkBetweenSteps()
    {
        for (const auto& rec : _recs) {
            if (!rec->listener->isRegistered()) {
                rec->open.clear(); // a removed listener hears nothing more
                continue;
            }
            for (float start : rec->open) {
                const bool down = std::any_of(_down.begin(), _down.end(),
                                              [start](const auto& d) { return d.second == start; });
                if (!down)
                    fault(*rec, "kept a claim past its touch", start);
            }
        }
    }

    std::mt19937 _rng;
    RefPtr<Scene> _scene;
    std::vector<std::unique_ptr<Rec>> _recs;
    std::vector<RefPtr<Node>> _nodes;
    std::map<int, float> _down; // the starts of the touches down, by id, as sent
    float _lastStart = 0.0f;
    int _depth = 0;
    bool _quiet = false;
    std::vector<std::string> _faults;
};

TEST_F(EventDispatcherTest, RandomTouchesWithSceneChangesAndNestedDispatchesKeepEveryClaimPaired)
{
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        restartScene();
        std::vector<std::string> faults;
        {
            TouchStorm storm(seed);
            storm.run(80);
            faults = storm.faults();
        }
        ASSERT_TRUE(faults.empty()) << "seed " << seed << ": " << faults.size()
                                    << " faults, first: " << faults[0];
    }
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
