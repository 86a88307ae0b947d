/*
 * Checks the animation player: stretches played by label or frame, loops, reverse, waits and
 * pauses, end and user-data callbacks, sounds named in user data, nested players, and overrides of
 * parts and textures. Most tests start from the fixture's player on "window/main", 40 frames at 30
 * fps. Frames advance by the director's animation interval, not by the time passed to a step,
 * unless frame skipping is on. A play call shows its first frame at once, and the end is reported
 * when the last frame's time has run out, not when that frame first appears.
 */
#include "PlayerFixture.h"
#include "Core/AudioManager.h"
#include "UI/Player/AnimationResourceManager.h"
#include "engine/Texture2D.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace et = engine::testing;

namespace {

using AnimationPlayerTest = PlayerFixture;

// Engine frames at 30 Hz: one animation frame each at the fixtures' 30 fps.
void stepAt30(int frames)
{
    engine::Director::getInstance()->setAnimationInterval(1.0 / 30);
    et::stepFrames(frames);
    // The interval is shared by the whole engine. Plain stepFrames calls elsewhere count on 1/60
    // s, two engine frames to an animation frame.
    engine::Director::getInstance()->setAnimationInterval(1.0 / 60);
}

TEST_F(AnimationPlayerTest, OpenToOpenedCompletesOnceAtTheFrameTheStretchEnds)
{
    AnimationPlayer* player = addPlayer();
    int ends = 0;
    int endFrame = -1;
    player->setPlayEndCallback([&](ss::Player* p) {
        ++ends;
        endFrame = p->getFrameNo();
    });
    ASSERT_TRUE(player->play("open", "opened", 1));
    EXPECT_EQ(player->getFrameNo(), 0);
    // Frames 0..9 at 30 fps are 10 frames of 1/30 s: 20 engine frames of 1/60 s.
    et::stepFrames(19);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(player->getFrameNo(), 9);
    et::stepFrames(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(endFrame, 9);
    // Two more seconds: a finished stretch holds its last frame and does not report its end again.
    et::stepFrames(40);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(player->getFrameNo(), 9);

    // A stretch of one frame ends as soon as one frame's time has passed.
    ASSERT_TRUE(player->play("same", "same", 1));
    stepAt30(1);
    EXPECT_EQ(ends, 2);
    // Missing labels or animations leave the player as it was.
    EXPECT_FALSE(player->play("open", "no_label", 1));
    EXPECT_FALSE(player->play("window/absent", "open", "opened", 1));
    // This animation exists but lacks the two labels, which is refused just like an animation that
    // does not exist.
    EXPECT_FALSE(player->play("window/other", "open", "opened", 1));
    EXPECT_EQ(player->getPlayAnimeName(), "window/main");
}

TEST_F(AnimationPlayerTest, LoopsReverseAndWaitFollowTheirCounts)
{
    AnimationPlayer* player = addPlayer();
    int ends = 0;
    player->setPlayEndCallback([&](ss::Player*) { ++ends; });

    ASSERT_TRUE(player->play("loop_start", "loop_end", 3));
    // Three passes of a ten-frame stretch take 30 frames, so the end is due on the 30th step and
    // must not come on the 29th.
    stepAt30(29);
    EXPECT_EQ(ends, 0);
    stepAt30(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(player->getFrameNo(), 29);

    // A loop count of 0 repeats without end: after 300 frames the callback count is still the 1
    // from before.
    ASSERT_TRUE(player->play("loop_start", "loop_end", 0));
    stepAt30(300);
    EXPECT_EQ(ends, 1);

    // Reverse play begins on the stretch's last frame, 20. Ten steps lead to 10, and one more lets
    // that frame's time run out, which is when the end is reported.
    ASSERT_TRUE(player->play(10, 20, 1, false, true));
    EXPECT_EQ(player->getFrameNo(), 20);
    stepAt30(10);
    EXPECT_EQ(player->getFrameNo(), 10);
    EXPECT_EQ(ends, 1);
    stepAt30(1);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(player->getFrameNo(), 10);

    ASSERT_TRUE(player->play(0, 9, 1));
    // The wait holds the first frame for 29 steps; the 30th already shows frame 1.
    player->setWaitFrameNum(30);
    stepAt30(29);
    EXPECT_EQ(player->getFrameNo(), 0);
    stepAt30(1);
    EXPECT_EQ(player->getFrameNo(), 1);

    // The stretch is only at frame 1 of 9, yet the callback runs on demand.
    player->forcedEndCallback();
    EXPECT_EQ(ends, 3);
}

TEST_F(AnimationPlayerTest, ReplayingByLoopCountRunsTheWholeAnimationFromFrameZero)
{
    AnimationPlayer* player = addPlayer();
    int ends = 0;
    player->setPlayEndCallback([&](ss::Player*) { ++ends; });
    ASSERT_TRUE(player->play(10, 20, 1, true, true));
    // The single number is a loop count, not a frame. The call drops the stretch 10 to 20 and the
    // reverse direction set just before.
    ASSERT_TRUE(player->play(1));
    EXPECT_EQ(player->getFrameNo(), 0);
    EXPECT_FALSE(player->getInstanceParam().overrideFlag);
    stepAt30(39);
    EXPECT_EQ(player->getFrameNo(), 39);
    EXPECT_EQ(ends, 0);
    stepAt30(1);
    EXPECT_EQ(ends, 1);
    // Nothing has been played on this player, so there is no animation to repeat and play returns
    // false.
    AnimationPlayer* empty = AnimationPlayer::create(key);
    EXPECT_FALSE(empty->play(1));
    EXPECT_EQ(empty->getPlayAnimeName(), "");
}

TEST_F(AnimationPlayerTest, FramesFollowTheFixedIntervalUnlessFrameSkippingIsOn)
{
    AnimationPlayer* player = addPlayer();
    ASSERT_TRUE(player->play(0, 39, 1));
    et::stepFrames(4, 1.0f / 30); // slow frames, but the interval is 1/60: half a frame each
    EXPECT_EQ(player->getFrameNo(), 2);
    AnimationPlayer::setFrameSkipEnabled(true);
    // With skipping on, the time passed counts: four steps of 1/30 s are four whole frames, from 2
    // to 6.
    et::stepFrames(4, 1.0f / 30);
    // The switch is static and affects all players, so it goes off again before the check that
    // could fail.
    AnimationPlayer::setFrameSkipEnabled(false);
    EXPECT_EQ(player->getFrameNo(), 6);
}

TEST_F(AnimationPlayerTest, CallbacksMayRemoveTheirOwnPlayer)
{
    // Windows close themselves from these callbacks; the player must survive until its update returns.
    AnimationPlayer* closing = addPlayer();
    int ends = 0;
    closing->setPlayEndCallback([&](ss::Player* p) {
        ++ends;
        p->removeFromParent();
    });
    ASSERT_TRUE(closing->play("close", "closed", 1));
    AnimationPlayer* talking = addPlayer();
    // This runs only if a user-data entry lies within frames 4 to 9; the empty scene at the end
    // shows that it did.
    talking->setUserDataCallback([](ss::Player* p, const ss::UserData*) { p->removeFromParent(); });
    ASSERT_TRUE(talking->play(4, 9, 1));
    stepAt30(20);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(AnimationPlayerTest, PauseAndResumeAtFramesAndLabels)
{
    AnimationPlayer* player = addPlayer();
    ASSERT_TRUE(player->play("open", "closed", 1));
    // Pausing at a label also moves there: "close" is frame 10.
    player->animePause("close");
    EXPECT_EQ(player->getFrameNo(), 10);
    stepAt30(5);
    EXPECT_EQ(player->getFrameNo(), 10);
    // Resuming takes a frame as well. Play goes on from 3, not from the paused 10, and two steps
    // lead to 5.
    player->animeResume(3);
    stepAt30(2);
    EXPECT_EQ(player->getFrameNo(), 5);

    player->animePauseAllPlayer(0);
    AnimationPlayer* spin = player->playerOfPart("spin");
    ASSERT_NE(spin, nullptr);
    // The call on the parent has to reach the nested player, which keeps a pause state of its own.
    EXPECT_TRUE(spin->isPaused());
    player->animeResumeAllPlayer(0);
    EXPECT_FALSE(spin->isPaused());
}

TEST_F(AnimationPlayerTest, UserDataSoundsPlayOnlyPastTheFirstEntryWithACallback)
{
    AnimationPlayer* player = addPlayer();
    // Frame 25 carries two tap-sound entries on different channels.
    ASSERT_TRUE(player->play(24, 26, 1));
    // The step goes from frame 24 to 25. Without a user-data callback the player stops after the
    // frame's first entry, so one of the two sounds plays.
    stepAt30(1);
    EXPECT_EQ(playingSounds(), 1);

    // Silences the first run, so that the count below holds only sounds of the second.
    engine::AudioEngine::stopAll();
    int entries = 0;
    player->setUserDataCallback([&](ss::Player*, const ss::UserData*) { ++entries; });
    ASSERT_TRUE(player->play(24, 26, 1));
    stepAt30(1);
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(playingSounds(), 2);
}

// One user-data rectangle (kind, id, channel, replace) on a frame.
struct SoundEntry {
    int frame;
    int rect[4];
};

// A player of the project "<key>.ssbp": one animation "s/a" of `frameCount` frames carrying the entries.
AnimationPlayer* addSoundPlayer(engine::Scene* scene, const std::string& key, const std::vector<SoundEntry>& entries,
                                int frameCount)
{
    std::string userData;
    for (const SoundEntry& e : entries) {
        const int* r = e.rect;
        // Entries are joined by commas with none before the first, so an empty list still gives a
        // valid empty array. The std::string is needed because two character pointers cannot be
        // added.
        userData += (userData.empty() ? "" : ",") + std::string("{\"frame\":") + std::to_string(e.frame) +
                    ",\"part\":\"root\",\"rect\":[" + std::to_string(r[0]) + "," + std::to_string(r[1]) + "," +
                    std::to_string(r[2]) + "," + std::to_string(r[3]) + "]}";
    }
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before addData reads it.
    std::ofstream(key + ".ssbp") << R"({"cellMaps":[],"animePacks":[{"name":"s","parts":[{"name":"root","type":"null"}],)"
                                 << R"("animations":[{"name":"a","fps":30,"frameCount":)" << frameCount
                                 << R"(,"userData":[)" << userData << "]}]}]}";
    // The data key is the file name without its extension, and the player is created by that key.
    EXPECT_EQ(ss::ResourceManager::getInstance()->addData(key + ".ssbp"), key);
    AnimationPlayer* player = AnimationPlayer::create(key);
    scene->addChild(player);
    return player;
}

TEST_F(AnimationPlayerTest, UserDataKindsSelectTheirSound)
{
    // One entry per frame: frame f carries the case's rectangle. Only the expected file exists for
    // each kind, so a sound reached through the wrong call finds nothing to play.
    struct Case {
        SoundEntry entry;
        const char* file; // nullptr: nothing plays
    };
    const Case cases[] = {
        {{0, {3100, 3, 0, 1}}, "sound/se/03_close.ogg"},
        {{1, {3200, 2, 0, 1}}, "sound/se/10_start.ogg"},
        {{2, {3300, 7, 2, 1}}, "sound/se/sk_0007_2.ogg"},
        {{3, {3400, 9, 0, 0}}, "sound/se/gi_00009.ogg"},
        {{4, {3500, 3, 0, 1}}, nullptr},
    };
    // No user-data callback is set in this test, so only a frame's first entry would sound. That
    // is why the cases sit on separate frames.
    std::vector<SoundEntry> entries;
    for (const Case& c : cases) {
        entries.push_back(c.entry);
        if (c.file)
            std::ofstream(c.file) << "sound";
    }
    AnimationPlayer* player = addSoundPlayer(scene, "sounds", entries, 6);
    for (const Case& c : cases) {
        engine::AudioEngine::stopAll();
        // Start and end are the same frame, so the step handles this case's entry and no other.
        ASSERT_TRUE(player->play("s/a", c.entry.frame, c.entry.frame, 1));
        stepAt30(1);
        EXPECT_EQ(playingSounds(), c.file ? 1 : 0) << c.entry.rect[0];
    }
}

TEST_F(AnimationPlayerTest, JingleIdsTheGameDoesNotHavePlayNothing)
{
    // The game's jingles are 1 and 2; a downloaded animation may name any other.
    AnimationPlayer* player =
        addSoundPlayer(scene, "jingles", {{0, {3200, 3, 0, 1}}, {0, {3200, 0, 0, 1}}, {0, {3200, -1, 0, 1}}}, 1);
    // Without a callback the player would stop after the frame's first entry, and the other two
    // ids would go untested.
    int entries = 0;
    player->setUserDataCallback([&](ss::Player*, const ss::UserData*) { ++entries; });
    ASSERT_TRUE(player->play("s/a", 0, 0, 1));
    stepAt30(1);
    EXPECT_EQ(entries, 3);
    EXPECT_EQ(playingSounds(), 0);
}

TEST_F(AnimationPlayerTest, ASoundNotRestartedKeepsItsKeyForIdsPastTheIntRange)
{
    // 214748365 x 10 + channel passes the largest int: each sound still plays once, on frame 0 only.
    AudioManager::getInstance()->stopAllSound();
    // 214748365 * 10 is 2147483650, three more than the largest 32-bit int, even before a channel
    // is added.
    std::ofstream("sound/se/sk_214748365_7.ogg") << "sound";
    std::ofstream("sound/se/gi_214748365.ogg") << "sound";
    std::vector<SoundEntry> entries;
    // Both frames ask for the same two sounds with replace 0. Frame 1 must recognise them as still
    // running; if their keys did not match, four sounds would play instead of two.
    for (int frame : {0, 1})
        for (int kind : {3300, 3400})
            entries.push_back({frame, {kind, 214748365, kind == 3300 ? 7 : 0, 0}});
    AnimationPlayer* player = addSoundPlayer(scene, "large", entries, 2);
    // An empty callback is enough to get past the first entry, so both kinds on a frame are
    // handled.
    player->setUserDataCallback([](ss::Player*, const ss::UserData*) {});
    ASSERT_TRUE(player->play("s/a", 0, 1, 1));
    stepAt30(2);
    EXPECT_EQ(player->getFrameNo(), 1);
    EXPECT_EQ(playingSounds(), 2);
    // The audio manager is shared by all tests, so its running sounds must not reach the next one.
    AudioManager::getInstance()->stopAllSound();
}

TEST_F(AnimationPlayerTest, NestedPlayersAreMadeOnceAndPlayTheirOwnStretch)
{
    AnimationPlayer* player = addPlayer();
    AnimationPlayer* made = player->playerOfPart("bg");
    ASSERT_NE(made, nullptr);
    // Asking again returns the same nested player, so callbacks and settings given to it are kept.
    EXPECT_EQ(player->playerOfPart("bg"), made);
    EXPECT_EQ(made->getDataKey(), "window");
    EXPECT_EQ(player->playerOfPart("missing"), nullptr);

    int ends = 0;
    AnimationPlayer* spin = player->setInstanceAnimePlayEndCallback("spin", [&](ss::Player*) { ++ends; });
    // Both calls return the nested player they act on. Frames 2 to 5 are four frames, so the end
    // comes after four steps.
    ASSERT_EQ(player->playInstanceAnime("spin", 2, 5, 1), spin);
    EXPECT_EQ(spin->getFrameNo(), 2);
    // Independent: it runs although the parent is paused.
    stepAt30(4);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(spin->getFrameNo(), 5);

    player->setInstanceAnimeAlpha("spin", 128);
    EXPECT_EQ(spin->getAlpha(), 128);
    player->setInstanceAnimeColor("spin", 255, 0, 0);
    EXPECT_EQ(spin->getColor().g, 0);
    EXPECT_TRUE(player->isPlayable("window/other"));
    EXPECT_TRUE(player->isAnimeExist("window", "other"));
    EXPECT_FALSE(player->isAnimeExist("nope"));
}

TEST_F(AnimationPlayerTest, ANestedPlayerThatIsNotIndependentFollowsItsParentsFrame)
{
    // "spin": the instance part's 10-frame loop, not independent, in the 40-frame "window/main".
    AnimationPlayer* player = addPlayer();
    AnimationPlayer* spin = player->playerOfPart("spin");
    ASSERT_NE(spin, nullptr);
    ASSERT_TRUE(spin->followsParent());

    player->animePause(7); // scrubbed: shown at once
    EXPECT_EQ(spin->getFrameNo(), 7);
    // The nested loop has 10 frames, so the parent's 23 shows as 23 % 10 = 3.
    player->animePause(23);
    EXPECT_EQ(spin->getFrameNo(), 3);
    player->setGauge(15); // shown on the next frame update
    stepAt30(1);
    EXPECT_EQ(spin->getFrameNo(), 5);

    // Reverse play of the parent runs the nested loop backwards, wrapping 0 -> 9.
    ASSERT_TRUE(player->play(0, 12, 1, false, true));
    // The parent starts at 12, so the nested frame is 12 % 10 = 2. The parent's next frames 11,
    // 10, 9 and 8 give 1, 0, 9 and 8.
    EXPECT_EQ(spin->getFrameNo(), 2);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        stepAt30(1);
        seen.push_back(spin->getFrameNo());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 9, 8}));
    // A restart of the parent takes it back as well.
    ASSERT_TRUE(player->play("open", "opened", 1));
    EXPECT_EQ(spin->getFrameNo(), 0);
    stepAt30(4);
    EXPECT_EQ(spin->getFrameNo(), 4);

    // A stretch played on it without independence maps the parent's frame through that stretch,
    // ends once after its last pass and then holds its end.
    int ends = 0;
    player->setInstanceAnimePlayEndCallback("spin", [&](ss::Player*) { ++ends; });
    player->playInstanceAnime("spin", "spinner/spin", 2, 4, 2, false, false);
    player->animePause(4);
    EXPECT_EQ(spin->getFrameNo(), 3); // 2 + 4 % 3
    EXPECT_EQ(ends, 0);
    // Two passes of three frames cover the parent's frames 0 to 5. Frame 6 lies past them, so the
    // nested player stays on 4 and reports its end.
    player->animePause(6);
    EXPECT_EQ(spin->getFrameNo(), 4);
    EXPECT_EQ(ends, 1);
    player->animePause(30);
    EXPECT_EQ(spin->getFrameNo(), 4);
    EXPECT_EQ(ends, 1);
    player->animePause(1); // scrubbed back before the last pass: it plays again
    // 2 + 1 % 3 = 3, inside the first pass again.
    EXPECT_EQ(spin->getFrameNo(), 3);
    EXPECT_TRUE(spin->isPlaying());

    // Independent, or paused itself, it keeps its own frame whatever the parent shows.
    player->playInstanceAnime("spin", 0, 9, 0);
    // Left without its last two flags, playInstanceAnime makes the nested player independent; the
    // longer call below passes false to bind it to the parent again.
    EXPECT_FALSE(spin->followsParent());
    stepAt30(3);
    player->animePause(20);
    // Three steps of its own from 0. Had it followed the parent, frame 20 would have put it on 0.
    EXPECT_EQ(spin->getFrameNo(), 3);
    player->playInstanceAnime("spin", "spinner/spin", 0, 9, 0, false, false);
    player->pauseInstanceAnime("spin", 6);
    player->animePause(21);
    // The parent's 21 would map to 1, but the nested player's own pause on 6 wins.
    EXPECT_EQ(spin->getFrameNo(), 6);
}

TEST_F(AnimationPlayerTest, LenientModeOpensAMissingLayoutAndClosesItByLabels)
{
    // In lenient mode, create and play succeed for a layout that has no file, so a window can
    // still run through opening and closing.
    ss::setLenientMode(true);
    AnimationPlayer* player = AnimationPlayer::create("ui_missing_dialog");
    ASSERT_NE(player, nullptr);
    scene->addChild(player);
    std::vector<std::string> steps;
    player->setPlayEndCallback([&](ss::Player*) { steps.push_back("end"); });
    ASSERT_TRUE(player->play("ui_missing_dialog/anime_1", "open", "opened", 1));
    // Waits for the end within a limit of 120 frames, so the test does not depend on how long the
    // stretch is.
    ASSERT_TRUE(et::runUntil([&] { return steps.size() == 1; }, 120, "opened"));
    int taps = 0;
    ASSERT_NE(player->makeButton("btn_close", [&](AnimationPartSprite*) { ++taps; }), nullptr);
    et::tapNode(player->spriteOfPart("btn_close"));
    EXPECT_EQ(taps, 1);
    ASSERT_TRUE(player->play("close", "closed", 1));
    ASSERT_TRUE(et::runUntil([&] { return steps.size() == 2; }, 120, "closed"));
}

TEST_F(AnimationPlayerTest, PartOffsetsColoursAndEmptiedImages)
{
    AnimationPlayer* player = addPlayer();
    // On frame 9 "bg" has reached x 90, so the offset of 10 gives 100.
    player->animePause(9);
    AnimationPartSprite* bg = player->spriteOfPart("bg");
    ASSERT_NE(bg, nullptr);
    player->movePart("bg", 10, 0);
    EXPECT_FLOAT_EQ(bg->getPositionX(), 100);
    player->animeResume(9);
    stepAt30(3);
    EXPECT_FLOAT_EQ(bg->getPositionX(), 100); // held key at 90, plus the offset every frame
    player->movePartClear("bg");
    EXPECT_FLOAT_EQ(bg->getPositionX(), 90);

    // Set through the player, the colour shows at once. Set on the sprite itself, as in the next
    // test, it waits for the next frame.
    player->setPartColor("bg", 255, 0, 0);
    EXPECT_EQ(bg->getColor().r, 255);
    EXPECT_EQ(bg->getColor().g, 0);
    player->setPartColorClear("bg");
    EXPECT_EQ(bg->getColor().g, 255);

    engine::Node* child = engine::Node::create();
    player->addChildNodeByName("bg", child, 3, "hung");
    AnimationPartSprite* hook = player->getNullPartSprite("bg");
    EXPECT_EQ(hook, bg);
    EXPECT_FALSE(bg->hasImage());
    // The part must stay visible without its image, since hiding it would hide the nodes hung on
    // it too.
    EXPECT_TRUE(bg->isVisible());
    EXPECT_EQ(bg->getChildByName("hung"), child);
    // An override of -2 marks an emptied image; a part without an override has -1.
    EXPECT_EQ(player->getCellOverride(player->indexOfPart("bg")), -2);
    player->resetPartCell();
    EXPECT_TRUE(bg->hasImage());
    player->removeChildNodeByName("bg", "hung");
    EXPECT_EQ(bg->getChildByName("hung"), nullptr);
    // Child parts hang below their parent's sprite and survive removing the part's nodes.
    player->addChildNode("bg", engine::Node::create(), 0);
    player->removeAllChildNode("bg");
    EXPECT_EQ(player->spriteOfPart("icon")->getParent(), bg);
    EXPECT_EQ(player->getRootCustomSprite(), player->spriteOfPart("root"));
}

TEST_F(AnimationPlayerTest, APartColourSetOnTheSpriteShowsOnTheNextHeldFrame)
{
    AnimationPlayer* player = addPlayer();
    AnimationPartSprite* bg = player->spriteOfPart("bg");
    ASSERT_NE(bg, nullptr);
    stepAt30(2);
    bg->setPartColor(0, 128, 255);
    EXPECT_EQ(bg->getColor().g, 255); // the player gives the colour when it shows a frame
    stepAt30(1);
    EXPECT_EQ(bg->getColor().r, 0);
    EXPECT_EQ(bg->getColor().g, 128);
    EXPECT_EQ(bg->getColor().b, 255);
    // A colour set directly on the node lasts only until the next frame, when the player puts the
    // part colour back.
    bg->setColor(engine::Color3B(9, 9, 9));
    stepAt30(1);
    EXPECT_EQ(bg->getColor().r, 0);
}

TEST_F(AnimationPlayerTest, APartOpacityScalesTheFramesOpacityOnEveryFramePlayed)
{
    AnimationPlayer* player = addPlayer();
    AnimationPartSprite* bg = player->spriteOfPart("bg");
    ASSERT_NE(bg, nullptr);
    bg->setPartOpacity(76);
    // Starts from frame 0, so that the 14 steps cross the end of the fade-in at frame 9 and both
    // branches below run.
    player->animeResume(0);
    // "bg" fades in from 0 to 255 over frames 0..9 and holds there.
    for (int step = 0; step < 14; ++step) {
        stepAt30(1);
        SCOPED_TRACE(player->getFrameNo());
        if (player->getFrameNo() >= 9) {
            // From frame 9 the animation's own opacity is 255, so the product is the part's 76
            // itself; during the fade-in it is less.
            EXPECT_EQ(bg->getOpacity(), 76);
        } else {
            EXPECT_LT(bg->getOpacity(), 76);
        }
    }
    bg->setPartOpacity(255);
    stepAt30(1);
    EXPECT_EQ(bg->getOpacity(), 255);
}

TEST_F(AnimationPlayerTest, AnotherPackDropsTheOffsetsAndEmptiedImagesOfTheOldParts)
{
    AnimationPlayer* player = addPlayer();
    // The index is kept because the button pack has no part named "bg", while overrides are looked
    // up by index.
    const int bg = player->indexOfPart("bg");
    player->movePart("bg", 10, 0);
    player->changeNullPart("bg");
    // The button pack's part of the same index is "_hit_area", at x 0 on frame 0.
    ASSERT_TRUE(player->play("button/button", 0, 3, 1));
    ASSERT_EQ(player->getPartName(bg), "_hit_area");
    EXPECT_FLOAT_EQ(player->spriteOfPart("_hit_area")->getPositionX(), 0);
    EXPECT_EQ(player->getCellOverride(bg), -1);
    ASSERT_TRUE(player->play("window/main", 9, 9, 1));
    // 90 and not 100: the offset was dropped with the old pack, not merely set aside until its
    // return.
    EXPECT_FLOAT_EQ(player->spriteOfPart("bg")->getPositionX(), 90);
    EXPECT_TRUE(player->spriteOfPart("bg")->hasImage());
}

TEST_F(AnimationPlayerTest, GaugePausesOnTheClampedPercentFrame)
{
    AnimationPlayer* player = addPlayer();
    player->setGauge(150);
    EXPECT_TRUE(player->isPaused());
    // The pause takes effect at once, but the gauge's frame is shown only on the next update.
    et::stepFrames(1);
    EXPECT_EQ(player->getFrameNo(), player->getMaxFrame() - 1); // 40 frames: 100 lies beyond
    player->setGauge(-5);
    et::stepFrames(1);
    EXPECT_EQ(player->getFrameNo(), 0);
    // The value serves as the frame number: 12 is frame 12, not 12 percent of the 40 frames.
    player->setGauge(12);
    et::stepFrames(1);
    EXPECT_EQ(player->getFrameNo(), 12);
}

} // namespace

