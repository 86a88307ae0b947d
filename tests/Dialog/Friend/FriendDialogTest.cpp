// The friend window against the local game server: what it loads on opening, its badge, and the answers
// to withdrawn, accepted and refused requests, each driven by taps on the rows of its pages.

#include "Dialog/FriendDataFixture.h"

#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Data/NoticeInfo.h"
#include "Dialog/Friend/FriendBaseDialog.h"
#include "Dialog/Friend/FriendDialog.h"
#include "Dialog/Friend/FriendTabOffer.h"
#include "Dialog/Friend/FriendTabOffered.h"
#include "Dialog/Friend/FriendTabSearch.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "Dialog/Profile/ProfileOtherDialog.h"

namespace dialogtest {
namespace {

// Sets up the server's lists, opens the window on a chosen tab and reads back the rows of its
// pages. A test registers its replies before openWindow, because the window loads its data on
// opening.
class FriendDialogTest : public FriendDataTest
{
  protected:
    /// The offer list reply: the requests I sent and received and the recommended players.
    void serveOffers(const std::vector<std::string>& sentTo, const std::vector<std::string>& from,
                     const std::vector<std::string>& recommended)
    {
        server.on("/friend/friendOfferList",
                  pomuserver::Reply(R"({"friendOfferList":)" + rows(sentTo) + R"(,"friendOfferedList":)" + rows(from) +
                                    R"(,"friendRecommendList":)" + rows(recommended) + "}"));
    }
    // Returns once the requests made on opening are done, so the pages can be read straight away.
    FriendDialog* openWindow(FriendDialog::BAT_TYPE tab = FriendDialog::BAT_TYPE_SEARCH)
    {
        FriendDialog* dialog = open(FriendDialog::createWithTabType(tab));
        EXPECT_TRUE(stepUntilIdle());
        et::stepFrames(1);
        return dialog;
    }
    template <typename T> static T* page(FriendDialog* dialog, FriendDialog::BAT_TYPE tab)
    {
        // Gives null for a null dialog as well as for a page of another class, so a wrong tab
        // shows up as a failed check in the caller.
        return dialog ? dynamic_cast<T*>(dialog->getPage(tab)) : nullptr;
    }
    static std::vector<std::string> ids(const FriendListTab* tab)
    {
        // A null tab gives an empty list, which fails wherever rows are expected.
        std::vector<std::string> out;
        if (tab)
            for (const SimplePlayerData& row : tab->getRows())
                out.push_back(row.getPlayerId());
        return out;
    }
    std::vector<std::string> paths() const
    {
        std::vector<std::string> out;
        // Keeps the order of arrival, which the opening test compares. rfind with position 0
        // matches only at the start of the path, so it works as a prefix test; other traffic is
        // ignored.
        for (const pomuserver::ReceivedRequest& request : server.requests())
            if (request.path.rfind("/friend/", 0) == 0 || request.path == "/player/checkBadge")
                out.push_back(request.path);
        return out;
    }
};

TEST_F(FriendDialogTest, WithoutFriendsHeldTheFriendListComesBeforeTheRequestsAndEveryPageShowsThem)
{
    // The player's own record is enough to count as friends held. With it the window asks for the
    // offer list alone; without it the friend list is asked for first.
    struct Case
    {
        const char* name;
        bool friendsHeld;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"no friend held", false, {"/friend/friendList", "/friend/friendOfferList"}},
        {"friends held", true, {"/friend/friendOfferList"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the held friends and the recorded requests are emptied, since the first case loads
        // friends that would make the second case start from the same state.
        friends()->clearAllData();
        server.clearRecords();
        if (c.friendsHeld)
            addMe();
        server.on("/friend/friendList", pomuserver::Reply(R"({"friendList":[)" + row("me", "Me") + "]}"));
        serveOffers({"O-1"}, {"Q-1", "Q-2"}, {"R-1"});
        FriendDialog* dialog = openWindow();
        EXPECT_EQ(paths(), c.asked);
        // The search page puts a header row before the recommended players, so the first real
        // player is at index 1. The other two pages have no such row.
        EXPECT_EQ(ids(page<FriendTabSearch>(dialog, FriendDialog::BAT_TYPE_SEARCH)),
                  (std::vector<std::string>{"headerId", "R-1"}));
        EXPECT_EQ(ids(page<FriendTabOffer>(dialog, FriendDialog::BAT_TYPE_APPLICATION)),
                  std::vector<std::string>{"O-1"});
        EXPECT_EQ(ids(page<FriendTabOffered>(dialog, FriendDialog::BAT_TYPE_APPROVAL)),
                  (std::vector<std::string>{"Q-1", "Q-2"}));
        // Looks at the row drawn in the list, where the checks above read only the page's data.
        EXPECT_EQ(rowName(page<FriendTabOffered>(dialog, FriendDialog::BAT_TYPE_APPROVAL)->getListLayer(), 1), "Q-2");
        dialog->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(dialog));
    }
}

TEST_F(FriendDialogTest, TheReceivedTabClearsAWaitingBadgeWithTheServerAndHidesIt)
{
    // The same steps run with and without a waiting badge: with 1 the tab sends one checkBadge
    // request, with 0 it sends none, and in both cases the icon ends up hidden.
    for (int badge : {1, 0}) {
        SCOPED_TRACE(badge);
        server.clearRecords();
        addMe();
        // The return value counts only when a badge is set; for 0 either result is accepted.
        ASSERT_TRUE(NoticeInfo::getInstance()->setBadgeCount(FriendDialog::FRIEND_BADGE, badge) || badge == 0);
        FriendDialog* dialog = openWindow();
        AnimationPlayer* tabs = nested(dialog->getMainPlayer(), "dlg_friend_tab");
        EXPECT_EQ(visible(tabs, "badge_icon_new"), badge > 0);
        tap(tabs, "button_friend_tab_approval");
        ASSERT_TRUE(stepUntilIdle());
        EXPECT_EQ(sent("/player/checkBadge"), badge > 0 ? 1u : 0u);
        EXPECT_FALSE(visible(tabs, "badge_icon_new"));
        // Opening the tab must also switch the tab graphics: the parts numbered 3 show and the
        // part numbered 1 is hidden.
        EXPECT_TRUE(visible(tabs, "ui_dialog_parts_3"));
        EXPECT_FALSE(visible(tabs, "ui_dialog_parts_1"));
        EXPECT_TRUE(visible(tabs, "dlg_friend_tab_3"));
        dialog->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(dialog));
    }
}

TEST_F(FriendDialogTest, AWithdrawnRequestLeavesTheListWhateverTheAnswer)
{
    struct Case
    {
        int code;
        const char* message;
    };
    // Code 0 is the normal answer, and 50005 says that the request no longer exists on the server.
    // Either way it cannot be withdrawn again, so O-1 has to leave both the held data and the
    // page.
    for (const Case& c : {Case{0, nullptr}, Case{50005, "LS_MSG_NOT_EXIST_FRIEND_DATA"}}) {
        SCOPED_TRACE(c.code);
        addMe();
        serveOffers({"O-1", "O-2"}, {}, {"R-1"});
        server.on("/friend/stopOffer", pomuserver::Reply("{}", c.code));
        FriendDialog* dialog = openWindow(FriendDialog::BAT_TYPE_APPLICATION);
        auto* sentPage = page<FriendTabOffer>(dialog, FriendDialog::BAT_TYPE_APPLICATION);
        // Capturing starts after the window is open, so events sent during opening do not count
        // towards the single refresh expected below.
        et::CustomEventCapture events({EventName::EVENT_FRIEND_DIALOG_REFRESH_TAB_SEARCH});
        tapRow(sentPage->getListLayer(), 0, "button_friend_application_del");
        ASSERT_TRUE(stepUntilIdle());
        EXPECT_EQ(lastBody("/friend/stopOffer")["targetPlayerId"].GetString(), std::string("O-1"));
        // A failure shows a message with its title and a success shows the cancel notice. Each is
        // closed before the list is checked.
        if (c.message) {
            ASSERT_NE(message(), nullptr);
            EXPECT_EQ(message()->getMessage(), getLocalizedString(c.message));
            EXPECT_EQ(message()->getTitle(), getLocalizedString("LS_TEXT_FRIEND_STOP_OFFER"));
            EXPECT_TRUE(closeMessage());
        } else {
            FriendCancelDialog* notice = waitShown<FriendCancelDialog>();
            ASSERT_NE(notice, nullptr);
            pomutest::answerDialog(notice, E_RESULT_OK);
        }
        EXPECT_EQ(friends()->getFriendOfferData("O-1"), nullptr);
        // O-2 is there to prove that only the tapped request is removed.
        EXPECT_EQ(ids(sentPage), std::vector<std::string>{"O-2"});
        EXPECT_EQ(events.count(EventName::EVENT_FRIEND_DIALOG_REFRESH_TAB_SEARCH), 1);
        dialog->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(dialog));
    }
}

