// The friend window's search page against the local game server: the recommended players under their title
// row, a friend code typed into its box and searched, and friend requests sent from a row with every answer
// the server gives.

#include "Dialog/FriendDataFixture.h"

#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Dialog/Friend/FriendBaseDialog.h"
#include "Dialog/Friend/FriendDialog.h"
#include "Dialog/Friend/FriendTabOffer.h"
#include "Dialog/Friend/FriendTabSearch.h"

#include "engine/ui/EditBox.h"

namespace dialogtest {
namespace {

// Checks the search page in its two states: the recommendations under a title row, and the result
// of a friend code search. Tests register the server's replies first, open the window with
// openSearch and then compare the page's data rows with the row players in its list. The title row
// is itself a data row, so recommended players start at index 1 while search results start at
// index 0. The refresh event rebuilds the page, and a search that has been made must outlive it.
class FriendTabSearchTest : public FriendDataTest
{
  protected:
    void SetUp() override
    {
        FriendDataTest::SetUp();
        addMe();
    }
    // Only registers the reply, which takes effect with the next request for the offer list. The
    // lists of sent and received requests stay empty.
    void serveRecommended(const std::vector<std::string>& playerIds)
    {
        server.on("/friend/friendOfferList",
                  pomuserver::Reply(R"({"friendOfferList":[],"friendOfferedList":[],"friendRecommendList":)" +
                                    rows(playerIds) + "}"));
    }
    FriendTabSearch* openSearch()
    {
        // The window is kept in the member because tests also reach its tabs and other pages
        // through it.
        window = open(FriendDialog::create());
        EXPECT_TRUE(stepUntilIdle());
        et::stepFrames(1);
        return window ? dynamic_cast<FriendTabSearch*>(window->getPage(FriendDialog::BAT_TYPE_SEARCH)) : nullptr;
    }
    static AnimationPlayer* pagePlayer(FriendTabSearch* page) { return page->getMainPlayer(); }
    static std::vector<std::string> ids(const FriendTabSearch* page)
    {
        std::vector<std::string> out;
        for (const SimplePlayerData& row : page->getRows())
            out.push_back(row.getPlayerId());
        return out;
    }
    // Types a code as a player would, sends it with the search button and waits for the reply. A
    // reply for the search has to be registered beforehand.
    void typeAndSearch(FriendTabSearch* page, const std::string& code)
    {
        engine::ui::EditBox* box = page->getEditBox();
        ASSERT_NE(box, nullptr);
        // Emptied first, so that a code from an earlier search does not run into the new one.
        box->setText("");
        box->simulateTyping(code);
        box->simulateReturn();
        tap(pagePlayer(page), FriendTabSearch::SEARCH_BUTTON);
        ASSERT_TRUE(stepUntilIdle());
        et::stepFrames(1);
    }

