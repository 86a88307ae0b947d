/*
 * Plays small animation projects through ss::Player and checks frames, labels, callbacks, part
 * states and nested players, and how ss::ResourceManager loads, refuses and drops project data.
 * addData() registers a file under a key, Player::create() binds a player to that key, play()
 * picks an animation, and et::stepFrames() advances the scene that drives the player. In strict
 * mode a missing file or animation is a failure; in lenient mode a placeholder stands in for it.
 * The manager and the mode are shared by all tests, so the fixture resets them before and after
 * each one.
 */
#include "engine/Director.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "engine/anim/Player.h"
#include "engine/anim/ResourceManager.h"
#include "engine/testing/EngineTesting.h"
#include "support/TempDir.h"
#include "support/WindowProject.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace et = engine::testing;

namespace {

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        et::resetEngine();
        ss::setLenientMode(false);
        ss::ResourceManager::getInstance()->removeAllData();
        scene = engine::Scene::create();
        // et::stepFrames() moves players through the running scene, so the scene has to be started
        // before a test adds its players and steps.
        engine::Director::getInstance()->runWithScene(scene);
        key = ss::ResourceManager::getInstance()->addData(window.projectPath());
        // An empty key means that the load failed. A fatal failure in SetUp() skips the test body,
        // so the cause is reported here and not as a string of failed play() calls.
        ASSERT_EQ(key, "window");
    }
    void TearDown() override
    {
        et::resetEngine();
        ss::ResourceManager::getInstance()->removeAllData();
        // Several tests switch lenient mode on and leave it on, so strict mode has to be put back
        // here.
        ss::setLenientMode(false);
    }

    // Makes a player bound to the window project and hangs it in the scene, which keeps it alive.
    // The pointer is not owned by the caller and goes bad once the player is removed, unless a
    // RefPtr holds it.
    ss::Player* addPlayer()
    {
        ss::Player* player = ss::Player::create(key);
        scene->addChild(player);
        return player;
    }

    pomutest::WindowProject window;
    engine::Scene* scene = nullptr;
    std::string key;
};

TEST_F(PlayerTest, ExposesCanvasLabelsAndBakedPartStates)
{
    ss::Player* player = addPlayer();
    ASSERT_TRUE(player->play("window/main", 1));
    EXPECT_EQ(player->getCanvasSize().width, 640);
    EXPECT_EQ(player->getCanvasSize().height, 960);
    EXPECT_EQ(player->getFps(), 30);
    EXPECT_EQ(player->getMaxFrame(), 40);
    EXPECT_EQ(player->getLabelToFrame("opened"), 9);
    EXPECT_EQ(player->getLabelToFrame("nope"), -1);

    ss::PartState s;
    // With a frame argument the state is looked up for that frame while the player stays where it
    // is. At frame 3 of 9 the eased x is 90 * 3 / 9 = 30.
    ASSERT_TRUE(player->getPartState(s, "bg", 3));
    EXPECT_FLOAT_EQ(s.x, 30); // eased 0 -> 90 over frames 0..9
    EXPECT_FLOAT_EQ(s.y, 10); // set once, kept
    // Frame 14 lies halfway between the keys at 9 and 19. Interpolating from 90 to 0 would give
    // 45, so this tells a held key from an eased one.
    ASSERT_TRUE(player->getPartState(s, "bg", 14));
    EXPECT_FLOAT_EQ(s.x, 90); // the key at 9 holds until the key at 19
    EXPECT_EQ(s.opacity, 255);
    ASSERT_TRUE(player->getPartState(s, "bg", 19));
    EXPECT_FLOAT_EQ(s.x, 0);
    // Frames 4 and 5 lie on both sides of the key that shows the icon, so a change applied one
    // frame early or late fails here.
    ASSERT_TRUE(player->getPartState(s, "icon", 4));
    EXPECT_FALSE(s.visible);
    ASSERT_TRUE(player->getPartState(s, "icon", 5));
    EXPECT_TRUE(s.visible);
    EXPECT_FALSE(player->getPartState(s, "missing"));
    // A bare name finds the animation in any pack.
    EXPECT_TRUE(player->hasAnimation("other"));
    // A play() that fails in strict mode must leave the current animation in place, as the next
    // line checks.
    EXPECT_FALSE(player->play("window/absent"));
    EXPECT_EQ(player->getPlayAnimeName(), "window/main");
}

