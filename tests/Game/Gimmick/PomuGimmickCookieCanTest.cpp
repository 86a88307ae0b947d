/*
 * Checks four-cell gimmicks that are worn down over several hits: parfait portraits, cookie cans,
 * portrait cans and assortment cans. A gimmick is added at o, covers l, r and f too, and is hit by
 * tapping the group above it or by calling playDamage directly; nextMoveOf restores the group
 * between taps. Some tests register small animation data before creating the can, so that they can
 * read its count, flying cookies and visible parts from the players. StageInfo is shared by the
 * whole program, so its data is reset around each test.
 */
#include "Game/Gimmick/PomuGimmickCookieCan.h"

#include "Data/StageInfo.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"
#include "support/GimmickBoardTest.h"
#include "support/GimmickData.h"

#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace et = engine::testing;
using Data = pomutest::GimmickData;

namespace {

// A four-cell gimmick on o (with l, r and f) below a group t-u-v of character 1; each of t, u and v touches
// o.
const char* const BESIDE_THREE = R"(
  a

a   a

  .

.   .

  .
)";
// Used with both pictures. In BESIDE_TWO the mark v lies on an empty cell, so there only t and u
// hold pieces.
const char* const BESIDE_THREE_MARKS = R"(
  t

u   v

  o

l   r

  f
)";
// The same with the two-piece group t-u only.
const char* const BESIDE_TWO = R"(
  a

a   .

  .

.   .

  .
)";

class PomuGimmickCookieCanTest : public pomutest::GimmickBoardTest
{
  protected:
    void SetUp() override
    {
        GimmickBoardTest::SetUp();
        StageInfo::getInstance()->initPrepareData(0);
    }
    void TearDown() override
    {
        // The lotted characters a test sets live in a singleton and would otherwise still be there
        // for whatever test runs next.
        StageInfo::getInstance()->initPrepareData(0);
        GimmickBoardTest::TearDown();
    }
    template <class T> T* placeLarge(int id, int pomuId = 0)
    {
        auto* g = static_cast<T*>(PomuGimmick::createWithVariables(id, pomuId, 0));
        // Adding the gimmick to o alone is enough for it to cover l, r and f as well, so the board
        // needs those cells free below the group.
        board->marked('o')->addGimmick(g);
        return g;
    }
    /// The group's pieces (t, u and v where drawn) back, all of character `pomuId`; flags and hits cleared.
    void nextMoveOf(int pomuId)
    {
        nextMove();
        for (char mark : {'t', 'u', 'v'}) {
            PomuCell* c = board->marked(mark);
            if (c == nullptr)
                continue;
            // A cell that was drawn empty also gets a piece, so after this call v is filled in
            // BESIDE_TWO too and the group has three pieces.
            if (c->getPomu() == nullptr)
                c->addPomu(nullptr, nullptr, nullptr, 1, pomuId);
            // Runs for old and new pieces alike, so pieces that survived the last move also change
            // character and the marked cells form one group.
            c->getPomu()->setPomuId(pomuId, 1);
        }
    }
    std::vector<pomutest::GimmickFixture::Mission> gimmickMissions() const
    {
        std::vector<pomutest::GimmickFixture::Mission> out;
        // Leaves out the id 1 records, so that a size of one below means the large gimmick
        // reported once, not once for each of its four cells.
        for (const auto& m : fixture->missions)
            if (m.gimmickId != 1)
                out.push_back(m);
        return out;
    }
    /// Flying players on the board named after `prefix`.
    int flying(const std::string& prefix) const
    {
        int n = 0;
        // Searching backwards from position 0 can only match at the start of the name, so this is
        // a prefix test. A full name such as gi_01101_cookie/01_del counts one cookie, and
        // gi_01101_cookie/ counts them whatever their number.
        for (engine::Node* child : board->board()->getChildren())
            if (child->getName().rfind(prefix, 0) == 0)
                ++n;
        return n;
    }
    static std::string numbered(const char* format, int n)
    {
        char buf[64];
        // The format must take exactly one int. With %02d the number 5 becomes 05, which matches
        // the two-digit part names, and a text over 63 characters would be cut.
        std::snprintf(buf, sizeof buf, format, n);
        return buf;
    }
};

// --- parfait portrait --------------------------------------------------------------------------------------

