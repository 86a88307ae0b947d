/*
 * Checks the row of digit and sign sprites that a player puts on one of its parts, mostly through
 * describe(), which lists the shown cells from left to right. The NumberSprite is fetched once per
 * test; later setNumber, setMillisec and setNumberDenom calls on the same part must update that
 * object, since the tests keep reading through the first pointer.
 */
#include "PlayerFixture.h"
#include "UI/Player/NumberSprite.h"

namespace {

class NumberSpriteTest : public PlayerFixture {
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        ASSERT_EQ(ss::ResourceManager::getInstance()->addData(pomutest::sourcePath("Resources/ui/ui_menu_main.ssbp")),
                  "ui_menu_main");
        // Has to follow the base SetUp, which provides the scene and the key that addPlayer uses.
        player = addPlayer();
    }

    AnimationPlayer* player = nullptr;
};

TEST_F(NumberSpriteTest, LaysOutDigitsAndSignsRightToLeft)
{
    NumberSprite* number = player->setNumber("bg", 1234, 0, 2, NumberSprite::FLAG_THOUSANDS);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(player->getNumberSprite("bg"), number);
    EXPECT_FALSE(player->spriteOfPart("bg")->hasImage());
    EXPECT_EQ(number->describe(), "ui_num_b_1 ui_num_b_comma ui_num_b_2 ui_num_b_3 ui_num_b_4");
    // Right alignment: the last digit ends at the part's origin.
    EXPECT_FLOAT_EQ(number->getInner()->getPositionX(), 0);
    // The first tag belongs to the rightmost sprite, and tags rise towards the left.
    EXPECT_FLOAT_EQ(number->getInner()->getChildByTag(NumberSprite::FIRST_SPRITE_TAG)->getPositionX(), 0);
    auto* front = number->getInner()->getChildByTag(NumberSprite::FIRST_SPRITE_TAG)->getChildByName("frontSprite");
    ASSERT_NE(front, nullptr);

    struct Case {
        int value;
        unsigned flags;
        int minDigits;
        const char* shown;
    };
    const Case cases[] = {
        {7, 0, 3, "ui_num_b_0 ui_num_b_0 ui_num_b_7"},
        {-5, 0, 0, "ui_num_b_mins ui_num_b_5"},
        {5, NumberSprite::FLAG_MINUS, 0, "ui_num_b_mins ui_num_b_5"},
        {9, NumberSprite::FLAG_PERCENT, 0, "ui_num_b_9 ui_num_b_perc"},
        {3, NumberSprite::FLAG_MULT, 0, "ui_num_b_mult ui_num_b_3"},
        {0, 0, 0, "ui_num_b_0"},
    };
    for (const Case& c : cases) {
        // A value below 0 brings its own sign: -5 without flags reads the same as 5 with
        // FLAG_MINUS.
        player->setNumber("bg", c.value, 0, 2, c.flags, c.minDigits);
        EXPECT_EQ(number->describe(), c.shown) << c.value;
    }
    // Fewer digits hide the surplus sprites.
    player->setNumber("bg", 123456, 0, 2, 0, 0);
    // The six sprites made for 123456 stay; 12 uses the first two, so the fourth one must be
    // hidden.
    player->setNumber("bg", 12, 0, 2, 0, 0);
    EXPECT_EQ(number->describe(), "ui_num_b_1 ui_num_b_2");
    EXPECT_FALSE(number->getInner()->getChildByTag(NumberSprite::FIRST_SPRITE_TAG + 3)->isVisible());
}

TEST_F(NumberSpriteTest, TimesFractionsAndAlignment)
{
    // Milliseconds are cut to hundredths, not rounded: 2345 gives 2.34, and 3009 below gives 3.00.
    NumberSprite* number = player->setMillisec("bg", 2345);
    EXPECT_EQ(number->describe(), "ui_num_b_2 ui_num_b_dot ui_num_b_3 ui_num_b_4");
    player->setMillisec("bg", 2345, 0, 2, NumberSprite::FLAG_SEC);
    EXPECT_EQ(number->describe(), "ui_num_b_2 ui_num_b_dot ui_num_b_3 ui_num_b_4 ui_num_b_sec");
    struct Case {
        int ms;
        const char* shown;
    };
    // Fractions below a tenth keep their place: 1.05 s and 3.00 s.
    for (Case c : {Case{1050, "ui_num_b_1 ui_num_b_dot ui_num_b_0 ui_num_b_5"},
                   Case{3009, "ui_num_b_3 ui_num_b_dot ui_num_b_0 ui_num_b_0"},
                   Case{999, "ui_num_b_0 ui_num_b_dot ui_num_b_9 ui_num_b_9"}}) {
        player->setMillisec("bg", c.ms);
        EXPECT_EQ(number->describe(), c.shown) << c.ms;
    }

    player->setNumberDenom("bg", 3, 10);
    EXPECT_EQ(number->describe(), "ui_num_b_3 ui_num_b_slash ui_num_b_1 ui_num_b_0");
    // The fraction 345 is cut to two digits, and the 1 after it selects the ui_num_b2 cells,
    // giving 12.34.
    player->setNumber("bg", 12, 345, 1, 2, 0, 0);
    EXPECT_EQ(number->describe(), "ui_num_b2_1 ui_num_b2_2 ui_num_b2_dot ui_num_b2_3 ui_num_b2_4");

    player->setNumber("bg", 12, 0, 0);
    EXPECT_FLOAT_EQ(number->getInner()->getPositionX(), 104); // left: the row starts at the origin
    // Centred, the row moves by half of its 104, to 52.
    number->setAlignment(1, 1);
    EXPECT_FLOAT_EQ(number->getInner()->getPositionX(), 52);
    EXPECT_FLOAT_EQ(number->getInner()->getPositionY(), -36);
    EXPECT_EQ(NumberSprite::getNumberWidth(2), 48);
    EXPECT_EQ(player->setNumber("missing", 1), nullptr);
}

} // namespace
