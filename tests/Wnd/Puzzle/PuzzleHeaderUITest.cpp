#include "Wnd/Puzzle/PuzzleHeaderUI.h"

#include "App/GameData.h"
#include "App/GameManager.h"

#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

namespace et = engine::testing;

namespace {

class PuzzleHeaderUITest : public ::testing::Test {
protected:
    void SetUp() override
    {
        et::resetEngine();
        GameData* play = GameManager::getInstance()->getGameData();
        play->setMissionPhase(1);
        GameRule& rule = play->getGameRule();
        rule.clearMissionData();
        rule.addMissionData({401, 0, 10, 0, 1});
        rule.addMissionData({1, 3, 20, 0, 2});
    }
    void TearDown() override
    {
        et::resetEngine();
        GameManager::deleteGameManager();
    }
};

TEST_F(PuzzleHeaderUITest, TheRunningHeaderKnowsWhichMissionsAreOpen)
{
    EXPECT_EQ(PuzzleHeaderUI::getInstance(), nullptr);
    engine::RefPtr<PuzzleHeaderUI> header = PuzzleHeaderUI::createWithPlayer(nullptr);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(PuzzleHeaderUI::getInstance(), header.get());
    struct Case {
        int gimmickId, pomuId;
        bool ongoing;
        const char* why;
    };
    const Case cases[] = {
        {401, 0, true, "a gimmick mission"},
        {1, 3, true, "a later phase's mission is still to do"},
        {1, 2, false, "another character"},
        {402, 0, false, "no such mission"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(header->isMissionOngoing(c.gimmickId, c.pomuId), c.ongoing) << c.why;
    EXPECT_FALSE(header->isMissionOngoing(2)) << "past the last mission";
    EXPECT_FALSE(header->isMissionOngoing(-1));

    header = nullptr;
    et::stepFrames(1);
    EXPECT_EQ(PuzzleHeaderUI::getInstance(), nullptr) << "a header that is gone is not running";
}

} // namespace
