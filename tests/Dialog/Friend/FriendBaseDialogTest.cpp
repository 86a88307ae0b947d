// The friend notices: their buttons and codes, and the player that four of them show, kept as the copy
// made when they opened.

#include "Dialog/FriendDataFixture.h"

#include "Dialog/Friend/FriendBaseDialog.h"

#include <functional>

namespace dialogtest {
namespace {

// Adds nothing to its base; it only gives the notice tests a suite name of their own.
class FriendBaseDialogTest : public FriendDataTest
{
};

TEST_F(FriendBaseDialogTest, EachNoticeClosesByItsButtonsAndThoseMadeForAPlayerShowIt)
{
    struct Case
    {
        const char* motion;
        // All factories share one signature so that the loop can treat them alike; those whose
        // notice shows no player ignore the argument.
        std::function<FriendBaseDialog*(const SimplePlayerData*)> make;
        // True for the notices that take a record. The others must have no layout, an empty name
        // box and an empty player id.
        bool showsPlayer;
        // True for the three notices that ask a question and so have a cancel button as well.
        bool asks;
    };
    const Case cases[] = {
        {"dlg_friend_connect_ask", [](const SimplePlayerData*) { return FriendConnectAskDialog::create(); }, false, true},
        {"dlg_friend_connect_unable", [](const SimplePlayerData*) { return FriendUnableDialog::create(); }, false, false},
        {"dlg_friend_connect_send", [](const SimplePlayerData* p) { return FriendSendDialog::createWithData(p); }, true,
         false},
        {"dlg_friend_connect_cancel", [](const SimplePlayerData*) { return FriendCancelDialog::create(); }, false, false},
        {"dlg_friend_formation", [](const SimplePlayerData* p) { return FriendFormationDialog::createWithData(p); },
         true, false},
        {"dlg_friend_refuse_ask", [](const SimplePlayerData* p) { return FriendRefuseAskDialog::createWithData(p); },
         true, true},
        {"dlg_friend_refuse_done", [](const SimplePlayerData*) { return FriendRefuseDoneDialog::create(); }, false,
         false},
        {"dlg_friend_del", [](const SimplePlayerData* p) { return FriendDeleteDialog::createWithData(p); }, true, true},
        {"dlg_friend_del_done", [](const SimplePlayerData*) { return FriendDeleteDoneDialog::create(); }, false, false},
    };
    for (const Case& c : cases) {
        for (EResultCode answer : {E_RESULT_OK, E_RESULT_CANCEL}) {
            // A notice that only informs is opened once and closed by ok. With nine notices and
            // three questions the loop opens twelve dialogs.
            if (answer == E_RESULT_CANCEL && !c.asks)
                continue;
            SCOPED_TRACE(std::string(c.motion) + (answer == E_RESULT_OK ? " ok" : " cancel"));
            // Allocated on the heap so that its lifetime can end while the notice is still open.
            SimplePlayerData* player = new SimplePlayerData(summary("P-1", "Pia"));
            std::vector<int> codes;
            FriendBaseDialog* dialog = open(c.make(player), &codes);
            ASSERT_NE(dialog, nullptr);
            // The caller's record may go at once: the notice shows its own copy.
            delete player;
            EXPECT_EQ(dialog->getMotionNameValue(), c.motion);
            AnimationPlayer* layout = nested(dialog->getMainPlayer(), c.motion);
            EXPECT_EQ(dialog->getLayout() != nullptr, c.showsPlayer);
            EXPECT_EQ(boxText(layout, "systemfont"), c.showsPlayer ? "Pia" : "");
            EXPECT_EQ(dialog->getPlayerData().getPlayerId(), c.showsPlayer ? "P-1" : "");
            tap(layout, answer == E_RESULT_OK ? "button_common_ok_1" : "button_common_cancel_1");
            ASSERT_TRUE(waitClosed(dialog));
            // Comparing the whole list also proves that the result was reported exactly once.
            EXPECT_EQ(codes, std::vector<int>{answer});
        }
    }
    // Without a record there is nothing to copy, so the factory returns null instead of an empty
    // notice.
    EXPECT_EQ(FriendSendDialog::createWithData(nullptr), nullptr);
}

} // namespace
} // namespace dialogtest