TEST_F(PomuGimmickCookieCanTest, AParfaitLosesTheParfaitOfTheHittingCharacterAndIgnoresOthers)
{
    // Set before the parfait is created, because its characters come from the lotted ones and are
    // read as soon as it is placed.
    StageInfo::getInstance()->setLottedPomuId({1, 2});
    draw(BESIDE_TWO, BESIDE_THREE_MARKS);
    auto* parfait = placeLarge<PomuGimmickParfaitPortrait>(3202);
    engine::RefPtr<PomuGimmick> keep = parfait;
    ASSERT_EQ(parfait->getPomuIds().size(), 2u);
    // The order of the characters in the slots isn't assumed, so the slot of character 1 is looked
    // up first.
    const int slotOf1 = parfait->getPomuIds()[0] == 1 ? 0 : 1;
    for (char c : std::string("olrf"))
        ASSERT_EQ(board->marked(c)->getInnerGimmick(), parfait) << c;

    EXPECT_EQ(tapGroup(), 1);
    EXPECT_EQ(parfait->getStandingCount(), 1);
    EXPECT_FALSE(parfait->isSlotStanding(slotOf1));
    EXPECT_EQ(parfait->getHitPomuId(), 0) << "the hit consumed the recorded character";
    EXPECT_TRUE(gimmickMissions().empty());

    nextMoveOf(1);
    // The remaining parfait belongs to character 2. Character 1 was one of the parfait's own but
    // has none standing, so this hit takes nothing; a character that was never held takes a random
    // one instead, as a later test shows.
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_EQ(parfait->getStandingCount(), 1) << "character 1 has no parfait left";
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), parfait);

    nextMoveOf(2);
    // The last parfait falls to its own character. The gimmick then clears its four cells and
    // reports 3201, although it was created as 3202.
    EXPECT_EQ(tapGroup(), 1);
    for (char c : std::string("olrf"))
        EXPECT_EQ(board->marked(c)->getInnerGimmick(), nullptr) << c;
    EXPECT_EQ(parfait->getParent(), nullptr);
    ASSERT_EQ(gimmickMissions().size(), 1u);
    EXPECT_EQ(gimmickMissions()[0].gimmickId, 3201);
}

TEST_F(PomuGimmickCookieCanTest, AParfaitOfTwoEqualCharactersLosesOneParfaitPerGroup)
{
    StageInfo::getInstance()->setLottedPomuId({1, 1});
    draw(BESIDE_THREE, BESIDE_THREE_MARKS);
    auto* parfait = placeLarge<PomuGimmickParfaitPortrait>(3202);
    engine::RefPtr<PomuGimmick> keep = parfait;
    // t, u and v each touch the gimmick, yet only one parfait falls, from 2 to 1, because it
    // counts groups and not pieces. A cookie can loses three to the same tap.
    EXPECT_EQ(tapGroup(), 1) << "three pieces beside it, one group";
    EXPECT_EQ(parfait->getStandingCount(), 1);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), parfait);
    nextMoveOf(1);
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr);
    EXPECT_EQ(gimmickMissions().size(), 1u);
}

TEST_F(PomuGimmickCookieCanTest, AParfaitHitByACharacterItDoesNotHoldLosesARandomParfait)
{
    StageInfo::getInstance()->setLottedPomuId({1, 2, 3});
    draw(BESIDE_TWO, BESIDE_THREE_MARKS);
    auto* parfait = placeLarge<PomuGimmickParfaitPortrait>(3204);
    ASSERT_EQ(parfait->getPomuIds().size(), 3u);
    // Four parfaits stand for only three lotted characters, so the number standing isn't the
    // number of characters.
    EXPECT_EQ(parfait->getStandingCount(), 4);
    // The character is set by hand, since no group of character 7 is on the board. It matches no
    // slot, but one parfait still falls, from 4 to 3, and the target maximum follows the number
    // standing.
    parfait->setHitPomuId(7);
    parfait->playDamage(1, 0, nullptr);
    et::stepFrames(60);
    EXPECT_EQ(parfait->getStandingCount(), 3);
    EXPECT_EQ(parfait->getTargetMax(), 3);
    EXPECT_EQ(parfait->getCurrentAnimeType(), PomuBase::STOP);
}

TEST_F(PomuGimmickCookieCanTest, AParfaitWithOneParfaitLeftIsADeleteTargetAndCountsAs3201)
{
    StageInfo::getInstance()->setLottedPomuId({1, 2});
    draw(BESIDE_TWO, BESIDE_THREE_MARKS);
    for (int id : {3201, 3202, 3203, 3204}) {
        engine::RefPtr<PomuGimmickParfaitPortrait> parfait =
            static_cast<PomuGimmickParfaitPortrait*>(PomuGimmick::createWithGimmickId(id));
        // The last digit of the id is the number of parfaits, so 3203 starts with three. Only with
        // one left would the next hit end it, hence 3201 alone is a delete target. The delete
        // motion is taken from 3201 for all four ids.
        EXPECT_EQ(parfait->getStandingCount(), id - 3200);
        EXPECT_EQ(parfait->isDeleteTarget(), id == 3201) << id;
        EXPECT_EQ(parfait->getAnimeName(PomuBase::DELETE), "gi_03201_del_null/all_null");
    }
}

