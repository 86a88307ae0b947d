/*
 * Covers the small notices and purchase questions around a stage: what they store, whether the
 * back key closes them, where they lead and when they take their sale look. Some tests open the
 * dialog and drive it by taps or keys, while others only create it and inspect the layout it
 * chose. Sales and the stored review check live outside the dialogs, so SetUp and TearDown reset
 * them around each test.
 */
#include "StageDialogFixture.h"

#include "App/BaseScene.h"
#include "Core/UserDefaultKey.h"
#include "Data/GameInfo.h"
#include "Dialog/Stage/BonusMaxDrinkBuyConfirmDialog.h"
#include "Dialog/Stage/ClearTicketBuyConfirmDialog.h"
#include "Dialog/Stage/DownloadConfirmDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "Dialog/Stage/ItemFreeEndDialog.h"
#include "Dialog/Stage/MaintenanceDialog.h"
#include "Dialog/Stage/ReviewGuideDialog.h"
#include "Dialog/Stage/StageInfoDialog.h"
#include "Dialog/Stage/UpdateDialog.h"
#include "engine/UserDefault.h"

namespace stagetest {
namespace {

// The target a sale must carry for the clear ticket purchase to take its sale look.
constexpr int SALE_TARGET_CLEAR_TICKET = 15;

class NoticeDialogsTest : public StageDialogTest
{
  protected:
    void SetUp() override
    {
        StageDialogTest::SetUp();
        writeDialogProject("ui_menu_main", "anm_dlg_review", {"dlg_review"}, {"dlg_review_dlg_review_1"});
        writeDialogProject("ui_clear-ticket", "anm_dlg_clear-ticket_confirm",
                           {"dlg_clear-ticket_buy_check", "dlg_clear-ticket_buy_sale_check"},
                           {"dlg_clear-ticket_buy_check", "dlg_clear-ticket_confirm_dlg_c_1"});
        writeDialogProject("ui_menu_fes", "anm_dlg_fes_drink_bonus", {"dlg_fes_drink_bonus_pay_confirm"},
                           {"dlg_fes_drink_bonus_pay_confirm"});
        // The check is kept in the user settings, which can outlast a test, so it is removed to
        // start from the unset state.
        engine::UserDefault::getInstance()->deleteValueForKey(UserDefaultKey::REVIEW_GUIDE_DISPLAY);
    }
    void TearDown() override
    {
        // Sales opened by a test would otherwise still be found by the next dialog that asks for
        // one.
        manager->getGameInfo()->clearSaleEventDataList();
        StageDialogTest::TearDown();
    }
    void openSale(int target)
    {
        // The sale began one second before NOW and ends one hour after it, so it is running for a
        // dialog created in the test.
        manager->getGameInfo()->addSaleEventData(1, NOW - 1000, NOW + 3600000, target, 0, 0, "", 0);
    }
};

TEST_F(NoticeDialogsTest, TheReviewGuideStoresItsCheckOnlyWhenItCloses)
{
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    ReviewGuideDialog* dialog = ReviewGuideDialog::createWithUrl("https://example.test/review");
    ASSERT_TRUE(open(dialog));
    AnimationPlayer* layout = dialog->getMainPlayer()->playerOfPart("dlg_review_dlg_review_1");
    EXPECT_FALSE(dialog->getNotDisp());
    tap(layout, "button_common_check_empty_1");
    EXPECT_TRUE(dialog->getNotDisp()) << "the check was set";
    // The default of false also covers a missing key, so this holds whether the key is absent or
    // stored as false.
    EXPECT_FALSE(settings->getBoolForKey(UserDefaultKey::REVIEW_GUIDE_DISPLAY, false)) << "not before it closes";
    // Closed with CANCEL on purpose: the check is stored by the close itself, whatever the result.
    dialog->close(E_RESULT_CANCEL);
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_TRUE(settings->getBoolForKey(UserDefaultKey::REVIEW_GUIDE_DISPLAY, false));
}

TEST_F(NoticeDialogsTest, TheUpdateAndMaintenanceNoticesRefuseTheBackKeyWhereTheEventEndTakesIt)
{
    struct Case
    {
        const char* name;
        std::function<BaseWnd*()> make;
        bool closes;
    };
    // The dialogs are made through functions so that each is created only when its turn comes. The
    // casts give the three lambdas a common return type.
    for (const Case& c : {Case{"update", [] { return static_cast<BaseWnd*>(UpdateDialog::create()); }, false},
                          Case{"maintenance", [] { return static_cast<BaseWnd*>(MaintenanceDialog::create()); }, false},
                          Case{"event end", [] { return static_cast<BaseWnd*>(EventEndDialog::create()); }, true}}) {
        SCOPED_TRACE(c.name);
        BaseWnd* dialog = c.make();
        ASSERT_TRUE(open(dialog));
        codes.clear();
        et::pressBack();
        // Half a second of frames gives a wrongly accepted key time to start a close or deliver a
        // code.
        et::stepFrames(30);
        EXPECT_EQ(dialog->isClosing() || !codes.empty(), c.closes);
        // A dialog that refused the key is still open and is closed by hand, so that the next one
        // opens without it.
        if (!c.closes)
            dialog->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(dialog));
    }
}

TEST_F(NoticeDialogsTest, TheEventEndErrorLeadsToTheTitleWhenClosed)
{
    // The call returns no dialog, so the notice is looked for among the children of the dialog
    // layer while frames step.
    EventEndDialog::showErrorMessage();
    EventEndDialog* notice = nullptr;
    ASSERT_TRUE(stepUntil([&] {
        // The cast result is stored as it is tested, so notice holds the dialog found when the
        // search returns true and is null after a child of another type.
        for (engine::Node* child : dialogLayer->getChildren())
            if ((notice = dynamic_cast<EventEndDialog*>(child)))
                return true;
        return false;
    }));
    answer(notice, E_RESULT_OK);
    ASSERT_TRUE(stepUntil([] {
        // The running scene can be null during the change, so the name is only read once there is
        // a scene.
        BaseScene* running = BaseScene::getRunningBaseScene();
        return running && std::string(running->getSceneName()) == "TitleScene";
    }));
}

TEST_F(NoticeDialogsTest, TheClearTicketPurchaseTakesItsSaleLookOnlyDuringASale)
{
    // Created before the sale is opened. The look is chosen at creation, so the second dialog has
    // to be a new one.
    engine::RefPtr<ClearTicketBuyConfirmDialog> plain(ClearTicketBuyConfirmDialog::create());
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->isSale());
    EXPECT_EQ(plain->getMainPlayer()->getPlayAnimeName(), "anm_dlg_clear-ticket_confirm/dlg_clear-ticket_buy_check");
    EXPECT_EQ(shownNumber(plain->getMainPlayer()->playerOfPart("dlg_clear-ticket_buy_check"), "num_set_right_num_1digit_1"), 1);

