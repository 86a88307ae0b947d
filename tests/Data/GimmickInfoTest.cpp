// The gimmick rule book: property table answers, id rules, dependent files and per-play counters.

#include "DataTestBase.h"

#include "Data/GimmickInfo.h"
#include "Data/StageInfo.h"

#include <set>

namespace {

using datatest::DataTestBase;

// Pins down the answers of GimmickInfo id by id. The property, rule, family and dependency tests
// call static functions on plain ids and need no game state, so they run without a fixture. The
// counter and tutorial tests use the GimmickInfo instance and therefore run on DataTestBase. The
// tutorial test also needs stage rows in the master and a current stage, because the list is built
// from that stage's gimmicks.
struct PropertyCase
{
    int id;
    // The rows are filled by position and these fields are all bool, so swapping two of them would
    // still compile and silently check the wrong question. Keep this order equal to the column
    // heading of the table.
    bool init;
    bool pomu;
    bool start;
    bool blocking;
    bool deletable;
    // Not the opposite of deletable: id 0 answers true to both questions and id 1 false to both,
    // so neither answer can be derived from the other.
    bool neverDeletable;
    bool outer;
    bool move;
};

TEST(GimmickInfoPropertyTest, AnswersFromThePropertyTable)
{
    // Each row has exactly one of init, pomu and start set. Ids outside the table fall back to
    // start, blocking and deletable being true and the rest false, and this holds for negative ids
    // too.
    const PropertyCase cases[] = {
        // id    init   pomu   start  block  delete never  outer  move
        {0, true, false, false, true, true, true, false, false},
        {1, false, true, false, true, false, false, false, true},
        {11, false, false, true, true, false, true, false, true},
        {101, true, false, false, false, false, true, false, false},
        {161, true, false, false, false, false, true, true, false},
        {301, false, false, true, false, true, false, true, false},
        {1511, true, false, false, true, false, true, true, false},
        {2201, true, false, false, true, true, false, false, false},
        {3301, false, false, true, true, false, true, true, false},
        {3403, false, false, true, true, false, false, false, true},
        {5270, false, false, true, true, true, false, true, false},
        {10004, false, false, true, true, true, false, false, true},
        {20000, false, true, false, true, false, false, false, true},
        {99999, true, false, false, true, false, true, false, false},
        // Not in the table: the defaults of each question.
        {2110, false, false, true, true, true, false, false, false},
        {30004, false, false, true, true, true, false, false, false},
        {-7, false, false, true, true, true, false, false, false},
    };
    for (const PropertyCase& c : cases) {
        // Adds the id to any failure message, since all rows share the same assertions.
        SCOPED_TRACE(c.id);
        EXPECT_EQ(GimmickInfo::isStageInitGimmick(c.id), c.init);
        EXPECT_EQ(GimmickInfo::isStagePomu(c.id), c.pomu);
        EXPECT_EQ(GimmickInfo::isStageStartGimmick(c.id), c.start);
        EXPECT_EQ(GimmickInfo::isBlocking(c.id), c.blocking);
        EXPECT_EQ(GimmickInfo::isDeletableGimmick(c.id), c.deletable);
        EXPECT_EQ(GimmickInfo::isNeverDeletableGimmick(c.id), c.neverDeletable);
        EXPECT_EQ(GimmickInfo::isOuterGimmick(c.id), c.outer);
        EXPECT_EQ(GimmickInfo::isMoveGimmick(c.id), c.move);
    }
}

// Expected results of the four id rules for one gimmick, again filled by position with plain ints.
struct RuleCase
{
    int id;
    // Hits needed to delete the gimmick. It is 1 for most rows, but 2109 needs 9 while its
    // neighbour 2110 needs 1, so the count cannot be read off a range of ids.
    int deleteCount;
    int org;
    int addGroup;
    // The value -1 means that the gimmick has no tutorial, as for 0, 11 and 10001.
    int tutorial;
};

TEST(GimmickInfoPropertyTest, IdRules)
{
    // The three id mappings are independent of each other. For 203 the base and the group are 201
    // but the tutorial is 202, while 225 is its own base and has 220 as group and tutorial. A
    // group can also lie above the id, as 5102 does for 5101.
    const RuleCase cases[] = {
        // id    hits  base  group  tutorial
        {0, 1, 0, 0, -1},
        {11, 1, 11, 11, -1},
        {21, 1, 21, 21, 21},
        {203, 1, 201, 201, 202},
        {225, 1, 225, 220, 220},
        {302, 1, 301, 302, 302},
        {371, 1, 371, 371, 301},
        {1011, 6, 1011, 1011, 1011},
        {1101, 15, 1101, 1101, 1101},
        {1671, 1, 1671, 1671, 1671},
        {1691, 1, 1691, 1611, 1611},
        {2109, 9, 2109, 2109, 2100},
        {2110, 1, 2110, 2110, 2110},
        {2301, 10, 2301, 2301, 2301},
        {2902, 1, 2901, 2902, 2902},
        {3201, 1, 3201, 3201, 3201},
        {3204, 4, 3204, 3204, 3201},
        {4203, 1, 4203, 4203, 4101},
        {5101, 1, 5101, 5102, 5101},
        {5255, 1, 5255, 5256, 5250},
        {5296, 1, 5290, 5296, 5290},
        {5300, 1, 5300, 5300, 5300},
        {5350, 8, 5350, 5350, 5350},
        {5363, 1, 5363, 5363, 5363},
        {10001, 1, 10001, 10001, -1},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(GimmickInfo::getDeleteCount(c.id), c.deleteCount);
        EXPECT_EQ(GimmickInfo::getOrgGimmickId(c.id), c.org);
        EXPECT_EQ(GimmickInfo::getStageAddGimmickGroup(c.id), c.addGroup);
        EXPECT_EQ(GimmickInfo::getTutorialGimmickId(c.id), c.tutorial);
    }
    // The juice id may lie above or below the gimmick's own id, and -1 says that it has none.
    EXPECT_EQ(GimmickInfo::getJuiceGimmickId(1511), 1513);
    EXPECT_EQ(GimmickInfo::getJuiceGimmickId(4602), 4601);
    EXPECT_EQ(GimmickInfo::getJuiceGimmickId(1512), -1);
}

TEST(GimmickInfoPropertyTest, FamiliesAndShapes)
{
    // Being a drum is not one id range: 10004 and 40003 are drums, while 30004 between them is
    // not.
    EXPECT_TRUE(GimmickInfo::isDrum(10004));
    EXPECT_FALSE(GimmickInfo::isDrum(30004));
    EXPECT_TRUE(GimmickInfo::isDrum(40003));
    EXPECT_TRUE(GimmickInfo::isLargeGimmick(99999));
    // The size questions are separate: 5311 covers two squares without counting as large.
    EXPECT_FALSE(GimmickInfo::isLargeGimmick(5311));
    EXPECT_TRUE(GimmickInfo::is2SquaresGimmick(5311));
    EXPECT_TRUE(GimmickInfo::is3SquaresGimmick(5312));
    EXPECT_TRUE(GimmickInfo::isBlockingButDeletable(5340));
    EXPECT_TRUE(GimmickInfo::isChocolateDeleteSkillTargetGimmick(5120));
    EXPECT_FALSE(GimmickInfo::isChocolateDeleteSkillTargetGimmick(5106));
    EXPECT_TRUE(GimmickInfo::isMitarashiDangoStickGimmick(5344));
    EXPECT_FALSE(GimmickInfo::isDangoStickGimmick(4801));

    struct ShapeCase
    {
        int id;
        bool eclair;
        bool okoshi;
        // Numbers the shape check writes to its two output arguments. For example, 2102 gives 2
        // and 0, while 2119 gives 0 and 9.
        int first;
        int second;
    };
    // The third row of each line is an id lying between two shapes of its family, and it belongs
    // to neither.
    const ShapeCase cases[] = {
        {2102, true, false, 2, 0}, {2119, true, false, 0, 9}, {2110, false, false, 0, 0},
        {5211, false, true, 2, 0}, {5228, false, true, 0, 9}, {5219, false, false, 0, 0},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.id);
        // Starting from -1, a value the shape checks never write, shows whether the outputs were
        // really filled in.
        int first = -1;
        int second = -1;
        const bool answer = c.eclair || c.okoshi;
        // Eclair rows and rows of neither family are asked this question, okoshi rows are not. The
        // outputs are compared only for a real eclair.
        if (c.eclair || !c.okoshi) {
            EXPECT_EQ(GimmickInfo::isCreamEclairGimmick(c.id, first, second), c.eclair);
            if (c.eclair) {
                EXPECT_EQ(first, c.first);
                EXPECT_EQ(second, c.second);
            }
        }
        // Okoshi rows and rows of neither family come here. For the latter both outputs must read
        // 0 by now, so a refused id does not leave the caller's -1 in place.
        if (c.okoshi || !answer) {
            EXPECT_EQ(GimmickInfo::isKaminariOkoshiGimmick(c.id, first, second), c.okoshi);
            EXPECT_EQ(first, c.first);
            EXPECT_EQ(second, c.second);
        }
    }
}

