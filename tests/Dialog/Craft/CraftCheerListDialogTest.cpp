// The cheer list from the craft map's cheer button against the local game server: the members as the help
// info reply sends them, the cheer mark and buttons of each row, a cheer and its request, the bonus step of the
// team's cheer count, and the outcomes of the all cheer's video.

#include "Wnd/Craft/CraftFixture.h"

#include "Core/Platform/IronSourceManager.h"
#include "Dialog/Craft/CraftAllCheerDialog.h"
#include "Dialog/Craft/CraftCheerListDialog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace crafttest;

// Row times are in milliseconds; this keeps their distance from NOW readable in minutes.
constexpr int64_t MINUTE_MS = 60'000;

// Each test scripts the help info reply first and then opens the list, because opening it is what
// fetches the members. The server answers from the script, so a row's state follows from the times
// and friend status written there.
class CraftCheerListDialogTest : public CraftTest
{
  protected:
    void SetUp() override
    {
        CraftTest::SetUp();
        // A fatal failure inside a helper ends just that helper, so the wrapper is needed to stop
        // the set-up as well.
        ASSERT_NO_FATAL_FAILURE(startCraft());
        scriptCraftInfo(teamInfo(1, 0, 10, 4, 9));
    }
    void TearDown() override
    {
        // The reward flag lives in a singleton that outlasts the test, so it is reset to keep a
        // rewarded video from reaching the next test.
        IronSourceManager::getInstance()->setIsVideoReceiveReward(false);
        CraftTest::TearDown();
    }

    /// The help info reply: the team's cheer count and its members.
    void scriptHelpInfo(int count, const std::string& members)
    {
        // The members are pasted into the array as they are, so the caller passes complete JSON
        // objects separated by commas, with none at the end.
        server.on("/eventCraft/getCraftHelpInfo",
                  pomuserver::Reply(R"({"helpPlayerCount":)" + std::to_string(count) + R"(,"craftTeamPlayerList":[)" +
                                    members + "]}"));
    }
    /// Aki can take a cheer and took one 59 minutes ago, Bo recovers for another hour and took one an hour ago.
    [[nodiscard]] static std::string team(int64_t akiReceived = NOW - 59 * MINUTE_MS)
    {
        // After id and name come the friend status (1 no friend, 2 a friend, 0 myself), the time
        // the recovery ends and the time of the last cheer. A recovery end of 0 leaves Aki open to
        // a cheer at once.
        return memberRow("A-1", "Aki", 1, 0, akiReceived) + "," +
               memberRow("B-2", "Bo", 2, NOW + 60 * MINUTE_MS, NOW - 60 * MINUTE_MS) + "," + memberRow(ME, "me", 0);
    }
    /// Opens the map and its cheer list.
    CraftCheerListDialog* openList()
    {
        // Null stands for a map or list that did not open; tests assert on it before using the
        // list.
        CraftWnd* map = openCraft();
        if (!map)
            return nullptr;
        tap(map->getMapPlayer(), "button_craft_cheer");
        return waitFront<CraftCheerListDialog>(map);
    }
    static AnimationPlayer* countPanel(CraftCheerListDialog* list)
    {
        return nested(list->getMainPlayer(), "dlg_craft_cheer_dlg_craft_chee_1");
    }
};

