/*
 * Checks the behaviour gimmicks share through PomuGimmick, from the class the factory picks to the
 * names of the motions they play. Hand-written tables hold the expected answers, and the tests
 * compare them with gimmicks placed on small drawn boards. Flows that take time are started with a
 * counting callback and then stepped frame by frame, so a callback that is lost or runs twice
 * shows up as a wrong count. Several tests also change shared managers, such as the map type,
 * tutorial or animation data, and so set them again for each case.
 */
#include "Game/Gimmick/PomuGimmick.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/RapidJsonConfig.h"
#include "Core/TutorialManager.h"
#include "Data/GimmickInfo.h"
#include "Data/TutorialInfo.h"
#include "Game/Gimmick/PomuGimmickArrowChocolate.h"
#include "Game/Gimmick/PomuGimmickBar.h"
#include "Game/Gimmick/PomuGimmickBox.h"
#include "Game/Gimmick/PomuGimmickCookieCan.h"
#include "Game/Gimmick/PomuGimmickDango.h"
#include "Game/Gimmick/PomuGimmickDestination.h"
#include "Game/Gimmick/PomuGimmickJoining.h"
#include "Game/Gimmick/PomuGimmickLayered.h"
#include "Game/Gimmick/PomuGimmickMaker.h"
#include "Game/Gimmick/PomuGimmickNeriame.h"
#include "Game/Gimmick/PomuGimmickNumber.h"
#include "Game/Gimmick/PomuGimmickPopcorn.h"
#include "Game/Gimmick/PomuGimmickPopping.h"
#include "Game/Gimmick/PomuGimmickPortrait.h"
#include "Game/Gimmick/PomuGimmickRocketCandy.h"
#include "Game/Gimmick/PomuGimmickShell.h"
#include "Game/Gimmick/PomuGimmickWaffleMaker.h"
#include "Game/Gimmick/PomuGimmickWall.h"
#include "Game/Gimmick/PomuGimmickWarp.h"
#include "Game/Pomu/PomuCell.h"
#include "support/GimmickBoardTest.h"
#include "support/BoardPicture.h"
#include "support/GimmickFixture.h"

#include "engine/RefPtr.h"
#include "engine/Random.h"
#include "engine/anim/ProjectData.h"
#include "engine/anim/ResourceManager.h"
#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <typeinfo>

namespace et = engine::testing;
using pomutest::BoardPicture;
using pomutest::GimmickFixture;

namespace {

class PomuGimmickTest : public pomutest::GimmickBoardTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first and the fixture is replaced afterwards; in the other order
        // the base could overwrite the GimmickFixture these tests read.
        GimmickBoardTest::SetUp();
        fixture = std::make_unique<GimmickFixture>();
        // A fixed seed makes random choices repeat from run to run.
        engine::setRandomSeed(11);
    }
};

// Both ends of the range are inclusive, so a single id is written with first equal to last. The
// type is a type_index because it can be copied and compared, which type_info does not allow by
// copy.
struct ClassRow {
    int first, last;
    std::type_index type;
};

