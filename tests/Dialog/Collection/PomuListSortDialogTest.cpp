/*
 * Opens the character and background sort dialogs, touches their buttons and checks marks, texts,
 * colours and the result code that reaches the caller. The two dialogs treat a choice differently.
 * The character one changes its order and filter in place and closes with 0 on a touch outside or
 * on its header. The background one closes with 0 as soon as an order is chosen, and with 1 from
 * its header, leaving the order as it was. The shared helpers find a button through the dialog's
 * players and read its label, so each check looks at what is drawn.
 */
#include "Dialog/DialogTestBase.h"

#include "Core/LocalizedManager.h"
#include "Dialog/Collection/BgListSortDialog.h"
#include "Dialog/Collection/PomuListSortDialog.h"
#include "UI/Player/AnimationPartSprite.h"

#include "engine/Label.h"
#include "engine/RefPtr.h"

namespace dialogtest {
namespace {

// Label colours compared exactly, alpha included: SELECTED for the order or filter in force,
// NORMAL for the others.
const engine::Color4B NORMAL(124, 97, 74, 255);
const engine::Color4B SELECTED(210, 120, 92, 255);

class SortDialogTest : public DialogTestBase
{
  protected:
    static AnimationPlayer* list(BaseDialog* dialog)
    {
        // The list sits in the part named by the dialog's motion name value, so the lookup follows
        // the dialog instead of a fixed name.
        return nested(dialog->getMainPlayer(), dialog->getMotionNameValue());
    }
    static AnimationPlayer* order(BaseDialog* dialog, int sortId)
    {
        // Order ids count from 0 but button names from 1, so id 3 is button_sort_list_4.
        return nested(list(dialog), "button_sort_list_" + std::to_string(sortId + 1));
    }
    /// The text of a button and its colour.
    static std::pair<std::string, engine::Color4B> text(AnimationPlayer* button)
    {
        // A missing button, part or label ends in an empty string and a default colour, so a wrong
        // lookup fails a comparison instead of dereferencing null.
        AnimationPartSprite* part = button ? button->spriteOfPart("ui_systemfont_sort") : nullptr;
        auto* shown = part ? part->getChildByName<engine::Label*>("label") : nullptr;
        return shown ? std::make_pair(shown->getString(), shown->getTextColor())
                     : std::make_pair(std::string(), engine::Color4B());
    }
    static std::string textOf(const std::string& key) { return getLocalizedString(key.c_str()); }
};

TEST_F(SortDialogTest, TheCharacterOrdersAndFilterChangeInPlaceAndATouchOutsideClosesWith0)
{
    std::vector<int> codes;
    auto* dialog = open(PomuListSortDialog::createWithSortId(1, false), &codes);
    // The reference keeps the dialog alive after it closes, because its order and filter are read
    // after waitClosed.
    engine::RefPtr<PomuListSortDialog> held(dialog);
    EXPECT_EQ(text(nested(dialog->getMainPlayer(), "button_sort")).first, textOf("LS_TEXT_POMU_SORT_1"));
    // With order 1 in force, the point mark and the selected colour must be on id 1 and on no
    // other row.
    for (int id = 0; id < PomuListSortDialog::SORT_NUM; ++id) {
        EXPECT_EQ(visible(order(dialog, id), "ui_sortlist_point"), id == 1) << id;
        EXPECT_EQ(text(order(dialog, id)), std::make_pair(textOf("LS_TEXT_POMU_SORT_" + std::to_string(id)),
                                                          id == 1 ? SELECTED : NORMAL))
            << id;
    }
    AnimationPlayer* filter = nested(list(dialog), "button_filter_list_1");
    EXPECT_FALSE(visible(filter, "ui_sortlist_point"));

    tap(list(dialog), "button_sort_list_4");
    EXPECT_EQ(dialog->getSortId(), 3);
    EXPECT_TRUE(visible(order(dialog, 3), "ui_sortlist_point"));
    EXPECT_FALSE(visible(order(dialog, 1), "ui_sortlist_point"));
    EXPECT_EQ(text(order(dialog, 3)).second, SELECTED);
    EXPECT_EQ(text(order(dialog, 1)).second, NORMAL);
    // The filter is a toggle beside the orders: one tap turns it on, the second one off, and the
    // chosen order 3 is untouched by both.
    tap(list(dialog), "button_filter_list_1");
    EXPECT_TRUE(dialog->getFilter());
    EXPECT_TRUE(visible(filter, "ui_sortlist_point"));
    EXPECT_EQ(text(filter), std::make_pair(textOf("LS_TEXT_POMU_SORT_FILTER"), SELECTED));
    tap(list(dialog), "button_filter_list_1");
    EXPECT_FALSE(dialog->getFilter());
    et::stepFrames(2);
    EXPECT_FALSE(dialog->isClosing()) << "choices keep the dialog open";

    // Anywhere else: closed with what is chosen.
    et::touchBegin(engine::Vec2(700, 80));
    et::touchEnd(engine::Vec2(700, 80));
    ASSERT_TRUE(waitClosed(dialog));
    // One entry means the callback ran once, at the closing, and not for the earlier choices.
    EXPECT_EQ(codes, std::vector<int>{0});
    EXPECT_EQ(dialog->getSortId(), 3);
    EXPECT_FALSE(dialog->getFilter());

    codes.clear();
    // Starting with the filter on shows that closing by the header reports 0 and keeps the filter
    // too.
    auto* header = open(PomuListSortDialog::createWithSortId(0, true), &codes);
    engine::RefPtr<PomuListSortDialog> heldHeader(header);
    tap(header->getMainPlayer(), "button_sort");
    ASSERT_TRUE(waitClosed(header));
    EXPECT_EQ(codes, std::vector<int>{0});
    EXPECT_TRUE(header->getFilter());
}

TEST_F(SortDialogTest, TheBackgroundOrderClosesWith0OnAChoiceAndItsHeaderWith1LeavingTheOrder)
{
    std::vector<int> codes;
    auto* dialog = open(BgListSortDialog::createWithSortId(1), &codes);
    engine::RefPtr<BgListSortDialog> held(dialog);
    EXPECT_EQ(text(nested(dialog->getMainPlayer(), "button_sort")).first, textOf("LS_TEXT_BG_SORT_1"));
    // The button of the order in force, id 1, is disabled, so the choice further down has to tap
    // the other one.
    EXPECT_FALSE(list(dialog)->getButton("button_sort_list_2")->isEnabledButton());
    EXPECT_TRUE(list(dialog)->getButton("button_sort_list_1")->isEnabledButton());
    EXPECT_EQ(text(order(dialog, 1)), std::make_pair(textOf("LS_TEXT_BG_SORT_1"), SELECTED));
    EXPECT_EQ(text(order(dialog, 0)), std::make_pair(textOf("LS_TEXT_BG_SORT_0"), NORMAL));
    // A touch beside the buttons does nothing here.
    et::touchBegin(engine::Vec2(700, 80));
    et::touchEnd(engine::Vec2(700, 80));
    et::stepFrames(2);
    EXPECT_FALSE(dialog->isClosing());
    tap(dialog->getMainPlayer(), "button_sort");
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes, std::vector<int>{1});
    EXPECT_EQ(dialog->getSortId(), 1);

    codes.clear();
    // A fresh dialog is needed since the first one has closed. Choosing id 0 changes the order
    // from 1 and closes without a further touch.
    auto* choose = open(BgListSortDialog::createWithSortId(1), &codes);
    engine::RefPtr<BgListSortDialog> heldChoose(choose);
    tap(list(choose), "button_sort_list_1");
    ASSERT_TRUE(waitClosed(choose));
    EXPECT_EQ(codes, std::vector<int>{0});
    EXPECT_EQ(choose->getSortId(), 0);
}

} // namespace
} // namespace dialogtest
