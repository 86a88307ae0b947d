// The skill rules: which skill types exist and wait for a tapped piece, whether a skill may be used on a
// stage, whether the board offers it something now, and which tapped pieces it accepts.

#include "Game/Pomu/PomuSkillManager.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerPomuData.h"
#include "Data/StageInfo.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"
#include "support/BoardPicture.h"

#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <memory>
#include <string>

namespace et = engine::testing;
using pomutest::BoardPicture;

namespace {

TEST(PomuSkillManagerTest, TargetedTypesNeedOnePiece)
{
    // The manager is one shared instance, and repeated calls must return the same pointer.
    const PomuSkillManager* skills = PomuSkillManager::getInstance();
    EXPECT_EQ(PomuSkillManager::getInstance(), skills);
    for (const int type : {2, 3, 101, 102, 111, 112, 114, 202, 211, 301, 302, 304, 401, 402, 451}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(skills->getNumSkillTarget(type), 1);
    }
    // Untargeted types, unknown types and no type at all.
    for (const int type : {0, 1, 4, 5, 6, 11, 113, 201, 203, 204, 303, 501, 511, 521, -1, 999}) {
        SCOPED_TRACE(type);
        // Zero means that no tapped piece is awaited, not that the type exists: 1 and 11 are real
        // types and give 0, and so does 999. Only isSkillTypeExist tells them apart.
        EXPECT_EQ(skills->getNumSkillTarget(type), 0);
    }
    for (const int type : {1, 6, 11, 114, 204, 304, 451, 521})
        EXPECT_TRUE(skills->isSkillTypeExist(type)) << type;
    for (const int type : {0, 7, 12, 205, 305, 403, 999})
        EXPECT_FALSE(skills->isSkillTypeExist(type)) << type;
    // Types 5 and 6 each accept their own piece ids: 64 is on the list of type 5 and 107 on that
    // of type 6.
    EXPECT_TRUE(skills->isEqualSkillTargetPomuId(5, 64));
    EXPECT_FALSE(skills->isEqualSkillTargetPomuId(5, 105));
    EXPECT_TRUE(skills->isEqualSkillTargetPomuId(6, 107));
    EXPECT_FALSE(skills->isEqualSkillTargetPomuId(4, 63)) << "only types 5 and 6 have a list";
}

// Character 1 owns the skill under test: skill id n has type n. Stage 42 has a chocolate in its layout;
// 43 only pieces and a maker; 44 a sweets box that only its second phase adds; 45 has a boss mission.
class PomuSkillRuleTest : public ::testing::Test {
protected:
    void SetUp() override { et::resetEngine(); }
    void TearDown() override
    {
        board.reset();
        et::resetEngine();
        GameManager::deleteGameManager();
    }
    /// Gives character 1 the skill of that type.
    void useSkill(int type)
    {
        // Builds the skill rows as JSON text. A type passed to useSkill must be in this list, or
        // the character's activeSkillId points at a row that is not there.
        std::string skills;
        // Skill 999 breaks the rule that id and type are equal: its row carries type 998, so the
        // skill can be found while its type is unknown.
        for (int t : {1, 2, 3, 4, 5, 6, 7, 11, 101, 102, 111, 112, 113, 201, 202, 203, 204, 211, 301, 302, 303, 401,
                      402, 501, 521, 999})
            skills += std::string(skills.empty() ? "" : ",") + R"({"skillId":)" + std::to_string(t) + R"(,"type":)" +
                      std::to_string(t == 999 ? 998 : t) + "}";
        const std::string json = R"({"masterData": {"MastPomu": [{"pomuId": 1, "activeSkillId": )" +
                                 std::to_string(type) + R"(}], "MastPomuSkill": [)" + skills + R"(],
            "MastStage": [{"stageId": 42}, {"stageId": 43}, {"stageId": 44}, {"stageId": 45}],
            "MastStageSet": [{"stageId": 42, "gimmickId": 1}, {"stageId": 42, "gimmickId": 401},
                             {"stageId": 43, "gimmickId": 1}, {"stageId": 43, "gimmickId": 891},
                             {"stageId": 44, "gimmickId": 1}, {"stageId": 45, "gimmickId": 401}],
            "MastStageAddGimmick": [{"stageId": 44, "gimmickId": 5101, "phase": 2}],
            "MastStageMission": [{"stageId": 45, "gimmickId": 99999, "bossId": 1, "count": 1, "phase": 1}]}})";
        rapidjson::Document master;
        master.Parse(json.c_str());
        // An ASSERT in a helper leaves only the helper. After a failure here owner.pomuId is not
        // set and the calling test carries on.
        ASSERT_FALSE(master.HasParseError());
        ASSERT_TRUE(GameManager::getInstance()->setMaster(master));
        owner.pomuId = 1;
    }
    BoardPicture& draw(const std::string& picture, const std::string& marks = "")
    {
        board = std::make_unique<BoardPicture>(picture);
        if (!marks.empty())
            board->setMarks(marks);
        return *board;
    }
    // Asks whether the owner's skill accepts what stands in the marked cell, be it a piece or a
    // gimmick. The board must have been drawn with marks first.
    bool target(char mark)
    {
        return PomuSkillManager::getInstance()->checkSkillTarget(board->board(), board->marked(mark)->getInner(),
                                                                 &owner);
    }
    // Asks whether the board as drawn offers the owner's skill anything to do, with no piece
    // tapped.
    bool use() { return PomuSkillManager::getInstance()->checkSkillUse(board->board(), &owner); }

    PlayerPomuData owner;
    std::unique_ptr<BoardPicture> board;
};

