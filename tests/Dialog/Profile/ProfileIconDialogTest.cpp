// The picture and title choice against the local game server: its two lists, the choice made by taps on
// their cells, and what closing saves: my records at once, the server's requests for what changed, and
// the events that redraw my profile.

#include "Dialog/FriendDataFixture.h"

#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Data/CraftInfo.h"
#include "Data/CraftTeamPlayerData.h"
#include "Data/EventInfo.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Dialog/Profile/ProfileIconInitialDialog.h"
#include "Dialog/Profile/ProfileIconNormalDialog.h"

#include "engine/Random.h"

namespace dialogtest {
namespace {

// Gives me an entry in three places besides my own player data, since a new picture or title has
// to reach all of them.
class ProfileIconDialogTest : public FriendDataTest
{
  protected:
    void SetUp() override
    {
        FriendDataTest::SetUp();
        // The names behind title ids 1 and 5; the profile's title label is later compared with
        // "Star".
        loadMaster(R"({"MastTitle":[{"titleId":1,"titleName":"Hero"},{"titleId":5,"titleName":"Star"}]})");
        earn({21}, {1, 5});
        addMe();
        EventInfo::getInstance()->addFestPlayer("me", "Me", 0, "", 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}, 0, 0, 0);
        CraftInfo::getInstance()->addCraftTeamPlayer("me", "Me", 0, "", 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}, 0, 0,
                                                      0);
    }
    /// My player data with picture 3 (a default one), no title, and the pictures and titles earned.
    static void earn(const std::vector<int>& pictures, const std::vector<int>& titles)
    {
        std::string json = R"({"playerId":"me","userName":"Me","pictureId":3,"pictureIdFlg":0,"titleId":0,)";
        json += R"("profilePictureIdList":[)";
        // A comma goes before each number but the first: {1, 5} gives "1,5", and an empty list
        // gives "[]".
        for (size_t i = 0; i < pictures.size(); ++i)
            json += (i ? "," : "") + std::to_string(pictures[i]);
        json += R"(],"titleIdList":[)";
        for (size_t i = 0; i < titles.size(); ++i)
            json += (i ? "," : "") + std::to_string(titles[i]);
        json += "]}";
        rapidjson::Document data;
        data.Parse(json.c_str());
        // The lists replace the earlier ones: earn({}, {}) after the set-up's pictures and titles
        // leaves just the defaults.
        me()->set(data);
    }
    /// My entries among the friends, the festival members and my crafting team.
    static std::vector<SimplePlayerData*> myRecords()
    {
        // These are the live records, not copies, so the closing test can both reset them and read
        // what was saved.
        return {friends()->getMyFriendData(), EventInfo::getInstance()->getFestPlayer("me"),
                CraftInfo::getInstance()->getCraftTeamPlayer("me")};
    }
    /// Shows the cell of the list and taps its select button.
    static void choose(ListLayer* list, ssize_t idx)
    {
        ASSERT_NE(list, nullptr);
        show(list, idx);
        tapRow(list, idx, ProfileIconDialog::SELECT_BUTTON);
    }
    /// Scrolls the list so the cell shows.
    static void show(ListLayer* list, ssize_t idx)
    {
        // Scrolling right makes the offset negative: cell 2 asks for minus two cell widths. If the
        // list can move only one and a half, max picks that nearer limit, so the last cells never
        // pull the list past its end.
        const float x = -(static_cast<float>(idx) * ProfileIconDialog::CELL_WIDTH);
        list->setScrollPosition(engine::Vec2(std::max(x, list->minContainerOffset().x), 0));
        // A frame passes so that the list can follow the new offset before a row is read or
        // tapped.
        et::stepFrames(1);
    }
    static bool chosenCell(ListLayer* list, ssize_t idx)
    {
        show(list, idx);
        // The chosen cell is the one whose select button is disabled, so it cannot be chosen
        // twice.
        return !enabled(rowPlayer(list, idx), ProfileIconDialog::SELECT_BUTTON);
    }
};

