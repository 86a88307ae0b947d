#include "StageDialogFixture.h"

#include "Core/LocalizedManager.h"
#include "Data/GameInfo.h"
#include "Dialog/Stage/PuzzleItemAskDialog.h"
#include "Dialog/Stage/PuzzleItemBoughtDialog.h"
#include "Dialog/Stage/PuzzleItemUseDialog.h"
#include "Dialog/Stage/SkillUseDialog.h"
#include "Master/CommodityMast.h"
#include "engine/Label.h"

namespace stagetest {
namespace {

constexpr int BELL = 401;

class PuzzleItemDialogsTest : public StageDialogTest
{
  protected:
    void SetUp() override
    {
        StageDialogTest::SetUp();
        // These names are the ones the dialogs and the tests look up later, and COUNT_BADGE is
        // passed in here so that the layout and the checks share one spelling. The files are
        // written before a test body creates its first dialog.
        writeLenientFile("ui_puzzle", {{"anm_item_select", {"item_select"}, {COUNT_BADGE},
                                        {{"systemfont_explain_1", "null", 0, 0, 600, 40}}},
                                       {"anm_skill_select", {"skill_select", "skill_select_not"}, {}}});
        writeLenientFile("ui_menu_trade", {{"anm_dlg_puzzle_item", {"dlg_puzzle_item_ask", "dlg_puzzle_item_bought"},
                                            {"dlg_puzzle_item_dlg_item_as", "dlg_puzzle_item_dlg_item_bo"}}});
        bell.commodityId = BELL;
        bell.type = PuzzleItemAskDialog::ITEM_TYPE;
        bell.name = "Bell";
        // Three lines on purpose: the first test expects "Rings once." and "Clears a line." in the
        // two text parts, so the third line shows that surplus text does not spill into them.
        bell.note = "Rings once.\nClears a line.\nThird line.";
    }
    void TearDown() override
    {
        // The offer test adds a sale to the manager's game info, so the list is emptied here,
        // while the fixture has not yet been torn down.
        manager->getGameInfo()->clearSaleEventDataList();
        StageDialogTest::TearDown();
    }
    /// The text of the label hung on a part, or "" without one.
    static std::string labelIn(AnimationPlayer* player, const std::string& part)
    {
        // A null player and an unknown part both end as "", so callers may pass either. Since a
        // label with empty text gives the same result, "" alone does not prove that the label is
        // missing. Direct children are searched, not deeper ones, and the first label found wins.
        AnimationPartSprite* sprite = player ? player->spriteOfPart(part) : nullptr;
        if (!sprite)
            return "";
        for (engine::Node* child : sprite->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child))
                return label->getString();
        return "";
    }

    static constexpr const char* COUNT_BADGE = "badge_item_badge_item_1";
    CommodityMast bell;
};

TEST_F(PuzzleItemDialogsTest, AFreeItemSaysSoAndNeverShowsTheCountHeld)
{
    me->setItemNum(BELL, 3);
    struct Case
    {
        bool free;
        const char* title;
    };
    // A null title marks the free case, whose expected text is put together in the loop as "Bell "
    // plus the localized free notice. The paid case expects plain "Bell".
    for (const Case c : {Case{true, nullptr}, Case{false, "Bell"}}) {
        SCOPED_TRACE(c.free);
        // The dialog is not put on a layer here, so the RefPtr keeps it for the length of one
        // pass.
        engine::RefPtr<PuzzleItemUseDialog> dialog(PuzzleItemUseDialog::createWithItem(&bell, c.free));
        ASSERT_TRUE(dialog);
        AnimationPlayer* main = dialog->getMainPlayer();
        const std::string title = c.title ? c.title : "Bell " + std::string(getLocalizedString("LS_TEXT_ONE_TIME_FREE"));
        EXPECT_EQ(labelIn(main, "systemfont_title"), title);
        EXPECT_EQ(visible(main, "badge_item_free"), c.free);
        EXPECT_EQ(visible(main, COUNT_BADGE), !c.free);
        // The digits are read in the paid pass alone, because in the free pass the badge that
        // holds them is expected to be hidden.
        if (!c.free) {
            EXPECT_EQ(shownNumber(main->playerOfPart(COUNT_BADGE), "num_badge_item"), 3);
        }
        EXPECT_EQ(labelIn(main, "systemfont_1"), "Rings once.");
        EXPECT_EQ(labelIn(main, "systemfont_2"), "Clears a line.") << "two lines at most";
    }
}

TEST_F(PuzzleItemDialogsTest, NoItemHeldHidesTheCountBadge)
{
    // No count is set for the bell in this test, so it rests on the fixture's player holding none.
    engine::RefPtr<PuzzleItemUseDialog> dialog(PuzzleItemUseDialog::createWithItem(&bell, false));
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(visible(dialog->getMainPlayer(), COUNT_BADGE));
}

TEST_F(PuzzleItemDialogsTest, WhileTheTouchCancelIsOffNeitherATouchNorTheCloseButtonCancelsTheItem)
{
    PuzzleItemUseDialog* dialog = PuzzleItemUseDialog::createWithItem(&bell, false);
    ASSERT_TRUE(open(dialog));
    dialog->setTouchCancelDisable(true);
    tap(dialog->getMainPlayer(), "button_close_3_close_3_1");
    et::touchBegin({10, 10});
    et::touchEnd({10, 10});
    // The frames give a wrongly accepted tap or touch time to start a close before the two checks
    // run.
    et::stepFrames(10);
    EXPECT_FALSE(dialog->isClosing());
    EXPECT_TRUE(codes.empty());

    // The same touch at the same point now closes the dialog, which shows that the earlier silence
    // came from the flag and not from a touch that missed.
    dialog->setTouchCancelDisable(false);
    et::touchBegin({10, 10});
    et::touchEnd({10, 10});
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes.back(), E_RESULT_CANCEL);
}