TEST(GimmickInfoPropertyTest, DependentFiles)
{
    // A gimmick is not always among its own files: 220 needs 221 and 231 but not 220, and id 0
    // needs nothing.
    EXPECT_EQ(GimmickInfo::getGimmickDependent(220), (std::set<int>{221, 231}));
    EXPECT_EQ(GimmickInfo::getGimmickDependent(0), std::set<int>{});
    // The relation runs one way: 2704 needs 2701, but 2701 needs only itself.
    EXPECT_EQ(GimmickInfo::getGimmickDependent(2704), (std::set<int>{2701, 2704}));
    EXPECT_EQ(GimmickInfo::getGimmickDependent(2701), std::set<int>{2701});
    EXPECT_EQ(GimmickInfo::getGimmickDependent(5120), (std::set<int>{401, 5120, 5131, 5132, 5133, 5134}));
    const std::set<int> ofOkoshi = GimmickInfo::getGimmickDependent(5201);
    // Dependencies are not followed further: 5201 brings 5120, but not the 5131 that 5120 brings
    // when asked for itself.
    EXPECT_EQ(ofOkoshi.count(5120), 1u);
    EXPECT_EQ(ofOkoshi.count(5131), 0u);
    EXPECT_EQ(GimmickInfo::getGimmickDependent(1691).count(1691), 0u);
    EXPECT_EQ(GimmickInfo::getGimmickDependent(5105).count(5105), 0u);
    // An id without a special rule answers with just itself.
    EXPECT_EQ(GimmickInfo::getGimmickDependent(777), std::set<int>{777});
}

