// The three line-up orders and the dialog in which the player picks one.

#include "support/GachaScreenTest.h"

#include "Dialog/Gacha/GachaPomuSortDialog.h"
#include "Master/GachaLineupMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Label.h"
#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace et = engine::testing;
using pomutest::GachaScreenTest;

// The parts of a line-up row that vary between the cases. The maximum score is not among them: the
// order by score has to find it in the MastPomu rows through pomuId.
struct Entry
{
    int pomuId;
    int order;
    int badgeFlg;
    std::string rate;
};

// Runs the sort on rows built from the entries and returns the ids in the resulting order. The
// rows vector owns the objects while list holds plain pointers to them, so sorting moves pointers
// and both must live until the ids are read.
std::vector<int> sortedIds(const std::vector<Entry>& entries, int sortId)
{
    std::vector<std::unique_ptr<GachaLineupMast>> rows;
    std::vector<const GachaLineupMast*> list;
    for (const Entry& entry : entries) {
        auto row = std::make_unique<GachaLineupMast>();
        // The arguments follow the order of set, not that of Entry: badgeFlg comes before the rate
        // and order comes last. Both are ints, so swapping them would compile and quietly change
        // the keys.
        row->set(1, entry.pomuId, 0, 0, entry.badgeFlg, entry.rate, entry.order);
        // The pointer is taken before the move, since row is null afterwards. The object itself
        // stays where it is, even when rows reallocates.
        list.push_back(row.get());
        rows.push_back(std::move(row));
    }
    GachaPomuSortDialog::sortLineup(list, sortId);
    std::vector<int> ids;
    for (const GachaLineupMast* row : list)
        ids.push_back(row->pomuId);
    return ids;
}

class GachaPomuSortDialogTest : public GachaScreenTest
{
  protected:
    // Opens the dialog and waits until it has settled. The callback keeps the codes pointer, so
    // the vector has to outlive the dialog's closing.
    GachaPomuSortDialog* openSort(int sortId, std::vector<int>* codes)
    {
        GachaPomuSortDialog* dialog = GachaPomuSortDialog::createWithSortId(sortId);
        EXPECT_NE(dialog, nullptr);
        sceneLayer->addChild(dialog, 1);
        dialog->open([codes](EResultCode code) { codes->push_back(code); });
        settleDialog(dialog);
        return dialog;
    }

    // Returns null when the button, its text part or the label child is absent, or when the child
    // is no Label, so callers assert before they read it.
    static engine::Label* sortLabel(AnimationPlayer* button)
    {
        AnimationPartSprite* part = button ? button->spriteOfPart("ui_systemfont_sort") : nullptr;
        return part ? dynamic_cast<engine::Label*>(part->getChildByName("label")) : nullptr;
    }
};

TEST_F(GachaPomuSortDialogTest, EachSortIdOrdersByItsKeysInTurn)
{
    // Characters 1 and 3 have the same score data, so they tie at any level and the next key must
    // separate them. Character 2 is the highest and character 4 the lowest.
    setMaster(R"("MastPomu":[{"pomuId":1,"baseScore":100,"growthScore":10,"maxLv":10},
                             {"pomuId":2,"baseScore":300,"growthScore":10,"maxLv":10},
                             {"pomuId":3,"baseScore":100,"growthScore":10,"maxLv":10},
                             {"pomuId":4,"baseScore":50,"growthScore":1,"maxLv":1}])");
    struct Case
    {
        const char* name;
        int sortId;
        std::vector<Entry> entries;
        std::vector<int> expected;
    };
    // Larger values come first for order, badge, score and rate; the id alone runs upwards.
    // Compared as text, "3.0" beats "12.5" because '3' is above '1', and "12.5" beats "100" at the
    // second letter, where numbers would give 100, 12.5, 3.0.
    const Case cases[] = {
        {"order, then badge, then id", 0, {{1, 3, 0, ""}, {2, 5, 1, ""}, {3, 5, 2, ""}}, {3, 2, 1}},
        {"equal order and badge: the smaller id first", 0, {{9, 1, 1, ""}, {4, 1, 1, ""}}, {4, 9}},
        {"maximum score, then order",
         1,
         {{1, 1, 0, ""}, {4, 9, 0, ""}, {2, 0, 0, ""}, {3, 2, 0, ""}},
         {2, 3, 1, 4}},
        {"rates as text", 2, {{1, 0, 0, "12.5"}, {2, 0, 0, "3.0"}, {3, 0, 0, "100"}}, {2, 1, 3}},
        {"9.5 before 10.0", 2, {{1, 0, 0, "10.0"}, {2, 0, 0, "9.5"}}, {2, 1}},
        {"a text before a longer one it begins", 2, {{1, 0, 0, "1.5"}, {2, 0, 0, "1.50"}}, {2, 1}},
        {"equal rates: by order", 2, {{1, 1, 0, "5"}, {2, 4, 0, "5"}}, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sortedIds(c.entries, c.sortId), c.expected);
    }
}

