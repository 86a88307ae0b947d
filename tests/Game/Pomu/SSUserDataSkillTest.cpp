#include "App/GameData.h"
#include "App/GameManager.h"
#include "Game/Pomu/PomuNotice.h"
#include "Game/Pomu/PomuServices.h"
#include "Game/Pomu/SSUserDataSkill.h"

#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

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
    EXPECT_FALSE(none.initData(nullptr));
    EXPECT_TRUE(none.isAtTarget());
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
    engine::RefPtr<PomuNotice> turned = PomuNotice::createWithGimmickPomuId(10002, 3);
    EXPECT_EQ(turned->getItemCell(), "ch_item_line_turn");
    engine::RefPtr<PomuNotice> rainbow = PomuNotice::createWithGimmickPomuId(20000, 3);
    EXPECT_EQ(rainbow->getItemCell(), "ch_item_rainbow_l");
    EXPECT_TRUE(rainbow->isRainbowPartVisible());
    GameManager::deleteGameManager();
    circle = line = turned = rainbow = nullptr;
    et::resetEngine();
}

} // namespace
