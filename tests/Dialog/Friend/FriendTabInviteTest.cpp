// The friend window's invite page: the share bonus count, the share results the social network reports,
// and the invite tab that the server can switch off.

#include "Dialog/FriendDataFixture.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Dialog/Friend/FriendDialog.h"
#include "Dialog/Friend/FriendTabInvite.h"
#include "UI/LoadModalWnd.h"

#include "engine/Label.h"

#include <filesystem>

namespace dialogtest {
namespace {

// Checks the invite page by playing the social network's part: share results are dispatched as
// events instead of tapping a share button. The player's next share time decides whether the bonus
// is free, and with it the count and the badge on the tab. openInvite has to run before tabs,
// because it sets the window that tabs reads. The invite switch lives in the GameManager
// singleton, so it is set on before each test and again after it.
class FriendTabInviteTest : public FriendDataTest
{
  protected:
    void SetUp() override
    {
        FriendDataTest::SetUp();
        addMe();
        GameManager::getInstance()->setInviteEnabled(true);
    }
    void TearDown() override
    {
        // The last test turns the switch off, and the singleton would carry that into later tests.
        GameManager::getInstance()->setInviteEnabled(true);
        FriendDataTest::TearDown();
    }
    FriendTabInvite* openInvite()
    {
        window = open(FriendDialog::createWithTabType(FriendDialog::BAT_TYPE_INVITE));
        EXPECT_TRUE(stepUntilIdle());
        return window ? dynamic_cast<FriendTabInvite*>(window->getPage(FriendDialog::BAT_TYPE_INVITE)) : nullptr;
    }
    static engine::Label* countLabel(FriendTabInvite* page)
    {
        AnimationPartSprite* part = page->getMainPlayer()->spriteOfPart("systemfont_friend_num");
        // Null when the part or its label is missing, so the tests check it before reading the
        // text.
        return part ? find<engine::Label>(part) : nullptr;
    }
    AnimationPlayer* tabs() const { return nested(window->getMainPlayer(), "dlg_friend_tab"); }

    FriendDialog* window = nullptr;
};

TEST_F(FriendTabInviteTest, ASharedInvitationTakesTheBonusOnceAndTheCountTellsIt)
{
    // A time one second in the past means the bonus can be taken now, hence the count 1/1 and the
    // badge.
    me()->setNextShareEnableTime(NOW - 1000);
    FriendTabInvite* page = openInvite();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(visible(tabs(), "badge_clover_badge_clover_1"));
    ASSERT_NE(countLabel(page), nullptr);
    EXPECT_EQ(countLabel(page)->getString(), "1/1");
    EXPECT_EQ(page->getImagePath(), dir.file("PomuShare.png"));
    EXPECT_FALSE(visible(page->getMainPlayer(), "button_share_share_twitter_1")) << "the direct post is hidden";

    // The network says the share went out: the bonus is asked and the count reads 0/1 from then on.
    server.on("/friend/shareBonus", pomuserver::Reply(R"({"nextShareEnableTime":)" + std::to_string(NOW + 3600000) + "}"));
    // The reply moves the next share time an hour past NOW, which turns the count from 1/1 to 0/1.
    EventManager::dispatchShareSNSEvent(true);
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(sent("/friend/shareBonus"), 1u);
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->getMessage(), getLocalizedString("LS_MSG_SHARE_INVITE_SUCCESS"));
    EXPECT_EQ(message()->getTitle(), getLocalizedString("LS_TEXT_PURCHASE_RECOVERY"));
    EXPECT_TRUE(closeMessage());
    // The label is looked up again after the update instead of keeping a pointer from before it.
    engine::Label* count = countLabel(page);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "0/1");
    // Letter 0 is the digit "0" of "0/1", so this checks the colour of the used-up count.
    EXPECT_EQ(count->getLetterColor(0), engine::Color3B(255, 115, 92));
    for (const char* button : {"button_share_share_facebook_1", "button_share_share_twitter_1",
                               "button_share_share_instagram_1", "button_share_share_other_1"})
        EXPECT_FALSE(enabled(page->getMainPlayer(), button)) << button;
    EXPECT_TRUE(page->isReady());
    // The page must be usable again and no loading window may be left open once the reply is
    // handled.
    EXPECT_FALSE(LoadModalWnd::isOpen());

    // Another success while the bonus is taken asks for nothing; a failure tells and changes nothing.
    EventManager::dispatchShareSNSEvent(true);
    ASSERT_TRUE(stepUntilIdle());
    // The count is cumulative: still 1 means the second success sent nothing.
    EXPECT_EQ(sent("/friend/shareBonus"), 1u);
    EventManager::dispatchShareSNSEvent(false);
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->getMessage(), getLocalizedString("LS_MSG_SHARE_ERROR"));
    EXPECT_EQ(message()->getTitle(), getLocalizedString("LS_TEXT_POSTING_ERROR"));
    EXPECT_TRUE(closeMessage());
    EXPECT_EQ(countLabel(page)->getString(), "0/1");
    EXPECT_TRUE(page->isReady());
}

TEST_F(FriendTabInviteTest, WithInvitesOffTheInviteTabAndTheShareBadgeNeverShow)
{
    // The bonus is free, as in the test above, so only the switch can be what hides the badge.
    me()->setNextShareEnableTime(NOW - 1000);
    GameManager::getInstance()->setInviteEnabled(false);
    // The page itself is still created with invites off; only its tab is hidden.
    ASSERT_NE(openInvite(), nullptr);
    EXPECT_FALSE(visible(tabs(), "button_friend_tab_invite"));
    EXPECT_FALSE(visible(tabs(), "badge_clover_badge_clover_1"));
}

} // namespace
} // namespace dialogtest
