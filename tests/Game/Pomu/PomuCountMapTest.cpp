/*
 * Checks how a PomuCountMap holds the pieces removed in a move in separate tallies (ordinary,
 * score-up, gimmick and special) and turns them into bonuses, an average score and a
 * DeleteLogInMove. The expected numbers rest on the master scores and player data that SetUp
 * installs in singletons, so the fixture must run first. Four tests fill the tallies by hand
 * through add. The last fills them from groups scanned on a drawn board, recorded in a
 * DeletePomuGroupInfoManager and then aggregated.
 */
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Data/PomuInfo.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Pomu/DeleteLogInMove.h"
#include "Game/Pomu/DeletePomuGroupInfoManager.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuCountMap.h"
#include "Game/Pomu/PomuGroup.h"
#include "Master/PomuSkillGrowthMast.h"
#include "support/BoardPicture.h"

#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <memory>

namespace et = engine::testing;
using pomutest::BoardPicture;

namespace {

// My characters: 3 scores 100, 4 scores 200 and is featured (400 in play), 6 scores 105 and raises the score
// of the pieces it marks by half; 5 and every other id I do not own (50).
class PomuCountMapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        et::resetEngine();
        // Called for its effect alone: the manager has to exist before the player data is handed
        // to it below.
        GameManager::getInstance();
        rapidjson::Document master;
        // Character 5 has no row here and no player data either, which makes it the tests' example
        // of the fallback score of 50.
        master.Parse(R"({"MastPomu":[{"pomuId":3,"baseScore":100,"growthScore":0},
                                     {"pomuId":4,"baseScore":200,"growthScore":0},
                                     {"pomuId":6,"baseScore":105,"growthScore":0}]})");
        PomuInfo::getInstance()->AddPomuMastFromJson(master);
        scoreUp.effectVal = 1.5f;
        auto me = std::make_unique<PlayerData>();
        for (int id : {3, 4, 6}) {
            PlayerPomuData mine;
            mine.pomuId = id;
            // Only 6 carries a skill, so a piece scores one and a half times only when 6 is the id
            // that marked it.
            if (id == 6)
                mine.skillGrowth = &scoreUp;
            me->setPlayerPomuData(mine);
        }
        me->setFeaturedPomuId(4);
        // Ownership passes to the manager here; a test that changes the player data later must go
        // through getMyPlayerData().
        GameManager::getInstance()->setMyPlayerData(std::move(me));
    }
    void TearDown() override
    {
        // Fixture members are destroyed only after TearDown returns, so without this reset the
        // board would outlive the engine state and the manager torn down below.
        board.reset();
        et::resetEngine();
        GameManager::deleteGameManager();
    }
    /// A map of `n` ordinary pieces of the character.
    static PomuCountMap pieces(int pomuId, int n)
    {
        PomuCountMap m;
        for (int i = 0; i < n; ++i)
            PomuCountMap::add(m.normal, pomuId);
        return m;
    }

    // Player data keeps a pointer to this object, so it must be a member: it lives until after
    // TearDown has deleted the manager.
    PomuSkillGrowthMast scoreUp;
    std::unique_ptr<BoardPicture> board;
};

