/*
 * Opens the offer to continue a lost play and checks which result code each way out of it
 * delivers. A test first puts the game state in place (a campaign, a sale, a number of continues
 * used), then creates the offer, taps its buttons by part name and reads the codes collected by
 * the fixture. The offer can change its layout, be hidden to show the board, or put a message on
 * top, so the tests look the current layout up again after such a step.
 */
#include "StageDialogFixture.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/EventInfo.h"
#include "Data/EventReplies.h"
#include "Data/GameInfo.h"
#include "Dialog/Stage/Continue2Dialog.h"
#include "engine/Value.h"

namespace stagetest {
namespace {

// Stage 21 is the one the campaign element in startCampaign is built with. SetUp leaves the last
// stage at 2, so a test without startCampaign plays outside the campaign.
constexpr int CAMPAIGN_STAGE = 21;

class Continue2DialogTest : public StageDialogTest
{
  protected:
    void SetUp() override
    {
        StageDialogTest::SetUp();
        writeLenientFile("ui_menu_trade",
                         {{"anm_dlg_move_renewal", {"dlg_move_ask", "dlg_move_ask_cp"},
                           {"dlg_move_dlg_move_ask_1", "dlg_move_dlg_move_ask_cp"}},
                          {"anm_dlg_move_renewal_add", {"dlg_move_ask", "dlg_move_ask_cp"},
                           {"dlg_move_dlg_ask_add", "dlg_move_dlg_ask_cp_add"}}});
        manager->getGameData()->setLastStageId(2);
    }
    void TearDown() override
    {
        // Sales are put into the game info by single tests and are cleared here so that none is
        // still running when a later test opens an offer at the normal price.
        manager->getGameInfo()->clearSaleEventDataList();
        StageDialogTest::TearDown();
    }

    Continue2Dialog* openOffer(bool discount = false)
    {
        // The flag decides which buy button is shown: without it button_num_ruby_change, with it
        // button_num_ruby_change_sale. It is passed in by the caller, so a sale added to the game
        // info does not by itself turn an offer opened with false into a sale offer.
        Continue2Dialog* dialog = Continue2Dialog::createWithDiscountFlg(discount);
        EXPECT_TRUE(open(dialog));
        // The buttons act 0.3 s after the opening.
        et::advanceTime(0.4);
        return dialog;
    }
    // Looks the layout up by the name the dialog reports now. The reminder changes that name, so a
    // player fetched earlier is no longer the one to tap after it.
    AnimationPlayer* offer(Continue2Dialog* dialog) { return dialog->getMainPlayer()->playerOfPart(dialog->getLayoutName()); }

    void startCampaign(int point)
    {
        // The stage has to match the campaign's range for the campaign to be at stake, so it is
        // moved here together with the event list and before the offer is created. The campaign
        // ends one hour (3600000 ms) after NOW.
        manager->getGameData()->setLastStageId(CAMPAIGN_STAGE);
        rapidjson::Document reply;
        reply.Parse(datatest::eventList({datatest::eventElement("sc", 1, 21, 0, NOW + 3600000,
                                                                ",\"point\":" + std::to_string(point))})
                        .c_str());
        ASSERT_TRUE(manager->getEventInfo()->setEventListFromJson(reply));
    }
};

TEST_F(Continue2DialogTest, WithNothingToLoseTheFirstCloseTapEndsThePlay)
{
    Continue2Dialog* dialog = openOffer();
    tap(offer(dialog), "button_common_close");
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes.back(), E_RESULT_CANCEL);
    EXPECT_FALSE(dialog->isReminded());
}

TEST_F(Continue2DialogTest, WithACampaignAtStakeTheFirstCloseTapRemindsAndTheSecondEndsThePlay)
{
    startCampaign(3);
    Continue2Dialog* dialog = openOffer();
    // The reminder replaces the offer's layout while the tap ends.
    engine::RefPtr<AnimationPlayer> first(offer(dialog));
    tap(first.get(), "button_common_close");
    // A few frames let the tap finish and the reminder take the offer's place. The dialog must
    // stay open through this, which is why closing is checked instead of waited for.
    et::stepFrames(5);
    EXPECT_TRUE(dialog->isReminded());
    EXPECT_FALSE(dialog->isClosing());
    EXPECT_STREQ(dialog->getLayoutName(), "dlg_move_dlg_ask_add");
    AnimationPartSprite* content = dialog->getMainPlayer()->spriteOfPart("content_1");
    ASSERT_NE(content, nullptr);
    bool campaignShown = false;
    // The content part may hold other children besides the campaign's player, so the search
    // accepts a match on any of them.
    for (engine::Node* child : content->getChildren())
        if (auto* player = dynamic_cast<AnimationPlayer*>(child))
            campaignShown = campaignShown || player->getPlayAnimeName() == "layout_continue_content_rakuraku/rakuraku";
    EXPECT_TRUE(campaignShown);

    // Makes sure the second tap goes to the new layout. A tap on the held first player would prove
    // nothing about the reminder's own close button.
    ASSERT_NE(offer(dialog), first.get()) << "the reminder's own layout";
    tap(offer(dialog), "button_common_close");
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes.back(), E_RESULT_CANCEL);
}