TEST_F(ProfileIconDialogTest, TheListsHoldTheTenPicturesAndNoTitleBeforeWhatIsEarnedAndOnlyTheTappedCellIsChosen)
{
    earn({}, {});
    ProfileIconNormalDialog* bare = open(ProfileIconNormalDialog::create());
    EXPECT_EQ(ProfileIconDialog::getPictures().size(), 10u);
    // Title 0 stands for no title and stays first even when nothing is earned.
    EXPECT_EQ(ProfileIconDialog::getTitleIds(), std::vector<int>{0});
    bare->close(E_RESULT_OK);
    ASSERT_TRUE(waitClosed(bare));

    earn({3, 21}, {1, 5});
    ProfileIconNormalDialog* dialog = open(ProfileIconNormalDialog::create());
    // Ten defaults and two earned pictures; the earned ones follow, so picture 3 with flag 1 sits
    // at index 10.
    ASSERT_EQ(ProfileIconDialog::getPictures().size(), 12u);
    EXPECT_EQ(ProfileIconDialog::getPictures()[10], (ProfileIconDialog::Picture{3, 1}));
    EXPECT_EQ(ProfileIconDialog::getTitleIds(), (std::vector<int>{0, 1, 5}));
    ListLayer* pictures = dialog->getPictureList();
    ASSERT_NE(pictures, nullptr);
    EXPECT_EQ(pictures->getContentOffset().x, 0) << "my picture fits the first screen";
    // Cell 2 holds default picture 3, the one earn gives me, so it is chosen before any tap.
    EXPECT_TRUE(chosenCell(pictures, 2));
    // The earned picture 3 is another picture than the default 3.
    choose(pictures, 10);
    EXPECT_EQ(ProfileIconDialog::getChosenPicture(), (ProfileIconDialog::Picture{3, 1}));
    EXPECT_TRUE(chosenCell(pictures, 10));
    // The old cell has to be freed as well. Comparing ids alone would mark both cells, since each
    // holds a picture 3.
    EXPECT_FALSE(chosenCell(pictures, 2));

    // The scroll buttons move a cell at a time within the list, over 20 frames.
    pictures->setScrollPosition(engine::Vec2(0, 0));
    tap(dialog->getLayout(), "button_xscroll_xscroll_l_1");
    // The scroll takes SCROLL_FRAMES; two more frames make sure it has ended.
    et::stepFrames(ProfileIconDialog::SCROLL_FRAMES + 2);
    EXPECT_EQ(pictures->getContentOffset().x, 0) << "nothing lies left of the start";
    tap(dialog->getLayout(), "button_xscroll_xscroll_r_1");
    et::stepFrames(ProfileIconDialog::SCROLL_FRAMES + 2);
    EXPECT_FLOAT_EQ(pictures->getContentOffset().x, -ProfileIconDialog::CELL_WIDTH);
    BaseWnd::EFocusAnime focus = BaseWnd::FOCUS_ANIME_LARGE;
    EXPECT_NE(dialog->getTutorialFocusPart(0, focus), nullptr) << "the medal of title 1";
}

