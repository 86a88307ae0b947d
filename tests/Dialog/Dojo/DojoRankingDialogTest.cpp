// The dojo rankings of the running and the previous season over the dojo map, from the dojo info reply of the
// local game server: rows by place with mine first among equal places, the place badges and the capped place,
// the deleted player, the rank texts by language, the season labels, and the profiles a row opens.

#include "Dialog/Dojo/DojoRankingDialog.h"
#include "Dialog/Dojo/PastDojoRankingDialog.h"

#include "Dialog/Profile/ProfileDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "Dialog/Profile/ProfileOtherDialog.h"
#include "UI/ListLayer.h"
#include "Wnd/Dojo/DojoFixture.h"

#include "engine/ui/EditBox.h"

#include <gtest/gtest.h>

namespace {

using namespace dojotest;

// Sends both seasons' rankings in one info reply, then opens the map; the tests open the running
// or the past dialog over it and read its rows through row() and nameOf().
class DojoRankingDialogTest : public DojoTest
{
  protected:
    void SetUp() override
    {
        DojoTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(startDojo());
        // Mine ("P-1") shares place 2; "d" left the game; "c" is far down the ladder.
        ASSERT_NO_FATAL_FAILURE(replyDojoInfo(
            R"({"dojoLevel":4,"dojoLevelRankingList":[)" + rankingRow("a", 2, 5) + "," + rankingRow("P-1", 2, 4) +
            "," + rankingRow("b", 1, 9) + "," + rankingRow("c", 1500, 1) + "," + rankingRow("d", 3, 2, 1) +
            R"(],"preDojoLevelRankingList":[)" + rankingRow("p", 1, 3) + "]}"));
        // Opened after the reply, so the map and the dialogs over it start with these rankings.
        ASSERT_NE(openDojo(), nullptr);
    }

    /// The row player of a row, the list scrolled to show it.
    static AnimationPlayer* row(UiListBaseDialog* dialog, ssize_t idx)
    {
        auto* list = dynamic_cast<ListLayer*>(dialog->getList());
        if (!list)
            return nullptr;
        // A row out of view has no cell. Row 0 is reached at the list's minimum offset and the
        // others at 0, its other end, which is enough for lists as short as these.
        if (!list->cellAtIndex(idx)) {
            list->setContentOffset(engine::Vec2(0, idx == 0 ? list->minContainerOffset().y : 0), false);
            et::stepFrames(1);
        }
        return UiListBaseDialog::getDataSourcePlayer(list->cellAtIndex(idx));
    }

