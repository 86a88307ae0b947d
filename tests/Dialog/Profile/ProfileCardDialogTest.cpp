// My profile card against the local game server, without a Java layer: the card picture written at each
// open, the event design a running event offers, and the share report sent before the share sheet opens.

#include "Dialog/FriendDataFixture.h"

#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Data/EventInfo.h"
#include "Dialog/Profile/ProfileCardDialog.h"
#include "support/ImageFixtures.h"

#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <filesystem>

namespace dialogtest {
namespace {

// Opens the player's profile card against the local server and checks the picture file it writes,
// the design it picks and the report it sends when shared. The fixture prepares the player, an
// event with a chosen kind and running time, and a sprite frame that stands for the event's card
// picture. Event and frame must be in place before the card is created, since the design is
// decided by then. Time is given as an offset from the fixed NOW, which keeps the cases
// independent of the real clock.
constexpr const char* NAME_CARD_PATH = "/mission/beginner/shareNameCard";
// The name contains the event id ev001, so it has to stay in step with the id that event() sends.
constexpr const char* CARD_FRAME = "ui_ev001_profilecard.png";

class ProfileCardDialogTest : public FriendDataTest
{
  protected:
    void SetUp() override
    {
        FriendDataTest::SetUp();
        // Set before any card is opened; the first test expects this name in the card's nickname
        // text.
        me()->setUserName("Mina");
        me()->setFriendCode("D3M0AB");
        addMe("Mina");
    }
    void TearDown() override
    {
        // The sprite frame cache outlives the test, and a frame left there would give a later card
        // the event design.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(CARD_FRAME);
        FriendDataTest::TearDown();
    }
    /// The event ev001 of a kind and re-open flag, running from start to end (ms from now).
    static void event(int type, int reOpen, int64_t start, int64_t end)
    {
        // Start and end are added to NOW, so -1000 and 1000 describe an event that is running and
        // 1000 and 2000 one that has not begun.
        const std::string json = R"({"eventList":[{"eventId":"ev001","eventSubId":0,"type":)" + std::to_string(type) +
                                 R"(,"startDate":)" + std::to_string(NOW + start) + R"(,"endDate":)" +
                                 std::to_string(NOW + end) + R"(,"reOpenFlag":)" + std::to_string(reOpen) +
                                 R"(,"eventButtonFlag":0,"point":0,"maxPoint":0}]})";
        rapidjson::Document reply;
        reply.Parse(json.c_str());
        // The list is parsed as a server reply would be; a refused reply stops the helper here.
        ASSERT_TRUE(EventInfo::getInstance()->setEventListFromJson(reply));
    }
    /// The event's window sheet holds its card frame.
    void cardFrame()
    {
        const std::string png = dir.file("card.png");
        // Four by four pixels will do: the tests ask whether a frame of this name is cached, not
        // what it looks like.
        ASSERT_TRUE(pomutest::writeSolidPng(png, 4, 4, engine::Color4B(1, 2, 3, 255)));
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(png);
        ASSERT_NE(texture, nullptr);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 4, 4)), CARD_FRAME);
    }
};

TEST_F(ProfileCardDialogTest, TheCardPictureIsWrittenAtEachOpenWithoutAlphaAndTheCardTakesTapsAgain)
{
    const std::string file = ProfileCardDialog::getImagePath();
    EXPECT_EQ(file, dir.file("ProfileCard.png"));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Removing the file before each round means the picture read below was written by this
        // opening, not left by the last one.
        std::filesystem::remove(file);
        std::vector<int> codes;
        ProfileCardDialog* card = open(ProfileCardDialog::create(), &codes);
        ASSERT_NE(card, nullptr);
        // Read straight after opening, so the file has to be finished by then. In a PNG header
        // colour type 2 is plain RGB, while 6 would carry alpha.
        const pomutest::PngHeader header = pomutest::readPngHeader(file);
        EXPECT_EQ(header.width, 750u);
        EXPECT_EQ(header.height, 420u);
        EXPECT_EQ(header.colorType, 2) << "RGB, no alpha";
        // The card has to accept taps again once the picture is written, or the close button below
        // would do nothing.
        EXPECT_TRUE(card->isTapable());
        EXPECT_EQ(card->getMotionNameValue(), "anm_profile_card");
        EXPECT_FALSE(visible(card->getMainPlayer(), "button_share_twitter")) << "no direct post";
        EXPECT_EQ(boxText(card->getLayout(), "systemfont_nickname"), "Mina");
        tap(card->getMainPlayer(), "button_common_close2_1");
        ASSERT_TRUE(waitClosed(card));
        EXPECT_EQ(codes, std::vector<int>{E_RESULT_CANCEL});
    }
}

