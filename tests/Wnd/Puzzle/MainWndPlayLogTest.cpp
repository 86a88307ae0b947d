/*
 * Plays a two-move stage with two handbells and compares the move log in the stage result request
 * with what happened on the board. The taps go through the window, the local server records the
 * request, and sentEntries parses its body into Entry values. The entries are then checked in the
 * order of play: a tap, two handbell uses, a tap. At the end their points must add up to the score
 * in the same request, so a move missing from the log or counted twice shows as a difference.
 */
#include "Wnd/Puzzle/MainWnd.h"

#include "App/GameData.h"
#include "App/GameLogData.h"
#include "App/GameManager.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Pomu/PomuBase.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"
#include "support/PuzzleWindowTest.h"

#include "engine/RefPtr.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <string>
#include <vector>

using pomutest::STAGE_RESULT_PATH;

namespace {

GameData* play()
{
    return GameManager::getInstance()->getGameData();
}

// One entry of the stage result's "eachTurnResultList" as the server received it.
struct Entry
{
    int turn = 0, score = 0, handbell = 0;
    struct Row
    {
        int gimmickId, pomuId, score;
    };
    std::vector<Row> rows;
    [[nodiscard]] int rowTotal() const
    {
        // Summed from the rows alone, so it can be held against the score the entry itself
        // reports.
        int total = 0;
        for (const Row& r : rows)
            total += r.score;
        return total;
    }
    [[nodiscard]] const Row* row(int gimmickId) const
    {
        // Returns the first row of that gimmick, or null when the entry has none. The pointer
        // leads into rows, so it holds only while this entry lives and its rows stay unchanged.
        for (const Row& r : rows)
            if (r.gimmickId == gimmickId)
                return &r;
        return nullptr;
    }
};

class MainWndPlayLogTest : public pomutest::PuzzleWindowTest
{
  protected:
    void tapHandbell() { tapButton(footer(), "button_puzzle_item_puzzle_i_1"); }
    // The entries of the last stage result request, in the order sent.
    [[nodiscard]] std::vector<Entry> sentEntries(int& score) const
    {
        std::vector<Entry> out;
        // Stays -1 when no result request with a move list was recorded, a value no sum of points
        // from such a play would match.
        score = -1;
        for (const auto& request : server.requests()) {
            if (request.path != STAGE_RESULT_PATH)
                continue;
            // Emptied at each result request, so entries of an earlier one don't mix with those of
            // the last.
            out.clear();
            rapidjson::Document body;
            body.Parse(request.body.c_str());
            if (!body.IsObject() || !body.HasMember("eachTurnResultList") ||
                !body["eachTurnResultList"].IsArray())
                continue;
            score = body["score"].GetInt();
            for (const auto& e : body["eachTurnResultList"].GetArray()) {
                Entry entry{e["turn"].GetInt(), e["score"].GetInt(), e["handbell"].GetInt(), {}};
                for (const auto& r : e["rows"].GetArray())
                    entry.rows.push_back(
                        {r["gimmickId"].GetInt(), r["pomuId"].GetInt(), r["score"].GetInt()});
                out.push_back(entry);
            }
        }
        return out;
    }
    [[nodiscard]] PomuCell* anyGroupedCell() const
    {
        // Takes the first cell that belongs to a group. The refills decide what lies on the board
        // by then, so the last tap can't name a fixed cell.
        for (PomuCell* c : board()->getCellList())
            if (board()->getPomuGroup(c) != nullptr)
                return c;
        return nullptr;
    }
};

// A played stage sends every move of its log with the result: the tapped moves with their rows, the
// handbell's two kinds of use as handbell moves, and the juice the juicer paid inside the move that brought
// the fruit.
TEST_F(MainWndPlayLogTest, TheStageResultCarriesEveryMoveTheHandbellsAndTheJuicersReward)
{
    // A juicer (J) at (2, 2) with a fruit (F) on the cell it fills from; a line piece (V) at (4, 4).
    Setup setup;
    // Two moves for the two taps, and two of item 401 for the two handbell uses. The handbells
    // cost no move, so the second tap is the one that ends the stage.
    setup.moves = 2;
    setup.heldItems = {{401, 2}};
    setup.board = R"(
aabcd
cdeab
dbJde
bcFea
cdeaV
)";
    start(setup);
    play()->addContinueCount();
    play()->addContinueCount();
    ASSERT_TRUE(ready());

