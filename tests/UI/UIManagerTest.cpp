#include "UI/UIManager.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

namespace {

TEST(UIManagerTest, DisplayRectangleFollowsATallDeviceAndColoursComeFromTheTable)
{
    engine::testing::resetEngine();
    engine::Director::getInstance()->setFrameSize(1125, 2436);
    UIManager* ui = UIManager::getInstance();
    ui->resetCachedGaps();
    engine::Size window = ui->getDisplayWindowSize();
    EXPECT_FLOAT_EQ(window.width, 750);
    EXPECT_FLOAT_EQ(window.height, 1624);
    engine::Rect display = ui->getDisplayRect();
    EXPECT_FLOAT_EQ(display.origin.y, -145);
    EXPECT_FLOAT_EQ(ui->getTopPartGap().y, 145);

    engine::Node* node = engine::Node::create();
    ui->setPositionTopCenter(node, 10, -20);
    EXPECT_FLOAT_EQ(node->getPositionY(), 1479 - 20);
    ui->setTop(node);
    EXPECT_FLOAT_EQ(node->getPositionY(), 667);
    ui->setCenter(nullptr); // ignored

    EXPECT_EQ(UIManager::getColor(0), engine::Color3B(255, 255, 255));
    EXPECT_EQ(UIManager::getColor(3), engine::Color3B(179, 179, 20));
    EXPECT_EQ(UIManager::getColor(5), engine::Color3B(201, 73, 201));
    EXPECT_EQ(UIManager::getColor(6), engine::Color3B(0, 0, 0));
    EXPECT_EQ(UIManager::getColor(-1), engine::Color3B(0, 0, 0));
    engine::testing::resetEngine();
    ui->resetCachedGaps();
}

} // namespace