TEST_F(ProfileCardDialogTest, OnlyARunningNewMissionEventWithItsCardFrameGivesTheDesign)
{
    struct Case
    {
        const char* name;
        int type;
        int reOpen;
        int64_t start;
        int64_t end;
        bool frame;
        bool design;
    };
    // The first row meets every condition, and each later row breaks one: frame, start, end,
    // re-open flag, kind. A new condition in the code should get a row of its own.
    const Case cases[] = {
        {"running with its frame", 1, 0, -1000, 1000, true, true},
        {"running without its frame", 1, 0, -1000, 1000, false, false},
        {"not started", 1, 0, 1000, 2000, true, false},
        {"ended", 1, 0, -2000, -1000, true, false},
        {"reopened", 1, 1, -1000, 1000, true, false},
        {"another kind", 9, 0, -1000, 1000, true, false},
    };
    // Gives the event its name, which the availability text of the event design contains.
    loadMaster(R"({"MastEvent":[{"eventId":"ev001","eventName":"Spring"}]})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have added the frame, so it is removed first and added again just
        // where the row asks for it.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(CARD_FRAME);
        event(c.type, c.reOpen, c.start, c.end);
        if (c.frame)
            cardFrame();
        // The static check and the opened card must agree, so the same expectation is applied to
        // both.
        EXPECT_EQ(ProfileCardDialog::isOpenEventBg(), c.design);
        ProfileCardDialog* card = open(ProfileCardDialog::create());
        ASSERT_NE(card, nullptr);
        // Without the design the card keeps an empty event id, and the animation and the layout
        // are the ordinary ones too.
        EXPECT_EQ(card->getOpenEventId(), c.design ? "ev001" : "");
        EXPECT_EQ(card->getMotionNameValue(), c.design ? "anm_profile_card_event" : "anm_profile_card");
        EXPECT_EQ(card->getLayout(), nested(card->getMainPlayer(), c.design ? "layout_profile_card_event"
                                                                              : "layout_profile_card"));
        const std::string text = anyLabel(card->getMainPlayer(), "systemfont_event_data");
        // The expected text is built from the localized format and the master data's event name;
        // in the ordinary design the text stays empty.
        if (c.design)
            EXPECT_EQ(text, CommonUtil::formatText(getLocalizedString("LS_MSG_FORMAT_ONLY_AVAILABLE_DESIGN"), {"Spring"}));
        else
            EXPECT_EQ(text, "");
        card->close(E_RESULT_CANCEL);
        ASSERT_TRUE(waitClosed(card));
    }
}

TEST_F(ProfileCardDialogTest, TheShareIsReportedBeforeTheShareSheetWhateverThePlayerDoesThere)
{
    ProfileCardDialog* card = open(ProfileCardDialog::create());
    ASSERT_NE(card, nullptr);
    tap(card->getMainPlayer(), "button_share_share_other");
    // The report goes over the network, so frames are stepped until it has been answered before
    // the requests are counted.
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(sent(NAME_CARD_PATH), 1u);
    EXPECT_TRUE(card->isTapable());
    // The sheet cancelled, then a failed post told: the card answers and takes taps each time.
    EventManager::dispatch(EventName::EVENT_SHARE_CANCEL);
    EXPECT_TRUE(card->isTapable());
    // Stands in for the platform's answer to a failed post, which no Java layer delivers here.
    EventManager::dispatch_SNS_ResultEvent(false);
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->getMessage(), getLocalizedString("LS_MSG_SHARE_ERROR"));
    EXPECT_TRUE(closeMessage());
    ASSERT_TRUE(stepUntilIdle());
    // The count runs from the start of the test: the one request is from the tap, and neither the
    // cancel nor the failure added another.
    EXPECT_EQ(sent(NAME_CARD_PATH), 1u) << "a failed post reports nothing";
    EXPECT_TRUE(card->isTapable());
}

} // namespace
} // namespace dialogtest
