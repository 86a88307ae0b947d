// The crafting team's member list against the local game server: the friend request of a row, asked first,
// answered by its result code, and the profiles of the members.

#include "Dialog/FriendDataFixture.h"

#include "Core/LocalizedManager.h"
#include "Data/CraftInfo.h"
#include "Data/CraftTeamPlayerData.h"
#include "Dialog/Craft/CraftMemberListDialog.h"
#include "Dialog/Friend/FriendBaseDialog.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "Dialog/Profile/ProfileOtherCraftDialog.h"

namespace dialogtest {
namespace {

// Members are written straight into the CraftInfo singleton and the dialog reads them from there,
// so they must be added before the list opens. The singleton keeps them between rounds of a test.
class CraftMemberListDialogTest : public FriendDataTest
{
  protected:
    static void member(const std::string& playerId, const std::string& name, int status)
    {
        // Only id, name and friend status matter to these tests; the other arguments are fixed
        // fillers in the order the call requires.
        CraftInfo::getInstance()->addCraftTeamPlayer(playerId, name, 0, "", 2, 0, status, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                      {}, 0, 0, 0);
    }
    CraftMemberListDialog* openList()
    {
        CraftMemberListDialog* dialog = open(CraftMemberListDialog::create());
        // One frame passes before the rows are used.
        et::stepFrames(1);
        return dialog;
    }
    // Null if the list is of another type, which is why the tests assert on it before tapping a
    // row.
    static ListLayer* list(CraftMemberListDialog* dialog) { return dynamic_cast<ListLayer*>(dialog->getList()); }
    static int status(const std::string& playerId)
    {
        // The lookup result is used unchecked, so the id must be one that was added with member().
        return CraftInfo::getInstance()->getCraftTeamPlayer(playerId)->getFriendStatus();
    }
};

TEST_F(CraftMemberListDialogTest, ARequestIsAskedFirstAndTheAnswerDecidesTheRowsButton)
{
    struct Case
    {
        /// The question's answer.
        EResultCode ask;
        int code;
        bool sent;
        bool buttonStays;
        int statusAfter;
    };
    // Cancel sends nothing and leaves status 1. Code 0 moves the status to 4, which keeps the
    // button off. 50003 and 50005 switch the button off but leave the status at 1, while 50017 and
    // 50018 leave both as they were.
    const Case cases[] = {
        {E_RESULT_CANCEL, 0, false, true, 1},
        {E_RESULT_OK, 0, true, false, 4},
        {E_RESULT_OK, 50003, true, false, 1},
        {E_RESULT_OK, 50005, true, false, 1},
        {E_RESULT_OK, 50017, true, true, 1},
        {E_RESULT_OK, 50018, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Members, offers and recorded requests would carry over from the round before: a status
        // of 4 would hide the effect of the next answer, and old requests would spoil the count.
        CraftInfo::getInstance()->clearCraftTeamPlayerMapData();
        friends()->clearFriendOfferDataMap();
        server.clearRecords();
        member("C-1", "Chika", 1);
        server.on("/friend/sendOffer", pomuserver::Reply("{}", c.code));
        CraftMemberListDialog* dialog = openList();
        ASSERT_NE(list(dialog), nullptr);
        tapRow(list(dialog), 0, CraftMemberListDialog::APPLY_BUTTON);
        FriendConnectAskDialog* ask = waitShown<FriendConnectAskDialog>(dialog);
        ASSERT_NE(ask, nullptr);
        // The question decides whether a request goes out at all, so the count that follows is 0
        // after cancel and 1 after OK.
        pomutest::answerDialog(ask, c.ask);
        ASSERT_TRUE(stepUntilIdle());
        EXPECT_EQ(sent("/friend/sendOffer"), c.sent ? 1u : 0u);
        // Each answer has its own notice: the sent notice with the member's name for 0, the unable
        // dialog for 50017 and a plain message for the other codes. Cancel has none.
        if (c.code == 0 && c.sent) {
            FriendSendDialog* notice = waitShown<FriendSendDialog>();
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(boxText(notice->getLayout(), "systemfont"), "Chika");
            pomutest::answerDialog(notice, E_RESULT_OK);
        } else if (c.code == 50017) {
            ASSERT_NE(waitShown<FriendUnableDialog>(), nullptr);
        } else if (c.sent) {
            EXPECT_NE(message(), nullptr);
            EXPECT_TRUE(closeMessage());
        }
        // This is the button right after the answer, before a redraw. For 50003 it is off although
        // the status is still 1.
        EXPECT_EQ(enabled(rowPlayer(list(dialog), 0), CraftMemberListDialog::APPLY_BUTTON), c.buttonStays);
        EXPECT_EQ(status("C-1"), c.statusAfter);
        // A redraw reads the holder: a sent request keeps the button off.
        list(dialog)->updateData();
        EXPECT_EQ(enabled(rowPlayer(list(dialog), 0), CraftMemberListDialog::APPLY_BUTTON),
                  c.statusAfter == 1 ? true : false);
        dialog->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(dialog));
        // The unable dialog of 50017 is left unanswered, so the layer is emptied to start the next
        // round without leftovers.
        dialogLayer->removeAllChildren();
    }
}

TEST_F(CraftMemberListDialogTest, FriendsHaveNoButtonAndEachMemberOpensTheProfileOfWhatItIs)
{
    // One member of each kind, in row order: a friend (2), someone who can be asked (1) and the
    // player (0). The apply button shows for status 1 alone.
    member("C-1", "Chika", 2);
    member("C-2", "Kai", 1);
    member("me", "Me", 0);
    CraftMemberListDialog* dialog = openList();
    ASSERT_NE(list(dialog), nullptr);
    EXPECT_FALSE(visible(rowPlayer(list(dialog), 0), CraftMemberListDialog::APPLY_BUTTON));
    EXPECT_TRUE(visible(rowPlayer(list(dialog), 1), CraftMemberListDialog::APPLY_BUTTON));
    EXPECT_FALSE(visible(rowPlayer(list(dialog), 2), CraftMemberListDialog::APPLY_BUTTON));
    EXPECT_EQ(CraftMemberListDialog::getMyIndex(), 2);

    // Each profile is answered before the next row is tapped, so that the list is in front again.
    // The dialog type tells which kind of member was recognised, and the player id tells that the
    // right row was used.
    tapRow(list(dialog), 0, CraftMemberListDialog::PROFILE_BUTTON);
    auto* friendProfile = pomutest::frontDialog<ProfileFriendDialog>(dialog);
    ASSERT_NE(friendProfile, nullptr);
    EXPECT_EQ(friendProfile->getProfilePlayerId(), "C-1");
    pomutest::answerDialog(friendProfile, E_RESULT_OK);
    tapRow(list(dialog), 1, CraftMemberListDialog::PROFILE_BUTTON);
    auto* memberProfile = pomutest::frontDialog<ProfileOtherCraftDialog>(dialog);
    ASSERT_NE(memberProfile, nullptr);
    EXPECT_EQ(memberProfile->getProfilePlayerId(), "C-2");
    pomutest::answerDialog(memberProfile, E_RESULT_OK);
    tapRow(list(dialog), 2, CraftMemberListDialog::PROFILE_BUTTON);
    // My own row opens the plain profile dialog, a different class from the two used for other
    // players.
    EXPECT_NE(pomutest::frontDialog<ProfileDialog>(dialog), nullptr);
}

} // namespace
} // namespace dialogtest