TEST_F(GachaPomuSortDialogTest, TheCurrentSortIsDisabledAndColouredAndAPickClosesWithZero)
{
    std::vector<int> codes;
    GachaPomuSortDialog* dialog = openSort(1, &codes);
    // Keeps the dialog alive after it closes, because its sort id is read at the end.
    engine::RefPtr<GachaPomuSortDialog> held(dialog);
    AnimationPlayer* list = nested(dialog->getMainPlayer(), "dlg_sort_ch_2");
    ASSERT_NE(list, nullptr);
    // The buttons count from 1 and the sort ids from 0, so sort id 1 belongs to
    // button_sort_list_2.
    AnimationPartSprite* current = list->getButton("button_sort_list_2");
    ASSERT_NE(current, nullptr);
    EXPECT_FALSE(current->isEnabledButton());
    EXPECT_TRUE(list->getButton("button_sort_list_1")->isEnabledButton());
    engine::Label* currentText = sortLabel(nested(list, "button_sort_list_2"));
    engine::Label* otherText = sortLabel(nested(list, "button_sort_list_3"));
    ASSERT_NE(currentText, nullptr);
    ASSERT_NE(otherText, nullptr);
    EXPECT_EQ(currentText->getString(), "LS_TEXT_GACHA_POMU_SORT_1");
    EXPECT_EQ(currentText->getTextColor(), engine::Color4B(210, 120, 92, 255));
    EXPECT_EQ(otherText->getString(), "LS_TEXT_GACHA_POMU_SORT_2");
    EXPECT_EQ(otherText->getTextColor(), engine::Color4B(124, 97, 74, 255));
    engine::Label* head = sortLabel(nested(dialog->getMainPlayer(), "button_sort_l"));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getString(), "LS_TEXT_GACHA_POMU_SORT_1");

    tap(list, "button_sort_list_2");
    et::stepFrames(3);
    EXPECT_TRUE(codes.empty()) << "the current sort cannot be picked again";
    // Button 3 stands for sort id 2, which the dialog must hold by the time the callback gets code
    // 0.
    tap(list, "button_sort_list_3");
    EXPECT_TRUE(et::runUntil([&codes] { return !codes.empty(); }, 60, "the dialog closed"));
    EXPECT_EQ(codes, std::vector<int>{0});
    EXPECT_EQ(dialog->getSortId(), 2);
}

TEST_F(GachaPomuSortDialogTest, TheHeadButtonClosesWithOneAndKeepsTheSort)
{
    std::vector<int> codes;
    GachaPomuSortDialog* dialog = openSort(0, &codes);
    engine::RefPtr<GachaPomuSortDialog> held(dialog);
    // The head button leaves without a choice: code 1 tells the caller that the sort id is still
    // the one passed in.
    tap(dialog->getMainPlayer(), "button_sort_l");
    EXPECT_TRUE(et::runUntil([&codes] { return !codes.empty(); }, 60, "the dialog closed"));
    EXPECT_EQ(codes, std::vector<int>{1});
    EXPECT_EQ(dialog->getSortId(), 0);
}

} // namespace