// The class the board gets for each id; every id outside the table is a plain gimmick.
const ClassRow CLASS_TABLE[] = {
    {111, 112, typeid(PomuGimmickSoda)},
    {121, 122, typeid(PomuGimmickSoda)},
    {131, 132, typeid(PomuGimmickSoda)},
    {141, 142, typeid(PomuGimmickSoda)},
    {151, 151, typeid(PomuGimmickWall)},
    {152, 152, typeid(PomuGimmickWallProtrude)},
    {153, 153, typeid(PomuGimmickWallWhite)},
    {161, 161, typeid(PomuGimmickSpringOutSoda)},
    {301, 305, typeid(PomuGimmickJelly)},
    {311, 311, typeid(PomuGimmickJellyMaterial)},
    {361, 365, typeid(PomuGimmickJelly)},
    {371, 375, typeid(PomuGimmickJelly)},
    {501, 504, typeid(PomuGimmickDount)},
    {601, 601, typeid(PomuGimmickChocolatePortrait)},
    {611, 611, typeid(PomuGimmickChocolatePortraitChange)},
    {801, 801, typeid(PomuGimmickCottonCandy)},
    {900, 909, typeid(PomuGimmickBalloonMoveUp)},
    {910, 915, typeid(PomuGimmickBalloonKey)},
    {1001, 1001, typeid(PomuGimmickPopcorn)},
    {1011, 1011, typeid(PomuGimmickBigPopcorn)},
    {1201, 1201, typeid(PomuGimmickJellyPortrait)},
    {1511, 1511, typeid(PomuGimmickJuicer)},
    {1611, 1611, typeid(PomuGimmickArrowChocolate)},
    {1621, 1621, typeid(PomuGimmickArrowChocolate)},
    {1631, 1631, typeid(PomuGimmickArrowChocolate)},
    {1641, 1641, typeid(PomuGimmickArrowChocolate)},
    {1651, 1651, typeid(PomuGimmickArrowChocolate)},
    {1661, 1661, typeid(PomuGimmickArrowChocolate)},
    {1691, 1691, typeid(PomuGimmickArrowChocolate)},
    {1711, 1711, typeid(PomuGimmickArrowChocolateSpin)},
    {1721, 1721, typeid(PomuGimmickArrowChocolateSpin)},
    {1731, 1731, typeid(PomuGimmickArrowChocolateSpin)},
    {1741, 1741, typeid(PomuGimmickArrowChocolateSpin)},
    {1751, 1751, typeid(PomuGimmickArrowChocolateSpin)},
    {1761, 1761, typeid(PomuGimmickArrowChocolateSpin)},
    {1791, 1791, typeid(PomuGimmickArrowChocolateSpin)},
    {2001, 2001, typeid(PomuGimmickMacaronPortrait)},
    {2401, 2401, typeid(PomuGimmickMacaronPortraitChange)},
    {2701, 2706, typeid(PomuGimmickRocketCandy)},
    {2801, 2809, typeid(PomuGimmickNumberMacaron)},
    {2901, 2905, typeid(PomuGimmickJelly)},
    {3301, 3301, typeid(PomuGimmickSweetTea)},
    {3311, 3313, typeid(PomuGimmickSugarCube)},
    {3601, 3603, typeid(PomuGimmickAgar)},
    {3801, 3801, typeid(PomuGimmickHotCake)},
    {3802, 3802, typeid(PomuGimmickHotCakeMaterial)},
    {3803, 3803, typeid(PomuGimmickHotCakePlate)},
    {3901, 3901, typeid(PomuGimmickSconeSmall)},
    {3902, 3902, typeid(PomuGimmickSconeBig)},
    {4001, 4002, typeid(PomuGimmickCaramelPortrait)},
    {4501, 4501, typeid(PomuGimmickDorayakiPortrait)},
    {4502, 4502, typeid(PomuGimmickDorayaki)},
    {4602, 4602, typeid(PomuGimmickJuicer)},
    {4604, 4605, typeid(PomuGimmickFruit)},
    {4901, 4901, typeid(PomuGimmickGulpColaIn)},
    {5001, 5001, typeid(PomuGimmickFluffyDount)},
    {5131, 5134, typeid(PomuGimmickTurnSwitch)},
    {5180, 5182, typeid(PomuGimmickTaiyaki)},
    {5261, 5269, typeid(PomuGimmickNumberJelly)},
    {5301, 5304, typeid(PomuGimmickColorfulCottonCandy)},
    {5310, 5313, typeid(PomuGimmickBaumkuchen)},
    {5351, 5354, typeid(PomuGimmickCookie)},
    {5360, 5362, typeid(PomuGimmickSoftCream)},
    {1101, 1101, typeid(PomuGimmickCookieCan)},
    {2301, 2301, typeid(PomuGimmickCookieCanPortrait)},
    {3201, 3204, typeid(PomuGimmickParfaitPortrait)},
    {5350, 5350, typeid(PomuGimmickAssortmentCookieCan)},
    {1491, 1491, typeid(PomuGimmickWaffleMaker)},
    {1492, 1492, typeid(PomuGimmickWaffleMakerPortrait)},
    {1991, 1991, typeid(PomuGimmickMarshmallowCup)},
    {3791, 3791, typeid(PomuGimmickJellyBeansCup)},
    {5152, 5152, typeid(PomuGimmickMarshmallowCupPortrait)},
    {5290, 5299, typeid(PomuGimmickMonakaCandyApple)},
    {5330, 5339, typeid(PomuGimmickChocoTamago)},
    {2102, 2109, typeid(PomuGimmickCreamEclair)},
    {2112, 2119, typeid(PomuGimmickCreamEclair)},
    {5210, 5218, typeid(PomuGimmickKaminariOkoshi)},
    {5221, 5228, typeid(PomuGimmickKaminariOkoshi)},
    {220, 229, typeid(PomuGimmickBox)},
    {1801, 1801, typeid(PomuGimmickFortuneCookie)},
    {3401, 3403, typeid(PomuGimmickCandyBox)},
    {4801, 4808, typeid(PomuGimmickDango)},
    {5340, 5346, typeid(PomuGimmickMitarashiDango)},
    {4401, 4401, typeid(PomuGimmickNeriame)},
    {4402, 4402, typeid(PomuGimmickNeriameBottle)},
    {5270, 5270, typeid(PomuGimmickExtendNeriame)},
    {5271, 5271, typeid(PomuGimmickExtendNeriameBottle)},
    {5101, 5105, typeid(PomuGimmickSweetsBox)},
    {3001, 3002, typeid(PomuGimmickBubbleGum)},
    {3101, 3101, typeid(PomuGimmickPoppinCandy)},
    {5120, 5120, typeid(PomuGimmickChocolateChipCookie)},
    {5201, 5202, typeid(PomuGimmickSweetsBalloon)},
    {5111, 5115, typeid(PomuGimmickIchigoDaifuku)},
    {5160, 5170, typeid(PomuGimmickColorfulChocolate)},
    {5250, 5256, typeid(PomuGimmickSakuraMochi)},
    {891, 891, typeid(PomuGimmickCottonCandyMaker)},
    {2201, 2204, typeid(PomuGimmickMacaronMaker)},
    {2501, 2504, typeid(PomuGimmickJellyMaker)},
    {2511, 2514, typeid(PomuGimmickCoffeeJellyMaker)},
    {4101, 4103, typeid(PomuGimmickDrumMaker)},
    {4201, 4203, typeid(PomuGimmickDrumMaker)},
    {4301, 4303, typeid(PomuGimmickDrumMaker)},
    {4503, 4503, typeid(PomuGimmickDorayakiPortraitMaker)},
    {4701, 4704, typeid(PomuGimmickIceMaker)},
    {5190, 5193, typeid(PomuGimmickMacaronPortraitMaker)},
    {5230, 5233, typeid(PomuGimmickChocolatePortraitMaker)},
    {5280, 5283, typeid(PomuGimmickCaramelMaker)},
    {5300, 5300, typeid(PomuGimmickColorfulCottonCandyMaker)},
    {5320, 5323, typeid(PomuGimmickJellyPortraitMaker)},
    {5363, 5366, typeid(PomuGimmickSoftCreamMaker)},
};