TEST_F(PomuSkillRuleTest, AStageRefusesSkillsByTheirType)
{
    struct Case {
        int skill, stage, phase;
        bool boss;
        bool usable;
        UnusableSkillError error;
    };
    // Skill 401 on stage 45 shows that the boss rule outranks the gimmick rule: the layout has
    // gimmick 401, but the refusal names the boss. Stage 43 refuses it because the maker 891 does
    // not count as deletable. Skill 402 on stage 44 turns on the phase: 5101 comes with phase 2,
    // so phase 1 is refused and phase 2 is not.
    const Case cases[] = {
        {1, 42, 1, false, true, SKILL_USABLE},
        {999, 42, 1, false, false, SKILL_TYPE_UNKNOWN},
        {11, 42, 1, false, true, SKILL_USABLE},
        {11, 45, 1, true, false, SKILL_REFUSED_ON_BOSS_STAGE},
        {401, 45, 1, true, false, SKILL_REFUSED_ON_BOSS_STAGE},
        {401, 42, 1, false, true, SKILL_USABLE},
        {401, 43, 1, false, false, SKILL_NO_DELETABLE_GIMMICK},
        {402, 42, 1, false, true, SKILL_USABLE},
        {402, 44, 1, false, false, SKILL_NO_DELETABLE_GIMMICK},
        {402, 44, 2, false, true, SKILL_USABLE},
        {501, 45, 1, true, true, SKILL_USABLE},
    };
    // Called only to load the master data. The skills under test are passed as arguments below, so
    // the owner's own skill plays no part.
    useSkill(1);
    const PomuSkillManager* skills = PomuSkillManager::getInstance();
    for (const Case& c : cases) {
        // Starts as an error so that a usable skill has to write SKILL_USABLE itself to pass.
        UnusableSkillError error = SKILL_TYPE_UNKNOWN;
        EXPECT_EQ(skills->isUsableActiveSkill(c.stage, c.phase, c.skill, c.boss, error), c.usable) << c.skill;
        EXPECT_EQ(error, c.error) << c.skill << " on " << c.stage;
    }

    // The short forms: a stage about to start looks at every phase and its own missions; the play in
    // progress at its stage, phase and rule.
    UnusableSkillError error = SKILL_USABLE;
    // No phase is given, so the sweets box of phase 2 is enough, though the same skill was refused
    // above for phase 1.
    EXPECT_TRUE(skills->isUsableActiveSkill(44, 402, error));
    // No boss flag is passed either: the refusal has to come from the stage's own mission row.
    EXPECT_FALSE(skills->isUsableActiveSkill(45, 11, error));
    EXPECT_EQ(error, SKILL_REFUSED_ON_BOSS_STAGE);
    GameData* play = GameManager::getInstance()->getGameData();
    // The one-skill form takes its stage from the running play, so gameStartInit has to come
    // before the question.
    play->gameStartInit(45);
    EXPECT_FALSE(skills->isUsableActiveSkill(401, error));
    EXPECT_EQ(error, SKILL_REFUSED_ON_BOSS_STAGE);
    play->gameStartInit(43);
    EXPECT_FALSE(skills->isUsableActiveSkill(401, error));
    EXPECT_EQ(error, SKILL_NO_DELETABLE_GIMMICK);
}