// --- cookie cans -------------------------------------------------------------------------------------------

TEST_F(PomuGimmickCookieCanTest, ThreePiecesBesideACookieCanTakeThreeCookies)
{
    draw(BESIDE_THREE, BESIDE_THREE_MARKS);
    auto* can = placeLarge<PomuGimmickCookieCan>(1101);
    EXPECT_EQ(can->getRemainingCount(), 15);
    EXPECT_EQ(tapGroup(), 1);
    // One cookie goes for each piece that touches the can, so t, u and v take 15 down to 12.
    EXPECT_EQ(can->getRemainingCount(), 12);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), can);
    EXPECT_TRUE(gimmickMissions().empty());
}

TEST_F(PomuGimmickCookieCanTest, CookiesGoThreeFramesApartAndTheCanCountsDown)
{
    Data data;
    std::vector<std::string> numbers;
    // Sixteen names from 00 to 15, so the position of a cell in the list equals the number it
    // shows. That is why the override can be compared with the cookie count directly.
    for (int n = 0; n <= 15; ++n)
        numbers.push_back(numbered("cookie_num_%02d", n));
    ASSERT_TRUE(data.add("gi_01101",
                         {{"gi_01101_wait", {{"cookie_num_15"}, {"cookie_num_base"}}, {{"wait", 10}}},
                          {"gi_01101_del_null", {{"cookie_num_15"}}, {{"all_null", 20}}}},
                         {{"gi_01101", numbers}}))
        << data.error();
    draw(BESIDE_THREE, BESIDE_THREE_MARKS);
    auto* can = placeLarge<PomuGimmickCookieCan>(1101);
    AnimationPlayer* main = can->getMainPlayer();
    EXPECT_EQ(main->getCellOverride(main->indexOfPart("cookie_num_15")), 15);

    // Three cookies are taken with a start delay of 2. They go at frames 2, 5 and 8, and the
    // checks at frames 3, 6 and 9 each find one more. The count itself drops to 12 at once, before
    // any cookie moves.
    can->playDamage(3, 2, nullptr);
    EXPECT_EQ(can->getRemainingCount(), 12) << "counted down at once";
    // Cookie n goes at frame 2 + 3 (n - 1); summed frame times may land a step a frame late.
    et::stepFrames(3);
    EXPECT_EQ(flying("gi_01101_cookie/01_del"), 1);
    EXPECT_EQ(flying("gi_01101_cookie/02_del"), 0);
    et::stepFrames(3);
    EXPECT_EQ(flying("gi_01101_cookie/02_del"), 1);
    EXPECT_EQ(flying("gi_01101_cookie/03_del"), 0);
    et::stepFrames(3);
    EXPECT_EQ(flying("gi_01101_cookie/03_del"), 1);
    et::stepFrames(60);
    EXPECT_EQ(flying("gi_01101_cookie/"), 0) << "each cookie removes itself";
    EXPECT_EQ(can->getCurrentAnimeType(), PomuBase::STOP);
    // The part keeps its name, cookie_num_15, and only its cell changes, now to the one for 12.
    EXPECT_EQ(main->getCellOverride(main->indexOfPart("cookie_num_15")), 12);
}