// Scans the rows in order and returns the first match. The ranges do not overlap, so the order of
// rows does not affect the result. For example, 2105 falls in 2102 to 2109 and gives
// PomuGimmickCreamEclair, while 2110 matches no row and gives PomuGimmick.
std::type_index expectedClass(int id)
{
    for (const ClassRow& r : CLASS_TABLE)
        if (id >= r.first && id <= r.last)
            return r.type;
    return typeid(PomuGimmick);
}

TEST_F(PomuGimmickTest, TheFactoryMakesTheClassOfEveryId)
{
    std::vector<int> ids;
    // The sweep starts below zero and ends past 5366, the highest id in the table, so the gaps
    // between rows are tested as well as the rows.
    for (int id = -1; id <= 5400; ++id)
        ids.push_back(id);
    for (int id : {10001, 10004, 20000, 30001, 30008, 40001, 40003, 99999})
        ids.push_back(id);
    for (int id : ids) {
        PomuGimmick* g = PomuGimmick::createWithGimmickId(id);
        ASSERT_NE(g, nullptr) << id;
        // typeid on the dereferenced pointer yields the object's own class, so a class derived
        // from the expected one fails too.
        EXPECT_EQ(std::type_index(typeid(*g)), expectedClass(id)) << id;
        PomuGimmick* image = PomuGimmick::createWithGimmickForImageOnly(id);
        ASSERT_NE(image, nullptr) << id;
        EXPECT_EQ(std::type_index(typeid(*image)), expectedClass(id)) << id;
        EXPECT_TRUE(image->isImageOnly());
        EXPECT_EQ(image->getPomuCell(), nullptr);
        // Each pass creates two gimmicks that nothing here retains, over 10,000 in the whole
        // sweep. Neither pointer is used after this step, which may free them.
        if (id % 500 == 0)
            et::stepFrames(1); // drains the autorelease pool
    }
}

TEST_F(PomuGimmickTest, GapsInTheFamiliesArePlainGimmicks)
{
    // These ids are listed apart from CLASS_TABLE, so a row widened over a gap by mistake is still
    // caught here. 2110 and 2111, for instance, lie between the two PomuGimmickCreamEclair ranges.
    for (int id : {0, 1, 99999, 1671, 1681, 1701, 1771, 1781, 2100, 2101, 2110, 2111, 4603, 5219, 5220, 5229}) {
        PomuGimmick* gimmick = PomuGimmick::createWithGimmickId(id);
        ASSERT_NE(gimmick, nullptr) << id;
        EXPECT_EQ(std::type_index(typeid(*gimmick)), std::type_index(typeid(PomuGimmick))) << id;
    }
}

TEST_F(PomuGimmickTest, CreationKeepsTheCharacterAndOnlyTheBoxKeepsAnInsideKind)
{
    engine::RefPtr<PomuGimmick> box = PomuGimmick::createWithVariables(221, 4, 1691);
    EXPECT_EQ(box->getPomuId(), 4);
    const int inside = box->getStoredInsideGimmickId();
    EXPECT_EQ(inside, 1691) << "a plain gimmick resolves no random kind";
    // Id 401 is a plain gimmick, so the 305 passed in is not stored and reads back as 0.
    engine::RefPtr<PomuGimmick> other = PomuGimmick::createWithVariables(401, 4, 305);
    EXPECT_EQ(other->getStoredInsideGimmickId(), 0);
    EXPECT_EQ(PomuGimmick::createWithGimmickId(1011)->getTargetMax(), 6);
    EXPECT_EQ(PomuGimmick::createWithGimmickId(401)->getTargetMax(), 1);
}

// The board's questions on one cell: `setup` is "" (alone on an empty cell), "piece" (over an ordinary piece),
// or the outer gimmick id put over the cell.
struct QuestionCase {
    int id;
    const char* setup;
    // The order of these fields must match the column header in the case table, since the rows are
    // filled by position.
    bool deletable, movable, fillable, fillableOnDeleted, shuffleable, neighbourHit, fgPlayer;
};