TEST_F(PomuCountMapTest, TheNormalBonusGrowsWithTheSquareOfTheGroup)
{
    // Two pieces are the zero point, as 4 - 2 - 2 = 0. Ten give 100 - 10 - 2 = 88, and 88 x 100 x
    // 0.5 = 4400.
    struct Case {
        int pomuId, n, bonus;
    };
    // (n x n - n - 2) x score x 0.5.
    for (const Case& c : {Case{3, 2, 0}, Case{3, 3, 200}, Case{3, 10, 4400}, Case{5, 4, 250}})
        EXPECT_EQ(pieces(c.pomuId, c.n).calcBonusScoreNormal(), c.bonus) << c.n;

    // Two kinds average their scores, dropping the fraction: (100 + 105) / 2 = 102.
    PomuCountMap two = pieces(3, 2);
    // The second argument is the removed piece's character and the third the one that marked it.
    // The average takes each kind once and at its unraised score: weighting by pieces would give
    // 305 / 3, cut to 101, not 102.
    PomuCountMap::add(two.scoreUp, 6, 6);
    EXPECT_EQ(two.calcBonusScoreNormal(), 4 * 102 / 2);

    // Gimmicks count towards n, but a move of gimmicks alone has no piece score to average.
    PomuCountMap::add(two.gimmicks, 401, 0);
    EXPECT_EQ(two.count(), 4);
    // The gimmick lifts n from 3 to 4, so the factor goes from 4 to 16 - 4 - 2 = 10 while the
    // average stays at 102.
    EXPECT_EQ(two.calcBonusScoreNormal(), 10 * 102 / 2);
    PomuCountMap gimmicks;
    PomuCountMap::add(gimmicks.gimmicks, 401, 0);
    PomuCountMap::add(gimmicks.gimmicks, 401, 0);
    EXPECT_EQ(gimmicks.calcBonusScoreNormal(), 0);
    // With n = 0 the factor alone would be -2; the result must still be 0, never a negative bonus.
    EXPECT_EQ(PomuCountMap().calcBonusScoreNormal(), 0);
}

TEST_F(PomuCountMapTest, TheSpecialBonusValuesEachKindAndGivesTheBestOneTheGimmicks)
{
    // For a kind with b pieces and score s the sum is (b + 1) x s + s x 0.5 x b x (b + 1), added
    // up over the kinds.
    PomuCountMap three = pieces(3, 3);
    EXPECT_EQ(three.calcBonusScoreAtSuper(), 1000) << "4 x 100 + 100 x 0.5 x 12";
    EXPECT_EQ(pieces(3, 1).calcBonusScoreAtSuper(), 0) << "a kind with a single piece adds nothing";

    PomuCountMap only;
    PomuCountMap::add(only.gimmicks, 401, 0);
    EXPECT_EQ(only.calcBonusScoreAtSuper(), 0) << "one gimmick alone";
    PomuCountMap::add(only.superPomus, 10002, 0);
    // With no pieces at all, the gimmick and the special piece form a group of their own at the
    // fallback score: b = 2 and s = 50.
    EXPECT_EQ(only.calcBonusScoreAtSuper(), 300) << "50 x 2 + 50 + 6 x 25";

    // Kind 3: 3 x 100 + 100 x 0.5 x 6 = 600. Kind 4 scores best and takes the gimmick and the special piece:
    // b = 4, 5 x 200 + 200 x 0.5 x 20 = 3000. A score-up piece counts with its kind.
    PomuCountMap mixed = pieces(3, 2);
    // Character 4 is featured, yet its share uses 200 and not the doubled 400. Its b of 4 is one
    // ordinary piece, one score-up piece, the gimmick and the special piece.
    PomuCountMap::add(mixed.normal, 4);
    PomuCountMap::add(mixed.scoreUp, 4, 6);
    PomuCountMap::add(mixed.gimmicks, 401, 0);
    PomuCountMap::add(mixed.superPomus, 10001, 0);
    EXPECT_EQ(mixed.calcBonusScoreAtSuper(), 3600);
    EXPECT_EQ(mixed.topPomuId, 4);

    // No counted piece beats 50: the gimmicks join no kind.
    PomuCountMap plain = pieces(5, 3);
    PomuCountMap::add(plain.gimmicks, 401, 0);
    PomuCountMap::add(plain.gimmicks, 401, 0);
    EXPECT_EQ(plain.calcBonusScoreAtSuper(), 500) << "4 x 50 + 50 x 0.5 x 12";
    // The search starts from 50 and needs a strictly higher score, so a tie leaves the id at 0.
    // Had the two gimmicks joined kind 5, b would be 5 and the bonus 1050.
    EXPECT_EQ(plain.topPomuId, 0);
}