TEST_F(CraftCheerListDialogTest, RowsShowTheCheerMarkAndACheerGoesToTheServerAndDisablesItsRow)
{
    scriptHelpInfo(12, team());
    CraftCheerListDialog* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(CraftCheerListDialog::getMembers().size(), 3u);
    // Aki's cheer is 59 minutes old and Bo's 60, so Aki leads. My own row has no cheer time and
    // comes last.
    EXPECT_EQ(CraftCheerListDialog::getMembers()[0].getPlayerId(), "A-1") << "the most recently cheered first";
    EXPECT_EQ(CraftCheerListDialog::getMembers()[2].getPlayerId(), ME);
    et::stepFrames(1);
    engine::ui::TableView* table = list->getList();
    AnimationPlayer* aki = row(table, 0);
    AnimationPlayer* bo = row(table, 1);
    AnimationPlayer* mine = row(table, 2);
    ASSERT_TRUE(aki && bo && mine);
    // The mark lasts for less than an hour: 59 minutes still shows it, exactly 60 does not.
    EXPECT_TRUE(visible(aki, "ui_craft_wnd_txt_cheer")) << "cheered 59 minutes ago";
    EXPECT_FALSE(visible(bo, "ui_craft_wnd_txt_cheer")) << "cheered 60 minutes ago";
    EXPECT_TRUE(enabled(aki, CraftCheerListDialog::CHEER_BUTTON));
    EXPECT_FALSE(enabled(bo, CraftCheerListDialog::CHEER_BUTTON)) << "still recovering";
    EXPECT_FALSE(visible(mine, CraftCheerListDialog::CHEER_BUTTON)) << "no cheer for myself";
    // My row uses the first of the two user icon parts and hides the second.
    EXPECT_TRUE(visible(mine, "set_usericon_usericon_1"));
    EXPECT_FALSE(visible(mine, "set_usericon_usericon_2"));
    EXPECT_EQ(CraftCheerListDialog::getMyIndex(), 2);
    EXPECT_TRUE(visible(aki, CraftCheerListDialog::APPLY_BUTTON)) << "no friend yet";
    EXPECT_FALSE(visible(bo, CraftCheerListDialog::APPLY_BUTTON)) << "a friend";
    EXPECT_EQ(label(countPanel(list), "systemfont_member"), "12");

    // The server counts the cheer: Aki recovers for an hour from now on.
    server.on("/eventCraft/sendCraftHelp",
              pomuserver::Reply(R"({"craftTeamPlayerList":[)" + memberRow("A-1", "Aki", 1, NOW + 60 * MINUTE_MS, NOW) +
                                "," + memberRow("B-2", "Bo", 2, NOW + 60 * MINUTE_MS, NOW - 60 * MINUTE_MS) + "," +
                                memberRow(ME, "me", 0) + "]}"));
    // Forgets the sounds of opening the map and list, so effect 158 found below must come from the
    // cheer.
    sounds->clear();
    tapRow(table, 0, CraftCheerListDialog::CHEER_BUTTON);
    // The request has to be counted before its body is read; an empty list of bodies would make
    // front() undefined.
    ASSERT_TRUE(stepUntil([this] { return server.requestCount("/eventCraft/sendCraftHelp") == 1; }));
    ASSERT_TRUE(stepUntilIdle());
    const auto sent = bodies("/eventCraft/sendCraftHelp");
    EXPECT_NE(sent.front().find(R"("targetPlayerId":"A-1")"), std::string::npos) << sent.front();
    EXPECT_NE(sent.front().find(R"("eventId":"craft1")"), std::string::npos) << sent.front();
    const std::vector<int> effects = sounds->effects();
    EXPECT_NE(std::find(effects.begin(), effects.end(), 158), effects.end());
    // The reply replaces the members and may reorder them, so the row is looked up by player id
    // and its player fetched again. The assertion keeps a negative result from being used as a
    // row.
    const ssize_t akiRow = CraftCheerListDialog::rowOf("A-1");
    ASSERT_GE(akiRow, 0);
    AnimationPlayer* cheered = row(table, akiRow);
    ASSERT_NE(cheered, nullptr);
    EXPECT_FALSE(enabled(cheered, CraftCheerListDialog::CHEER_BUTTON));
    AnimationPartSprite* flowers = cheered->spriteOfPart("eff_paperflower_cheer_craft_1");
    ASSERT_NE(flowers, nullptr);
    // The effect is recognised by its tag on the flower part, so this fails if the part exists but
    // nothing was attached to it.
    EXPECT_NE(flowers->getChildByTag(99999), nullptr) << "the paper flowers play";
}

TEST_F(CraftCheerListDialogTest, TheTeamsCheerCountShowsItsBonusStep)
{
    // Pairs of count and step, mostly at the edges: 10 is still step 1 and 11 is step 2, 50 is
    // step 3 and 51 step 4. Step 0 means that no bonus number shows, which holds for 0 and again
    // for 100.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {50, 3}, {51, 4}, {80, 4}, {99, 5}, {100, 0}};
    for (const auto& [count, step] : cases) {
        SCOPED_TRACE(count);
        scriptHelpInfo(count, team());
        CraftCheerListDialog* list = openList();
        ASSERT_NE(list, nullptr);
        // All five numbers are checked, so a step left visible beside the right one fails too.
        for (int shown = 1; shown <= 5; ++shown)
            EXPECT_EQ(visible(countPanel(list), "ui_craft_bonus_num_" + std::to_string(shown)), shown == step) << shown;
        // The next count needs a newly opened map and list, as the reply is read on opening.
        ASSERT_NO_FATAL_FAILURE(closeMap());
    }
}