TEST_F(Continue2DialogTest, TheBuyButtonTakesTheContinue)
{
    Continue2Dialog* dialog = openOffer();
    EXPECT_FALSE(visible(offer(dialog), "button_num_ruby_change_sale"));
    tap(offer(dialog), "button_num_ruby_change");
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes.back(), E_RESULT_OK);
}

TEST_F(Continue2DialogTest, ASaleBegunWhileTheOfferIsOpenShowsTheShopUpdateAndAsksForANewOffer)
{
    Continue2Dialog* dialog = openOffer();
    // The sale starts after the offer was created with the discount flag false, so the price on
    // show is out of date when the buy button is tapped.
    manager->getGameInfo()->addSaleEventData(1, NOW - 1000, NOW + 3600000, Continue2Dialog::SALE_TARGET_CONTINUE, 0, 0,
                                             "", 0);
    tap(offer(dialog), "button_num_ruby_change");
    ASSERT_TRUE(stepUntil([&] { return message() != nullptr; }));
    EXPECT_EQ(message()->getMessage(), getLocalizedString("LS_MSG_SHOP_UPDATE"));
    EXPECT_TRUE(codes.empty()) << "no continue bought at the old price";
    // The offer stays open under the message, and it is the answer to the message that closes it
    // with the reopen code, from which the caller can build a new offer.
    answer(message(), E_RESULT_OK);
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes.back(), E_RESULT_REOPEN);
}

TEST_F(Continue2DialogTest, WithTheDiscountTheSaleButtonBuys)
{
    // Here the sale runs before the offer is created, so the discount offer and the game info
    // agree and the purchase goes through without the shop update message.
    manager->getGameInfo()->addSaleEventData(1, NOW - 1000, NOW + 3600000, Continue2Dialog::SALE_TARGET_CONTINUE, 0, 0,
                                             "", 0);
    Continue2Dialog* dialog = openOffer(true);
    EXPECT_FALSE(visible(offer(dialog), "button_num_ruby_change"));
    tap(offer(dialog), "button_num_ruby_change_sale");
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes.back(), E_RESULT_OK);
}

TEST_F(Continue2DialogTest, TheContinuesUsedShowUpToTheFourthAndNoneBeyond)
{
    for (int used = 0; used <= 4; ++used) {
        SCOPED_TRACE(used);
        Continue2Dialog* dialog = openOffer();
        // With 0 used, text 1 is visible; with 3 used, text 4; with 4 used, i - 1 reaches 3 at
        // most and no text may be visible.
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(visible(offer(dialog), "ui_txt_continue_" + std::to_string(i)), used == i - 1) << i;
        dialog->close(E_RESULT_CANCEL);
        ASSERT_TRUE(waitClosed(dialog));
        // Raised after the close, so the next pass opens its offer with one more continue used and
        // the loop variable stays equal to the count.
        manager->getGameData()->addContinueCount();
    }
}

TEST_F(Continue2DialogTest, TheBoardCanBeLookedAtBehindTheOfferUntilTheNextTouch)
{
    std::vector<bool> hidden;
    // Declared after the vector its listener writes to, so the vector is destroyed later than the
    // event manager.
    EventManager events;
    events.addListener(EventName::EVENT_STAGE_CONFIRMATION, [&hidden](engine::EventCustom* event) {
        const auto* value = static_cast<const engine::Value*>(event->getUserData());
        hidden.push_back(value && value->asBool());
    });
    Continue2Dialog* dialog = openOffer();
    // This button belongs to the main player, not to the offer's layout, so it is looked up there.
    tap(dialog->getMainPlayer(), "button_txt_back");
    EXPECT_TRUE(dialog->isStageConfirmation());
    EXPECT_FALSE(dialog->getMainPlayer()->isVisible());
    // A touch on a bare screen position, with no button looked up, since the main player is hidden
    // at this point.
    et::touchBegin({375, 667});
    et::touchEnd({375, 667});
    et::stepFrames(1);
    EXPECT_FALSE(dialog->isStageConfirmation());
    EXPECT_TRUE(dialog->getMainPlayer()->isVisible());
    // One event with true when the board is uncovered and one with false when the offer returns. A
    // doubled or missing event would change the list.
    EXPECT_EQ(hidden, (std::vector<bool>{true, false}));
    EXPECT_TRUE(codes.empty());
}

} // namespace
} // namespace stagetest
