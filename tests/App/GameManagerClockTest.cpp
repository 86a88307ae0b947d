// The server-corrected clock and the way back to the title.

#include "App/GameManager.h"

#include "Http/HttpInfo.h"
#include "UI/LoadModalWnd.h"

#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

namespace {

// Feeds GameManager two fake clocks that a test moves by hand, so expected times are exact to the
// millisecond and no test has to wait.
class GameManagerClockTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        engine::testing::resetEngine();
        GameManager::deleteGameManager();
        GameManager::setDeviceClock([this] { return device; });
        GameManager::setMonotonicClock([this] { return monotonic; });
    }
    void TearDown() override
    {
        // The clock lambdas capture this fixture, so both are unset here; left in place, they
        // would read the members of a destroyed test.
        GameManager::deleteGameManager();
        GameManager::setDeviceClock(nullptr);
        GameManager::setMonotonicClock(nullptr);
        engine::testing::resetEngine();
    }

    int64_t device = 1'700'000'000'000;
    int64_t monotonic = 42;
};

TEST_F(GameManagerClockTest, BeforeAServerTimeTheDeviceClockPlusTheOffsetCounts)
{
    GameManager* manager = GameManager::getInstance();
    manager->setServerTimeOffset(500);
    // The offset is added and the correction subtracted: 500 - 100 leaves the device clock plus
    // 400.
    manager->setTimeCorrection(100);
    EXPECT_EQ(manager->getRealCurrentTimeInMillisec(), device + 400);
    EXPECT_FALSE(manager->hasServerTime());
}

TEST_F(GameManagerClockTest, AServerTimeRunsOnMonotonicTimeWhateverTheDeviceClockDoes)
{
    GameManager* manager = GameManager::getInstance();
    manager->setServerTime(1'800'000'000'000);
    monotonic += 2'500;
    EXPECT_EQ(manager->getRealCurrentTimeInMillisec(), 1'800'000'002'500);
    // The player sets the device clock a day back, then a year on: the game's time does not move.
    device -= 86'400'000;
    EXPECT_EQ(manager->getRealCurrentTimeInMillisec(), 1'800'000'002'500);
    device += 365LL * 86'400'000;
    EXPECT_EQ(manager->getRealCurrentTimeInMillisec(), 1'800'000'002'500);
    manager->setTimeCorrection(1'000);
    EXPECT_EQ(manager->getRealCurrentTimeInMillisec(), 1'800'000'001'500);
    // A later server time is the new base.
    manager->setServerTime(1'800'000'100'000);
    // The base is now 1'800'000'100'000, taken at the current monotonic value. Only the 10 ms
    // since then count, not the earlier 2'500, and the correction of 1'000 still applies: 100'000
    // + 10 - 1'000 = 99'010.
    monotonic += 10;
    EXPECT_EQ(manager->getRealCurrentTimeInMillisec(), 1'800'000'099'010);
}

TEST_F(GameManagerClockTest, AnOffsetReplacesTheServerTime)
{
    GameManager* manager = GameManager::getInstance();
    manager->setServerTime(1'800'000'000'000);
    // Even an offset of zero drops the server base, so the time follows the device clock again.
    manager->setServerTimeOffset(0);
    EXPECT_EQ(manager->getRealCurrentTimeInMillisec(), device);
}

TEST_F(GameManagerClockTest, GoToTitleEmptiesTheQueueAndResetsTheToken)
{
    GameManager* manager = GameManager::getInstance();
    manager->setToken("T");
    manager->setMasterVersion("7");
    // Compared as a difference, because the count is shared by all load overlays; emptying the
    // queue must leave no overlay of the dropped request open.
    const int overlays = LoadModalWnd::getOpenCount();
    manager->getHttpInfo()->reqHandshake(nullptr, false, true);
    manager->goToTitle(false);
    EXPECT_TRUE(manager->getHttpInfo()->getRequestQueue().empty());
    EXPECT_EQ(LoadModalWnd::getOpenCount(), overlays);
    EXPECT_FALSE(manager->hasToken());
    EXPECT_EQ(manager->getMasterVersion(), "7");
    // The flag decides about the master version: false kept "7" above, true invalidates it. Both
    // calls count as a return to the title.
    manager->goToTitle(true);
    EXPECT_EQ(manager->getMasterVersion(), GameManager::MASTER_VERSION_INVALID);
    EXPECT_EQ(manager->getGoToTitleCount(), 2);
}

} // namespace