TEST_F(ProfileIconDialogTest, ClosingSavesOnlyWhatChangedAndItsEventsRedrawMyProfile)
{
    struct Case
    {
        const char* name;
        /// Cells tapped; -1 for none.
        ssize_t picture;
        ssize_t title;
        // The requests in the order they are expected: with both changed, the picture goes before
        // the title.
        std::vector<std::string> asked;
    };
    // Cell 10 is the first earned picture, 21 with flag 1. Title cell 2 is id 5, because the list
    // runs 0, 1, 5.
    const Case cases[] = {
        {"nothing", -1, -1, {}},
        {"the picture", 10, -1, {"/player/setPictureId"}},
        {"the title", -1, 2, {"/player/setTitleId"}},
        {"both", 10, 2, {"/player/setPictureId", "/player/setTitleId"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        earn({21}, {1, 5});
        // The case before may have saved picture 21 or title 5 into these entries, and they must
        // start out equal to my player data.
        for (SimplePlayerData* mine : myRecords()) {
            mine->setPictureId(3);
            mine->setPictureIdFlg(0);
            mine->setTitleId(0);
        }
        server.clearRecords();
        ProfileDialog* profile = open(ProfileDialog::create());
        EXPECT_EQ(anyLabel(profile->getLayout(), "systemfont_titlename"), getLocalizedString("LS_MSG_PLEASE_SET_TITLE"));
        tap(profile->getLayout(), "button_dummy_prof_icon");
        auto* dialog = pomutest::frontDialog<ProfileIconNormalDialog>(profile);
        ASSERT_NE(dialog, nullptr);
        settle(dialog);
        if (c.picture >= 0)
            choose(dialog->getPictureList(), c.picture);
        if (c.title >= 0)
            choose(dialog->getTitleList(), c.title);
        // The capture starts after the cells are tapped, so the counts show what closing the
        // dialog raises.
        et::CustomEventCapture events({EventName::EVENT_UPDATE_PICTURE, EventName::EVENT_UPDATE_TITLE_ID});
        tap(dialog->getMainPlayer(), "button_common_ok_1");
        ASSERT_TRUE(waitClosed(dialog));
        ASSERT_TRUE(stepUntilIdle());
        std::vector<std::string> asked;
        // The path must begin with "/player/set"; requests of other kinds are left out of the
        // comparison.
        for (const pomuserver::ReceivedRequest& request : server.requests())
            if (request.path.rfind("/player/set", 0) == 0)
                asked.push_back(request.path);
        EXPECT_EQ(asked, c.asked);
        const int picture = c.picture >= 0 ? 21 : 3;
        const int kind = c.picture >= 0 ? 1 : 0;
        const int title = c.title >= 0 ? 5 : 0;
        EXPECT_EQ(me()->getPictureId(), picture);
        EXPECT_EQ(me()->getPictureIdFlg(), kind);
        EXPECT_EQ(me()->getTitleId(), title);
        // Each entry has to match my player data, or friends, festival and team would show
        // different pictures of me.
        for (const SimplePlayerData* mine : myRecords()) {
            EXPECT_EQ(mine->getPictureId(), picture);
            EXPECT_EQ(mine->getPictureIdFlg(), kind);
            EXPECT_EQ(mine->getTitleId(), title);
        }
        if (c.picture >= 0) {
            EXPECT_EQ(lastField("/player/setPictureId", "pictureIdFlg"), 1);
        }
        EXPECT_EQ(events.count(EventName::EVENT_UPDATE_PICTURE), c.picture >= 0 ? 1 : 0);
        EXPECT_EQ(events.count(EventName::EVENT_UPDATE_TITLE_ID), c.title >= 0 ? 1 : 0);
        // The profile was opened before the choice and never reopened, so "Star" can appear only
        // if the open dialog redraws itself.
        EXPECT_EQ(anyLabel(profile->getLayout(), "systemfont_titlename"),
                  c.title >= 0 ? "Star" : getLocalizedString("LS_MSG_PLEASE_SET_TITLE"));
        profile->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(profile));
    }
}

TEST_F(ProfileIconDialogTest, ARefusedPictureKeepsTheLocalChoiceAndTellsNoScreen)
{
    server.on("/player/setPictureId", pomuserver::Reply("{}", 90001));
    ProfileIconNormalDialog* dialog = open(ProfileIconNormalDialog::create());
    // Cell 4 holds default picture 5, as the defaults run from 1 to 10.
    choose(dialog->getPictureList(), 4);
    et::CustomEventCapture events({EventName::EVENT_UPDATE_PICTURE});
    tap(dialog->getMainPlayer(), "button_common_ok_1");
    ASSERT_TRUE(waitClosed(dialog));
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_NE(errorDialog(), nullptr) << "the client tells the failure";
    // The event belongs to a successful reply. The local records are written before the server
    // answers and are not taken back on a refusal, so they already hold 5 here.
    EXPECT_EQ(events.count(EventName::EVENT_UPDATE_PICTURE), 0);
    EXPECT_EQ(me()->getPictureId(), 5);
    EXPECT_EQ(friends()->getMyFriendData()->getPictureId(), 5);
}

TEST_F(ProfileIconDialogTest, TheFirstPictureClosedAtOnceSavesTheRandomDefaultItStartedWith)
{
    // A fixed seed makes the drawn picture the same on each run.
    engine::setRandomSeed(11);
    std::vector<int> codes;
    ProfileIconInitialDialog* dialog = open(ProfileIconInitialDialog::create(), &codes);
    // Read before closing, because the saved picture is compared with it after the dialog is gone.
    const int start = dialog->getPictureId();
    EXPECT_GE(start, 1);
    EXPECT_LE(start, 10);
    EXPECT_EQ(dialog->getPictureIdFlg(), 0);
    EXPECT_EQ(dialog->getLayout(), nested(dialog->getMainPlayer(), "dlg_prof_icon_dlg_prof_icon_1"));
    ASSERT_NE(dialog->getPictureList(), nullptr);
    tap(dialog->getMainPlayer(), "button_common_ok_1");
    ASSERT_TRUE(waitClosed(dialog));
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
    // SetUp gave me picture 3. A draw of 3 changes nothing and sends nothing, while a draw of 7,
    // say, sends id 7 with flag 0.
    if (start == 3) {
        EXPECT_EQ(sent("/player/setPictureId"), 0u);
    } else {
        EXPECT_EQ(lastField("/player/setPictureId", "pictureId"), start);
        EXPECT_EQ(lastField("/player/setPictureId", "pictureIdFlg"), 0);
    }
    EXPECT_EQ(me()->getPictureId(), start);
}

} // namespace
} // namespace dialogtest