TEST_F(FriendDialogTest, AnAnsweredRequestShowsItsNoticeAndLeavesOrStaysByTheAnswer)
{
    struct Case
    {
        const char* name;
        const char* button;
        /// The refusal's question answered with this code; -1 when none is asked.
        int ask;
        int code;
        bool sentAnswer;
        bool rowGoes;
        // True only for an accepted request that succeeded, which is also the one case where the
        // formation notice is expected.
        bool friendAdded;
    };
    const Case cases[] = {
        {"accepted", "button_friend_approval_ok", -1, 0, true, true, true},
        {"refused", "button_friend_approval_no", 0, 0, true, true, false},
        {"refusal cancelled", "button_friend_approval_no", 1, 0, false, false, false},
        {"accepted at my limit", "button_friend_approval_ok", -1, 50017, true, false, false},
        {"accepted after a withdrawal", "button_friend_approval_ok", -1, 50005, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The accepted case makes Q-1 a friend. If that stayed, the later cases would find a
        // friend where they expect none. addMe has to follow, because this removes the player's
        // own record too.
        friends()->clearAllData();
        server.clearRecords();
        addMe();
        serveOffers({}, {"Q-1"}, {});
        server.on("/friend/replyFriendOffer", pomuserver::Reply("{}", c.code));
        FriendDialog* dialog = openWindow(FriendDialog::BAT_TYPE_APPROVAL);
        auto* received = page<FriendTabOffered>(dialog, FriendDialog::BAT_TYPE_APPROVAL);
        tapRow(received->getListLayer(), 0, c.button);
        // Only a refusal asks first, and the question must name the player of the tapped row.
        // Accepting sends its answer directly.
        if (c.ask >= 0) {
            FriendRefuseAskDialog* ask = waitShown<FriendRefuseAskDialog>();
            ASSERT_NE(ask, nullptr);
            EXPECT_EQ(boxText(ask->getLayout(), "systemfont"), "Q-1");
            pomutest::answerDialog(ask, static_cast<EResultCode>(c.ask));
        }
        ASSERT_TRUE(stepUntilIdle());
        EXPECT_EQ(sent("/friend/replyFriendOffer"), c.sentAnswer ? 1u : 0u);
        if (c.sentAnswer) {
            // The reply type is 1 for accepting and 2 for refusing. A cancelled refusal sends
            // nothing, so there is no body to read.
            EXPECT_EQ(lastBody("/friend/replyFriendOffer")["replyType"].GetInt(), c.ask >= 0 ? 2 : 1);
        }
        // The codes are tested before the successful outcomes, because the failed cases also have
        // sentAnswer set. A cancelled refusal matches no branch and shows nothing.
        if (c.code == 50017) {
            ASSERT_NE(waitShown<FriendUnableDialog>(), nullptr);
        } else if (c.code == 50005) {
            ASSERT_NE(message(), nullptr);
            EXPECT_EQ(message()->getMessage(), getLocalizedString("LS_MSG_FRIEND_OFFER_CANCELED"));
            EXPECT_TRUE(closeMessage());
        } else if (c.sentAnswer && c.friendAdded) {
            FriendFormationDialog* notice = waitShown<FriendFormationDialog>();
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(boxText(notice->getLayout(), "systemfont"), "Q-1");
        } else if (c.sentAnswer) {
            ASSERT_NE(waitShown<FriendRefuseDoneDialog>(), nullptr);
        }
        EXPECT_EQ(friends()->getFriendData("Q-1") != nullptr, c.friendAdded);
        // Q-1 is the only row, so an empty page means that it went. After 50017 or 50005 the
        // request stays, both on the page and in the held data.
        EXPECT_EQ(ids(received).empty(), c.rowGoes);
        EXPECT_EQ(friends()->getFriendOfferedData("Q-1") == nullptr, c.rowGoes);
        dialog->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(dialog));
        // The notices found above are not answered and would still be open. Clearing the layer
        // keeps the next case from finding an old one.
        dialogLayer->removeAllChildren();
    }
}