    FriendDialog* window = nullptr;
};

TEST_F(FriendTabSearchTest, RecommendedPlayersComeUnderTheTitleRowAndNoneShowsNeitherRowNorText)
{
    serveRecommended({"R-1", "R-2"});
    FriendTabSearch* page = openSearch();
    ASSERT_NE(page, nullptr);
    // The title row carries the id "headerId" and takes index 0, which is why R-2 is at index 2
    // below.
    EXPECT_EQ(ids(page), (std::vector<std::string>{"headerId", "R-1", "R-2"}));
    // The title row has its own height of 86; player rows are 120 high.
    EXPECT_EQ(page->getListLayer()->getCellSizeForIndex(0).height, 86);
    EXPECT_EQ(page->getListLayer()->getCellSizeForIndex(1).height, 120);
    EXPECT_EQ(rowName(page->getListLayer(), 2), "R-2");
    EXPECT_FALSE(visible(pagePlayer(page), FriendListTab::NOBODY_PART));

    serveRecommended({});
    // Brings the empty list into the shared friend data; the event below then has the page take it
    // over.
    friends()->reqFriendOfferList([](HttpData*) {});
    ASSERT_TRUE(stepUntilIdle());
    EventManager::dispatch(EventName::EVENT_FRIEND_DIALOG_REFRESH_TAB_SEARCH);
    EXPECT_TRUE(ids(page).empty());
    // No search has been made, so an empty page stays without the text. An empty search result
    // does show it, as the next test checks.
    EXPECT_FALSE(visible(pagePlayer(page), FriendListTab::NOBODY_PART));
}

TEST_F(FriendTabSearchTest, AFriendCodeOfSixCharactersIsSearchedAndTheClearButtonBringsTheRecommendationsBack)
{
    serveRecommended({"R-1"});
    FriendTabSearch* page = openSearch();
    ASSERT_NE(page, nullptr);

    tap(pagePlayer(page), FriendTabSearch::SEARCH_BUTTON);
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(sent("/friend/searchFriend"), 0u) << "an empty box sends nothing";
    EXPECT_EQ(ids(page), (std::vector<std::string>{"headerId", "R-1"}));

    server.on("/friend/searchFriend", pomuserver::Reply(R"({"playerList":[)" + row("S-1", "Sora") + "]}"));
    // Nine characters are typed and the box keeps the first six, so both the box and the request
    // hold ABC123.
    typeAndSearch(page, "ABC123XYZ");
    EXPECT_EQ(page->getEditBox()->getText(), "ABC123");
    EXPECT_EQ(lastBody("/friend/searchFriend")["friendCode"].GetString(), std::string("ABC123"));
    EXPECT_EQ(ids(page), std::vector<std::string>{"S-1"});
    EXPECT_FALSE(visible(pagePlayer(page), FriendListTab::NOBODY_PART));

    // The search survives another tab and the refreshes the other pages ask for.
    tap(nested(window->getMainPlayer(), "dlg_friend_tab"), "button_friend_tab_application");
    tap(nested(window->getMainPlayer(), "dlg_friend_tab"), "button_friend_tab_search");
    // The same event brings in new recommendations while no search is active; here it must leave
    // the result S-1 in place.
    EventManager::dispatch(EventName::EVENT_FRIEND_DIALOG_REFRESH_TAB_SEARCH);
    EXPECT_EQ(ids(page), std::vector<std::string>{"S-1"});
    EXPECT_EQ(page->getSearchText(), "ABC123");

    server.on("/friend/searchFriend", pomuserver::Reply(R"({"playerList":[]})"));
    // A finished search that finds nobody leaves no rows, not even the title row, and shows the
    // text.
    typeAndSearch(page, "ZZZ999");
    EXPECT_TRUE(ids(page).empty());
    EXPECT_TRUE(visible(pagePlayer(page), FriendListTab::NOBODY_PART));

    // The checks follow the tap without waiting for the server, so R-1 has to come back from the
    // data already held.
    tap(pagePlayer(page), FriendTabSearch::CLEAR_BUTTON);
    EXPECT_EQ(page->getEditBox()->getText(), "");
    EXPECT_FALSE(page->isSearched());
    EXPECT_EQ(ids(page), (std::vector<std::string>{"headerId", "R-1"}));
    EXPECT_FALSE(visible(pagePlayer(page), FriendListTab::NOBODY_PART));
}

TEST_F(FriendTabSearchTest, EachRowOffersWhatThePlayerStandsForAndMyOwnRowShowsMe)
{
    addFriend("F-1", "Fumi");
    const SimplePlayerData asked = summary("A-1", "Asked");
    const SimplePlayerData askedMe = summary("B-1", "Bea");
    friends()->addFriendOfferData(&asked);
    friends()->addFriendOfferedData(&askedMe);
    // The reply puts "me" before N-1 but the page lists it last, since upper-case letters sort
    // before lower-case ones.
    const std::string found = std::string("[") + row("A-1", "Asked") + "," + row("B-1", "Bea") + "," +
                              row("F-1", "Fumi") + "," + row("me", "Old me") + "," + row("N-1", "New") + "]";
    server.on("/friend/searchFriend", pomuserver::Reply(R"({"playerList":)" + found + "}"));
    FriendTabSearch* page = openSearch();
    ASSERT_NE(page, nullptr);
    // Four characters are searched too, so six is the most the box takes and not a required
    // length.
    typeAndSearch(page, "D3M0");
    // The holder's order: by player id.
    ASSERT_EQ(ids(page), (std::vector<std::string>{"A-1", "B-1", "F-1", "N-1", "me"}));
    ListLayer* list = page->getListLayer();
    const std::string apply = "button_friend_application";
    EXPECT_TRUE(visible(rowPlayer(list, 0), apply));
    // A request already sent keeps the button visible but disabled, whereas a friend's row and my
    // own row hide it.
    EXPECT_FALSE(enabled(rowPlayer(list, 0), apply)) << "already asked";
    EXPECT_TRUE(enabled(rowPlayer(list, 1), "button_friend_approval_ok")) << "asked me";
    EXPECT_TRUE(enabled(rowPlayer(list, 1), "button_friend_approval_no"));
    EXPECT_FALSE(visible(rowPlayer(list, 2), apply)) << "a friend";
    EXPECT_TRUE(enabled(rowPlayer(list, 3), apply));
    EXPECT_FALSE(visible(rowPlayer(list, 4), apply)) << "me";
    // My own row uses the first icon part and hides the second.
    EXPECT_TRUE(visible(rowPlayer(list, 4), "set_usericon_usericon_1"));
    EXPECT_FALSE(visible(rowPlayer(list, 4), "set_usericon_usericon_2"));
    EXPECT_EQ(rowName(list, 4), "Me") << "my own record, not the search's";
}

TEST_F(FriendTabSearchTest, ARequestSentFromARowIsAnsweredByItsResultCode)
{
    struct Case
    {
        // The result code the server gives to the request; 0 is success.
        int code;
        /// The message shown; none for a notice.
        const char* message;
        // Whether the row's request button can still be tapped after the answer.
        bool buttonStays;
        bool recorded;
    };
    // Only code 0 records a request. Codes 50003 and 50005 disable the button without recording
    // anything, while 50017 and 50018 leave it enabled for another try.
    const Case cases[] = {
        {0, nullptr, false, true},
        {50003, "LS_MSG_ALREADY_FRIEND_OFFERED", false, false},
        {50005, "LS_MSG_NOT_EXIST_FRIEND_DATA", false, false},
        {50017, nullptr, true, false},
        {50018, "LS_MSG_OVER_TARGET_FRIEND_INFO_CNT", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The first case leaves R-1 recorded as asked, which would disable the button in the cases
        // after it.
        friends()->clearFriendOfferDataMap();
        serveRecommended({"R-1"});
        server.on("/friend/sendOffer", pomuserver::Reply("{}", c.code));
        FriendTabSearch* page = openSearch();
        ASSERT_NE(page, nullptr);
        // Listening starts once the window is open, so events from opening it are not counted.
        // Each case gets its own capture.
        et::CustomEventCapture events({EventName::EVENT_FRIEND_DIALOG_REFRESH_TAB_APPLICATION});
        // Row 0 is the title row, so R-1 is row 1.
        tapRow(page->getListLayer(), 1, "button_friend_application");
        ASSERT_TRUE(stepUntilIdle());
        EXPECT_EQ(lastBody("/friend/sendOffer")["targetPlayerId"].GetString(), std::string("R-1"));
        if (c.message) {
            ASSERT_NE(message(), nullptr);
            EXPECT_EQ(message()->getMessage(), getLocalizedString(c.message));
            EXPECT_EQ(message()->getTitle(), getLocalizedString("LS_TEXT_FRIEND_OFFER"));
            EXPECT_TRUE(closeMessage());
        } else if (c.code == 50017) {
            // Code 50017 has no message box but a dialog of its own. Without a message, the only
            // other case is success, which opens the FriendSendDialog.
            FriendUnableDialog* unable = waitShown<FriendUnableDialog>();
            ASSERT_NE(unable, nullptr);
            pomutest::answerDialog(unable, E_RESULT_OK);
        } else {
            FriendSendDialog* notice = waitShown<FriendSendDialog>();
            ASSERT_NE(notice, nullptr);
            // The served player's name equals its id, so the notice reads R-1.
            EXPECT_EQ(boxText(notice->getLayout(), "systemfont"), "R-1");
            pomutest::answerDialog(notice, E_RESULT_OK);
        }
        // Read only after the message or notice has been answered, so this is the state the player
        // is left with.
        EXPECT_EQ(enabled(rowPlayer(page->getListLayer(), 1), "button_friend_application"), c.buttonStays);
        EXPECT_EQ(friends()->getFriendOfferData("R-1") != nullptr, c.recorded);
        EXPECT_EQ(events.count(EventName::EVENT_FRIEND_DIALOG_REFRESH_TAB_APPLICATION), c.recorded ? 1 : 0);
        // This page is checked while the search tab is open: the request has to reach it without a
        // switch of tabs.
        auto* sentPage = dynamic_cast<FriendTabOffer*>(window->getPage(FriendDialog::BAT_TYPE_APPLICATION));
        EXPECT_EQ(sentPage->getRows().size(), c.recorded ? 1u : 0u) << "the requests-sent tab shows the player";
        // The next case overwrites the window member, so this window is closed and gone before
        // that.
        window->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(window));
    }
}

} // namespace
} // namespace dialogtest