TEST_F(PomuCountMapTest, ScoresAreTakenFromMyCharacters)
{
    PomuCountMap m = pieces(5, 1);
    // This call also sets topPomuId, so the id must be read after it.
    EXPECT_EQ(m.getMaxPomuScoreWithoutScoreUp(), 50);
    EXPECT_EQ(m.topPomuId, 0);
    PomuCountMap::add(m.normal, 3);
    PomuCountMap::add(m.scoreUp, 6, 6);
    // The piece of 6 is marked by 6 but compares at 105, without the raise.
    EXPECT_EQ(m.getMaxPomuScoreWithoutScoreUp(), 105) << "the score-up map counts too";
    EXPECT_EQ(m.topPomuId, 6);

    EXPECT_EQ(PomuCountMap().getAveragePomuScore(), 50.0f);
    // Unlike the average inside the normal bonus, this one weighs every piece: two at 100 and one
    // at 400 give 200.
    PomuCountMap average = pieces(3, 2);
    PomuCountMap::add(average.normal, 4);
    EXPECT_FLOAT_EQ(average.getAveragePomuScore(), (2 * 100 + 400) / 3.0f) << "my featured character plays double";

    PomuCountMap counts = pieces(3, 2);
    PomuCountMap::add(counts.scoreUp, 3, 6);
    PomuCountMap::add(counts.gimmicks, 401, 0);
    PomuCountMap::add(counts.gimmicks, 2103, 0);
    PomuCountMap::add(counts.superPomus, 10001, 0);
    EXPECT_EQ(counts.count(), 5) << "special pieces not included";
    EXPECT_EQ(counts.gmkCount(), 2);
    // Of the two gimmick ids added, only 2103 counts as a drum; 401 does not.
    EXPECT_EQ(counts.drumCount(), 1);
    EXPECT_EQ(PomuCountMap::anyCount(counts.scoreUp), 1);
}

TEST_F(PomuCountMapTest, TheDeleteLogListsPiecesScoreUpsGimmicksAndLastTheSpecialPieces)
{
    PomuCountMap m = pieces(3, 2);
    PomuCountMap::add(m.normal, 4);
    PomuCountMap::add(m.scoreUp, 3, 6);
    PomuCountMap::add(m.gimmicks, 2103, 7);
    PomuCountMap::add(m.superPomus, 10002, 0);
    std::unique_ptr<DeleteLogInMove> log(m.makeDeleteLogInMove(1, 3, 50));
    EXPECT_EQ(log->gimmickId, 1);
    EXPECT_EQ(log->pomuId, 3);
    EXPECT_EQ(log->scoreValid, 1);
    // Rows follow the order of the tallies, with ascending ids inside the ordinary one. Ordinary
    // and score-up pieces of character 3 stay in separate rows, the latter at 100 x 1.5 = 150.
    struct Row {
        int kind, pomuId, unit, total;
        bool scoreUp, featured;
        int count;
    };
    const Row rows[] = {
        {1, 3, 100, 200, false, false, 2},  {1, 4, 400, 400, false, true, 1},
        {1, 3, 150, 150, true, false, 1},   {2103, 7, 150, 150, false, false, 1},
        {10002, 0, 0, 0, false, false, 1},
    };
    // This has to be fatal, because the loop indexes details by the expected row number.
    ASSERT_EQ(log->details.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const DeleteLogInMove::Detail& d = *log->details[i];
        EXPECT_EQ(d.kind, rows[i].kind) << i;
        EXPECT_EQ(d.pomuId, rows[i].pomuId) << i;
        EXPECT_EQ(d.unitScore, rows[i].unit) << i;
        EXPECT_EQ(d.totalScore, rows[i].total) << i;
        EXPECT_EQ(d.scoreUp, rows[i].scoreUp) << i;
        EXPECT_EQ(d.featured, rows[i].featured) << i;
        EXPECT_EQ(d.count, rows[i].count) << i;
    }
    EXPECT_EQ(log->detailScore, 900);
    EXPECT_EQ(log->deletedCount, 5) << "the special piece counts in its row only";
    EXPECT_EQ(log->bonusScore, m.calcBonusScoreNormal()) << "a tapped group of ordinary pieces";
    EXPECT_FLOAT_EQ(log->averagePomuScore, m.getAveragePomuScore());

    // The first argument selects the bonus formula: 1 gave the normal bonus above, while the
    // special piece id 10002 gives the special one for the same tallies.
    std::unique_ptr<DeleteLogInMove> special(m.makeDeleteLogInMove(10002, 0, 50));
    EXPECT_EQ(special->bonusScore, m.calcBonusScoreAtSuper());

    std::unique_ptr<DeleteLogInMove> plain(m.makeDeleteLogWithoutScore(30001, 0));
    EXPECT_EQ(plain->details.size(), 5u);
    for (const auto& d : plain->details) {
        EXPECT_EQ(d->unitScore, 0);
        EXPECT_EQ(d->totalScore, 0);
    }
    EXPECT_EQ(plain->detailScore, 0);
    EXPECT_EQ(plain->deletedCount, 0);
    EXPECT_EQ(plain->bonusScore, 0);
    EXPECT_TRUE(plain->details[1]->featured) << "the featured mark does not depend on the score";

    // A later log takes over the rows of a combination's log.
    log->moveDetails(*plain);
    EXPECT_EQ(log->details.size(), 10u);
    EXPECT_TRUE(plain->details.empty());
}