TEST_F(PomuGimmickTest, BaseAnswersOnCoveredAndOpenCells)
{
    // The four rows for 311 show how a cover changes the answers. Alone or under 301 it can be
    // deleted and moved, under 501 it can do neither, and under 4401 it can be deleted but not
    // moved. Likewise 301 is deletable over a piece but not over an empty cell.
    const QuestionCase cases[] = {
        // id   setup    del    move   fill   fillDel shuf   hit    fg
        {201, "", true, true, false, true, true, true, false},
        {202, "", true, true, false, false, true, true, false},
        {231, "", true, true, false, true, true, true, false},
        {403, "", true, false, false, false, false, true, false},
        {4001, "", true, false, false, true, false, false, false},
        {5141, "", true, true, false, true, true, false, false},
        {5142, "", true, false, false, false, false, true, false},
        {5243, "", true, false, false, false, false, true, false},
        {101, "", false, false, false, true, false, false, false},
        {311, "", true, true, false, true, true, false, false},
        {311, "501", false, false, false, true, false, false, false},
        {311, "4401", true, false, false, true, false, false, false},
        {311, "301", true, true, false, true, true, false, false},
        {301, "", false, false, true, true, false, false, true},
        {301, "piece", true, false, true, true, false, false, true},
        {501, "", true, false, false, true, false, false, true},
        {1511, "", false, false, false, true, false, false, false},
        {3301, "", false, false, false, true, false, false, false},
        {3803, "", false, false, false, true, false, false, false},
        {4602, "", false, false, false, true, false, false, false},
    };
    for (const QuestionCase& c : cases) {
        // Copying into a std::string makes the comparisons below look at the text; comparing the
        // const char pointers would compare addresses.
        const std::string setup = c.setup;
        BoardPicture& b = draw(setup == "piece" ? "a" : ".");
        PomuCell* cell = b.at(0, 0);
        // The cover goes on before the gimmick under test. Only a numeric setup reaches stoi,
        // which throws on text such as "piece".
        if (!setup.empty() && setup != "piece")
            cell->addGimmick(PomuGimmick::createWithGimmickId(std::stoi(setup)));
        PomuGimmick* g = PomuGimmick::createWithGimmickId(c.id);
        // The gimmick has to be in the cell before the questions are asked, because several
        // answers depend on what else the cell holds.
        cell->addGimmick(g);
        EXPECT_EQ(g->isDeletable(nullptr), c.deletable) << c.id << " " << setup;
        EXPECT_EQ(g->isMovable(), c.movable) << c.id << " " << setup;
        EXPECT_EQ(g->isFillable(), c.fillable) << c.id << " " << setup;
        EXPECT_EQ(g->isFillableOnDeleted(), c.fillableOnDeleted) << c.id << " " << setup;
        EXPECT_EQ(g->isShuffleable(), c.shuffleable) << c.id << " " << setup;
        EXPECT_EQ(g->isDeletableOnNeighborPomuDeletedNormal(1, nullptr, cell), c.neighbourHit) << c.id;
        // The overload with the extra argument must agree with the shorter one when that argument
        // is empty.
        EXPECT_EQ(g->isDeletableOnNeighborPomuDeletedNormal(1, nullptr, cell, {}), c.neighbourHit) << c.id;
        EXPECT_EQ(g->isFgPlayerNeeded(), c.fgPlayer) << c.id;
        // Needing a foreground player and having one must go together, straight after the gimmick
        // is added.
        EXPECT_EQ(g->getFgPlayer() != nullptr, c.fgPlayer) << c.id;
    }
}

// The rules the base class adds to the property table.
bool layeredId(int id)
{
    // Ids above the last layer of their sweet. Deleting one only steps it down, so the cell is not
    // free to be filled afterwards. The last layers, such as 201, 401 and 501, are left out
    // because deleting them empties the cell.
    return (id >= 202 && id <= 203) || (id >= 402 && id <= 407) || (id >= 502 && id <= 504) ||
           (id >= 702 && id <= 703) || id == 1302 || id == 1322 || id == 2602 || (id >= 3312 && id <= 3313) ||
           (id >= 3502 && id <= 3504) || id == 4002 || id == 5142 || (id >= 5241 && id <= 5243);
}

// Ids that lose a layer when a group next to them is cleared. 5142 is in the set but 5141 is not,
// so a tap turns 5142 into 5141 and later taps leave it alone.
bool hitByNeighbours(int id)
{
    return (id >= 201 && id <= 203) || id == 231 || (id >= 401 && id <= 407) || (id >= 1301 && id <= 1302) ||
           (id >= 1321 && id <= 1322) || (id >= 1401 && id <= 1402) || id == 2601 || (id >= 3501 && id <= 3504) ||
           id == 5142 || (id >= 5240 && id <= 5243);
}

