// The profile dialogs against the local game server: the common profile of each kind, my own profile's
// controls and name box, a friend's removal and an event member's friend request, each through taps and
// the box's typing.

#include "Dialog/FriendDataFixture.h"

#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Data/EventInfo.h"
#include "Dialog/Friend/FriendBaseDialog.h"
#include "Dialog/Profile/ProfileCardDialog.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "Dialog/Profile/ProfileIconNormalDialog.h"
#include "Dialog/Profile/ProfileOtherDialog.h"
#include "Dialog/Profile/ProfileOtherFestDialog.h"

#include "engine/ui/EditBox.h"

#include <functional>

namespace dialogtest {
namespace {

// My own record gets values no other player in these tests has, such as 8 login days against the
// 30 that summary players show, so a label filled from the wrong player fails at once.
class ProfileDialogTest : public FriendDataTest
{
  protected:
    void SetUp() override
    {
        // The base set-up runs first, since the lines below write over the record it leaves.
        FriendDataTest::SetUp();
        me()->setUserName("Mina");
        me()->setFriendCode("D3M0AB");
        me()->setTotalLoginDays(8);
        me()->setPictureId(3);
        addMe("Mina");
    }
    static void festMember(const std::string& playerId, int status)
    {
        // Just the id and the seventh argument, the status, differ between calls. The request
        // button is later checked against that status.
        EventInfo::getInstance()->addFestPlayer(playerId, "Fes", 0, "", 2, 0, status, 0, 0, 0, 0, 0, 0, 0, {}, 0, 0, 0);
    }
    /// Types into the own profile's name box and ends the editing.
    static void typeName(ProfileDialog* dialog, const std::string& text)
    {
        // A failed assertion returns from this helper alone; the calling test runs on.
        engine::ui::EditBox* box = dialog->getNameBox();
        ASSERT_NE(box, nullptr);
        box->openKeyboard();
        box->setText(text);
        // The return key ends the editing, and that is what makes the profile judge the name: the
        // name test taps no button to confirm it.
        box->simulateReturn();
    }
};

TEST_F(ProfileDialogTest, EveryKindDrawsTheCommonProfileAndOnlyMineAsksForATitle)
{
    // The lambdas below hold this record by reference, so it has to stay alive until the last
    // dialog is made.
    const SimplePlayerData other = summary("P-1", "Pia");
    struct Case
    {
        const char* name;
        // Each dialog is made when its turn in the loop comes, not while the table is built. The
        // four factories return different classes, which the common base pointer takes in.
        std::function<ProfileBaseDialog*()> make;
        const char* login;
        const char* stage;
        // A key for the text table, not the text itself; it is looked up when the label is
        // compared.
        const char* title;
        // True for my own profile alone. It decides the title change, whether the friend code
        // shows, and which name check applies.
        bool ownControls;
    };
    const Case cases[] = {
        {"mine", [] { return ProfileDialog::create(); }, "8", "1", "LS_MSG_PLEASE_SET_TITLE", true},
        {"a friend", [&other] { return ProfileFriendDialog::createWithFriendData(&other); }, "30", "12", "", false},
        {"another", [&other] { return ProfileOtherDialog::createWithSimplePlayerData(&other); }, "30", "12", "", false},
        {"a festival member", [&other] { return ProfileOtherFestDialog::createWithSimplePlayerData(&other); }, "30",
         "12", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> codes;
        // codes collects the results the dialog closes with, so it can be compared once the dialog
        // is gone.
        ProfileBaseDialog* dialog = open(c.make(), &codes);
        ASSERT_NE(dialog, nullptr);
        AnimationPlayer* layout = dialog->getLayout();
        // The common layout is a player nested in the main one, under the motion name the dialog
        // itself reports. The labels below are looked up in that nested player, the close button
        // in the main one.
        EXPECT_EQ(dialog->getLayout(), nested(dialog->getMainPlayer(), dialog->getMotionNameValue()));
        EXPECT_EQ(label(layout, "systemfont_login"), c.login);
        EXPECT_EQ(label(layout, "systemfont_stage"), c.stage);
        EXPECT_EQ(anyLabel(layout, "systemfont_titlename"), getLocalizedString(c.title));
        EXPECT_EQ(dialog->enableTitleChange(), c.ownControls);
        // The friend code set in SetUp shows in my profile; the other kinds leave this label
        // empty.
        EXPECT_EQ(label(layout, "systemfont_id"), c.ownControls ? "D3M0AB" : "");
        if (!c.ownControls) {
            EXPECT_EQ(boxText(layout, "systemfont_nickname"), "Pia");
        }
        tap(dialog->getMainPlayer(), "button_common_close2_1");
        // The dialog has to be fully closed before its result is read and before the next kind
        // opens.
        ASSERT_TRUE(waitClosed(dialog));
        EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
    }
    // Without player data the factory gives no dialog at all, so a caller has to check for null.
    EXPECT_EQ(ProfileOtherDialog::createWithSimplePlayerData(nullptr), nullptr);
}

TEST_F(ProfileDialogTest, MyProfilesControlsCopyTheCodeAndOpenThePictureChoiceAndTheCard)
{
    ProfileDialog* dialog = open(ProfileDialog::create());
    AnimationPlayer* layout = dialog->getLayout();
    // This button belongs to the shared main player, so my profile has to hide it explicitly to
    // keep it off the screen.
    EXPECT_FALSE(visible(dialog->getMainPlayer(), "button_account_agree_terms_1"));
    EXPECT_TRUE(visible(layout, "button_profile-card"));
    EXPECT_FALSE(visible(layout, "badge_icon_event")) << "no event offers a card design";
    EXPECT_EQ(boxText(layout, "systemfont_nickname"), "Mina");
    EXPECT_TRUE(visible(layout, "set_usericon_usericon_mini_1")) << "my picture shows in both parts";

    tap(layout, "button_dummy_name_dummy_id_1");
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->getMessage(), getLocalizedString("LS_TEXT_COPY_FRIEND_ID"));
    EXPECT_EQ(message()->getTitle(), getLocalizedString("LS_TEXT_FRIEND_ID"));
    // The message lies over the profile and has to go before the next tap can reach the layout.
    EXPECT_TRUE(closeMessage());

    tap(layout, "button_dummy_prof_icon");
    auto* icons = pomutest::frontDialog<ProfileIconNormalDialog>(dialog);
    ASSERT_NE(icons, nullptr);
    // OK is answered without tapping a cell, so this also shows that confirming an unchanged
    // choice costs no request.
    pomutest::answerDialog(icons, E_RESULT_OK);
    ASSERT_TRUE(stepUntilIdle());
    // The counts cannot be negative, so a sum of 0 means that neither request was sent.
    EXPECT_EQ(sent("/player/setPictureId") + sent("/player/setTitleId"), 0u) << "nothing was chosen";
    tap(layout, "button_profile-card");
    auto* card = pomutest::frontDialog<ProfileCardDialog>(dialog);
    ASSERT_NE(card, nullptr);
    pomutest::answerDialog(card, E_RESULT_CANCEL);
}

TEST_F(ProfileDialogTest, MyNameBoxFollowsTheNameRuleAndShowsWhatTheServerHolds)
{
    struct Case
    {
        std::string typed;
        /// The name sent; empty when nothing is.
        std::string sent;
        // The result code of the server's reply: 0 accepts the name, 90001 refuses it.
        int code;
        /// The message shown; empty when none.
        std::string message;
        // The text left in the box once any message is closed. A refused or blank name falls back
        // to the held one, while a name that is too long stays so that it can be shortened.
        std::string boxAfter;
    };
    // Nine characters, one more than the eight the tutorial's name entry accepts. They take 27
    // bytes in UTF-8.
    const std::string nine = "ぽむぽむぽむぽむぽ";
    // Spaces and tabs, the wide space included, are trimmed first: the first name becomes empty
    // and is dropped without a word, and "  Nao  " goes out as "Nao".
    const Case cases[] = {
        {"\u3000 \t", "", 0, "", "Mina"},
        {"  Nao  ", "Nao", 0, "", "Nao"},
        {nine, "", 0, "LS_MSG_MAX_NICKNAME_SIZE", nine},
        {"Refused", "Refused", 90001, "refusal", "Mina"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The accepted case leaves "Nao" behind, so the name is put back before each dialog is
        // made.
        me()->setUserName("Mina");
        // The request counts below cover a single case only because the records are emptied here.
        server.clearRecords();
        // The reply is set even where no request is expected; the count below then shows that it
        // went unused.
        server.on("/player/setUserName", pomuserver::Reply(R"({"userName":")" + c.sent + R"("})", c.code));
        ProfileDialog* dialog = open(ProfileDialog::create());
        typeName(dialog, c.typed);
        ASSERT_TRUE(stepUntilIdle());
        EXPECT_EQ(sent("/player/setUserName"), c.sent.empty() ? 0u : 1u);
        if (!c.sent.empty()) {
            EXPECT_EQ(lastBody("/player/setUserName")["userName"].GetString(), c.sent);
        }
        if (c.message == "refusal") {
            ASSERT_NE(message(), nullptr);
            // The refusal's text carries the server's code, so the number is searched for instead
            // of comparing the whole message.
            EXPECT_NE(message()->getMessage().find("6-90001"), std::string::npos) << message()->getMessage();
            EXPECT_FALSE(dialog->isTapable()) << "the profile waits under the message";
            EXPECT_TRUE(closeMessage());
        } else if (!c.message.empty()) {
            ASSERT_NE(message(), nullptr);
            EXPECT_EQ(message()->getMessage(), getLocalizedString(c.message.c_str()));
            EXPECT_EQ(message()->getTitle(), getLocalizedString("LS_TEXT_PROFILE"));
            EXPECT_TRUE(closeMessage());
        } else {
            EXPECT_EQ(message(), nullptr);
        }
        EXPECT_TRUE(dialog->isTapable());
        EXPECT_EQ(dialog->getNameBox()->getText(), c.boxAfter);
        // The condition reads as (code is 0 and a name was sent): only "Nao" replaces my name, and
        // the other three cases keep "Mina".
        EXPECT_EQ(me()->getUserName(), c.code == 0 && !c.sent.empty() ? c.sent : "Mina");
        EXPECT_FALSE(http()->isStopped()) << "a refused name stops nothing";
        dialog->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(dialog));
    }
}

TEST_F(ProfileDialogTest, AFriendIsRemovedAfterTheQuestionAndALinkedFriendCannotBe)
{
    struct Case
    {
        const char* name;
        int facebook;
        bool held;
    };
    for (const Case& c : {Case{"a friend", 0, true}, Case{"a linked friend", 1, true}, Case{"no longer held", 0, false}}) {
        SCOPED_TRACE(c.name);
        // Drops the friend of the case before; otherwise "no longer held" would still find F-1.
        friends()->clearFriendDataMap();
        if (c.held)
            addFriend("F-1", "Fumi", c.facebook);
        // The same summary is used in all three cases, so the button and the badge can differ only
        // through the friend held under F-1.
        const SimplePlayerData player = summary("F-1", "Fumi");
        ProfileFriendDialog* dialog = open(ProfileFriendDialog::createWithFriendData(&player));
        // The button needs a held friend who is not linked. A linked one shows the badge in its
        // place, and a player no longer held shows neither.
        EXPECT_EQ(visible(dialog->getLayout(), "button_friend_del"), c.held && c.facebook == 0);
        EXPECT_EQ(visible(dialog->getLayout(), "ui_badge_facebookfriend"), c.held && c.facebook == 1);
        dialog->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(dialog));
    }