    static std::string nameOf(AnimationPlayer* rowPlayer)
    {
        // The name sits in an edit box named "userName" below the part, not in a label, so label()
        // would not find it. A missing row, part or box gives an empty name.
        AnimationPartSprite* part = rowPlayer ? rowPlayer->spriteOfPart("systemfont_name") : nullptr;
        auto* box = part ? dynamic_cast<engine::ui::EditBox*>(part->getChildByName("userName")) : nullptr;
        return box ? box->getText() : "";
    }
};

TEST_F(DojoRankingDialogTest, RowsGoByPlaceMineFirstAmongEqualPlacesAndAFarPlaceShowsAs999)
{
    DojoRankingDialog* dialog = show(DojoRankingDialog::create());
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> order;
    for (const DojoRankingData& entry : dialog->getRows())
        order.push_back(entry.getPlayerId());
    // The reply lists a, P-1, b, c, d with places 2, 2, 1, 1500, 3. Sorting gives b first, and P-1
    // passes a at the shared place 2 although it came later in the reply.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "P-1", "a", "d", "c"}));
    ASSERT_EQ(dialog->getList()->getDataSource()->numberOfCellsInTableView(dialog->getList()), 5);

    AnimationPlayer* first = row(dialog, 0);
    ASSERT_NE(first, nullptr);
    // The first place shows its own badge and no number.
    EXPECT_TRUE(visible(first, "ui_badge_rank_1"));
    EXPECT_FALSE(visible(first, "ui_badge_rank_2"));
    EXPECT_FALSE(visible(first, "num_rank"));
    EXPECT_EQ(nameOf(first), "name b");
    EXPECT_EQ(label(first, "systemfont_dojo-rank"), "9段");
    AnimationPlayer* mine = row(dialog, 1);
    ASSERT_NE(mine, nullptr);
    // My row plays its own animation, so it stands out from row 2, which shares its place.
    EXPECT_EQ(mine->getPlayAnimeName(), "set_user_dojo-rank/set_user_dojo-rank_own");
    EXPECT_EQ(row(dialog, 2)->getPlayAnimeName(), "set_user_dojo-rank/set_user_dojo-rank");
    // Row 3 is "d", sent with the extra flag 1: a text key stands where the others show their
    // name.
    EXPECT_EQ(nameOf(row(dialog, 3)), "LS_TEXT_NO_RELEVANT_ACCOUNTS") << "a deleted player";
    AnimationPlayer* far = row(dialog, 4);
    // Place 1500 has no badge of its own, so the plain one and the number show, and the number
    // stops at 999.
    ASSERT_NE(far, nullptr);
    EXPECT_TRUE(visible(far, "num_rank"));
    EXPECT_TRUE(visible(far, "ui_badge_rank_none"));
    EXPECT_FALSE(visible(far, "ui_badge_rank_3"));
    EXPECT_EQ(number(far, "num_set_center_num_rank_1"), 999);
    EXPECT_EQ(label(far, "systemfont_dojo-rank"), "初段");
    EXPECT_EQ(cellName(far, "ui_dojo_belt"), "ui_dojo_belt_02");

    // A ranking reply while the dialog is open leaves its rows as they are.
    ASSERT_NO_FATAL_FAILURE(replyDojoInfo(R"({"dojoLevel":4,"dojoLevelRankingList":[)" + rankingRow("z", 1, 1) + "]}"));
    // The new reply holds a single row, yet the open dialog still has its five, so it must not
    // read its rows from the latest reply.
    EXPECT_EQ(dialog->getRows().size(), 5u);
}

TEST_F(DojoRankingDialogTest, TheFirstRankReadsByLanguageAndTheSeasonLabelsTellTheirRound)
{
    struct Case
    {
        engine::LanguageType language;
        const char* firstRank;
    };
    // Only English has a different text for rank 1; Japanese and traditional Chinese share the
    // same one.
    for (const Case& c : {Case{engine::LanguageType::JAPANESE, "初段"}, Case{engine::LanguageType::ENGLISH, "1 rank"},
                          Case{engine::LanguageType::CHINESE_TRADITIONAL, "初段"}}) {
        SCOPED_TRACE(c.firstRank);
        // Set before the dialog is created, since the rows take their texts in the language
        // current at that time.
        LocalizedManager::getInstance()->setCurrentLanguage(c.language);
        DojoRankingDialog* dialog = show(DojoRankingDialog::create());
        ASSERT_NE(dialog, nullptr);
        // Row 4 is "c", the only player at rank 1 in the running season.
        EXPECT_EQ(label(row(dialog, 4), "systemfont_dojo-rank"), c.firstRank);
        answer(dialog, E_RESULT_CANCEL);
    }
    // The language is kept in a shared manager, so it goes back to Japanese before the season
    // labels are checked.
    LocalizedManager::getInstance()->setCurrentLanguage(engine::LanguageType::JAPANESE);

    DojoRankingDialog* running = show(DojoRankingDialog::create());
    ASSERT_NE(running, nullptr);
    AnimationPlayer* panel = nested(running->getMainPlayer(), "dlg_dojo_ranking");
    EXPECT_EQ(label(panel, "systemfont_season"), "season 7");
    EXPECT_EQ(number(panel, "num_set_right_num_3digit_1"), 10);
    answer(running, E_RESULT_CANCEL);

    PastDojoRankingDialog* past = show(PastDojoRankingDialog::create());
    ASSERT_NE(past, nullptr);
    EXPECT_EQ(past->getMainPlayer()->getPlayAnimeName(), "anm_dlg_dojo_ranking/dlg_dojo_ranking_past");
    AnimationPlayer* pastPanel = nested(past->getMainPlayer(), "dlg_dojo_ranking_past");
    EXPECT_EQ(label(pastPanel, "systemfont_season"), "season 6");
    // number() gives -1 when the part has no number cell, so this checks that none is shown.
    EXPECT_EQ(number(pastPanel, "num_set_right_num_3digit_1"), -1) << "the previous season tells no count";
    // The single row comes from the reply's separate list for the previous season; none of the
    // five running rows may appear here.
    ASSERT_EQ(past->getRows().size(), 1u);
    EXPECT_EQ(past->getRows().front().getPlayerId(), "p");
    EXPECT_EQ(nameOf(row(past, 0)), "name p") << "the previous season's players";
}

TEST_F(DojoRankingDialogTest, APictureOpensMyProfileOrTheOtherPlayersFriendProfileButNoDeletedPlayers)
{
    // Which dialog to open, the row to tap, and what should come up: "mine" for my own profile, a
    // player id for a friend profile, null for nothing.
    struct Case
    {
        bool past;
        ssize_t row;
        const char* opens;
    };
    // Rows count in the sorted order: running 1 is P-1, 2 is a and 3 is the deleted d; past 0 is
    // p.
    const Case cases[] = {{false, 1, "mine"}, {false, 2, "a"}, {false, 3, nullptr}, {true, 0, "p"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.past ? "past " : "running ") + std::to_string(c.row));
        // The explicit type makes both branches give a DojoRankingDialog pointer, so one loop body
        // serves both seasons.
        DojoRankingDialog* dialog =
            c.past ? show<DojoRankingDialog>(PastDojoRankingDialog::create()) : show(DojoRankingDialog::create());
        ASSERT_NE(dialog, nullptr);
        // row() scrolls the row into view first, so its picture has a cell that can be tapped.
        pomutest::tapPart(row(dialog, c.row), DojoRankingDialog::PROFILE_BUTTON);
        et::stepFrames(2);
        auto* mine = front<ProfileDialog>(dialog);
        auto* other = front<ProfileFriendDialog>(dialog);
        // Holds for every case: no row opens this third kind of profile.
        EXPECT_EQ(front<ProfileOtherDialog>(dialog), nullptr);
        // For the deleted player the tap must leave the ranking dialog with nothing over it.
        if (!c.opens) {
            EXPECT_EQ(mine, nullptr);
            EXPECT_EQ(other, nullptr);
        } else if (std::string(c.opens) == "mine") {
            ASSERT_NE(mine, nullptr);
            // The profile lies over the ranking dialog, so it is closed first and the ranking
            // dialog after it, before the next case.
            answer(mine, E_RESULT_OK);
        } else {
            ASSERT_NE(other, nullptr);
            EXPECT_EQ(other->getProfilePlayerId(), c.opens);
            answer(other, E_RESULT_OK);
        }
        answer(dialog, E_RESULT_CANCEL);
    }
}

} // namespace