    tap(0, 0);
    ASSERT_TRUE(ready());
    const GameLogData* log = GameManager::getInstance()->getGameLogData();
    // The juice paid during the refill joins the tap's own entry, so one tap still makes one
    // entry.
    ASSERT_EQ(log->getDeleteLogInMoveList().size(), 1u);
    EXPECT_EQ(log->getJuicerReward(1513), 500) << "one tap left of two: max(2 - 1, 1) x 500";

    tapHandbell();
    ASSERT_EQ(wnd->getItemUseState(), 1);
    // The handbell's target is the line piece, which fires instead of just disappearing, so this
    // entry gets rows for other pieces too.
    tap(4, 4);
    ASSERT_TRUE(ready());
    tapHandbell();
    ASSERT_EQ(wnd->getItemUseState(), 1);
    // The handbell takes this piece off the board. The reference keeps it alive, and its kind is
    // read before the tap because earlier refills may have changed what lies at (3, 0).
    engine::RefPtr<PomuBase> plain(pieceAt(3, 0));
    ASSERT_EQ(plain->getGimmickId(), 1);
    const int plainPomuId = plain->getPomuId();
    tap(plain.get());
    ASSERT_TRUE(ready());

    PomuCell* last = anyGroupedCell();
    ASSERT_NE(last, nullptr);
    tap(last->getIndex().x, last->getIndex().y);
    ASSERT_TRUE(until([this] { return requests(STAGE_RESULT_PATH) == 1; }, "the stage result"));

    int score = 0;
    const std::vector<Entry> entries = sentEntries(score);
    ASSERT_EQ(entries.size(), 4u) << "the two taps and the two handbells";
    const Entry& first = entries[0];
    EXPECT_EQ(first.turn, 1);
    EXPECT_EQ(first.handbell, 0);
    ASSERT_NE(first.row(1), nullptr);
    EXPECT_EQ(first.row(1)->pomuId, 1);
    EXPECT_EQ(first.row(1)->score, 100) << "the pair: two pieces at 50";
    ASSERT_NE(first.row(1513), nullptr) << "the juice came in the first move's refill";
    EXPECT_EQ(first.row(1513)->score, 500);

    const Entry& fired = entries[1];
    EXPECT_EQ(fired.handbell, 1) << "the line piece fired as a move, marked as the handbell's";
    EXPECT_EQ(fired.turn, 1) << "an item is no tap";
    EXPECT_NE(fired.row(10002), nullptr) << "the line piece's own row";
    EXPECT_GT(fired.rows.size(), 1u) << "and the rows of what its line took";

    const Entry& rung = entries[2];
    EXPECT_EQ(rung.handbell, 1);
    ASSERT_EQ(rung.rows.size(), 1u) << "one piece in a cell without layers";
    EXPECT_EQ(rung.rows[0].gimmickId, 1);
    EXPECT_EQ(rung.rows[0].pomuId, plainPomuId);
    EXPECT_EQ(rung.rows[0].score, 50);

    // The turn went from 1 straight to 2 across the two handbell entries, so it counts taps and
    // not entries.
    EXPECT_EQ(entries[3].turn, 2);
    EXPECT_EQ(entries[3].handbell, 0);
    // The first entry, for example, brings 100 for the pair and 500 for the juice, so 600 of the
    // total.
    int total = 0;
    for (const Entry& e : entries) {
        EXPECT_EQ(e.score, e.rowTotal()) << "an entry's points are its rows'";
        total += e.score;
    }
    EXPECT_EQ(total, score) << "every point of the play is in the log";
}

} // namespace
