/*
 * Checks the dialog that saves the current deck into one of three slots or loads one back, and the
 * small notices around it. Decks are put in place with deck() before the dialog opens, and slots
 * are then read with slot() or tapped with tapSlot(). Deck numbers start at 0 and slots at 1, so
 * deck 1 is slot 2. Choosing a slot closes the dialog with 0 and leaves the number in
 * getSelectedSlot(), while the close button gives 1.
 */
#include "Dialog/DialogMaster.h"
#include "Dialog/DialogTestBase.h"

#include "Dialog/Collection/PomuListSaveDataDialog.h"
#include "Dialog/Collection/SaveConfirmAsktDialog.h"
#include "Dialog/Collection/SaveConfirmLoadedDialog.h"
#include "Dialog/Collection/SaveConfirmSavedDialog.h"
#include "UI/Player/AnimationPartSprite.h"

#include "engine/RefPtr.h"

namespace dialogtest {
namespace {

class PomuListSaveDataDialogTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        loadMaster(DIALOG_MASTER);
    }
    /// Saves deck deckNo (0-based) as the server's reply row would.
    static void deck(int deckNo, const std::string& ids, int backgroundId)
    {
        // The ids go into the JSON array as written, so they must be a comma-separated list; 0
        // marks an empty position. The row takes the same path as a server reply, through
        // setPomuDeckData().
        rapidjson::Document row;
        row.Parse(("{\"deckNo\":" + std::to_string(deckNo) + ",\"myPomuIdList\":[" + ids +
                   "],\"backgroundId\":" + std::to_string(backgroundId) + "}")
                      .c_str());
        me()->setPomuDeckData(row);
    }
    static AnimationPlayer* slot(PomuListSaveDataDialog* dialog, int n)
    {
        // Saving and loading use differently named slot parts, so the name is asked of the dialog.
        // This reaches inside the slot's button to read its contents, whereas tapSlot() presses
        // the button from its parent.
        return nested(nested(dialog->getMainPlayer(), dialog->getSlotPartName()),
                      "button_save_list_" + std::to_string(n));
    }
    static void tapSlot(PomuListSaveDataDialog* dialog, int n)
    {
        tap(nested(dialog->getMainPlayer(), dialog->getSlotPartName()),
            "button_save_list_" + std::to_string(n));
    }
};

// Overwriting is what needs a question. Slot 1 has no deck and closes at once with 0. Slot 2 asks:
// cancel ends the question alone, leaving no result code and the slots tapable, so the same slot
// can be tapped again; OK then closes the slot dialog too.
TEST_F(PomuListSaveDataDialogTest, SavingIntoAnEmptySlotClosesAtOnceAndIntoASavedOneAsksFirst)
{
    deck(1, "1,2,3", 1);
    // Slot 1 is empty: chosen at once.
    std::vector<int> codes;
    auto* empty = open(PomuListSaveDataDialog::createWithSave(true), &codes);
    tapSlot(empty, 1);
    EXPECT_EQ(find<SaveConfirmAsktDialog>(empty), nullptr);
    ASSERT_TRUE(waitClosed(empty));
    EXPECT_EQ(codes, std::vector<int>{0});

    // Slot 2 holds deck 1: the question; cancel leaves the slots open, OK closes with the slot.
    codes.clear();
    auto* filled = open(PomuListSaveDataDialog::createWithSave(true), &codes);
    // Held so that the chosen slot and the save flag can still be read after the dialog has
    // closed.
    engine::RefPtr<PomuListSaveDataDialog> heldFilled(filled);
    tapSlot(filled, 2);
    auto* ask = find<SaveConfirmAsktDialog>(filled);
    ASSERT_NE(ask, nullptr);
    settle(ask);
    tap(nested(ask->getMainPlayer(), ask->getLayoutName()), "button_common_cancel_1");
    ASSERT_TRUE(waitClosed(ask));
    EXPECT_TRUE(codes.empty());
    EXPECT_TRUE(filled->isTapable());
    tapSlot(filled, 2);
    ask = find<SaveConfirmAsktDialog>(filled);
    ASSERT_NE(ask, nullptr);
    settle(ask);
    tap(nested(ask->getMainPlayer(), ask->getLayoutName()), "button_common_ok_1");
    ASSERT_TRUE(waitClosed(filled));
    EXPECT_EQ(codes, std::vector<int>{0});
    EXPECT_EQ(filled->getSelectedSlot(), 2);
    EXPECT_TRUE(filled->isSave());
}

