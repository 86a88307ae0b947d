/*
 * Checks how NumberSpriteCell shows a number on the parts of an animation player, where each digit
 * count has its own layout of parts. The digits are read back from the visible parts, so they can
 * be compared with the number that was set, and frames are stepped to watch a number count towards
 * its target. The minus sign is a separate child player, found by its data key.
 */
#include "PlayerFixture.h"
#include "UI/Player/NumberSpriteCell.h"

#include <string>

namespace et = engine::testing;

namespace {

class NumberSpriteCellTest : public PlayerFixture {
protected:
    NumberSpriteCell* makeCell()
    {
        AnimationPlayer* player = AnimationPlayer::create(key);
        EXPECT_TRUE(player->play("number/number", 1));
        // The formats take the number of digits first and the position second, with position 1 for
        // the lowest digit.
        NumberSpriteCell* cell = NumberSpriteCell::createWithFormat(player, "num_f_%d_%d", "num_b_%d_%d");
        scene->addChild(cell);
        return cell;
    }

    // The digits the visible front parts show, highest position first ("" when none); the one-digit
    // layout has a second position for a leading zero.
    static std::string shown(NumberSpriteCell* cell)
    {
        AnimationPlayer* p = cell->getPlayer();
        std::string digits;
        for (int count = 1; count <= 3; ++count)
            for (int pos = 3; pos >= 1; --pos) {
                // For 407 the parts num_f_3_3, num_f_3_2 and num_f_3_1 add 4, 0 and 7, each taken
                // from the last character of the cell's name.
                std::string name = "num_f_" + std::to_string(count) + "_" + std::to_string(pos);
                ss::CustomSprite* s = p->getPartSprite(name);
                if (s && s->isVisible() && s->getShownCell())
                    digits += s->getShownCell()->name.back();
            }
        return digits;
    }
};

TEST_F(NumberSpriteCellTest, ShowsDigitsWithLeadingZerosOnTheMatchingParts)
{
    NumberSpriteCell* cell = makeCell();
    cell->setNumber(407);
    EXPECT_EQ(shown(cell), "407");
    EXPECT_EQ(cell->getPlayer()->getPartSprite("num_b_3_1")->getShownCell()->name, "ui_num_b_7");
    cell->setNumber(5);
    EXPECT_EQ(shown(cell), "5");
    cell->setMinDigits(2);
    cell->setNumber(5);
    EXPECT_EQ(shown(cell), "05");
    // A row without back digits hides the back parts.
    cell->setCellTableRow(6);
    cell->setNumber(12);
    EXPECT_FALSE(cell->getPlayer()->getPartSprite("num_b_2_1")->isVisible());
    EXPECT_EQ(cell->getPlayer()->getFrameNo(), 0);
}

TEST_F(NumberSpriteCellTest, APlayerWithoutAnimationShowsNothingAndKeepsTheNumber)
{
    // No animation is played, so there are no digit parts to fill; storing the number and counting
    // must work without them.
    NumberSpriteCell* cell = NumberSpriteCell::createWithFormat(AnimationPlayer::create(key), "num_f_%d_%d", "");
    ASSERT_NE(cell, nullptr);
    scene->addChild(cell);
    cell->setNumber(-12);
    EXPECT_EQ(cell->getShownNumber(), -12);
    cell->setCountNumber(20);
    ASSERT_TRUE(et::runUntil([&] { return !cell->isCounting(); }, 100, "count to 20"));
    EXPECT_EQ(cell->getShownNumber(), 20);
}

TEST_F(NumberSpriteCellTest, NegativeNumbersShowTheMinusPlayerLeftOfTheirDigits)
{
    ASSERT_EQ(ss::ResourceManager::getInstance()->addData(pomutest::sourcePath("Resources/ui/ui_num_all.ssbp")),
              "ui_num_all");
    NumberSpriteCell* cell = makeCell();
    cell->setNumber(-42);
    EXPECT_EQ(shown(cell), "42");
    AnimationPlayer* digits = cell->getPlayer();
    EXPECT_EQ(digits->getFrameNo(), 1);
    ss::Player* minus = nullptr;
    // Finds the minus among the digit player's children by data key. The pointer is used again
    // below, so later setNumber calls must hide and show this same player.
    for (engine::Node* child : digits->getChildren())
        if (auto* player = dynamic_cast<ss::Player*>(child); player && player->getDataKey() == "ui_num_all")
            minus = player;
    ASSERT_NE(minus, nullptr);
    EXPECT_EQ(minus->getPlayAnimeName(), "num_set_right/num_minus");
    EXPECT_TRUE(minus->isVisible());
    // The highest shown digit part of the two-digit layout sits at x -52.
    EXPECT_FLOAT_EQ(minus->getPositionX(), -52 - 28);

    cell->setNumber(3);
    EXPECT_EQ(digits->getFrameNo(), 0);
    EXPECT_FALSE(minus->isVisible());
    // The single digit sits at x 0, so the sign moves to -28, from -80 with two digits.
    cell->setNumber(-7);
    EXPECT_TRUE(minus->isVisible());
    EXPECT_FLOAT_EQ(minus->getPositionX(), 0 - 28);
}

TEST_F(NumberSpriteCellTest, CountsUpToItsTargetAndStops)
{
    NumberSpriteCell* cell = makeCell();
    cell->setNumber(0);
    cell->setCountNumber(999);
    // The difference is 999 and the first step is 231, so one frame after 0 the number shown is
    // 231.
    et::stepFrames(1);
    EXPECT_EQ(cell->getShownNumber(), 231);
    ASSERT_TRUE(et::runUntil([&] { return !cell->isCounting(); }, 1000, "count to 999"));
    EXPECT_EQ(cell->getShownNumber(), 999);
    EXPECT_EQ(shown(cell), "999");

    cell->setCountNumber(1000000);
    ASSERT_TRUE(et::runUntil([&] { return !cell->isCounting(); }, 1000, "count to 1,000,000"));
    EXPECT_EQ(cell->getShownNumber(), 1000000);
    cell->setCountNumber(0);
    ASSERT_TRUE(et::runUntil([&] { return !cell->isCounting(); }, 100000, "count down to 0"));
    EXPECT_EQ(cell->getShownNumber(), 0);

    struct Case {
        int difference;
        int step;
    };
    // The step depends on the size of the difference and jumps at certain bounds: 599999 gives
    // 133331, 600000 gives 233331 and 1000000 gives 333331. Negative differences step downwards,
    // and 0 gives 0, so a finished count stays where it is.
    for (Case c : {Case{1000000, 333331}, Case{999999, 233331}, Case{600000, 233331}, Case{599999, 133331},
                   Case{29, 3}, Case{9, 1}, Case{-10000, -3331}, Case{-9999, -2331}, Case{-6000, -2331},
                   Case{-5999, -1331}, Case{-10, -3}, Case{-9, -1}, Case{0, 0}})
        EXPECT_EQ(NumberSpriteCell::countStep(c.difference), c.step) << c.difference;
}

} // namespace