TEST_F(PlayerTest, LoopCountEndsOnceAfterTheLastPassAtTheAnimationsFps)
{
    // "other": 10 frames at 60 fps, so one pass is 10 frames of 1/60 s.
    ss::Player* player = addPlayer();
    int ends = 0;
    player->setPlayEndCallback([&](ss::Player*) { ++ends; });
    ASSERT_TRUE(player->play("window/other", 2));
    // Two passes of 10 frames take 20 steps. After 19 the player is on the last frame of the
    // second pass, 19 - 10 = 9, and the end has not been reported yet.
    et::stepFrames(19, 1.0f / 60);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(player->getFrameNo(), 9);
    // Step 20 completes the second pass. The player stops on frame 9 instead of wrapping to 0, and
    // the steps after that must not call the callback again.
    et::stepFrames(1, 1.0f / 60);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->getFrameNo(), 9);
    et::stepFrames(30, 1.0f / 60);
    EXPECT_EQ(ends, 1);

    // Endless never ends; pausing holds the frame.
    ASSERT_TRUE(player->play("window/other", 0));
    // 95 steps are nine full passes and five frames, so the frame number is 95 - 90 = 5. ends
    // keeps its 1 from the earlier run.
    et::stepFrames(95, 1.0f / 60);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(player->getFrameNo(), 5);
    player->animePause();
    et::stepFrames(3, 1.0f / 60);
    EXPECT_EQ(player->getFrameNo(), 5);
}

TEST_F(PlayerTest, UserDataReachesTheCallbackOncePerPass)
{
    ss::Player* player = addPlayer();
    std::vector<std::string> strings;
    std::vector<int> sounds;
    int titleStyles = 0;
    // The data of "title" is counted apart and returns early, so that it cannot add to the two
    // lists. The flags are tested one by one because one item can carry both a string and a rect.
    player->setUserDataCallback([&](ss::Player*, const ss::UserData* data) {
        if (data->partName == "title") {
            ++titleStyles; // frame 0: reached at the start of each pass
            return;
        }
        if (data->flags & ss::UserData::FLAG_STRING)
            strings.push_back(data->str);
        if (data->flags & ss::UserData::FLAG_RECT)
            sounds.push_back(data->rect[0]);
    });
    // 160 steps of 1/60 s are 80 frames at 30 fps, exactly two passes of 40. Each item is expected
    // once per pass even though two steps fall on each frame, and the start of a third pass must
    // not count.
    ASSERT_TRUE(player->play("window/main", 2));
    // 40 frames at 30 fps, two passes, stepped at 60 Hz.
    et::stepFrames(160, 1.0f / 60);
    EXPECT_EQ(strings, (std::vector<std::string>{"hello", "hello"}));
    EXPECT_EQ(sounds, (std::vector<int>{3100, 3100, 3100, 3100}));
    EXPECT_EQ(titleStyles, 2);
}

TEST_F(PlayerTest, NestedInstancePartFollowsItsParentsFrameUnlessPausedItself)
{
    ss::Player* player = addPlayer();
    ASSERT_TRUE(player->play("window/main", 0));
    // The nested player is made by the parent when it plays an animation with an instance part.
    // Its frame comes from the parent's frame and not from a clock of its own.
    ss::Player* spin = player->getInstancePlayer("spin");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->getPlayAnimeName(), "spinner/spin");
    EXPECT_EQ(spin->getParentPlayer(), player);
    et::stepFrames(6, 1.0f / 30);
    EXPECT_EQ(spin->getFrameNo(), 6);
    ss::PartState blade;
    // State and sprite are both checked: the first is the baked data of the current frame, the
    // second shows that it reached the node.
    ASSERT_TRUE(spin->getPartState(blade, "blade"));
    EXPECT_FLOAT_EQ(blade.rotation, 60);
    EXPECT_FLOAT_EQ(spin->getPartSprite("blade")->getRotation(), 60);

    // Pausing the parent holds the nested player as well, although spin itself was not paused.
    player->animePause();
    et::stepFrames(3, 1.0f / 30);
    EXPECT_EQ(spin->getFrameNo(), 6);
    player->animeResume();
    // The parent goes from frame 6 to 11. The spinner has 10 frames, so it shows 11 - 10 = 1.
    et::stepFrames(5, 1.0f / 30); // endless: wraps from 9 to 0
    EXPECT_EQ(spin->getFrameNo(), 1);
    EXPECT_EQ(player->getInstancePlayer("bg"), nullptr);

    spin->animePause(); // paused itself it keeps its frame while the parent runs on
    et::stepFrames(3, 1.0f / 30);
    EXPECT_EQ(player->getFrameNo(), 14);
    EXPECT_EQ(spin->getFrameNo(), 1);
    // After the pause spin does not go on from its own frame 1 to 2. The parent is at 15 by then,
    // and spin jumps to 15 - 10 = 5.
    spin->animeResume();
    et::stepFrames(1, 1.0f / 30);
    EXPECT_EQ(spin->getFrameNo(), 5);
}