// For loading, a slot without a deck is disabled, so taps on all three must do nothing. Leaving by
// the close button gives 1 with slot 0, meaning none chosen. With deck 2 saved, slot 3 alone can
// be tapped, and it closes without a question, unlike saving.
TEST_F(PomuListSaveDataDialogTest, LoadingOffersOnlySavedSlotsAndWithNoneOnlyTheCloseButtonWorks)
{
    std::vector<int> codes;
    auto* none = open(PomuListSaveDataDialog::createWithSave(false), &codes);
    engine::RefPtr<PomuListSaveDataDialog> heldNone(none);
    EXPECT_EQ(none->getMotionNameValue(), "load");
    AnimationPlayer* slots = nested(none->getMainPlayer(), "dlg_save_list_load");
    for (int n = 1; n <= 3; ++n) {
        const std::string part = "button_save_list_" + std::to_string(n);
        EXPECT_FALSE(slots->getButton(part)->isEnabledButton()) << n;
        tapSlot(none, n);
    }
    // Lets a few frames pass, so that a close wrongly started by one of the taps would show.
    et::stepFrames(5);
    EXPECT_FALSE(none->isClosing());
    tap(none->getMainPlayer(), "button_common_close2_1");
    ASSERT_TRUE(waitClosed(none));
    EXPECT_EQ(codes, std::vector<int>{1});
    EXPECT_EQ(none->getSelectedSlot(), 0);

    deck(2, "4", 0);
    codes.clear();
    auto* one = open(PomuListSaveDataDialog::createWithSave(false), &codes);
    engine::RefPtr<PomuListSaveDataDialog> heldOne(one);
    slots = nested(one->getMainPlayer(), "dlg_save_list_load");
    EXPECT_FALSE(slots->getButton("button_save_list_1")->isEnabledButton());
    EXPECT_TRUE(slots->getButton("button_save_list_3")->isEnabledButton());
    tapSlot(one, 3);
    ASSERT_TRUE(waitClosed(one));
    EXPECT_EQ(codes, std::vector<int>{0});
    EXPECT_EQ(one->getSelectedSlot(), 3);
}

// Slot 1 holds two characters, worth 140 and 999, and hides its third place. Slot 3 holds 2, 0, 1:
// the zero leaves its middle place hidden, and character 1 stays in the third place instead of
// moving up.
TEST_F(PomuListSaveDataDialogTest, ASlotShowsItsDecksCharactersWithTheirScoresAndAnEmptySlotNothing)
{
    own(1, 3, 1, 20); // 100 + 2 x 10 + 20
    own(2, 1);
    deck(0, "1,2", 1);
    deck(2, "2,0,1", 2);
    auto* dialog = open(PomuListSaveDataDialog::createWithSave(true));

    AnimationPlayer* two = slot(dialog, 1);
    EXPECT_FALSE(visible(two, "ui_txt_save_nothing"));
    EXPECT_TRUE(visible(two, "set_pomu_save_1"));
    EXPECT_EQ(number(nested(two, "set_pomu_save_1"), "num_pomu_score"), 140);
    EXPECT_EQ(number(nested(two, "set_pomu_save_2"), "num_pomu_score"), 999);
    EXPECT_FALSE(visible(two, "set_pomu_save_3")) << "a deck of two shows two";

    AnimationPlayer* gap = slot(dialog, 3);
    EXPECT_TRUE(visible(gap, "set_pomu_save_1"));
    EXPECT_FALSE(visible(gap, "set_pomu_save_2")) << "an empty position of the deck";
    EXPECT_EQ(number(nested(gap, "set_pomu_save_3"), "num_pomu_score"), 140);

    // Deck 1 was not saved, so slot 2 shows the empty notice, with the character places, room icon
    // and background parts all hidden.
    AnimationPlayer* empty = slot(dialog, 2);
    EXPECT_TRUE(visible(empty, "ui_txt_save_nothing"));
    for (const char* part : {"set_pomu_save_1", "set_pomu_save_2", "set_pomu_save_3", "reward_icon_room",
                             "ro_0000_b", "ro_0000_f"})
        EXPECT_FALSE(visible(empty, part)) << part;
}

// Both notices report into the same vector, so two zeros prove that each closed once with 0.
TEST_F(PomuListSaveDataDialogTest, TheSavedAndLoadedNoticesCloseWith0)
{
    std::vector<int> codes;
    auto* saved = open(SaveConfirmSavedDialog::create(), &codes);
    EXPECT_EQ(saved->getMotionNameValue(), "saved");
    tap(nested(saved->getMainPlayer(), saved->getLayoutName()), "button_common_ok_1");
    ASSERT_TRUE(waitClosed(saved));
    auto* loaded = open(SaveConfirmLoadedDialog::create(), &codes);
    EXPECT_EQ(loaded->getMotionNameValue(), "loaded");
    tap(nested(loaded->getMainPlayer(), loaded->getLayoutName()), "button_common_ok_1");
    ASSERT_TRUE(waitClosed(loaded));
    EXPECT_EQ(codes, (std::vector<int>{0, 0}));
}

} // namespace
} // namespace dialogtest