TEST_F(PomuGimmickCookieCanTest, TheLastCookiePlaysTheSecondDeleteLookWhileItsMissionIsOpen)
{
    Data data;
    // The delete looks rest on an idle animation until the can plays them.
    const std::vector<Data::Part> parts = {
        {"gi_01101_del_base_del_1", "instance", "gi_01101_del_base/idle"},
        {"gi_01101_del_base_del_2", "instance", "gi_01101_del_base/idle"},
        {"gi_01101_del_cover_del_1", "instance", "gi_01101_del_cover/idle"},
        {"gi_01101_del_cover_del_2", "instance", "gi_01101_del_cover/idle"}};
    ASSERT_TRUE(data.add("gi_01101",
                         {{"gi_01101_del_null", parts, {{"all_null", 20}}},
                          {"gi_01101_del_base", {{"base"}}, {{"idle", 8}, {"del_1", 8}, {"del_2", 8}}},
                          {"gi_01101_del_cover", {{"cover"}}, {{"idle", 8}, {"del_1", 8}, {"del_2", 8}}}}))
        << data.error();
    for (bool open : {false, true}) {
        draw(BESIDE_THREE, BESIDE_THREE_MARKS);
        fixture->setOpenMissions(open ? std::vector<int>{1101} : std::vector<int>{});
        auto* can = placeLarge<PomuGimmickCookieCan>(1101);
        engine::RefPtr<PomuGimmick> keep = can;
        // Fourteen of the fifteen cookies go first, so the can is left with one. The last of them
        // leaves at frame 39 (3 times 13), well within the 120 frames, and no earlier cookie is
        // still flying when the delete starts.
        can->playDamage(14, 0, nullptr);
        et::stepFrames(120);
        int done = 0;
        // Deleting the can takes its last cookie too, which is why 15_del is in flight one frame
        // later.
        can->deleteGimmick([&done] { ++done; }, 0);
        et::stepFrames(1);
        AnimationPlayer* main = can->getMainPlayer();
        for (const char* variant : {"del_1", "del_2"}) {
            AnimationPlayer* nested = main->playerOfPart(std::string("gi_01101_del_base_") + variant);
            ASSERT_NE(nested, nullptr);
            // With the mission open del_2 plays and del_1 stays on idle; with it not open the
            // roles are swapped. Both sides of the comparison being equal covers the two cases.
            const bool played = open == (std::string(variant) == "del_2");
            EXPECT_EQ(nested->getPlayAnimeName(),
                      played ? std::string("gi_01101_del_base/") + variant : "gi_01101_del_base/idle")
                << variant << (open ? " open" : " done");
        }
        EXPECT_EQ(flying("gi_01101_cookie/15_del"), 1);
        et::stepFrames(60);
        EXPECT_EQ(done, 1);
        for (char c : std::string("olrf"))
            EXPECT_EQ(board->marked(c)->getInnerGimmick(), nullptr) << c;
        // The mission is recorded in both rounds, so an open mission affects the look and not the
        // report.
        ASSERT_EQ(gimmickMissions().size(), 1u);
        EXPECT_EQ(gimmickMissions()[0].gimmickId, 1101);
    }
}

TEST_F(PomuGimmickCookieCanTest, APortraitCookieCanTakesCookiesOnlyFromItsOwnCharacter)
{
    for (int pomuId : {1, 2}) {
        draw(BESIDE_THREE, BESIDE_THREE_MARKS);
        auto* can = placeLarge<PomuGimmickCookieCanPortrait>(2301, pomuId);
        EXPECT_EQ(can->getRemainingCount(), 10);
        EXPECT_EQ(tapGroup(), 1);
        // The group is of character 1. A can of that character loses one cookie per touching
        // piece, 10 to 7, while the can of character 2 stays at 10.
        EXPECT_EQ(can->getRemainingCount(), pomuId == 1 ? 7 : 10) << pomuId;
    }
}

TEST_F(PomuGimmickCookieCanTest, APortraitCookieCanCountsItsTenCookiesOnItsOwnCountPart)
{
    Data data;
    std::vector<std::string> numbers;
    for (int n = 0; n <= 10; ++n)
        numbers.push_back(numbered("cookie_num_%02d", n));
    ASSERT_TRUE(
        data.add("gi_02301", {{"gi_02301_wait", {{"cookie_num"}}, {{"wait", 10}}}}, {{"gi_02301", numbers}}))
        << data.error();
    draw(BESIDE_THREE, BESIDE_THREE_MARKS);
    auto* can = placeLarge<PomuGimmickCookieCanPortrait>(2301, 1);
    // Four of ten cookies leave 6, and the cell override on cookie_num ends at 6. Unlike the plain
    // can, this one shows its number on a part without a number in its name.
    can->playDamage(4, 0, nullptr);
    et::stepFrames(80);
    AnimationPlayer* main = can->getMainPlayer();
    EXPECT_EQ(main->getCellOverride(main->indexOfPart("cookie_num")), 6);
}

