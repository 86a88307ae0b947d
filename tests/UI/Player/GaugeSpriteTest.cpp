/*
 * Drives a gauge by stepping frames and reads its fill back from the mask's X scale, covering
 * counting up and down, clamping and inversion.
 */
#include "PlayerFixture.h"
#include "UI/Player/GaugeSprite.h"

#include <vector>

namespace et = engine::testing;

namespace {

using GaugeSpriteTest = PlayerFixture;

TEST_F(GaugeSpriteTest, FillsTowardsItsTargetAndEndsOnce)
{
    GaugeSprite* gauge = GaugeSprite::createWithCell("window", "ui_num", "btn_blue", "btn_blue");
    ASSERT_NE(gauge, nullptr);
    scene->addChild(gauge);
    EXPECT_FLOAT_EQ(gauge->getMask()->getScaleX(), 0);
    EXPECT_FLOAT_EQ(gauge->getMask()->getPositionX(), -50);
    std::vector<float> ends;
    int steps = 0;
    gauge->setGauge(0.5f, 0.01f, [&](float v) { ends.push_back(v); }, [&](float) { ++steps; });
    // At 0.01 a frame, 0.5 takes about 50 frames: 48 are too few, and 52 are enough with room for
    // float rounding.
    et::stepFrames(48);
    EXPECT_TRUE(ends.empty());
    et::stepFrames(4);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_FLOAT_EQ(ends[0], 0.5f);
    EXPECT_GE(steps, 48);
    EXPECT_FLOAT_EQ(gauge->getMask()->getScaleX(), 0.5f);
    et::stepFrames(10);
    EXPECT_EQ(ends.size(), 1u);

    // Below the display it counts down.
    gauge->setGauge(0.2f, 0.1f, [&](float v) { ends.push_back(v); });
    // From 0.5 the first step of 0.1 leaves 0.4; two more reach 0.2, and the fourth frame is
    // slack.
    et::stepFrames(1);
    EXPECT_NEAR(gauge->getDisplay(), 0.4f, 1e-5);
    et::stepFrames(3);
    EXPECT_FLOAT_EQ(ends.back(), 0.2f);

    gauge->setPercent(250);
    EXPECT_FLOAT_EQ(gauge->getMask()->getScaleX(), 1);
    // Inverted, the mask is anchored at its right edge and sits at x 50 instead of -50.
    gauge->setInverted(true);
    EXPECT_TRUE(gauge->getClip()->isInverted());
    EXPECT_FLOAT_EQ(gauge->getMask()->getAnchorPoint().x, 1);
    EXPECT_FLOAT_EQ(gauge->getMask()->getPositionX(), 50);
    EXPECT_EQ(GaugeSprite::createWithCell("window", "ui_num", "btn_blue", "no_cell"), nullptr);
}

} // namespace