TEST_F(PomuGimmickTest, EveryPlainGimmickAnswersFromThePropertyTable)
{
    BoardPicture& b = draw(".");
    PomuCell* cell = b.at(0, 0);
    std::vector<int> ids;
    for (int id = -1; id <= 5400; ++id)
        ids.push_back(id);
    for (int id : {10001, 10004, 20000, 30001, 30008, 40001, 40003, 99999})
        ids.push_back(id);
    for (int id : ids) {
        // Ids with a class of their own may override these answers, so only plain ones are held to
        // the table.
        if (expectedClass(id) != std::type_index(typeid(PomuGimmick)))
            continue;
        engine::RefPtr<PomuGimmick> g = PomuGimmick::createWithGimmickId(id);
        cell->addGimmick(g.get());
        const bool outer = GimmickInfo::isOuterGimmick(id);
        const bool blocking = GimmickInfo::isBlocking(id);
        // This holds for a cell with nothing else in it. A cover that does not block has nothing
        // beneath it to hit here, so it does not count as deletable.
        const bool deletable = !GimmickInfo::isNeverDeletableGimmick(id) && (!outer || blocking);
        const bool movable = GimmickInfo::isMoveGimmick(id) && !outer;
        EXPECT_EQ(g->isOuter(), outer) << id;
        EXPECT_EQ(g->isDeletable(nullptr), deletable) << id;
        EXPECT_EQ(g->isMovable(), movable) << id;
        // A cover that does not block still lets a piece drop into its cell, while a blocking
        // cover or an inner gimmick does not.
        EXPECT_EQ(g->isFillable(), outer && !blocking) << id;
        EXPECT_EQ(g->isFillableOnDeleted(), !layeredId(id)) << id;
        // Shuffling needs both properties: a gimmick that can move but not be deleted stays where
        // it is.
        EXPECT_EQ(g->isShuffleable(), movable && deletable) << id;
        EXPECT_EQ(g->isDeletableOnNeighborPomuDeletedNormal(1, nullptr, cell), hitByNeighbours(id)) << id;
        EXPECT_EQ(g->isFgPlayerNeeded(), outer && id != 1511 && id != 3301 && id != 3803 && id != 4503 && id != 4602)
            << id;
        EXPECT_EQ(g->getTargetMax(), GimmickInfo::getDeleteCount(id)) << id;
        // All ids share one cell, so it must be empty again before the next pass. A gimmick left
        // behind would change the next one's answers.
        g->clearCell();
        g->removeFromCell();
    }
}

TEST_F(PomuGimmickTest, AGroupTappedBesideAGimmickHitsItByTheNeighbourRule)
{
    // A chocolate of the neighbour set loses one layer; a gimmick outside the set stays whole.
    struct Case {
        int id;
        int after; // its id after the tap, 0 when it left the board
    };
    // 403 and 5142 step down one id and 401 disappears, while 5141 and 4001 are outside the
    // neighbour set and keep their ids.
    for (const Case& c : {Case{403, 402}, Case{401, 0}, Case{5142, 5141}, Case{5141, 5141}, Case{4001, 4001}}) {
        // The tap clears the group, so each case needs a newly drawn board.
        drawBesideGroup();
        // The reference keeps the object alive after it leaves the cell, as 401 does.
        engine::RefPtr<PomuGimmick> g = place(c.id);
        EXPECT_EQ(tapGroup(), 1) << c.id;
        EXPECT_EQ(board->marked('t')->getPomu(), nullptr) << "the group went";
        PomuGimmick* left = board->marked('o')->getInnerGimmick();
        // An empty cell is mapped to 0 so it can be compared with the case's expected id.
        EXPECT_EQ(left != nullptr ? left->getGimmickId() : 0, c.after) << c.id;
        if (c.after != 0) {
            EXPECT_EQ(left, g.get()) << "a layer steps down in place";
        }
    }
}

TEST_F(PomuGimmickTest, OuterQuestionsAskTheCellsCover)
{
    BoardPicture& b = draw(".");
    PomuGimmick* inner = PomuGimmick::createWithGimmickId(311);
    b.at(0, 0)->addGimmick(inner);
    EXPECT_FALSE(inner->isOuterBlocking());
    EXPECT_FALSE(inner->isOuterBlockingButDeletable());
    // The inner gimmick is not touched, yet both answers change, so they must be read from the
    // cell on each call. 4401 blocks the cell but still lets the gimmick below be deleted.
    b.at(0, 0)->addGimmick(PomuGimmick::createWithGimmickId(4401));
    EXPECT_TRUE(inner->isOuterBlocking());
    EXPECT_TRUE(inner->isOuterBlockingButDeletable());
}

TEST_F(PomuGimmickTest, ALayeredSweetStepsDownInPlaceUntilItsLastLayer)
{
    // A piece is drawn under the sweet, which sits in the cell's outer slot; that is why this test
    // reads getOuterGimmick().
    BoardPicture& b = draw("a");
    PomuCell* cell = b.at(0, 0);
    PomuGimmick* d = PomuGimmick::createWithGimmickId(504);
    cell->addGimmick(d);
    // Three hits take 504 down to 501, and the same object has to survive them all. Only the hit
    // after the loop removes it.
    for (int expected : {503, 502, 501}) {
        EXPECT_FALSE(d->isFillableOnDeleted());
        int done = 0;
        d->deleteGimmick([&done] { ++done; }, 3);
        et::stepFrames(120);
        EXPECT_EQ(done, 1) << expected;
        EXPECT_EQ(d->getGimmickId(), expected);
        EXPECT_TRUE(d->getChangeGimmickIdFlg());
        EXPECT_EQ(cell->getOuterGimmick(), d) << "the same object keeps the cell";
    }
    EXPECT_TRUE(fixture->missions.empty()) << "peeling a layer raises no mission";
    EXPECT_TRUE(d->isFillableOnDeleted());
    int done = 0;
    // The last delete takes the sweet off the board, which could free it, and its parent is read
    // afterwards.
    engine::RefPtr<PomuGimmick> keep = d;
    d->deleteGimmick([&done] { ++done; }, 0);
    et::stepFrames(120);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(cell->getOuterGimmick(), nullptr);
    EXPECT_EQ(d->getParent(), nullptr);
    ASSERT_EQ(fixture->missions.size(), 1u);
    // One mission and one decrement are recorded for the whole sweet, under the last layer's id
    // 501 and not the 504 it started as.
    EXPECT_EQ(fixture->missions[0].gimmickId, 501);
    EXPECT_EQ(fixture->decremented(), std::vector<int>({501}));
}