    openSale(SALE_TARGET_CLEAR_TICKET);
    engine::RefPtr<ClearTicketBuyConfirmDialog> sale(ClearTicketBuyConfirmDialog::create());
    ASSERT_TRUE(sale);
    EXPECT_TRUE(sale->isSale());
    EXPECT_EQ(sale->getMainPlayer()->getPlayAnimeName(), "anm_dlg_clear-ticket_confirm/dlg_clear-ticket_buy_sale_check");
    // The sale look uses another layout part than the plain one, so the count is checked again in
    // that part.
    EXPECT_EQ(shownNumber(sale->getMainPlayer()->playerOfPart("dlg_clear-ticket_confirm_dlg_c_1"), "num_set_right_num_1digit_1"), 1)
        << "the sale layout takes the count";
}

TEST_F(NoticeDialogsTest, TheBonusDrinkPurchaseNeverShowsASale)
{
    // Two different sales run at once, so the result does not depend on which target the bonus
    // drink purchase might look for.
    openSale(SALE_TARGET_CLEAR_TICKET);
    openSale(StageInfoDialog::SALE_TARGET);
    engine::RefPtr<BonusMaxDrinkBuyConfirmDialog> dialog(BonusMaxDrinkBuyConfirmDialog::create());
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->isSale());
}

TEST_F(NoticeDialogsTest, TheFreeEndNoticeWithoutAnEndedItemShowsNoEntry)
{
    writeDialogProject("ui_menu_stage_01_normal", "anm_dlg_item_free_end", {"dlg_end"}, {"dlg_item_free_end"});
    // 0 stands for no ended item and leaves the first entry hidden too; 302 fills the first entry.
    // Entries 2 to 10 stay hidden in both cases.
    for (const int commodityId : {0, 302}) {
        SCOPED_TRACE(commodityId);
        engine::RefPtr<ItemFreeEndDialog> dialog(ItemFreeEndDialog::createWithCommodityId(commodityId));
        ASSERT_TRUE(dialog);
        AnimationPlayer* list = dialog->getMainPlayer()->playerOfPart("dlg_item_free_end");
        EXPECT_EQ(visible(list, "set_item_free_1"), commodityId != 0);
        for (int i = 2; i <= 10; ++i)
            EXPECT_FALSE(visible(list, "set_item_free_" + std::to_string(i))) << i;
    }
}

} // namespace
} // namespace stagetest