TEST_F(PuzzleItemDialogsTest, ATouchAnywhereCancelsTheSkill)
{
    SkillUseDialog* dialog = SkillUseDialog::createWithPomuId(3, true);
    ASSERT_TRUE(open(dialog));
    EXPECT_EQ(dialog->getMainPlayer()->getPlayAnimeName(), "anm_skill_select/skill_select");
    et::touchBegin({10, 10});
    et::touchEnd({10, 10});
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes.back(), E_RESULT_CANCEL);
}

TEST_F(PuzzleItemDialogsTest, TheItemOfferBuysDeclinesOrAsksForANewOfferWhenASaleBegan)
{
    rapidjson::Document withItem;
    // Price 40 and discount price 30 differ so that the check on the price in force can tell them
    // apart: without a sale it must be 40.
    withItem.Parse(R"({"masterVersion":"2","masterData":{"MastCommodity":[
        {"commodityId": 401, "type": 4, "priceType": 0, "price": 40, "discountPrice": 30, "number": 1, "name": "Bell"}]}})");
    ASSERT_TRUE(manager->setMaster(withItem));
    struct Case
    {
        const char* button;
        bool saleBegins;
        EResultCode expected;
    };
    for (const Case c : {Case{"button_common_ok_1", false, E_RESULT_OK}, Case{"button_common_cancel_2", false, E_RESULT_CANCEL},
                         Case{"button_common_ok_1", true, E_RESULT_REOPEN}}) {
        SCOPED_TRACE(c.button);
        // Each pass starts without a sale, so the dialog opens at the price of 40 in all three
        // cases.
        manager->getGameInfo()->clearSaleEventDataList();
        PuzzleItemAskDialog* dialog = PuzzleItemAskDialog::createWithIndex(0, false);
        ASSERT_TRUE(open(dialog));
        ASSERT_NE(dialog->getItem(), nullptr);
        EXPECT_EQ(dialog->getItem()->commodityId, BELL);
        EXPECT_EQ(dialog->getPriceInForce(), 40);
        // The sale is added after the dialog has opened and its window spans NOW, so the offer on
        // screen is out of date when OK is tapped. That is what turns the same button's result
        // from OK into REOPEN.
        if (c.saleBegins)
            manager->getGameInfo()->addSaleEventData(1, NOW - 1000, NOW + 3600000, PuzzleItemAskDialog::SALE_TARGET_ITEM,
                                                     0, 0, "", 0);
        // Emptied so that the code checked below comes from this pass.
        codes.clear();
        tap(dialog->getMainPlayer()->playerOfPart("dlg_puzzle_item_dlg_item_as"), c.button);
        if (c.saleBegins) {
            ASSERT_TRUE(stepUntil([&] { return message() != nullptr; }));
            EXPECT_EQ(message()->getMessage(), getLocalizedString("LS_MSG_SHOP_UPDATE"));
            // The update message has to be answered first; the wait for the offer's own close
            // comes after it.
            answer(message(), E_RESULT_OK);
        }
        ASSERT_TRUE(waitClosed(dialog));
        EXPECT_EQ(codes.back(), c.expected);
    }
}

TEST_F(PuzzleItemDialogsTest, TheBoughtNoticeShowsTheAmountAndClosesWithZero)
{
    PuzzleItemBoughtDialog* dialog = PuzzleItemBoughtDialog::createWithCommodityId(2101, 0, 3);
    ASSERT_TRUE(open(dialog));
    // The digits and the OK button belong to the nested player, so both are looked up there and
    // not in the main one. The 3 expected is the last argument given at creation.
    AnimationPlayer* layout = dialog->getMainPlayer()->playerOfPart("dlg_puzzle_item_dlg_item_bo");
    EXPECT_EQ(shownNumber(layout, "num_set_right_num_1digit_1"), 3);
    tap(layout, "button_common_ok_1");
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes.back(), E_RESULT_OK);
}

} // namespace
} // namespace stagetest