TEST_F(CraftCheerListDialogTest, WithoutAReadyVideoTheAllCheerIsNoButton)
{
    scriptHelpInfo(3, team());
    CraftCheerListDialog* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isHelpPossible()) << "no Java layer, no video";
    AnimationPartSprite* cheer = list->getMainPlayer()->spriteOfPart(CraftCheerListDialog::CHEER_BUTTON);
    ASSERT_NE(cheer, nullptr);
    // The sprite is still there, but without a tap handler a touch on it has no effect.
    EXPECT_FALSE(cheer->onTap) << "not made a button";
    // Called directly because no button leads here. The frames that follow give a wrong request
    // time to be counted.
    list->playVideo();
    et::stepFrames(2);
    EXPECT_EQ(server.requestCount("/tapjoy/allSendCraftHelp"), 0u) << "without a video only the list reloads";
}

TEST_F(CraftCheerListDialogTest, EveryVideoOutcomeSendsItsMovieStatusAndAFailedVideoStillCheersEveryone)
{
    // One way a video can end, with the message shown for it (null for none), the movie status the
    // server must receive and whether everyone counts as cheered.
    struct Case
    {
        const char* what;
        bool played;
        bool rewarded;
        const char* message;
        int status;
        bool allCheered;
    };
    // The reward flag matters for a video that played. One that failed has no reward either, yet
    // it sends MOVIE_CHEER and cheers everyone.
    const Case cases[] = {
        {"watched with its reward", true, true, nullptr, CraftCheerListDialog::MOVIE_CHEER, true},
        {"watched without its reward", true, false, "LS_TEXT_RECIEVE_VIDEO_REWARD_FAILED",
         CraftCheerListDialog::MOVIE_NO_REWARD, false},
        {"failed to play", false, false, "LS_MSG_VIDEO_AD_ERROR", CraftCheerListDialog::MOVIE_CHEER, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous round's requests, so that a count of 1 means this round's request.
        server.clearRecords();
        scriptHelpInfo(3, team());
        CraftCheerListDialog* list = openList();
        ASSERT_NE(list, nullptr);
        // The flag must be set before afterPlayVideo, which handles the outcome that the flag is
        // part of.
        IronSourceManager::getInstance()->setIsVideoReceiveReward(c.rewarded);
        list->afterPlayVideo(c.played);
        if (c.message) {
            // A message that exists may not take touches yet, so the wait covers both before it is
            // answered.
            ASSERT_TRUE(stepUntil([this] { return message() != nullptr && message()->isTapable(); }));
            EXPECT_EQ(message()->getMessage(), c.message);
            if (!c.played) {
                // Checked for the failed video alone: there the request follows the OK on the
                // message.
                EXPECT_EQ(server.requestCount("/tapjoy/allSendCraftHelp"), 0u) << "a failed video waits for its message";
            }
            answer(message(), E_RESULT_OK);
        }
        ASSERT_TRUE(stepUntil([this] { return server.requestCount("/tapjoy/allSendCraftHelp") == 1; }));
        ASSERT_TRUE(stepUntilIdle());
        EXPECT_EQ(intSent("/tapjoy/allSendCraftHelp", "movieStatus"), c.status);
        EXPECT_EQ(CraftCheerListDialog::isAllCheered(), c.allCheered);
        // The all cheer dialog opens in front exactly when everyone was cheered; without the
        // reward the request is sent but no dialog follows.
        EXPECT_EQ(front<CraftAllCheerDialog>(list) != nullptr, c.allCheered);
        et::stepFrames(1);
        // After the all cheer no row offers a cheer until the list opens again.
        EXPECT_EQ(enabled(row(list->getList(), 0), CraftCheerListDialog::CHEER_BUTTON), !c.allCheered);
        ASSERT_NO_FATAL_FAILURE(closeMap());
    }
}

} // namespace