TEST_F(PlayerTest, VisibilityAndCellOverridesApplyUntilReset)
{
    ss::Player* player = addPlayer();
    // The third argument is the start frame. Frame 9 is the key where bg reaches x = 90, so its
    // values can be checked without a step.
    ASSERT_TRUE(player->play("window/main", 1, 9));
    ss::CustomSprite* bg = player->getPartSprite("bg");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getShownCell()->name, "ui_num_w_1");
    EXPECT_FLOAT_EQ(bg->getPositionX(), 90);
    EXPECT_EQ(bg->getOpacity(), 255);

    EXPECT_TRUE(player->setPartCell("bg", "ui_num", "ui_num_w_7"));
    EXPECT_EQ(bg->getShownCell()->name, "ui_num_w_7");
    // A cell that does not exist is refused and the earlier override stays, as the check after the
    // two steps confirms.
    EXPECT_FALSE(player->setPartCell("bg", "ui_num", "no_such_cell"));
    player->setPartVisible("bg", false);
    EXPECT_FALSE(bg->isVisible());
    // While the animation runs, each new frame puts its own state on the parts. The two steps show
    // that this does not undo the overrides.
    et::stepFrames(2, 1.0f / 30);
    EXPECT_FALSE(bg->isVisible());
    EXPECT_EQ(bg->getShownCell()->name, "ui_num_w_7");

    // Both resets must show at once, since no step lies between them and the checks.
    player->resetPartVisible();
    player->resetPartCell();
    EXPECT_TRUE(bg->isVisible());
    EXPECT_EQ(bg->getShownCell()->name, "ui_num_w_1");
}

TEST_F(PlayerTest, AHeldFramePutsBackWhatOthersChangedOnItsPartsOnTheNextFrame)
{
    ss::Player* player = addPlayer();
    ASSERT_TRUE(player->play("window/main", 0, 9));
    player->animePause();
    ss::CustomSprite* bg = player->getPartSprite("bg");
    ss::Player* spin = player->getInstancePlayer("spin");
    ASSERT_NE(bg, nullptr);
    ASSERT_NE(spin, nullptr);
    ss::CustomSprite* blade = spin->getPartSprite("blade");
    ASSERT_NE(blade, nullptr);
    // Lets the held frame settle before blade's rotation is read as the value to return to.
    et::stepFrames(3, 1.0f / 30);
    const float bladeRotation = blade->getRotation();

    // Held frames leave the parts alone until someone else changes them; the next frame undoes the change.
    bg->setPosition(1, 2);
    bg->setVisible(false);
    bg->setOpacity(7);
    // blade belongs to the nested player, so this checks that putting values back reaches below
    // the top player too.
    blade->setRotation(bladeRotation + 45);
    EXPECT_FLOAT_EQ(bg->getPositionX(), 1);
    et::stepFrames(1, 1.0f / 30);
    EXPECT_FLOAT_EQ(bg->getPositionX(), 90);
    EXPECT_FLOAT_EQ(bg->getPositionY(), 10);
    EXPECT_TRUE(bg->isVisible());
    EXPECT_EQ(bg->getOpacity(), 255);
    EXPECT_FLOAT_EQ(blade->getRotation(), bladeRotation);

    // Alpha and overrides show at once and stay over held frames.
    player->setAlpha(51);
    // The part's own opacity is 255, so an alpha of 51 gives 255 * 51 / 255 = 51.
    et::stepFrames(2, 1.0f / 30);
    EXPECT_EQ(bg->getOpacity(), 51);
    // Putting the scale back must use the current alpha. If the plain frame state were written
    // again, opacity would jump from 51 to 255.
    bg->setScale(3);
    et::stepFrames(1, 1.0f / 30);
    EXPECT_FLOAT_EQ(bg->getScaleX(), 1);
    EXPECT_EQ(bg->getOpacity(), 51);
}

