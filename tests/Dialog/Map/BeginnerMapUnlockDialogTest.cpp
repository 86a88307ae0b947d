// The video key of the first areas' unlock dialog: a video that failed to open still asks the server for the
// key after its error is read, a video without its reward asks for nothing but reports status 2, and the key
// that completes three opens the complete-unlock dialog, whose code this dialog closes with.

#include "Dialog/Map/BeginnerMapUnlockDialog.h"

#include "../../Wnd/Map/MapWndFixture.h"
#include "Core/Platform/IronSourceManager.h"
#include "Dialog/Map/CompUnlockDialog.h"
#include "UI/LoadModalWnd.h"

#include <gtest/gtest.h>

namespace {

using maptest::MapWndTest;
namespace et = engine::testing;

// Both tests put the dialog for map 2 over an open map and feed it the end of a video by calling
// afterPlayVideo by hand, so no video is ever played. From there control runs through a message
// box, a request to the local server and, with a third key, a further dialog on top. The result is
// read in three places: the movieStatus values the server received, the keys the player holds, and
// the close codes gathered by the fixture. The reward flag sits in a singleton that outlives a
// test, so the fixture resets it.
const char* const KEY_BONUS = "/tapjoy/mapUnlockKeyMovieBonus";

class BeginnerMapUnlockDialogTest : public MapWndTest
{
  protected:
    void TearDown() override
    {
        // Reset before the base teardown, because the manager is shared by the whole process and a
        // flag left on would carry over to the next test.
        IronSourceManager::getInstance()->setIsVideoReceiveReward(false);
        MapWndTest::TearDown();
    }

    // Returns null both when the dialog cannot be made and when it does not take taps in time, so
    // one null check in the test covers both.
    BeginnerMapUnlockDialog* openOnMap(MapBaseWnd* map)
    {
        BeginnerMapUnlockDialog* dialog = BeginnerMapUnlockDialog::createWithMapId(2);
        if (!dialog)
            return nullptr;
        map->openDialogToFront(dialog, [this](EResultCode code) { codes.push_back(code); });
        return stepUntil([dialog] { return dialog->isTapable(); }) ? dialog : nullptr;
    }

    std::vector<EResultCode> codes;
};

TEST_F(BeginnerMapUnlockDialogTest, AFailedVideoStillAsksForTheKeyAndTheThirdKeyOpensTheCompleteDialog)
{
    // Two keys for map 2 are already held, so the one in the server's reply is the third.
    setPlayer(R"("mapUnlockKeyList":[{"mapId":2,"playerId":"F-1"},{"mapId":2,"playerId":"F-2"}])");
    server.on(KEY_BONUS, pomuserver::Reply(
                             R"({"mapUnlockKey":{"mapId":2,"playerId":"FROMWATCHVIDEO00000000000000DUMMYPLAYERID"}})"));
    MapBaseWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    BeginnerMapUnlockDialog* dialog = openOnMap(map);
    ASSERT_NE(dialog, nullptr);
    // Holds the dialog through its own close, so that the pointer stays valid while the test runs
    // on.
    engine::RefPtr<BeginnerMapUnlockDialog> keep(dialog);
    LoadModalWnd::open();
    dialog->afterPlayVideo(false, 2);
    et::advanceTime(0.6);
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->getMessage(), getLocalizedString("LS_MSG_VIDEO_AD_ERROR"));
    EXPECT_EQ(server.requestCount(KEY_BONUS), 0u) << "not before the error is read";
    answer(message(), E_RESULT_OK);
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(intsSent(KEY_BONUS, "movieStatus"), std::vector<int>{0});
    EXPECT_EQ(me->getMapUnlockKey(2).size(), 3u) << "the video's key joined mine";
    CompUnlockDialog* complete = nullptr;
    // The lambda assigns and tests in one step, so the pointer is set once the wait succeeds.
    ASSERT_TRUE(stepUntil([&] { return (complete = front<CompUnlockDialog>(dialogLayer)) != nullptr; }));
    // The code is given to the upper dialog, yet it is expected in codes, which records how the
    // lower one closed.
    answer(complete, static_cast<EResultCode>(503));
    ASSERT_TRUE(stepUntil([&] { return !codes.empty(); }));
    EXPECT_EQ(codes, std::vector<EResultCode>{static_cast<EResultCode>(503)});
}

TEST_F(BeginnerMapUnlockDialogTest, AVideoWithoutItsRewardGrantsNothingAndReportsStatusTwo)
{
    // An empty object carries no key, so the key list must still be empty at the end.
    server.on(KEY_BONUS, pomuserver::Reply("{}"));
    MapBaseWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    BeginnerMapUnlockDialog* dialog = openOnMap(map);
    ASSERT_NE(dialog, nullptr);
    engine::RefPtr<BeginnerMapUnlockDialog> keep(dialog);
    // The call below reports a video that played, while this flag says that no reward came; the
    // pair is what makes status 2 instead of the 0 of a failed video.
    IronSourceManager::getInstance()->setIsVideoReceiveReward(false);
    dialog->afterPlayVideo(true, 2);
    et::advanceTime(0.6);
    ASSERT_TRUE(stepUntilIdle());
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->getMessage(), getLocalizedString("LS_TEXT_RECIEVE_VIDEO_REWARD_FAILED"));
    EXPECT_EQ(intsSent(KEY_BONUS, "movieStatus"), std::vector<int>{2});
    EXPECT_TRUE(me->getMapUnlockKey(2).empty());
}

} // namespace
