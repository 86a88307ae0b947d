// The team photo from the craft map's photo button after the event, against the local game server: the
// picture file it writes, its texts, the share buttons while it is written and the name-card mission of a
// successful post; and the craft event's entry notice and help pages.

#include "Wnd/Craft/CraftFixture.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Dialog/Craft/CraftEntryDialog.h"
#include "Dialog/Craft/CraftPhotoDialog.h"
#include "Dialog/Craft/CraftTutorialPageDialog.h"
#include "support/ImageFixtures.h"

#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Value.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace crafttest;

// Fixture for the photo, which needs an event that is already over, a team level to picture and a
// user name to print. openPhoto sets these up before the map opens and then taps the map's photo
// button.
class CraftPhotoDialogTest : public CraftTest
{
  protected:
    /// After the event (ended a minute ago) my team built the level-3 deliverable; I am "Me".
    CraftPhotoDialog* openPhoto()
    {
        // The name is set on my friend entry, so that entry has to be added first; the lookup's
        // result is used without a check.
        maptest::addFriend(ME, 1);
        FriendInfo::getInstance()->getFriendData(ME)->setUserName("Me");
        // The argument is the event's end relative to now in milliseconds: -60'000 is one minute
        // ago, where a running event has a positive value.
        [this] { ASSERT_NO_FATAL_FAILURE(startCraft(-60'000)); }();
        // Level 3 decides the photo's content: the tests expect the name "Deliverable 3" and the
        // picture ui_craft_cr3.
        scriptCraftInfo(teamInfo(3, 70, 0, 0, 0));
        server.on("/eventCraft/craftPhoto", pomuserver::Reply("{}"));
        CraftWnd* map = openCraft();
        if (!map)
            return nullptr;
        tap(map->getMapPlayer(), "button_craft_photo");
        return waitFront<CraftPhotoDialog>(map);
    }
};

TEST_F(CraftPhotoDialogTest, ThePhotoIsWrittenSquareWithoutAlphaWithTheItemAndMyName)
{
    const std::string file = dir.file(CraftPhotoDialog::IMAGE_FILE);
    // A picture left by an earlier run would pass the size checks below even if nothing was
    // written, so it goes first. Removing a file that does not exist is no error.
    std::filesystem::remove(file);
    CraftPhotoDialog* photo = openPhoto();
    ASSERT_NE(photo, nullptr);
    // The id goes out as a string, so intSent finds no number and gives -1; the next check looks
    // for the quoted value in the raw body.
    EXPECT_EQ(intSent("/eventCraft/craftPhoto", "eventId"), -1) << "an id is text";
    EXPECT_NE(bodies("/eventCraft/craftPhoto").front().find(R"("eventId":"craft1")"), std::string::npos);
    // Colour type 2 in a PNG header is plain RGB; a picture with alpha would have type 6.
    const pomutest::PngHeader header = pomutest::readPngHeader(file);
    EXPECT_EQ(header.width, 750u);
    EXPECT_EQ(header.height, 750u);
    EXPECT_EQ(header.colorType, 2) << "RGB, no alpha";
    EXPECT_TRUE(photo->isTapable()) << "tappable once written";
    AnimationPlayer* layout = photo->getLayout();
    EXPECT_EQ(label(layout, "systemfont_craftname"), "Deliverable 3");
    EXPECT_EQ(label(layout, "systemfont_name"), "Me");
    EXPECT_EQ(cellName(layout, "ui_ev000_cr1"), "ui_craft_cr3");
    EXPECT_FALSE(visible(photo->getMainPlayer(), "button_share_twitter"));
}

// The post's result is sent as an event, so no real post is needed. The failed one comes first:
// the count must still be 0 after it, and the single request after the second event can then only
// come from the success.
TEST_F(CraftPhotoDialogTest, OnlyASuccessfulPostCountsForTheNameCardMission)
{
    CraftPhotoDialog* photo = openPhoto();
    ASSERT_NE(photo, nullptr);
    server.on("/mission/beginner/shareNameCard", pomuserver::Reply("{}"));
    EventManager::dispatch_SNS_ResultEvent(false);
    // Waiting until nothing is pending gives a wrong request the time to arrive before the count
    // is read.
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(server.requestCount("/mission/beginner/shareNameCard"), 0u);
    EventManager::dispatch_SNS_ResultEvent(true);
    ASSERT_TRUE(stepUntil([this] { return server.requestCount("/mission/beginner/shareNameCard") == 1; }));
}

// The failed save must end in an offer instead of a lock: cancelling it has to give the photo back
// its taps, or the player could not leave or try again.
TEST_F(CraftPhotoDialogTest, ASaveThatCannotBeMadeOffersTheSettingsAndLeavesThePhotoTappable)
{
    CraftPhotoDialog* photo = openPhoto();
    ASSERT_NE(photo, nullptr);
    // No Java layer takes the copy: the save fails at once.
    tap(photo->getMainPlayer(), "button_rendition_save_img_1");
    CommonDialog* offer = waitFront<CommonDialog>(photo);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getTitle(), "LS_TEXT_PROFILE_SAVE_IMAGE_ERROR");
    answer(offer, E_RESULT_CANCEL);
    EXPECT_TRUE(photo->isTapable());
}

// Adds nothing to the base; it gives the entry notice's test a suite name of its own.
class CraftEntryDialogTest : public CraftTest
{
};

TEST_F(CraftEntryDialogTest, OnlyTheEntrysOwnButtonTellsTheCraftScreens)
{
    ASSERT_NO_FATAL_FAILURE(startCraft());
    scriptCraftInfo(teamInfo(1, 0, 10, 4, 9));
    CraftWnd* map = openCraft();
    ASSERT_NE(map, nullptr);
    int entries = 0;
    EventManager events;
    events.addListener(EventName::EVENT_CRAFT_ENTRY_UPDATE, [&entries](engine::EventCustom*) { ++entries; });
    CraftEntryDialog* entry = CraftEntryDialog::create();
    ASSERT_NE(entry, nullptr);
    // Closing may drop the dialog's last owner, yet isClosed is still asked of it afterwards, so
    // the test holds a reference.
    engine::RefPtr<CraftEntryDialog> held(entry);
    map->openDialogToFront(entry, nullptr);
    // The back key is pressed once the dialog is tappable, so that the press is not lost while it
    // is still opening.
    ASSERT_TRUE(stepUntil([entry] { return entry->isTapable(); }));
    et::pressBack();
    ASSERT_TRUE(stepUntil([entry] { return entry->isClosed(); }));
    EXPECT_EQ(entries, 0) << "the back key closes with 1";
    // The back key must reach the front dialog alone; a code here would mean that the map had
    // closed too.
    EXPECT_TRUE(closeCodes.empty());
}

// Fixture for the help pages. It writes the files the dialog loads, so a test decides which
// pictures a page finds.
class CraftTutorialPageDialogTest : public CraftTest
{
  protected:
    /// The help file (a page's scroll area of 600 x 800) and a sheet of the named pictures, each 400 x 300.
    void writeSheet(const std::string& sheet, const std::vector<std::string>& frames)
    {
        pomutest::writeHelpPageProject(dir.file("ui/ui_menu_option.ssbp"), 600, 800);
        std::vector<std::tuple<std::string, int, int>> sized;
        for (const std::string& frame : frames)
            sized.emplace_back(frame, 400, 300);
        // The function returns void, so it can use ASSERT directly; callers wrap it in
        // ASSERT_NO_FATAL_FAILURE, as a failure here would not stop them by itself.
        ASSERT_TRUE(pomutest::writeSpriteSheet(dir.file(sheet), sized));
    }
};

TEST_F(CraftTutorialPageDialogTest, APageStacksTheSheetsPicturesThatExistFromTheTop)
{
    // The height is the expected sum of the stacked pictures, 300 each, and the expected number of
    // pictures is derived from it: 600 means two and 0 means none.
    struct Case
    {
        const char* what;
        int page;
        const char* sheet;
        std::vector<std::string> frames;
        float height;
    };
    // The second case leaves out a picture that the page would show, which must be skipped without
    // a gap. The last case has a valid sheet, so its empty page comes from the page number alone.
    const Case cases[] = {
        {"the general help's two pictures", 0, "ui/texture/ui_tuto_craft", {"ui_craft_tuto_1.png", "ui_craft_tuto_2.png"},
         600},
        {"the general help with only its first picture", 0, "ui/texture/ui_tuto_craft", {"ui_craft_tuto_1.png"}, 300},
        {"the cheer bonus help", 1, "ui/texture/ui_craft_bonus_tuto", {"ui_craft_bonus_tuto.png"}, 300},
        {"an unknown page", 5, "ui/texture/ui_tuto_craft", {"ui_craft_tuto_1.png"}, 0},
    };
    ASSERT_NO_FATAL_FAILURE(startCraft());
    scriptCraftInfo(teamInfo(1, 0, 10, 4, 9));
    CraftWnd* map = openCraft();
    ASSERT_NE(map, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(writeSheet(c.sheet, c.frames));
        // The help file's data may still be cached under this name, so it is removed to make the
        // dialog load the file just written.
        ss::ResourceManager::getInstance()->removeData("ui_menu_option");
        CraftTutorialPageDialog* help = CraftTutorialPageDialog::createWithPage(c.page);
        ASSERT_NE(help, nullptr);
        map->openDialogToFront(help, nullptr);
        ASSERT_TRUE(stepUntil([help] { return help->isTapable(); }));
        engine::ui::ScrollView* view = help->getScrollView();
        ASSERT_NE(view, nullptr);
        engine::Node* pictures = view->getContainer();
        EXPECT_EQ(pictures->getContentSize().height, c.height);
        EXPECT_EQ(pictures->getChildrenCount(), static_cast<size_t>(c.height / 300));
        // The y axis points up, so the container is raised until its top meets the 800-high view:
        // content of 600 stands at 200, content of 300 at 500. Within 600, the first picture
        // stands at 300 and the second fits below it.
        if (c.height > 0) {
            EXPECT_EQ(view->getViewSize().width, 400.0f) << "as narrow as the pictures";
            EXPECT_EQ(pictures->getPositionY() + c.height, 800.0f) << "the first picture's top at the view's top";
            // The first picture stands on top.
            EXPECT_EQ(pictures->getChildren().front()->getPositionY(), c.height - 300);
        }
        answer(help, E_RESULT_OK);
        et::stepFrames(2);
        // The frame cache is shared by the whole program. If ui_craft_tuto_2.png stayed in it
        // after the first case, the second would find two pictures and be 600 high instead of 300.
        EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(c.frames.front()), nullptr)
            << "the sheet goes with the page";
    }
}

} // namespace