TEST_F(PlayerTest, PartSpritesKeptAfterTheirPlayerDroppedThemStayUsable)
{
    ss::Player* player = addPlayer();
    ASSERT_TRUE(player->play("window/main", 0));
    // The RefPtr keeps the sprite alive after the player lets go of it. From then on, changes to
    // the sprite must not reach for a player that has dropped it or is gone.
    engine::RefPtr<ss::CustomSprite> oldPart(player->getPartSprite("bg"));
    ASSERT_TRUE(player->play("spinner/spin", 0)); // another pack: new part sprites
    engine::RefPtr<ss::CustomSprite> newPart(player->getPartSprite("blade"));
    ASSERT_NE(newPart.get(), nullptr);
    oldPart->setPosition(5, 5);
    et::stepFrames(1, 1.0f / 30);
    player->removeFromParentAndCleanup(true);
    et::stepFrames(1, 1.0f / 30); // the player is gone
    oldPart->setVisible(false);
    newPart->setRotation(12);
    EXPECT_FLOAT_EQ(newPart->getRotation(), 12);
    // Position 5 has survived two steps. A part still tied to its player would have been put back
    // to the value of its frame.
    EXPECT_FLOAT_EQ(oldPart->getPositionX(), 5);
}

TEST_F(PlayerTest, MalformedOrTruncatedProjectsFailWithAClearError)
{
    pomutest::TempDir dir;
    // A row's name becomes the file name and so the data key, and reason is a piece of the
    // expected error text.
    struct Case {
        const char* name;
        std::string contents;
        const char* reason;
    };
    // An unfinished project that the rows complete. The usual ending "}]}]}" closes in turn the
    // animation, the animation list, the pack, the pack list and the root.
    const std::string pack = R"({"animePacks":[{"name":"p","parts":[{"name":"root"}],"animations":[)";
    const Case cases[] = {
        {"truncated", pack + R"({"name":"a","fps":30,"frameCount":)", "not valid JSON"},
        {"empty", "", "not valid JSON"},
        {"array", "[1,2,3]", "not a JSON object"},
        {"no_packs", R"({"cellMaps":[]})", "no animation packs"},
        {"bad_fps", pack + R"({"name":"a","fps":0,"frameCount":5}]}]})", "invalid fps"},
        {"huge", pack + R"({"name":"a","frameCount":999999999}]}]})", "invalid frame count"},
        // Each animation alone fits; together they would hold far more states than any screen needs.
        {"many_large", R"({"animePacks":[{"name":"p","parts":[)" + std::string(R"({"name":"r"},)") +
                           R"({"name":"c"}],"animations":[)" + [] {
                               std::string list;
                               // 30 animations of 100000 frames for 2 parts would need 6,000,000
                               // part states, while one of them alone needs 200000. The limit
                               // therefore has to look at the sum.
                               for (int i = 0; i < 30; ++i)
                                   list += (i ? "," : "") + std::string(R"({"name":"a)") + std::to_string(i) +
                                           R"(","frameCount":100000})";
                               return list;
                           }() + "]}]}",
         "too large"},
        {"label_out", pack + R"({"name":"a","frameCount":5,"labels":{"x":5}}]}]})", "label outside"},
        {"bad_parent", R"({"animePacks":[{"name":"p","parts":[{"name":"root"},{"name":"c","parent":7}],)"
                       R"("animations":[{"name":"a"}]}]})",
         "invalid parent"},
        {"unknown_part", pack + R"({"name":"a","parts":{"ghost":{"keys":[]}}}]}]})", "unknown part"},
        {"key_type", pack + R"({"name":"a","parts":{"root":{"keys":[{"frame":0,"x":"far"}]}}}]}]})",
         "not a number"},
        {"key_order", pack + R"({"name":"a","frameCount":5,"parts":{"root":{"keys":[{"frame":3},{"frame":1}]}}}]}]})",
         "out of frame order"},
        {"bad_instance", R"({"animePacks":[{"name":"p","parts":[{"name":"root"},)"
                         R"({"name":"i","type":"instance","refAnime":"p/none"}],"animations":[{"name":"a"}]}]})",
         "missing animation"},
        {"deep", std::string(100000, '['), "not valid JSON"},
        {"self_instance", R"({"animePacks":[{"name":"p","parts":[{"name":"root"},)"
                          R"({"name":"i","type":"instance","refAnime":"q/b"}],"animations":[{"name":"a"}]},)"
                          R"({"name":"q","parts":[{"name":"root"},{"name":"j","type":"instance","refAnime":"p/a"}],)"
                          R"("animations":[{"name":"b"}]}]})",
         "nest without end"},
    };
    ss::ResourceManager* manager = ss::ResourceManager::getInstance();
    // Some rows sit right at a rule's edge: a label at 5 is outside an animation of 5 frames,
    // whose last frame is 4. In "self_instance" p shows q/b and q shows p/a, so building a player
    // for either would never end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.file(std::string(c.name) + ".ssbp");
        {
            // The inner block closes the file before addData() reads it. Without that, buffered
            // bytes might still be missing from the disk.
            FILE* f = std::fopen(path.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fwrite(c.contents.data(), 1, c.contents.size(), f);
            std::fclose(f);
        }
        // An empty key is how addData() reports failure. The last check of the loop makes sure
        // that a refused file leaves nothing registered under its name.
        EXPECT_EQ(manager->addData(path), "");
        EXPECT_NE(manager->getLastError().find(c.reason), std::string::npos) << manager->getLastError();
        EXPECT_FALSE(manager->isDataKeyExists(c.name));
    }
    EXPECT_EQ(manager->addData(dir.file("absent.ssbp")), "");
    EXPECT_NE(manager->getLastError().find("not found"), std::string::npos);
    // A player cannot bind to what was not loaded.
    ss::Player* player = addPlayer();
    EXPECT_FALSE(player->setData("absent"));
    EXPECT_FALSE(player->play("p/a"));
}