TEST_F(PomuGimmickTest, TheDeleteAllFlagRemovesALayeredSweetAtOnceAsItsFirstLayer)
{
    BoardPicture& b = draw("a");
    PomuGimmick* d = PomuGimmick::createWithGimmickId(504);
    b.at(0, 0)->addGimmick(d);
    d->setIsDeleteAllDecoFlg(true);
    int done = 0;
    d->deleteGimmick([&done] { ++done; }, 0);
    // No frame has been stepped yet, so the decrement has to happen inside the deleteGimmick call
    // and not when the motion ends. It uses 501, the same id as peeling layer by layer would.
    EXPECT_EQ(fixture->decremented(), std::vector<int>({501}));
    et::stepFrames(120);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(b.at(0, 0)->getOuterGimmick(), nullptr);
    ASSERT_EQ(fixture->missions.size(), 1u);
    EXPECT_EQ(fixture->missions[0].gimmickId, 501);
    EXPECT_TRUE(fixture->missions[0].counted);
}

TEST_F(PomuGimmickTest, RemoveAndFlagsChangeNothingOnAPlainGimmick)
{
    BoardPicture& b = draw(".");
    PomuGimmick* g = PomuGimmick::createWithGimmickId(401);
    b.at(0, 0)->addGimmick(g);
    int calls = 0;
    // On a plain gimmick this neither removes it nor runs the callback, so a caller must not wait
    // for that callback to go on.
    g->removeGimmick([&calls] { ++calls; }, 1);
    g->setFlg(5113);
    et::stepFrames(120);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(g->getGimmickId(), 401);
    EXPECT_EQ(b.at(0, 0)->getInnerGimmick(), g);
}

TEST_F(PomuGimmickTest, EveryChangeFlowCompletesOnceAfterItsMotion)
{
    // Wraps a change call in a common shape, so one loop can check them all. The motion is the one
    // expected once the delay has passed.
    struct Flow {
        const char* name;
        std::function<void(PomuGimmick*, std::function<void()>)> run;
        int idAfter;
        const char* motion;
    };
    // The delay is 10 in each flow, but it is the third argument of changeGimmick and the last of
    // the other two. The motions are named after 401, the id before the change, because the new id
    // is checked only once the motion is over.
    const Flow flows[] = {
        {"change", [](PomuGimmick* g, std::function<void()> fn) { g->changeGimmick(402, 3, 10, std::move(fn)); },
         402, "gi_00401_del/del_1"},
        {"return", [](PomuGimmick* g, std::function<void()> fn) { g->returnOriginalGimmick(405, std::move(fn), 10); },
         405, "gi_00401_return/return"},
        {"switch", [](PomuGimmick* g, std::function<void()> fn) { g->switchGimmick(406, std::move(fn), 10); }, 406,
         "gi_00401_change/change"},
    };
    for (const Flow& f : flows) {
        BoardPicture& b = draw(".");
        PomuGimmick* g = PomuGimmick::createWithGimmickId(401);
        b.at(0, 0)->addGimmick(g);
        int done = 0;
        f.run(g, [&done] { ++done; });
        EXPECT_EQ(g->getCurrentAnimeName(), "gi_00401_wait/wait") << f.name << ": idle during the delay";
        // One frame more than the delay of 10, so the motion has begun but the callback must not
        // have run.
        et::stepFrames(11);
        EXPECT_EQ(g->getCurrentAnimeName(), f.motion) << f.name;
        EXPECT_EQ(done, 0) << f.name;
        et::stepFrames(120);
        EXPECT_EQ(done, 1) << f.name;
        EXPECT_EQ(g->getGimmickId(), f.idAfter) << f.name;
        EXPECT_EQ(b.at(0, 0)->getInnerGimmick(), g) << f.name;
    }
}