    // The last case above left no friend, so F-1 is added again for the removal.
    addFriend("F-1", "Fumi");
    server.on("/friend/friendCancel", pomuserver::Reply("{}"));
    ProfileFriendDialog* dialog = open(ProfileFriendDialog::createWithFriendData(friends()->getFriendData("F-1")));
    // Cancel comes first and must send nothing, so the single request counted after OK can only
    // come from that answer.
    for (EResultCode answer : {E_RESULT_CANCEL, E_RESULT_OK}) {
        tap(dialog->getLayout(), "button_friend_del");
        FriendDeleteDialog* ask = waitShown<FriendDeleteDialog>(dialog);
        ASSERT_NE(ask, nullptr);
        pomutest::answerDialog(ask, answer);
        ASSERT_TRUE(stepUntilIdle());
        EXPECT_EQ(sent("/friend/friendCancel"), answer == E_RESULT_OK ? 1u : 0u);
    }
    et::CustomEventCapture events({EventName::EVENT_UPDATE_FRIEND});
    // The profile stays open under this notice. By now the friend has left the map and the remove
    // button is hidden.
    FriendDeleteDoneDialog* done = waitShown<FriendDeleteDoneDialog>(dialog);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(friends()->getFriendData("F-1"), nullptr);
    EXPECT_FALSE(visible(dialog->getLayout(), "button_friend_del"));
}

TEST_F(ProfileDialogTest, AFestivalMembersRequestButtonFollowsTheMembersStatus)
{
    struct Case
    {
        const char* name;
        int status;
        bool enabledButton;
    };
    // A status of -1 adds no member at all, so the dialog has to cope with an id it cannot find.
    // Of the four cases only status 1 turns the button on.
    const Case cases[] = {{"missing", -1, false}, {"none", 0, false}, {"may ask", 1, true}, {"asked", 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own id, such as "M-none", so members added earlier cannot change a
        // later result.
        const std::string id = std::string("M-") + c.name;
        if (c.status >= 0)
            festMember(id, c.status);
        const SimplePlayerData player = summary(id, "Fes");
        ProfileOtherFestDialog* dialog = open(ProfileOtherFestDialog::createWithSimplePlayerData(&player));
        EXPECT_EQ(enabled(dialog->getLayout(), "button_friend_apply"), c.enabledButton);
        dialog->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(dialog));
    }

    // A request sent from the profile marks the member as asked: reopened, the button stays off.
    festMember("M-1", 1);
    server.on("/friend/sendOffer", pomuserver::Reply("{}"));
    const SimplePlayerData player = summary("M-1", "Fes");
    ProfileOtherFestDialog* dialog = open(ProfileOtherFestDialog::createWithSimplePlayerData(&player));
    tap(dialog->getLayout(), "button_friend_apply");
    ASSERT_TRUE(stepUntilIdle());
    FriendSendDialog* notice = waitShown<FriendSendDialog>();
    ASSERT_NE(notice, nullptr);
    pomutest::answerDialog(notice, E_RESULT_OK);
    // The status goes from 1 to 4 on my side; the reply was an empty object and named no status.
    EXPECT_EQ(EventInfo::getInstance()->getFestPlayer("M-1")->getFriendStatus(), 4);
    EXPECT_FALSE(enabled(dialog->getLayout(), "button_friend_apply"));
    EXPECT_NE(friends()->getFriendOfferData("M-1"), nullptr);
    dialog->close(E_RESULT_OK);
    ASSERT_TRUE(waitClosed(dialog));
    // The summary is the same as before, so the button can be off only because the member's record
    // was changed, not through anything the closed dialog knew.
    ProfileOtherFestDialog* again = open(ProfileOtherFestDialog::createWithSimplePlayerData(&player));
    EXPECT_FALSE(enabled(again->getLayout(), "button_friend_apply"));
}

} // namespace
} // namespace dialogtest