TEST_F(PlayerTest, CutOrDamagedCopiesOfARealProjectNeverCrash)
{
    std::string whole;
    {
        std::ifstream in(pomutest::sourcePath("tests/fixtures/anim/window.ssbp"), std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // If the fixture could not be read, whole would be empty and both loops below would run zero
    // times, so the test has to stop here.
    ASSERT_GT(whole.size(), 1000u);
    pomutest::TempDir dir;
    ss::ResourceManager* manager = ss::ResourceManager::getInstance();
    // Writes, loads and unregisters under the same key each time. Without removeData() a later
    // copy would find the key of an earlier one still registered. The error text is read after
    // load() returns, so it has to survive the removal.
    auto load = [&](const std::string& contents) {
        std::ofstream(dir.file("damaged.ssbp"), std::ios::binary) << contents;
        std::string loaded = manager->addData(dir.file("damaged.ssbp"));
        manager->removeData("damaged");
        return loaded;
    };
    // Every cut ends inside the JSON text, so each one is refused with the reason.
    for (size_t cut = 0; cut < whole.size(); cut += 101) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(load(whole.substr(0, cut)), "");
        EXPECT_NE(manager->getLastError().find("not valid JSON"), std::string::npos) << manager->getLastError();
    }
    // Changed bytes either still make a project or fail with a reason.
    for (size_t at = 11; at < whole.size(); at += 127) {
        SCOPED_TRACE(at);
        std::string damaged = whole;
        // XOR with a nonzero value changes every byte it meets, so no round of this loop loads the
        // undamaged text by accident.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x5a);
        if (load(damaged).empty()) {
            EXPECT_FALSE(manager->getLastError().empty());
        }
    }
    // The untouched text loads through the same helper, which shows that the refusals above come
    // from the cuts and not from the helper.
    EXPECT_EQ(load(whole), "damaged");
}

TEST_F(PlayerTest, LenientModeTurnsMissingFilesAndAnimationsIntoPlaceholders)
{
    ss::setLenientMode(true);
    ss::ResourceManager* manager = ss::ResourceManager::getInstance();
    // The file does not exist, yet the key comes back as if it had been loaded. In strict mode the
    // same call would return an empty string.
    EXPECT_EQ(manager->addData("ui/no_such_window.ssbp"), "no_such_window");
    ss::Player* player = ss::Player::create("no_such_window");
    ASSERT_NE(player, nullptr);
    scene->addChild(player);
    ASSERT_TRUE(player->play("no_such_window/anime_1", 1));
    EXPECT_EQ(player->getCanvasSize().width, 750);
    EXPECT_EQ(player->getLabelToFrame("open"), 0);
    EXPECT_EQ(player->getLabelToFrame("closed"), ss::ProjectData::PLACEHOLDER_FRAMES - 1);
    EXPECT_EQ(player->getLabelToFrame("anything"), 0);
    // Asking for an unknown part creates it. Index 0 is the root, so a made part has a higher one,
    // and asking again must return the same index instead of adding a second part.
    int part = player->indexOfPart("btn_close");
    EXPECT_GT(part, 0);
    EXPECT_EQ(player->indexOfPart("btn_close"), part);
    // The made part can also be used as an instance part, with a nested player whose "_hit_area"
    // has a size, so code that looks for a button's touch area finds one.
    ASSERT_NE(player->getInstancePlayer("btn_close"), nullptr);
    ss::PartState hit;
    EXPECT_TRUE(player->getInstancePlayer("btn_close")->getPartState(hit, "_hit_area"));
    EXPECT_GT(hit.boundingRadius, 0);
    int ends = 0;
    player->setPlayEndCallback([&](ss::Player*) { ++ends; });
    // More steps than two passes would need; with a loop count of 1 the end callback must still
    // come exactly once.
    et::stepFrames(ss::ProjectData::PLACEHOLDER_FRAMES * 2 + 2);
    EXPECT_EQ(ends, 1);

    // A real file keeps its animations; an animation it lacks becomes a placeholder for that player only.
    ss::Player* real = addPlayer();
    // In strict mode this same call fails. The player created on the next line shares the key but
    // must not see the added animation.
    EXPECT_TRUE(real->play("window/absent"));
    EXPECT_FALSE(ss::Player::create(key)->hasAnimation("window/absent"));
}

TEST_F(PlayerTest, PlaceholdersAddedLaterLeaveLiveNestedPlayersIntact)
{
    pomutest::TempDir dir;
    std::ofstream(dir.file("nesting.ssbp"))
        << R"({"animePacks":[{"name":"p","parts":[{"name":"root"},)"
           R"({"name":"inst","type":"instance","refAnime":"q/child"}],"animations":[{"name":"main","frameCount":4}]},)"
           R"({"name":"q","parts":[{"name":"root"}],"animations":[{"name":"child","frameCount":6}]},)"
           R"({"name":"r","parts":[{"name":"root"}],"animations":[{"name":"a"}]}]})";
    ss::setLenientMode(true);
    ASSERT_EQ(ss::ResourceManager::getInstance()->addData(dir.file("nesting.ssbp")), "nesting");
    ss::Player* player = ss::Player::create("nesting");
    scene->addChild(player);
    ASSERT_TRUE(player->play("p/main"));
    ASSERT_TRUE(player->play("p/absent_1")); // the player's own copy of the project from here on
    // Changing the pack and coming back makes the player drop its parts and build them again, so
    // the nested player fetched below is based on the extended copy.
    ASSERT_TRUE(player->play("r/a"));
    ASSERT_TRUE(player->play("p/main")); // nested players share that copy
    ss::Player* nested = player->getInstancePlayer("inst");
    ASSERT_NE(nested, nullptr);
    // Same pack: the nested player stays while placeholder animations, parts and packs are added.
    for (int i = 2; i < 6; ++i)
        ASSERT_TRUE(player->play("p/absent_" + std::to_string(i)));
    // Each new name adds another part, so the project data grows six more times while nested is in
    // use.
    for (int i = 0; i < 6; ++i)
        EXPECT_GT(player->indexOfPart("made_" + std::to_string(i)), 0);
    // The same pointer proves that the nested player was kept and not rebuilt. The reads after it
    // fail if growing the project moved or freed the data nested refers to.
    ASSERT_EQ(player->getInstancePlayer("inst"), nested);
    et::stepFrames(3);
    EXPECT_EQ(nested->getPlayAnimeName(), "q/child");
    EXPECT_EQ(nested->getMaxFrame(), 6);
}

// Packs p0 .. p<levels>, each a chain of `chain` parts whose last shows the next pack; the last pack's part "leaf"
// moves 10 pixels a frame.
std::string nestedChain(int levels, int chain)
{
    std::string packs;
    // The bound is inclusive, so levels + 1 packs are written and the nesting is levels deep.
    // nestedChain(1, 2) gives p0 with root, link_1 and inner showing p1/a, and p1 with root,
    // link_1 and leaf.
    for (int level = 0; level <= levels; ++level) {
        std::string parts = R"({"name":"root","type":"null"})";
        // Parents are given by index, and link_i sits at index i, so each link hangs from the part
        // just before it. With chain 1 the loop adds nothing and the root is the end of the chain.
        for (int i = 1; i < chain; ++i)
            parts += R"(,{"name":"link_)" + std::to_string(i) + R"(","parent":)" + std::to_string(i - 1) + "}";
        const std::string last = std::to_string(chain - 1);
        std::string tracks;
        if (level < levels) {
            parts += R"(,{"name":"inner","parent":)" + last + R"(,"type":"instance","refAnime":"p)" +
                     std::to_string(level + 1) + R"(/a"})";
        } else {
            parts += R"(,{"name":"leaf","parent":)" + last + "}";
            // Two keys, 0 at frame 0 and 90 at frame 9, give the 10 pixels a frame that let a test
            // read the frame number off the position.
            tracks = R"("leaf":{"keys":[{"frame":0,"x":0},{"frame":9,"x":90}]})";
        }
        packs += std::string(level ? "," : "") + R"({"name":"p)" + std::to_string(level) + R"(","parts":[)" + parts +
                 R"(],"animations":[{"name":"a","fps":30,"frameCount":10,"parts":{)" + tracks + "}}]}";
    }
    return R"({"animePacks":[)" + packs + "]}";
}