namespace {

// Makes an opaque red 2 x 2 texture for the swaps below. The new texture's first reference is
// released once the RefPtr holds its own, so the caller gets the only one and must keep it for as
// long as the pointer is compared.
engine::RefPtr<engine::Texture2D> makeTexture()
{
    engine::RefPtr<engine::Texture2D> texture(new engine::Texture2D());
    texture->release();
    const unsigned char pixels[16] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    EXPECT_TRUE(texture->initWithData(pixels, sizeof pixels, 2, 2));
    return texture;
}

using AnimationPlayerTextureTest = PlayerFixture;

TEST_F(AnimationPlayerTextureTest, CellSpritesAndPerPlayerAndFileWideTextureSwaps)
{
    AnimationPlayer* player = addPlayer();
    AnimationPlayer* other = addPlayer();
    ss::CustomSprite* bg = player->spriteOfPart("bg");
    engine::Texture2D* own = bg->getTexture();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(bg->getTextureRect().origin.x, 52);

    engine::Sprite* digit = AnimationPlayer::createSprite("window", "ui_num", "ui_num_w_3");
    ASSERT_NE(digit, nullptr);
    // The digit is cut from the same texture as "bg"; only the rectangle differs, starting at x
    // 156 instead of 52.
    EXPECT_EQ(digit->getTexture(), own);
    EXPECT_EQ(digit->getTextureRect().origin.x, 156);
    EXPECT_EQ(digit->getContentSize().height, 72);
    EXPECT_EQ(AnimationPlayer::createSprite("nowhere", "ui_num", "ui_num_w_3"), nullptr);
    EXPECT_EQ(player->createSpriteWithCell("ui_num", "no_cell"), nullptr);
    EXPECT_FALSE(AnimationPlayer::getCellRef("window", "other_map", "ui_num_w_3"));

    auto swapped = makeTexture();
    // An unknown cell map name changes nothing.
    player->changeCellMapTexture("no_such_map", swapped.get());
    EXPECT_EQ(bg->getTexture(), own);
    player->changeAllPlayerCellMapTexture("ui_num", swapped.get());
    EXPECT_EQ(bg->getTexture(), swapped.get());
    // The swap belongs to one player; another player of the same file keeps the file's texture.
    EXPECT_EQ(other->spriteOfPart("bg")->getTexture(), own);
    // Handing the table over gives the second player the same swaps.
    other->applyCellMapTexture(player->getCellMapTextureTable());
    EXPECT_EQ(other->spriteOfPart("bg")->getTexture(), swapped.get());

    // A file-wide swap reaches every player of the file from its next frame.
    AnimationPlayer* third = addPlayer();
    auto fileWide = makeTexture();
    AnimationResourceManager::getInstance()->changeTexture("window", "ui_num", fileWide.get());
    EXPECT_EQ(AnimationResourceManager::getInstance()->getTexture("window", "ui_num"), fileWide.get());
    engine::testing::stepFrames(1);
    // This player was added after the swaps and has no table entry of its own, so it takes the
    // file's new texture.
    EXPECT_EQ(third->spriteOfPart("bg")->getTexture(), fileWide.get());
    EXPECT_EQ(player->spriteOfPart("bg")->getTexture(), swapped.get()); // its own table wins
    EXPECT_EQ(AnimationResourceManager::getInstance()->getTextureList("window").size(), 1u);
}

} // namespace