TEST_F(PomuGimmickTest, ChangingIntoASpecialPieceHandsTheCellToTheBoard)
{
    // The second row lets the target sit at x 0, y 1. Unequal coordinates reveal a swapped pair in
    // the event.
    BoardPicture& b = draw(R"(
.

  .
)");
    PomuCell* cell = b.at(0, 1);
    PomuGimmick* g = PomuGimmick::createWithVariables(401, 2, 0);
    cell->addGimmick(g);
    engine::RefPtr<PomuGimmick> keep = g;
    int done = 0;
    g->changeSuperPomu(10002, 5, [&done] { ++done; });
    et::stepFrames(120);
    EXPECT_EQ(done, 1);
    // The gimmick leaves the cell, and the new piece is requested with its id, the old character 2
    // and the cell's position.
    EXPECT_EQ(cell->getInnerGimmick(), nullptr);
    EXPECT_EQ(g->getParent(), nullptr);
    ASSERT_EQ(fixture->addedPomus.size(), 1u);
    EXPECT_EQ(fixture->addedPomus[0].superPomuId, 10002);
    EXPECT_EQ(fixture->addedPomus[0].pomuId, 2);
    EXPECT_EQ(fixture->addedPomus[0].x, 0);
    EXPECT_EQ(fixture->addedPomus[0].y, 1);
}

TEST_F(PomuGimmickTest, GrowthWaitActionAndActEachCompleteOnce)
{
    BoardPicture& b = draw(".");
    PomuGimmick* g = PomuGimmick::createWithGimmickId(401);
    b.at(0, 0)->addGimmick(g);
    // actionAnimation at the end takes the gimmick out of its cell, and its parent is still read
    // after that.
    engine::RefPtr<PomuGimmick> keep = g;
    int growth = 0, wait = 0, action = 0, act = 0;
    g->playGrowth([&growth] { ++growth; });
    EXPECT_EQ(g->getCurrentAnimeName(), "gi_00401_growth/growth");
    // Each motion gets time to finish before the next one starts; starting early could cut it off
    // and lose its callback.
    et::stepFrames(60);
    g->playWait([&wait] { ++wait; });
    et::stepFrames(60);
    g->playAction([&action] { ++action; });
    EXPECT_EQ(g->getCurrentAnimeName(), "gi_00401_act/act");
    et::stepFrames(60);
    EXPECT_EQ(g->getCurrentAnimeName(), "gi_00401_wait/wait");
    EXPECT_EQ(b.at(0, 0)->getInnerGimmick(), g);
    // Unlike playAction, which returns to the idle motion and keeps the cell, this call ends with
    // the gimmick gone from the board.
    g->actionAnimation([&act] { ++act; });
    et::stepFrames(120);
    EXPECT_EQ(growth, 1);
    EXPECT_EQ(wait, 1);
    EXPECT_EQ(action, 1);
    EXPECT_EQ(act, 1);
    EXPECT_EQ(b.at(0, 0)->getInnerGimmick(), nullptr) << "the act leaves the cell";
    EXPECT_EQ(g->getParent(), nullptr);
}

TEST_F(PomuGimmickTest, MotionNamesByType)
{
    struct Case {
        int type;
        bool turned;
        const char* name;
    };
    // Types 12, 13 and 66 have a right and a left motion and take the left one when the board is
    // turned. Type 21 uses an effect name without the gimmick's id. Types 3 and 74 have no motion
    // and give an empty name.
    const Case cases[] = {
        {0, false, "gi_00401_wait/wait"},        {16, false, "gi_00401_wait/wait"},
        {76, false, "gi_00401_wait/wait"},       {2, false, "gi_00401_appear/appear"},
        {11, false, "gi_00401_wait/glow"},       {51, false, "gi_00401_wait/glow"},
        {12, false, "gi_00401_turn/turn_r_1"},   {12, true, "gi_00401_turn/turn_l_1"},
        {13, false, "gi_00401_turn/turn_r_2"},   {13, true, "gi_00401_turn/turn_l_2"},
        {17, false, "gi_00401_wait/lock"},       {21, false, "ef_del_over/ef_del_over_01"},
        {27, false, "gi_00401_wait/dark"},       {55, false, "gi_00401_growth/growth"},
        {58, false, "gi_00401_fade/fade"},       {59, false, "gi_00401_warp/in"},
        {60, false, "gi_00401_warp/out"},        {62, false, "gi_00401_act/act"},
        {63, false, "gi_00401_back/back"},       {64, false, "gi_00401_return/return"},
        {65, false, "gi_00401_change/change"},   {66, false, "gi_00401_change/change_r"},
        {66, true, "gi_00401_change/change_l"},  {67, false, "gi_00401_change/change_wait"},
        {68, false, "gi_00401_change/change_stop"}, {3, false, ""},
        {74, false, ""},
    };
    engine::RefPtr<PomuGimmick> g = PomuGimmick::createWithGimmickId(401);
    for (const Case& c : cases) {
        // The turned state lives in a shared manager, so it is set for every case and not just the
        // turned ones. The last case leaves it off.
        GameManager::getInstance()->setTurnedAround(c.turned ? 1 : 0);
        int loop = 1;
        EXPECT_EQ(g->getAnmName(static_cast<PomuBase::EAnimeType>(c.type), loop), c.name) << c.type;
    }
    // For id 101 even the idle type gives an empty name, so callers must be ready for that.
    engine::RefPtr<PomuGimmick> hole = PomuGimmick::createWithGimmickId(101);
    int loop = 1;
    EXPECT_EQ(hole->getAnmName(PomuBase::WAIT, loop), "");
}