TEST_F(PlayerTest, InstancePartsNestingPastTheLimitAreRefusedAndAtTheLimitPlay)
{
    pomutest::TempDir dir;
    ss::ResourceManager* manager = ss::ResourceManager::getInstance();
    auto load = [&](const std::string& name, const std::string& contents) {
        std::ofstream(dir.file(name + ".ssbp"), std::ios::binary) << contents;
        return manager->addData(dir.file(name + ".ssbp"));
    };
    constexpr int LIMIT = ss::ProjectData::MAX_INSTANCE_DEPTH;
    // One level past the limit is refused, and so is a nesting of 2000 levels, which has to end in
    // an error and not in a stack overflow.
    EXPECT_EQ(load("too_deep", nestedChain(LIMIT + 1, 1)), "");
    EXPECT_NE(manager->getLastError().find("nest deeper"), std::string::npos) << manager->getLastError();
    EXPECT_EQ(load("very_deep", nestedChain(2000, 1)), "");
    EXPECT_NE(manager->getLastError().find("nest deeper"), std::string::npos) << manager->getLastError();
    // Three levels of 300 instance parts: each player would show 27 million parts.
    std::string wide = R"({"animePacks":[)";
    // The depth here is 3, but each of the 300 parts of a level shows the whole next level: 300 *
    // 300 * 300 = 27,000,000. The number of parts must therefore be limited apart from the depth.
    for (int level = 0; level < 3; ++level) {
        std::string parts = R"({"name":"root"})";
        for (int i = 0; i < 300; ++i)
            parts += R"(,{"name":"i)" + std::to_string(i) + R"(","type":"instance","refAnime":"w)" +
                     std::to_string(level + 1) + R"(/a"})";
        wide += R"({"name":"w)" + std::to_string(level) + R"(","parts":[)" + parts + R"(],"animations":[{"name":"a"}]},)";
    }
    // The loop ends each pack with a comma, so this last pack, which has no instance parts, is
    // needed to close the list.
    wide += R"({"name":"w3","parts":[{"name":"root"}],"animations":[{"name":"a"}]}]})";
    EXPECT_EQ(load("too_wide", wide), "");
    EXPECT_NE(manager->getLastError().find("parts in one player"), std::string::npos) << manager->getLastError();

    // At the limit, with long chains of parts at every level, every nested player follows the top one's frames.
    ASSERT_EQ(load("deepest", nestedChain(LIMIT, 500)), "deepest");
    ss::Player* player = ss::Player::create("deepest");
    scene->addChild(player);
    ASSERT_TRUE(player->play("p0/a"));
    et::stepFrames(5, 1.0f / 30);
    ss::Player* nested = player;
    // Walks down through the "inner" part of each pack. After LIMIT steps nested is the player of
    // the last pack, where "leaf" is.
    for (int level = 0; level < LIMIT; ++level) {
        nested = nested->getInstancePlayer("inner");
        ASSERT_NE(nested, nullptr) << level;
        EXPECT_EQ(nested->getFrameNo(), 5);
    }
    EXPECT_EQ(nested->getPlayAnimeName(), "p" + std::to_string(LIMIT) + "/a");
    // Frame 5 at 10 pixels a frame. The position is relative to the parent part, so the long chain
    // above adds nothing to it.
    EXPECT_FLOAT_EQ(nested->getPartSprite("leaf")->getPositionX(), 50);
    player->removeFromParent();

    // The game's lenient path shows a placeholder for a refused file.
    ss::setLenientMode(true);
    ss::Player* shown = ss::Player::create("too_deep");
    ASSERT_NE(shown, nullptr);
    scene->addChild(shown);
    // The refused file does contain p0/a, so the name alone proves little; the placeholder flag on
    // the next line shows that none of its content is used.
    ASSERT_TRUE(shown->play("p0/a"));
    EXPECT_TRUE(shown->getAnimation()->placeholder);
    et::stepFrames(3);
}

