/*
 * Checks which free items the list dialog picks, in what order, and how their remaining time is
 * written. The tests add end times to the player's data, create the dialog, and read the countdown
 * label inside each entry's player. Time comes from a device clock the first test controls, so the
 * labels can be moved on by an exact amount.
 */
#include "StageDialogFixture.h"

#include "Data/FreeItemInfo.h"
#include "Data/PomuInfo.h"
#include "Dialog/Stage/ItemFreeListDialog.h"
#include "engine/Label.h"

namespace stagetest {
namespace {

class ItemFreeListDialogTest : public StageDialogTest
{
  protected:
    // The clock outlives the test body: the tear-down still steps frames.
    int64_t now = NOW;

    static std::string countdown(AnimationPlayer* entry)
    {
        // A missing part or label gives an empty string, so the comparison in the test fails with
        // a readable value instead of a crash.
        AnimationPartSprite* part = entry->spriteOfPart("ui_systemfont_count");
        auto* label = part ? dynamic_cast<engine::Label*>(part->getChildByName("label")) : nullptr;
        return label ? label->getString() : "";
    }
};

TEST_F(ItemFreeListDialogTest, TheEightEndingSoonestCountDownAndNeverBelowZero)
{
    // The clock reads the member on every call, so changing now later moves the time the dialog
    // sees.
    GameManager::setDeviceClock([this] { return now; });
    FreeItemInfo* free = manager->getFreeItemInfo();
    // 90061000 ms is 90061 s, which is 25 hours, 1 minute and 1 second.
    free->addFreeItemData(301, NOW + 90061000);
    // The half second is cut off, so 1500 ms shows as 0:00:01.
    free->addFreeItemData(302, NOW + 1500);
    for (int id = 303; id <= 308; ++id)
        free->addFreeItemData(id, NOW + 60000);
    // These two end after 301 and item 311 has already ended, so of the eleven items exactly eight
    // remain: 302, then 303 to 308, then 301.
    free->addFreeItemData(309, NOW + 100000000);
    free->addFreeItemData(310, NOW + 100000000);
    free->addFreeItemData(311, NOW - 1);
    ItemFreeListDialog* dialog = ItemFreeListDialog::create();
    ASSERT_NE(dialog, nullptr);
    opener->openDialog(dialog, nullptr, 0, nullptr);
    ASSERT_EQ(dialog->getShownItems().size(), 8u);
    ASSERT_EQ(dialog->getEntryPlayers().size(), 8u);
    EXPECT_EQ(dialog->getShownItems().front().getCommodityId(), 302);
    EXPECT_EQ(dialog->getShownItems().back().getCommodityId(), 301) << "the latest two and the ended one are left out";
    EXPECT_EQ(countdown(dialog->getEntryPlayers()[0]), "0:00:01");
    EXPECT_EQ(countdown(dialog->getEntryPlayers()[1]), "0:01:00");
    EXPECT_EQ(countdown(dialog->getEntryPlayers()[7]), "25:01:01") << "days count as hours";

    // Five seconds on, item 302 is 3.5 s past its end, while the others drop by five. One frame is
    // enough for the labels to follow.
    now += 5000;
    et::stepFrames(1);
    EXPECT_EQ(countdown(dialog->getEntryPlayers()[0]), "0:00:00") << "an ended period shows no negative time";
    EXPECT_EQ(countdown(dialog->getEntryPlayers()[1]), "0:00:55");
    EXPECT_EQ(countdown(dialog->getEntryPlayers()[7]), "25:00:56");
}

TEST_F(ItemFreeListDialogTest, TheCompanionBoostShowsMyFirstCompanionInsteadOfAnIcon)
{
    manager->getPomuInfo()->setOtomoPomuDelCountDoubleDate(NOW + 3600000);
    ItemFreeListDialog* dialog = ItemFreeListDialog::create();
    ASSERT_NE(dialog, nullptr);
    // The dialog is not opened here, so this reference is what keeps it alive for the checks.
    engine::RefPtr<BaseWnd> keep(dialog);
    ASSERT_EQ(dialog->getShownItems().size(), 1u);
    // The boost comes from the companion info and not from the free item data, so it is listed
    // under an id of the dialog's own.
    EXPECT_EQ(dialog->getShownItems()[0].getCommodityId(), ItemFreeListDialog::COMMODITY_OTOMO_BOOST);
    AnimationPlayer* entry = dialog->getEntryPlayers()[0];
    EXPECT_FALSE(visible(entry, "ui_gifticon_dummy"));
    EXPECT_TRUE(visible(entry, "layout_set_gift_otomo_boost_se_1"));
    EXPECT_EQ(countdown(entry), "1:00:00");
}

} // namespace
} // namespace stagetest