TEST_F(PomuSkillRuleTest, ASkillWithoutATargetNeedsTheOwnersPieceOnTheBoard)
{
    struct Case {
        int type;
        const char* picture;
        bool usable;
        const char* why;
    };
    // Pieces side by side on one line are not neighbours; a piece one row down and two columns
    // across is. That is why types 203 and 204 refuse "a   b" but take the same two pieces drawn
    // diagonally. For type 113 the two a's need a gap between them, because touching pieces
    // already form one group.
    const Case cases[] = {
        {1, "b   c", false, "no piece of the owner"},
        {501, "b   c", false, "no piece of the owner, whatever the type"},
        {521, "a   .", true, "an empty cell"},
        {521, "a   b", false, "no empty cell"},
        {201, "a   b", true, "a piece of another character"},
        {201, "a   a", false, "only the owner's pieces"},
        {203, "a\n\n  b", true, "the owner's piece beside another"},
        {203, "a   b", false, "not beside it"},
        {204, "a\n\n  b", true, "a chain to change"},
        {204, "a   b", false, "no chain: the pieces are not neighbours"},
        {113, "a\n\n  .\n\n    a", true, "room to gather the owner's pieces"},
        {113, "a\n\n  a", false, "every piece of the owner already in one group"},
        {4, "A   b", false, "the owner's only piece is held by a cover"},
        {4, "b   a", true, "a plain piece of kind 1 anywhere"},
        {501, "a", true, "any other type"},
    };
    for (const Case& c : cases) {
        useSkill(c.type);
        // The added line breaks give these short pictures the same form as the raw-string ones,
        // which begin and end with a break.
        draw(std::string("\n") + c.picture + "\n");
        EXPECT_EQ(use(), c.usable) << c.type << ": " << c.why;
    }

    // A score-up mark keeps a piece from the score-up skills.
    useSkill(1);
    // Tested before and after the mark on the same piece, so the mark alone explains the change.
    draw("\na   b\n");
    EXPECT_TRUE(use());
    board->at(0, 0)->getPomu()->setSkillScoreUpPomuId(1);
    EXPECT_FALSE(use()) << "the owner's only piece carries a score-up";
    useSkill(5);
    draw("\na   .\n");
    // Puts an ordinary piece with pomuId 63, one of those type 5 takes, into the empty cell. The
    // cell to the right on the same line is one step back in x and one on in y, hence (-1, 1).
    board->at(-1, 1)->addPomu(nullptr, nullptr, nullptr, 1, 63);
    EXPECT_TRUE(use());
    // The mark names 9, not the owner's 1, and blocks the skill all the same.
    board->at(-1, 1)->getPomu()->setSkillScoreUpPomuId(9);
    EXPECT_FALSE(use());

    // A skill that needs a target needs a piece that takes it: the owner's piece beside a deletable one.
    useSkill(302);
    draw("\na   b\n");
    // Type 302 waits for a tapped piece, so the board must hold an owner's piece that would pass
    // as its target. Here the b is on the same line and does not touch it.
    EXPECT_FALSE(use());
    draw("\na\n\n  b\n");
    EXPECT_TRUE(use());
}