TEST_F(PlayerTest, LenientAdditionsStayWithThePlayersThatMadeThem)
{
    ss::setLenientMode(true);
    ss::ResourceManager* manager = ss::ResourceManager::getInstance();
    ASSERT_EQ(manager->addData("ui/no_such_piece.ssbp"), "no_such_piece");
    // The RefPtrs let the test end one player at a chosen moment and go on using the others.
    std::vector<engine::RefPtr<ss::Player>> players;
    for (int i = 0; i < 3; ++i) {
        players.emplace_back(ss::Player::create("no_such_piece"));
        scene->addChild(players.back().get());
        ASSERT_TRUE(players.back()->play("no_such_piece/wait"));
    }
    // Two players make the same additions, the third another one.
    const int face = players[0]->indexOfPart("face");
    EXPECT_GT(face, 0);
    EXPECT_EQ(players[1]->indexOfPart("face"), face);
    EXPECT_GT(players[2]->indexOfPart("badge"), 0);
    // Equal additions lead to one shared project, so players that ask for the same things do not
    // each keep a copy.
    EXPECT_EQ(players[0]->getProject(), players[1]->getProject());
    // partIndex() on the pack only looks up a name, while indexOfPart() on the player would add
    // the missing part and spoil the check.
    EXPECT_LT(players[0]->getPack()->partIndex("badge"), 0);
    EXPECT_LT(players[2]->getPack()->partIndex("face"), 0);
    EXPECT_NE(players[1]->getPartSprite("face"), nullptr);
    // The registered project and a new player see none of it.
    EXPECT_FALSE(ss::Player::create("no_such_piece")->hasAnimation("no_such_piece/wait"));
    EXPECT_EQ(players[2]->getLabelToFrame("sparkle"), 0);
    // Asked on the animation itself, for the same reason: the player's getLabelToFrame() answers
    // for unknown labels, as the line above shows.
    EXPECT_LT(players[1]->getAnimation()->labelToFrame("sparkle"), 0);

    // What one player made stays with the other once it is gone, and goes on playing.
    players[0]->removeFromParent();
    // Removing the player from the scene is not enough while this RefPtr holds it; the reset gives
    // up that reference too.
    players[0].reset();
    et::stepFrames(ss::ProjectData::PLACEHOLDER_FRAMES + 2);
    EXPECT_EQ(players[1]->indexOfPart("face"), face);
    EXPECT_EQ(players[1]->getPlayAnimeName(), "no_such_piece/wait");
    EXPECT_TRUE(players[1]->isPlaying());
}

} // namespace