TEST_F(PomuGimmickCookieCanTest, AnAssortmentCanIsHitOnlyOnceItIsFull)
{
    draw(BESIDE_THREE, BESIDE_THREE_MARKS);
    auto* can = placeLarge<PomuGimmickAssortmentCookieCan>(5350);
    engine::RefPtr<PomuGimmick> keep = can;
    EXPECT_TRUE(can->isEmptyCan());
    EXPECT_TRUE(board->marked('o')->hasEmptyAssortmentCookieCan());
    EXPECT_EQ(tapGroup(), 1);
    // An empty can already reports 8 remaining, so this number alone doesn't tell whether it can
    // be hit.
    EXPECT_EQ(can->getRemainingCount(), 8) << "an empty can ignores its neighbours";

    // The can fills in two steps: the first returns false and leaves it half full with 3 cookies,
    // the second returns true and makes it full with 3 + 3 = 6.
    EXPECT_FALSE(can->assortment(3));
    EXPECT_EQ(can->getFill(), PomuGimmickAssortmentCookieCan::HALF);
    EXPECT_EQ(can->getCookiePercent(), 50);
    nextMoveOf(1);
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_EQ(can->getRemainingCount(), 3) << "half full it still ignores them";

    EXPECT_TRUE(can->assortment(3));
    EXPECT_EQ(can->getFill(), PomuGimmickAssortmentCookieCan::FULL);
    EXPECT_EQ(can->getRemainingCount(), 6);
    EXPECT_EQ(can->getCookiePercent(), 100);
    // The result tells whether the can is full, not whether cookies were taken: it is true again
    // here, but the total stays 6.
    EXPECT_TRUE(can->assortment(5)) << "a full can takes nothing";
    EXPECT_EQ(can->getTotalCookies(), 6);
    EXPECT_FALSE(can->isEmptyCan());

    nextMoveOf(1);
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_EQ(can->getRemainingCount(), 3);
    // Once the can is full the percentage is what remains of the total: 3 of 6 gives 50, the same
    // value as for the half-filled can before.
    EXPECT_EQ(can->getCookiePercent(), 50);
    nextMoveOf(1);
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr) << "the last three cookies take the can";
    ASSERT_EQ(gimmickMissions().size(), 1u);
    EXPECT_EQ(gimmickMissions()[0].gimmickId, 5350);
}

TEST_F(PomuGimmickCookieCanTest, AnAssortmentCanShowsItsFillingAndItsLastCookies)
{
    Data data;
    std::vector<Data::Part> parts = {{"cookie_num_8"}};
    for (int n = 1; n <= 15; ++n)
        parts.push_back({numbered("gi_05350_cookie_%02d_stop_1", n)});
    ASSERT_TRUE(data.add("gi_05350", {{"gi_05350_wait", parts, {{"wait", 10}}},
                                      {"gi_05350_in", parts, {{"in_sample", 10}, {"in_sample_1", 10}}}}))
        << data.error();
    draw(BESIDE_THREE, BESIDE_THREE_MARKS);
    auto* can = placeLarge<PomuGimmickAssortmentCookieCan>(5350);
    AnimationPlayer* main = can->getMainPlayer();
    // The visibility comes from the player's current state, so frames and playPomuStop must have
    // run before it means anything. A part the player doesn't know fails the inner check instead
    // of passing as hidden.
    auto shown = [main](int n) {
        ss::PartState state;
        EXPECT_TRUE(main->getPartState(state, numbered("gi_05350_cookie_%02d_stop_1", n)));
        return state.visible;
    };
    can->assortment(4);
    can->updateCookie();
    EXPECT_EQ(main->getPlayAnimeName(), "gi_05350_in/in_sample");
    // The filling animation lasts 10 frames, so 20 carry it past its end. playPomuStop then brings
    // the can to rest before the cookies are read.
    et::stepFrames(20);
    can->playPomuStop();
    // Half full shows eight of the fifteen cookie parts, 1 to 6 with 9 and 10, whatever number of
    // cookies was put in.
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(shown(n), n <= 6 || n == 9 || n == 10) << n;
    // The second filling makes the can full with 4 + 6 = 10 cookies. It plays in_sample_1 and not
    // in_sample, and afterwards the fifteen parts are visible.
    can->assortment(6);
    can->updateCookie();
    EXPECT_EQ(main->getPlayAnimeName(), "gi_05350_in/in_sample_1");
    et::stepFrames(20);
    can->playPomuStop();
    for (int n = 1; n <= 15; ++n)
        EXPECT_TRUE(shown(n)) << n;
    // Five of the ten cookies go, which leaves 50 percent. Half of 15 parts is 7.5, drawn as 7, so
    // parts 9 to 15 stay visible and 1 to 8 are hidden.
    can->playDamage(5, 0, nullptr);
    et::stepFrames(80);
    // Half the cookies left: 7 of 15 drawn, the last ones.
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(shown(n), n >= 9) << n;
}

} // namespace