TEST_F(PomuSkillRuleTest, TappedTargetsAreCheckedByTheSkillsRule)
{
    // o: the owner's piece; n: a piece of character 2; c: a chocolate; x: the owner's piece under a cover.
    const char* const picture = R"(
a   b   a

  a   G   b

A   b   .
)";
    const char* const marks = R"(
o   n   p

  q   c   m

x   r   e
)";
    struct Case {
        int type;
        char tapped;
        bool accepted;
        const char* why;
    };
    // A cell touches the cells diagonal to it and the one straight above or below. So o touches q
    // and x: both are the owner's kind and x is held, which refuses 202, while the cover on x is
    // what lets 401 accept o. In the same way p touches c, m and e, which gives 402 its chocolate
    // and 302 its deletable piece. The chocolate c is on q's own line, so q does not reach it.
    const Case cases[] = {
        {1, 'o', true, "the owner's plain piece"},
        {1, 'n', false, "another character"},
        {2, 'o', true, "beside a plain piece of kind 1"},
        {3, 'o', true, "the owner's plain piece"},
        {3, 'x', false, "held by a blocking cover"},
        {4, 'n', true, "any plain piece of kind 1"},
        {5, 'o', false, "not one of 63, 64 and 65"},
        {7, 'o', false, "never"},
        {11, 'n', true, "always"},
        {101, 'o', true, "a cell to move to in front"},
        {111, 'o', true, "a centre with room and pieces elsewhere"},
        {112, 'o', true, "a centre for character 2"},
        {202, 'p', true, "a chain to change"},
        {202, 'o', false, "its neighbours are its own kind or held"},
        {202, 'n', false, "not the owner's"},
        {211, 'q', true, "the owner's piece"},
        {302, 'p', true, "beside a deletable piece"},
        {303, 'n', true, "a deletable piece of another character"},
        {303, 'o', false, "the owner's own kind"},
        {401, 'p', true, "beside a deletable gimmick"},
        {401, 'o', true, "beside a cover that can go"},
        {401, 'n', false, "not the owner's"},
        {402, 'p', true, "beside a chocolate"},
        {402, 'q', false, "no chocolate beside it"},
        {521, 'n', true, "the board has an empty cell"},
        {999, 'o', false, "an unknown type"},
    };
    for (const Case& c : cases) {
        useSkill(c.type);
        draw(picture, marks);
        // Stage 42 exists only in the master data that useSkill has just loaded, so this cannot
        // come before it.
        StageInfo::getInstance()->initPrepareData(42);
        // Ids 1 and 2 are the characters drawn as a and b in the picture.
        StageInfo::getInstance()->setLottedPomuId({1, 2});
        EXPECT_EQ(target(c.tapped), c.accepted) << c.type << " on " << c.tapped << ": " << c.why;
    }

    useSkill(5);
    draw("\n.   a\n");
    PomuCell* cell = board->at(0, 0);
    // 63 and 65 are the ends of the accepted ids, and 66 is the first one past them.
    for (const auto& [pomuId, accepted] : {std::pair{63, true}, std::pair{65, true}, std::pair{66, false}}) {
        // The cell is empty on the first round only. After that it holds the piece of the previous
        // id, which has to leave before the next is added.
        if (cell->getPomu() != nullptr)
            cell->getPomu()->removeFromCell();
        cell->addPomu(nullptr, nullptr, nullptr, 1, pomuId);
        EXPECT_EQ(PomuSkillManager::getInstance()->checkSkillTarget(board->board(), cell->getPomu(), &owner), accepted)
            << pomuId;
        // Each round adds a new piece, so the mark set here does not reach the unmarked check of
        // the next id.
        cell->getPomu()->setSkillScoreUpPomuId(1);
        EXPECT_FALSE(PomuSkillManager::getInstance()->checkSkillTarget(board->board(), cell->getPomu(), &owner))
            << pomuId << " with a score-up";
    }
    // With no piece at all the answer is a plain refusal.
    EXPECT_FALSE(PomuSkillManager::getInstance()->checkSkillTarget(board->board(), nullptr, &owner));
}

} // namespace
