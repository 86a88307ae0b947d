/*
 * Checks how user data text becomes the settings of a skill effect, first from plain strings and
 * then from a part of a loaded animation, and which item cell a PomuNotice picks for its gimmick
 * id. The result of initData() says whether there was a text to read, not whether its lines made
 * sense. There is no fixture, so the tests that touch the shared engine, animation data or game
 * manager clean up themselves.
 */
#include "App/GameData.h"
#include "App/GameManager.h"
#include "Game/Pomu/PomuNotice.h"
#include "Game/Pomu/SSUserDataSkill.h"
#include "UI/Player/AnimationPlayer.h"
#include "support/TempDir.h"

#include "engine/RefPtr.h"
#include "engine/anim/ResourceManager.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <fstream>

namespace et = engine::testing;

namespace {

TEST(SSUserDataSkillTest, ReadsNameTargetAndLoopFromTheLines)
{
    struct Case {
        const char* text;
        const char* name;
        bool atTarget;
        int loop;
    };
    // Without a usable line the values are "", at the target, and 1. A line is split at its first
    // colon, so "animeName:b:c" gives "b:c". Values are not trimmed: "pos: target" is not
    // "target". A loop that is no number gives 0, not the default 1.
    const Case cases[] = {
        {"animeName:sk_0001/attack\nloop:3", "sk_0001/attack", true, 3},
        {"animeName:a\npos:target\n", "a", true, 1},
        {"pos:self", "", false, 1},
        {"pos: target", "", false, 1},
        {"animeName", "", true, 1},
        {"loop:x", "", true, 0},
        {"other:1\nanimeName:b:c", "b:c", true, 1},
    };
    for (const Case& c : cases) {
        SSUserDataSkill data;
        const std::string text = c.text;
        EXPECT_TRUE(data.initData(&text)) << c.text;
        EXPECT_EQ(data.getAnimeName(), c.name) << c.text;
        EXPECT_EQ(data.isAtTarget(), c.atTarget) << c.text;
        EXPECT_EQ(data.getLoop(), c.loop) << c.text;
    }
    SSUserDataSkill none;
    EXPECT_FALSE(none.initData(static_cast<const std::string*>(nullptr)));
    // The default position survives a failed read.
    EXPECT_TRUE(none.isAtTarget());
}

TEST(SSUserDataSkillTest, ReadsTheUserDataOfAPartAtAFrame)
{
    et::resetEngine();
    ss::setLenientMode(false);
    pomutest::TempDir dir;
    const std::string path = dir.file("sk_9999.ssbp");
    // In a raw string \n stays two characters; the JSON parser turns it into the line break that
    // separates the settings.
    std::ofstream(path) << R"({ "cellMaps": [], "animePacks": [ { "name": "sk",
        "parts": [ { "name": "root", "type": "null" }, { "name": "effect", "parent": 0 } ],
        "animations": [ { "name": "main", "fps": 30, "frameCount": 10,
            "userData": [ { "frame": 3, "part": "effect", "string": "animeName:sk_9999/hit\npos:self\nloop:2" },
                          { "frame": 5, "part": "effect", "integer": 7 } ] } ] } ] })";
    ASSERT_EQ(ss::ResourceManager::getInstance()->addData(path), "sk_9999");
    engine::RefPtr<AnimationPlayer> player = AnimationPlayer::create("sk_9999");
    ASSERT_TRUE(player->play("sk/main", 1));
    SSUserDataSkill data;
    // No frame has been stepped: the frame to read is the one passed in, not the one being played.
    ASSERT_TRUE(data.initData(player.get(), "effect", 3));
    EXPECT_EQ(data.getAnimeName(), "sk_9999/hit");
    EXPECT_FALSE(data.isAtTarget());
    EXPECT_EQ(data.getLoop(), 2);
    EXPECT_FALSE(data.initData(player.get(), "effect", 4)) << "nothing at that frame";
    EXPECT_FALSE(data.initData(player.get(), "effect", 5)) << "user data without a string";
    // The object still held "sk_9999/hit" from frame 3 before the failed reads, so this shows that
    // they clear it.
    EXPECT_EQ(data.getAnimeName(), "") << "a failed read leaves the data cleared";
    EXPECT_FALSE(data.initData(nullptr, "effect", 3));
    // The player is released before the project it plays is removed.
    player = nullptr;
    ss::ResourceManager::getInstance()->removeAllData();
    et::resetEngine();
}

TEST(PomuNoticeTest, LinePiecesSwapTheirCellWhenTurnedAround)
{
    et::resetEngine();
    engine::RefPtr<PomuNotice> circle = PomuNotice::createWithGimmickPomuId(10001, 3);
    EXPECT_EQ(circle->getItemCell(), "");
    EXPECT_FALSE(circle->isRainbowPartVisible());
    engine::RefPtr<PomuNotice> line = PomuNotice::createWithGimmickPomuId(10002, 3);
    EXPECT_EQ(line->getItemCell(), "ch_item_line");
    GameManager::getInstance()->setTurnedAround(1);
    // A new notice is made after the flag is set; the earlier one is not asked again.
    engine::RefPtr<PomuNotice> turned = PomuNotice::createWithGimmickPomuId(10002, 3);
    EXPECT_EQ(turned->getItemCell(), "ch_item_line_turn");
    engine::RefPtr<PomuNotice> rainbow = PomuNotice::createWithGimmickPomuId(20000, 3);
    EXPECT_EQ(rainbow->getItemCell(), "ch_item_rainbow_l");
    EXPECT_TRUE(rainbow->isRainbowPartVisible());
    GameManager::deleteGameManager();
    // Releases all four notices before the engine is reset.
    circle = line = turned = rainbow = nullptr;
    et::resetEngine();
}

} // namespace