TEST_F(PomuGimmickTest, TheDeleteMotionShowsAnOpenMission)
{
    // One tutorial step to run while the board plays.
    rapidjson::Document master;
    master.Parse(R"({ "MastTutorial": [ {"tutorialId": 500, "type": 1, "trigger": 0, "stage": 0, "nextId": 0} ] })");
    TutorialInfo::getInstance()->AddTutorialMastFromJson(master);
    struct Case {
        bool deleteAll, open401, open402, tutorial;
        const char* name;
    };
    // Without the flag, 402 plays del_1, or del_2 if mission 402 is open. With the flag it plays
    // del_all, or del_2 if mission 401 is open, because deleting everything counts as the first
    // layer. A running tutorial ignores open missions: del_2 becomes del_1 in the sixth row and
    // del_all in the seventh.
    const Case cases[] = {
        {false, false, false, false, "gi_00402_del/del_1"},  {false, false, true, false, "gi_00402_del/del_2"},
        {true, false, false, false, "gi_00402_del/del_all"}, {true, true, false, false, "gi_00402_del/del_2"},
        {true, false, true, false, "gi_00402_del/del_all"},  {false, false, true, true, "gi_00402_del/del_1"},
        {true, true, false, true, "gi_00402_del/del_all"},
    };
    TutorialManager* tutorial = TutorialManager::getInstance();
    for (const Case& c : cases) {
        engine::RefPtr<PomuGimmick> g = PomuGimmick::createWithGimmickId(402);
        g->setIsDeleteAllDecoFlg(c.deleteAll);
        std::vector<int> open;
        if (c.open401)
            open.push_back(401);
        if (c.open402)
            open.push_back(402);
        // The list is built anew for each case, and an empty one is passed too, so missions opened
        // for an earlier case do not linger.
        fixture->setOpenMissions(open);
        // The tutorial manager is shared, so each case either starts the step or skips whatever
        // the previous case left running.
        if (c.tutorial)
            tutorial->startTutorial(500);
        else
            tutorial->skipTutorial(false);
        int loop = 1;
        EXPECT_EQ(g->getAnmName(PomuBase::DELETE, loop), c.name)
            << c.deleteAll << c.open401 << c.open402 << c.tutorial;
    }
    // Both singletons outlive the test. Without this clean-up, a running tutorial or its master
    // data would carry over into later tests.
    tutorial->skipTutorial(false);
    TutorialInfo::getInstance()->clearAllMaster();
}

TEST_F(PomuGimmickTest, AnimationDataPrefersTheEventAndDinnerVariants)
{
    struct Case {
        bool eventMap, dinnerMap;
        const char* available;
        const char* key;
    };
    // A variant is chosen only when the map type matches and its data is loaded. Otherwise the
    // plain key is used, as in the last row, where dinner data exists but the map is a normal one.
    const Case cases[] = {
        {false, false, "", "gi_00401"},
        {true, false, "gi_00401_ev12", "gi_00401_ev12"},
        {true, false, "", "gi_00401"},
        {false, true, "gi_00401_di", "gi_00401_di"},
        {false, true, "", "gi_00401"},
        {false, false, "gi_00401_di", "gi_00401"},
    };
    // The event id supplies the suffix of the event key, here gi_00401_ev12.
    GameManager::getInstance()->getGameData()->setLastEventId("ev12");
    ss::ResourceManager* files = ss::ResourceManager::getInstance();
    for (const Case& c : cases) {
        // Data from the previous case must go first, or a variant that should be unavailable would
        // still be found.
        files->removeAllData();
        for (const char* key : {"gi_00401", c.available})
            if (*key != '\0')
                files->addDataWithKey(key, ss::ProjectData::makePlaceholder(), "", "");
        // The map type is set before the gimmick is created and played, so whichever step picks
        // the key sees the right map.
        GameManager::getInstance()->getGameData()->setLastMapType(c.eventMap ? MapInfo::EVENT : c.dinnerMap ? MapInfo::DINNER : MapInfo::NORMAL);
        engine::RefPtr<PomuGimmick> g = PomuGimmick::createWithGimmickId(401);
        g->playAnime(PomuBase::WAIT, 1);
        // The gimmick and its player each report a key, and both must name the same data.
        EXPECT_EQ(g->getSsbpDataKey(), c.key) << c.available;
        EXPECT_EQ(g->getMainPlayer()->getDataKey(), c.key) << c.available;
    }
    files->removeAllData();
}

TEST_F(PomuGimmickTest, AnImageOnlyGimmickPlaysItsIdleWithoutACell)
{
    engine::RefPtr<PomuGimmick> g = PomuGimmick::createWithGimmickForImageOnly(1791, 3);
    EXPECT_TRUE(g->isImageOnly());
    // Id 1791 is replaced by a kind from 1711 to 1761 at creation. A range is checked because the
    // choice is random, and relying on the exact kind would tie the test to the seed.
    EXPECT_GE(g->getGimmickId(), 1711);
    EXPECT_LE(g->getGimmickId(), 1761);
    EXPECT_EQ(g->getPomuId(), 3);
    EXPECT_NE(g->getMainPlayer(), nullptr);
    // No playAnime call is made here, so creation alone has to start the idle motion.
    EXPECT_EQ(g->getCurrentAnimeType(), PomuBase::STOP);
}

} // namespace