// Adds nothing to the base; it exists so that these tests get the game state the instance calls
// need.
class GimmickInfoTest : public DataTestBase {};

TEST_F(GimmickInfoTest, PerPlayCounters)
{
    GimmickInfo* gimmicks = GimmickInfo::getInstance();
    EXPECT_EQ(gimmicks->getCurrentNumberMacaron(), 0);
    gimmicks->init();
    // After init() the next candy is 5302, and from 5304 the sequence wraps round to 5301.
    EXPECT_EQ(gimmicks->nextColorfulCottonCandy(), 5302);
    gimmicks->setCurrentColorfulCottonCandy(5304);
    EXPECT_EQ(gimmicks->nextColorfulCottonCandy(), 5301);

    gimmicks->countUpCurrentNumberMacaron(2);
    EXPECT_EQ(gimmicks->getCurrentNumberMacaron(), 1);
    gimmicks->countUpCurrentNumberMacaron(1);
    EXPECT_EQ(gimmicks->getCurrentNumberMacaron(), 2);

    // One jelly number per move: a second jelly waits for the board to clear the flag.
    gimmicks->countUpCurrentNumberJelly(1);
    EXPECT_EQ(gimmicks->getCurrentNumberJelly(), 0);
    // Has no effect of its own on the flag's state: the first jelly already set it and nothing has
    // cleared it since.
    gimmicks->countUpCurrentNumberJelly(2);
    gimmicks->init();
    // The flag still reads set after init(), so init() alone does not start a new move;
    // setCountedJelly(false) is a separate step.
    EXPECT_TRUE(gimmicks->isCountedJelly());
    gimmicks->setCountedJelly(false);
    EXPECT_EQ(gimmicks->getCurrentNumberJelly(), 1);
    gimmicks->countUpCurrentNumberJelly(1);
    gimmicks->setCountedJelly(false);
    EXPECT_EQ(gimmicks->getCurrentNumberJelly(), 2);
}

TEST_F(GimmickInfoTest, TutorialListOfTheCurrentStage)
{
    rapidjson::Document stage;
    // The rows cover a gimmick with a base (203), two with companions (5202 and 5300) and one
    // without a tutorial (11), whose -1 must not end up in the list.
    parse(stage, R"({"masterData": {"MastStageSet": [
        {"stageId": 1, "gimmickId": 203}, {"stageId": 1, "gimmickId": 5202},
        {"stageId": 1, "gimmickId": 5300}, {"stageId": 1, "gimmickId": 11}]}})");
    ASSERT_TRUE(GameManager::getInstance()->setMaster(stage));
    // The list takes no stage argument but reads the current stage from StageInfo, so this must be
    // set before asking.
    StageInfo::getInstance()->setCurrentStageId(1);
    // 203 brings its own tutorial and its base's; 5202 and 5300 bring their companions; 11 has none.
    const std::set<int> expected{201, 202, 801, 1321, 3401, 5120, 5201, 5300, 5301};
    EXPECT_EQ(GimmickInfo::getInstance()->getGimmickTutorialList(), expected);
    // A stage without rows gives an empty list.
    StageInfo::getInstance()->setCurrentStageId(4242);
    EXPECT_TRUE(GimmickInfo::getInstance()->getGimmickTutorialList().empty());
}

} // namespace