TEST_F(FriendDialogTest, ARowsProfileOpensForAnyoneTheHolderKnowsAndMineForMe)
{
    addMe();
    serveOffers({"O-1"}, {}, {"R-1"});
    FriendDialog* dialog = openWindow();
    // The event is sent directly because no row carries this id. One frame is stepped before the
    // check, so a profile that opened late would still be noticed.
    EventManager::dispatchProfileDialogEvent("nobody");
    et::stepFrames(1);
    EXPECT_EQ(pomutest::frontDialog<ProfileOtherDialog>(dialog), nullptr);
    EventManager::dispatchProfileDialogEvent("me");
    // No frame is stepped here: the profile has to open while the event is being dispatched.
    ProfileDialog* mine = pomutest::frontDialog<ProfileDialog>(dialog);
    ASSERT_NE(mine, nullptr);
    pomutest::answerDialog(mine, E_RESULT_OK);
    // Index 1 is the first recommended player, as index 0 is the header row.
    tapRow(page<FriendTabSearch>(dialog, FriendDialog::BAT_TYPE_SEARCH)->getListLayer(), 1, "button_dummy_prof_icon");
    ProfileOtherDialog* other = pomutest::frontDialog<ProfileOtherDialog>(dialog);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getProfilePlayerId(), "R-1");
}