namespace {

TEST_F(PlayerTest, RegistryListsKeysAndImagesAndPlayersOutliveRemoval)
{
    ss::ResourceManager* manager = ss::ResourceManager::getInstance();
    // Adding a file whose key is already registered returns the key again, and the list below
    // still has one entry.
    EXPECT_EQ(manager->addData(window.projectPath()), "window"); // kept
    EXPECT_EQ(manager->getDataNameList(), (std::vector<std::string>{"window"}));
    std::vector<std::string> images = manager->getTextureNameList("window");
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0], window.picturePath());
    EXPECT_NE((*manager->getEntry("window")->textures)[0].get(), nullptr);
    EXPECT_TRUE(manager->getTextureNameList("nothing").empty());
    EXPECT_EQ(ss::ResourceManager::dataKeyOf("ui/ui_menu_main.ssbp"), "ui_menu_main");

    ss::Player* player = addPlayer();
    ASSERT_TRUE(player->play("window/main", 0));
    // Removal takes the key out of the registry while a player is in use. That player keeps the
    // project it was bound to and plays on.
    manager->removeData("window");
    EXPECT_FALSE(manager->isDataKeyExists("window"));
    et::stepFrames(5);
    EXPECT_EQ(player->getPlayAnimeName(), "window/main");
    // In strict mode create() still returns a player for an unknown key, so callers have to ask
    // hasData() and cannot rely on a null pointer.
    EXPECT_FALSE(ss::Player::create("window")->hasData());
}

} // namespace
