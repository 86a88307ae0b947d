#include "PlayerFixture.h"
#include "UI/Player/SS5Menu.h"
#include "engine/EventDispatcher.h"
#include "engine/RefPtr.h"

#include <functional>
#include <string>
#include <vector>

namespace et = engine::testing;
using engine::Vec2;

namespace {

using SS5MenuTest = PlayerFixture;

// btn_ok sits at (100, 100) with a 100 x 60 rectangle; btn_round at (300, 100) with radius 30.
TEST_F(SS5MenuTest, ATapFiresOnceWithSoundAndEventAndADisabledButtonIgnoresTaps)
{
    AnimationPlayer* player = addPlayer();
    int taps = 0;
    AnimationPartSprite* ok = player->makeButton("btn_ok", [&](AnimationPartSprite*) { ++taps; });
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(player->getMenu(), nullptr);
    EXPECT_EQ(player->getMenu()->getDescription(), "<SS5Menu | Tag = -1>");
    player->enabledButtonTapEvent("btn_ok", true);
    et::CustomEventCapture events({"event_ButtonTapCallback"});

    et::touchBegin(Vec2(120, 110));
    EXPECT_TRUE(ok->buttonSelected);
    EXPECT_EQ(ok->getPlayer()->getFrameNo(), 1); // "tap"
    et::touchEnd(Vec2(120, 110));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(events.count("event_ButtonTapCallback"), 1);
    EXPECT_EQ(playingSounds(), 1);
    EXPECT_EQ(ok->getPlayer()->getFrameNo(), 0); // "normal"

    player->enabledButton("btn_ok", false);
    EXPECT_EQ(ok->getPlayer()->getFrameNo(), 2); // "disable"
    et::touchBegin(Vec2(120, 110));
    et::touchEnd(Vec2(120, 110));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(events.count("event_ButtonTapCallback"), 1);
    EXPECT_EQ(playingSounds(), 1);
    EXPECT_EQ(player->makeButton("missing", [](AnimationPartSprite*) {}), nullptr);
}

TEST_F(SS5MenuTest, HitAreasUseTheRadiusOrTheRectangle)
{
    AnimationPlayer* player = addPlayer();
    player->makeButton("btn_ok", [](AnimationPartSprite*) {});
    AnimationPartSprite* round = player->makeButton("btn_round", [](AnimationPartSprite*) {});
    SS5Menu* menu = player->getMenu();
    struct Case {
        Vec2 point;
        const char* expected;
    };
    const Case cases[] = {
        {Vec2(330, 100), "btn_round"}, {Vec2(331, 100), nullptr},   {Vec2(300, 70), "btn_round"},
        {Vec2(51, 71), "btn_ok"},      {Vec2(149, 129), "btn_ok"},  {Vec2(151, 100), nullptr},
        {Vec2(100, 131), nullptr},
    };
    for (const Case& c : cases) {
        engine::Touch touch(0, c.point);
        AnimationPartSprite* found = menu->getItemForTouch(&touch);
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        if (!c.expected)
            EXPECT_EQ(found, nullptr);
        else
            EXPECT_EQ(found, player->spriteOfPart(c.expected));
    }
    // A disabled button is invisible to the hit test.
    round->setEnabledButton(false);
    engine::Touch touch(0, Vec2(300, 100));
    EXPECT_EQ(menu->getItemForTouch(&touch), nullptr);
}

TEST_F(SS5MenuTest, SlidingOffOrOntoAnotherButtonTapsOnlyWhereTheFingerLifts)
{
    AnimationPlayer* player = addPlayer();
    std::vector<std::string> log;
    auto named = [&](const std::string& what) {
        return [&log, what](AnimationPartSprite* s) { log.push_back(what + (s ? ":" + s->getName() : ":null")); };
    };
    player->makeButton("btn_ok", named("tapA"), true, false, named("selA"), named("unselA"));
    player->makeButton("btn_round", named("tapB"), true, false, named("selB"), named("unselB"));

    et::touchBegin(Vec2(100, 100));
    et::touchMove(Vec2(500, 500));
    et::touchEnd(Vec2(500, 500));
    EXPECT_EQ(log, (std::vector<std::string>{"selA:btn_ok", "unselA:null"}));

    log.clear();
    et::touchBegin(Vec2(100, 100));
    et::touchMove(Vec2(300, 100));
    et::touchEnd(Vec2(300, 100));
    EXPECT_EQ(log, (std::vector<std::string>{"selA:btn_ok", "unselA:btn_round", "selB:btn_round", "unselB:null",
                                              "tapB:btn_round"}));
}

TEST_F(SS5MenuTest, AButtonDroppedMidTouchIsForgottenWithItsItem)
{
    // The finger goes down on A and slides onto B, whose select drops every other button: A must be
    // forgotten (not kept as an address), hear no more of the touch, and B still taps.
    AnimationPlayer* player = addPlayer();
    std::vector<std::string> log;
    AnimationPartSprite* a = player->makeButton("btn_ok", [&](AnimationPartSprite*) { log.push_back("tapA"); });
    a->onTouchMoved = [&](engine::Touch*, engine::Event*) { log.push_back("moveA"); };
    a->onTouchEnded = [&](engine::Touch*, engine::Event*) { log.push_back("endA"); };
    player->makeButton(
        "btn_round", [&](AnimationPartSprite*) { log.push_back("tapB"); }, true, false,
        [&](AnimationPartSprite*) { player->clearButton(); });
    SS5Menu* menu = player->getMenu();

    et::touchBegin(Vec2(100, 100));
    EXPECT_EQ(menu->getTouchedItem(), a);
    et::touchMove(Vec2(300, 100)); // onto B: A is dropped before the move would reach it
    EXPECT_EQ(menu->getItems().size(), 1u);
    EXPECT_EQ(menu->getTouchedItem(), nullptr);
    et::touchMove(Vec2(301, 100));
    et::touchEnd(Vec2(301, 100));
    EXPECT_EQ(log, (std::vector<std::string>{"tapB"}));
    EXPECT_EQ(menu->getSelectedItem(), nullptr); // lifted: nothing is under the finger

    // While the touched item stays listed (it is the selected one), the menu holds it.
    log.clear();
    AnimationPartSprite* b = player->spriteOfPart("btn_round");
    const unsigned before = b->getReferenceCount();
    et::touchBegin(Vec2(300, 100));
    EXPECT_EQ(b->getReferenceCount(), before + 2); // selected and touched
    player->clearButton();
    EXPECT_EQ(menu->getTouchedItem(), b);
    et::touchEnd(Vec2(300, 100));
    EXPECT_EQ(b->getReferenceCount(), before);
    EXPECT_EQ(log, (std::vector<std::string>{"tapB"}));
    // Kept through the clear as the selected one, it stays; once lifted, a clear drops it.
    player->clearButton();
    EXPECT_TRUE(menu->getItems().empty());
}

TEST_F(SS5MenuTest, AButtonMadeAgainUnderTheFingerGoesOnWithTheTouch)
{
    // A board piece's new look clears its player's buttons and makes the same part a button again, while the
    // finger is down on it, even from inside the button's own callbacks. The touch goes on with it: the lift
    // taps, its raw end is heard, and a finger slid off first taps nothing. A button cleared and made again
    // only after the finger left it does not take the lift.
    AnimationPlayer* player = addPlayer();
    std::vector<std::string> log;
    std::function<void()> make;
    std::function<void()> rebuild;
    bool rebuildOnUnselect = false;
    make = [&] {
        // The captured names put each callback on the heap, so one replaced while it runs is caught.
        AnimationPartSprite* ok = player->makeButton(
            "btn_ok", [&log, what = std::string("tap")](AnimationPartSprite*) { log.push_back(what); }, true, false,
            [&log, what = std::string("select")](AnimationPartSprite*) { log.push_back(what); },
            [&, what = std::string("unselect")](AnimationPartSprite*) {
                if (rebuildOnUnselect)
                    rebuild();
                log.push_back(what);
            });
        ok->onTouchEnded = [&log, what = std::string("end")](engine::Touch*, engine::Event*) { log.push_back(what); };
    };
    struct Case {
        const char* name;
        bool force;         // clearButtonForce, else clearButton
        bool atUnselect;    // made again by its own unselect at the lift, else while the finger rests
        bool slideOff;      // the finger leaves the button before the lift
        bool lateAfterMove; // cleared while pressed, made again only after the finger moved off
        std::vector<std::string> expected;
    };
    const std::vector<std::string> tapped{"select", "end", "unselect", "tap"};
    const Case cases[] = {
        {"forced, resting", true, false, false, false, tapped},
        {"kept, resting", false, false, false, false, tapped},
        {"forced, at its unselect", true, true, false, false, tapped},
        {"kept, at its unselect", false, true, false, false, tapped},
        {"forced, slid off", true, false, true, false, {"select", "unselect", "end"}},
        {"forced, made again after the finger left", true, false, true, true, {"select", "end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rebuild = [&, force = c.force] {
            if (force)
                player->clearButtonForce();
            else
                player->clearButton();
            make();
        };
        rebuildOnUnselect = false;
        player->clearButtonForce();
        make();
        log.clear();
        et::touchBegin(Vec2(120, 110));
        et::stepFrames(2);
        if (c.atUnselect) {
            rebuildOnUnselect = true;
        } else if (c.lateAfterMove) {
            player->clearButtonForce();
        } else {
            rebuild();
        }
        et::stepFrames(2);
        if (c.slideOff)
            et::touchMove(Vec2(500, 500));
        if (c.lateAfterMove)
            make();
        et::stepFrames(2);
        et::touchEnd(c.slideOff ? Vec2(500, 500) : Vec2(120, 110));
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(player->getMenu()->getItems().size(), 1u) << "made again, listed once";
        EXPECT_EQ(player->getMenu()->getSelectedItem(), nullptr);
        EXPECT_EQ(player->getMenu()->getTouchedItem(), nullptr);
    }
}

TEST_F(SS5MenuTest, AMenuTakenOffTheSceneUnderAFingerLeavesTheButtonsBelowItWorking)
{
    // The finger is on the upper player's button when that player is taken down (to be hung again later);
    // the finger lifts meanwhile. Back on top, its menu refuses taps off its button and must not take
    // their ends from the button below, which would then stay pressed and take no touch again.
    AnimationPlayer* lower = addPlayer();
    int lowerTaps = 0;
    int upperTaps = 0;
    AnimationPartSprite* round = lower->makeButton("btn_round", [&](AnimationPartSprite*) { ++lowerTaps; });
    engine::RefPtr<AnimationPlayer> upper(addPlayer());
    upper->makeButton("btn_ok", [&](AnimationPartSprite*) { ++upperTaps; });

    et::touchBegin(Vec2(120, 110));
    upper->removeFromParent();
    et::touchEnd(Vec2(120, 110));
    scene->addChild(upper.get());
    EXPECT_EQ(upperTaps, 0);
    for (int taps = 1; taps <= 2; ++taps) {
        et::touchBegin(Vec2(300, 100));
        et::touchEnd(Vec2(300, 100));
        EXPECT_EQ(lowerTaps, taps);
        EXPECT_FALSE(round->buttonSelected) << "lifted";
    }
    et::touchBegin(Vec2(120, 110));
    et::touchEnd(Vec2(120, 110));
    EXPECT_EQ(upperTaps, 1);
    EXPECT_EQ(lowerTaps, 2);
}

TEST_F(SS5MenuTest, AMenuPausedUnderAFingerHearsTheLiftAsACancelAndTakesTheNextPress)
{
    // The menu is paused while a finger is on its button (a tutorial step or a busy window pauses it) and the
    // finger lifts meanwhile: the press taps nothing, the button's look comes back, and once resumed the menu
    // takes the next press instead of waiting for good for an end it will never hear.
    AnimationPlayer* player = addPlayer();
    int taps = 0;
    AnimationPartSprite* ok = player->makeButton("btn_ok", [&](AnimationPartSprite*) { ++taps; });
    SS5Menu* menu = player->getMenu();
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    struct Way {
        const char* how;
        std::function<void()> pause;
        std::function<void()> resume;
    };
    const Way ways[] = {
        {"the menu", [menu] { menu->pause(); }, [menu] { menu->resume(); }},
        {"the player's listeners",
         [dispatcher, player] { dispatcher->pauseEventListenersForTarget(player, true); },
         [dispatcher, player] { dispatcher->resumeEventListenersForTarget(player, true); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.how);
        taps = 0;
        et::touchBegin(Vec2(120, 110));
        EXPECT_TRUE(ok->buttonSelected);
        way.pause();
        et::touchEnd(Vec2(120, 110));
        EXPECT_FALSE(ok->buttonSelected);
        EXPECT_EQ(menu->getSelectedItem(), nullptr);
        EXPECT_EQ(taps, 0) << "a cancelled press is no tap";
        et::stepFrames(5);
        way.resume();

        et::touchBegin(Vec2(120, 110));
        EXPECT_TRUE(ok->buttonSelected);
        et::touchEnd(Vec2(120, 110));
        EXPECT_EQ(taps, 1);
        et::stepFrames(5);
    }
}

TEST_F(SS5MenuTest, OneShotInactiveAndSilentButtons)
{
    AnimationPlayer* player = addPlayer();
    int taps = 0;
    AnimationPartSprite* ok = player->makeButton("btn_ok", [&](AnimationPartSprite*) { ++taps; }, true, true);
    ok->tapEventEnabled = true;
    et::CustomEventCapture events({"event_ButtonTapCallback"});
    et::tapNode(ok);
    et::tapNode(ok);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(events.count("event_ButtonTapCallback"), 1);
    EXPECT_EQ(playingSounds(), 1);

    int roundTaps = 0;
    AnimationPartSprite* round = player->makeButton("btn_round", [&](AnimationPartSprite*) { ++roundTaps; });
    round->getPlayer()->setButtonSe(0);
    et::tapNode(round);
    EXPECT_EQ(roundTaps, 1);
    EXPECT_EQ(playingSounds(), 1);

    // Busy windows clear buttonActionEnabled: found, but no look change and no tap.
    round->buttonActionEnabled = false;
    et::touchBegin(Vec2(300, 100));
    EXPECT_FALSE(round->buttonSelected);
    et::touchEnd(Vec2(300, 100));
    EXPECT_EQ(roundTaps, 1);
}

TEST_F(SS5MenuTest, ButtonsOfAPackThePlayerLeftTakeNoTouches)
{
    AnimationPlayer* player = addPlayer();
    int taps = 0;
    player->makeButton("btn_ok", [&](AnimationPartSprite*) { ++taps; });
    ASSERT_TRUE(player->ss::Player::play("number/number", 1));
    et::touchBegin(Vec2(120, 110));
    et::touchEnd(Vec2(120, 110));
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(playingSounds(), 0);
}

TEST_F(SS5MenuTest, ClipNodeAndHiddenAncestorsRefuseTouches)
{
    AnimationPlayer* player = addPlayer();
    int taps = 0;
    AnimationPartSprite* ok = player->makeButton("btn_ok", [&](AnimationPartSprite*) { ++taps; });
    engine::Node* clip = engine::Node::create();
    clip->setContentSize(engine::Size(50, 50));
    clip->setPosition(0, 0);
    scene->addChild(clip);
    player->getMenu()->clipNode = clip;
    et::tapNode(ok);
    EXPECT_EQ(taps, 0);
    player->getMenu()->clipNode = nullptr;
    player->setVisible(false);
    et::tapNode(ok);
    EXPECT_EQ(taps, 0);
    player->setVisible(true);
    et::tapNode(ok);
    EXPECT_EQ(taps, 1);
    player->removeButtonAll();
    EXPECT_EQ(player->getMenu(), nullptr);
    et::tapNode(ok);
    EXPECT_EQ(taps, 1);
}

TEST_F(SS5MenuTest, CheckButtonsAndSliders)
{
    AnimationPlayer* player = addPlayer();
    std::vector<bool> changes;
    player->makeCheckButton("btn_ok", "btn_round", true, [&](bool v) { changes.push_back(v); });
    EXPECT_TRUE(player->spriteOfPart("btn_ok")->isVisible());
    EXPECT_FALSE(player->spriteOfPart("btn_round")->isVisible());
    et::tapNode(player->spriteOfPart("btn_ok"));
    EXPECT_FALSE(player->spriteOfPart("btn_ok")->isVisible());
    EXPECT_TRUE(player->spriteOfPart("btn_round")->isVisible());
    et::tapNode(player->spriteOfPart("btn_round"));
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    player->checkButton("btn_ok", "btn_round", false);
    EXPECT_FALSE(player->spriteOfPart("btn_ok")->isVisible());
    EXPECT_EQ(changes.size(), 2u);

    // The slider track is 200 wide ("_hit_area" X scale); the player sits at (375, 500).
    std::vector<std::pair<float, bool>> values;
    player->makeSlider("slider", 0.25f, [&](float v, bool moving) { values.emplace_back(v, moving); });
    AnimationPlayer* track = player->playerOfPart("slider");
    EXPECT_FLOAT_EQ(track->getSliderValue(), 50);
    EXPECT_FLOAT_EQ(track->spriteOfPart("button")->getPositionX(), 50);
    et::touchBegin(Vec2(425, 500));
    et::touchMove(Vec2(725, 500));
    et::touchEnd(Vec2(725, 500));
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0], std::make_pair(1.0f, true));
    EXPECT_EQ(values[1], std::make_pair(1.0f, false));
    EXPECT_FLOAT_EQ(track->getSliderValue(), 200);
    values.clear();
    et::touchBegin(Vec2(575, 500));
    et::touchMove(Vec2(100, 500));
    et::touchEnd(Vec2(100, 500));
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[1], std::make_pair(0.0f, false));
}

} // namespace