TEST_F(FriendDialogTest, AReloadOfTheFriendsAndRequestsWhileAProfileShowsBreaksNothing)
{
    addMe();
    addFriend("F-1", "Fumi");
    serveOffers({"O-1"}, {"Q-1"}, {"R-1"});
    FriendDialog* dialog = openWindow();
    tapRow(page<FriendTabSearch>(dialog, FriendDialog::BAT_TYPE_SEARCH)->getListLayer(), 1, "button_dummy_prof_icon");
    ProfileOtherDialog* other = pomutest::frontDialog<ProfileOtherDialog>(dialog);
    ASSERT_NE(other, nullptr);
    // The profile is made from a pointer into the held friend list, the very record that the
    // reload below replaces.
    auto* friendProfile = open(ProfileFriendDialog::createWithFriendData(friends()->getFriendData("F-1")));
    ASSERT_NE(friendProfile, nullptr);

    // Both lists come again: every record the profiles and pages were made from is replaced.
    server.on("/friend/friendList", pomuserver::Reply(R"({"friendList":[)" + row("me", "Me") + "," +
                                                      row("F-1", "Fumi") + "]}"));
    // R-1 is missing from the new list, so the open profile can go on showing it only from data of
    // its own.
    serveOffers({"O-2"}, {"Q-1"}, {"R-2"});
    http()->reqFriendList([](HttpData*) {});
    friends()->reqFriendOfferList([](HttpData*) {});
    ASSERT_TRUE(stepUntilIdle());
    // The search page is told to take up the new offers, after which R-2 stands where R-1 was.
    EventManager::dispatch(EventName::EVENT_FRIEND_DIALOG_REFRESH_TAB_SEARCH);
    et::stepFrames(2);

    EXPECT_EQ(boxText(other->getLayout(), "systemfont_nickname"), "R-1");
    EXPECT_EQ(ids(page<FriendTabSearch>(dialog, FriendDialog::BAT_TYPE_SEARCH)),
              (std::vector<std::string>{"headerId", "R-2"}));
    server.on("/friend/friendCancel", pomuserver::Reply("{}"));
    // Deleting through the profile opened before the reload shows that it still knows its player:
    // the question names Fumi and the request carries F-1.
    tap(friendProfile->getLayout(), "button_friend_del");
    FriendDeleteDialog* ask = waitShown<FriendDeleteDialog>(friendProfile);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(boxText(ask->getLayout(), "systemfont"), "Fumi");
    pomutest::answerDialog(ask, E_RESULT_OK);
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(lastBody("/friend/friendCancel")["targetPlayerId"].GetString(), std::string("F-1"));
    EXPECT_EQ(friends()->getFriendData("F-1"), nullptr);
}

} // namespace
} // namespace dialogtest