TEST_F(PomuCountMapTest, AMoveIsTalliedFromItsRecordedGroups)
{
    // A tapped group of three pieces of character 3 beside a chocolate, and a vertical line fired on the
    // right that takes a jelly-covered piece of 4 and passes a circle, which chains.
    board = std::make_unique<BoardPicture>(R"(
c   c   C   .

  c   G   i   d

.   .   d   V
)");
    board->setMarks(R"(
t   .   .   .

  .   .   .   .

.   .   .   s
)");
    // Drops the doubling that SetUp gave character 4, so its piece counts 200 in the detail score
    // below.
    GameManager::getInstance()->getMyPlayerData()->setFeaturedPomuId(0);
    DeletePomuGroupInfoManager moves;
    engine::RefPtr<PomuGroup> tap = PomuGroup::create();
    tap->scanDeleteNormalPomu(board->marked('t'));
    moves.add(board->marked('t'), tap.get(), 0);
    // The callback fills the new record: it scans the line from the marked cell and adds the group
    // under that same cell.
    DeletePomuGroupInfo* line = moves.addDeletePomuGroupInfo([this](DeletePomuGroupInfo* info) {
        PomuGroup* fired = PomuGroup::create();
        fired->scanLineV(board->marked('s'));
        info->add(board->marked('s'), fired, 0);
    });
    ASSERT_NE(line, nullptr);

    PomuCountMap m;
    moves.aggregate(m, true);
    EXPECT_EQ(m.normal, (PomuCountMap::CountMap{{3, 3}, {4, 1}}));
    // The outer key is the gimmick's id, the inner key the character passed to add (0 for none)
    // and the value the count.
    EXPECT_EQ(m.gimmicks, (PomuCountMap::NestedCountMap{{301, {{0, 1}}}, {401, {{0, 1}}}}));
    EXPECT_EQ(m.superPomus, (PomuCountMap::NestedCountMap{{10002, {{0, 1}}}}))
        << "the firing line counts; the circle it passes is counted when it fires";
    std::unique_ptr<DeleteLogInMove> log(m.makeDeleteLogInMove(1, 3, 50));
    // Four ordinary pieces and two gimmicks; the firing line is left out, as special pieces are in
    // any log.
    EXPECT_EQ(log->deletedCount, 6);
    EXPECT_EQ(log->detailScore, 3 * 100 + 200 + 50 + 50);
}

} // namespace
