/*
 * Checks gimmicks that show a character and react according to it. placePortrait creates one with
 * a given id and character and puts it on a marked cell; a test then taps the neighbouring group,
 * asks the deletion predicates directly, or plays a motion and reads the animation player. Most
 * kinds compare their character with that of the deleted group, whereas the jelly portrait looks
 * at the piece in its own cell. The change portraits swap their character partway through a
 * motion, and later matches use the new one.
 */
#include "Game/Gimmick/PomuGimmickPortrait.h"

#include "App/GameManager.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Master/StageSetMast.h"
#include "support/GimmickBoardTest.h"
#include "support/GimmickData.h"

#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

namespace et = engine::testing;

namespace {

class PomuGimmickPortraitTest : public pomutest::GimmickBoardTest
{
  protected:
    /// A portrait of `id` showing character `pomuId` on the cell marked o.
    template <class T = PomuGimmick> T* placePortrait(int id, int pomuId, char mark = 'o')
    {
        // The cast is unchecked, so T has to be the class that is really created for the id. The
        // returned pointer holds no reference: a test that clears the portrait keeps a RefPtr
        // beside it.
        auto* g = static_cast<T*>(PomuGimmick::createWithVariables(id, pomuId, 0));
        board->marked(mark)->addGimmick(g);
        return g;
    }
    /// The delete-mission events of gimmicks, in order (the deleted pieces raise their own).
    std::vector<pomutest::GimmickFixture::Mission> gimmickMissions() const
    {
        std::vector<pomutest::GimmickFixture::Mission> out;
        for (const auto& m : fixture->missions)
            if (m.gimmickId != 1)
                out.push_back(m);
        return out;
    }
};

TEST_F(PomuGimmickPortraitTest, OnlyAGroupOfThePortraitsOwnCharacterClearsIt)
{
    // The tapped group t-u is of character 1.
    for (int id : {601, 611, 2001, 2401, 4001, 4501}) {
        // Character 1 matches the tapped group and clears the portrait; character 2 is the
        // counterexample that must stay.
        for (int pomuId : {1, 2}) {
            // Each case needs a fresh board and an empty event list. Otherwise the event of 601
            // with character 1 would still be there when character 2 expects none.
            drawBesideGroup();
            PomuGimmick* portrait = placePortrait(id, pomuId);
            engine::RefPtr<PomuGimmick> keep = portrait;
            // The result is 1 whether or not the portrait goes, so only the cell and the events
            // tell the two outcomes apart.
            EXPECT_EQ(tapGroup(), 1) << id;
            const bool cleared = pomuId == 1;
            EXPECT_EQ(board->marked('o')->getInnerGimmick() == nullptr, cleared) << id << " of " << pomuId;
            const auto missions = gimmickMissions();
            // An assertion that stops the test, because missions[0] is read next and must exist.
            ASSERT_EQ(missions.size(), cleared ? 1u : 0u) << id;
            if (cleared) {
                EXPECT_EQ(missions[0].gimmickId, id);
                EXPECT_EQ(missions[0].pomuId, 1);
            }
        }
    }
}

TEST_F(PomuGimmickPortraitTest, ATwoLayerCaramelPortraitStepsDownKeepingItsCharacter)
{
    drawBesideGroup();
    PomuGimmick* caramel = placePortrait(4002, 1);
    engine::RefPtr<PomuGimmick> keep = caramel;
    EXPECT_EQ(tapGroup(), 1);
    // The first hit turns 4002 into 4001 on the same object and raises no event; only the second
    // hit empties the cell.
    EXPECT_EQ(caramel->getGimmickId(), 4001);
    EXPECT_EQ(caramel->getPomuId(), 1);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), caramel);
    EXPECT_TRUE(gimmickMissions().empty());
    nextMove();
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr);
    ASSERT_EQ(gimmickMissions().size(), 1u);
    // The event carries the id the portrait has when it goes, 4001, not the 4002 it was created
    // with.
    EXPECT_EQ(gimmickMissions()[0].gimmickId, 4001);
}

TEST_F(PomuGimmickPortraitTest, ADorayakiIsNeverBrokenFromNextDoorAndActsWithItsDeleteLook)
{
    drawBesideGroup();
    // Its character equals the group's, so a mismatch cannot be what keeps it on the board.
    PomuGimmick* dorayaki = placePortrait(4502, 1);
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), dorayaki);
    // Both motions live in the same pack: acting plays del_2, while deletion plays del_1.
    EXPECT_EQ(dorayaki->getAnimeName(PomuGimmick::ANIME_ACT), "gi_04502_del/del_2");
    EXPECT_EQ(dorayaki->getAnimeName(PomuBase::DELETE), "gi_04502_del/del_1");
}

TEST_F(PomuGimmickPortraitTest, WhichPortraitsTurnWithTheBoard)
{
    for (int id : {601, 611, 2001, 2401, 1201})
        EXPECT_TRUE(PomuGimmick::createWithGimmickId(id)->isTurnGimmick()) << id;
    for (int id : {4001, 4002, 4501, 4502})
        EXPECT_FALSE(PomuGimmick::createWithGimmickId(id)->isTurnGimmick()) << id;
}

TEST_F(PomuGimmickPortraitTest, AJellyPortraitGoesWithAPieceOfItsCharacterOrAnItemTargetUnderIt)
{
    struct Case
    {
        // A pieceGimmickId of 0 stands for an empty cell. fromOwnCell is the answer expected when
        // isDeletable gets the portrait's cell, fromElsewhere the one for a null cell.
        int pieceGimmickId, piecePomuId;
        bool fromOwnCell, fromElsewhere;
    };
    const Case cases[] = {
        {1, 3, true, true},      // its own character
        {1, 2, false, false},    // another character
        {40001, 2, true, false}, // an item target of any character, asked from its own cell
        {40002, 3, true, false}, // item targets of its own character
        {40003, 3, true, false}, {40002, 2, false, false}, // ... and of another
        {0, 0, false, false},                              // no piece
    };
    for (const Case& c : cases) {
        draw(".", "o");
        PomuCell* own = board->marked('o');
        if (c.pieceGimmickId != 0)
            own->addPomu(nullptr, nullptr, nullptr, c.pieceGimmickId, c.piecePomuId);
        // Shows character 3 in each row. Row {40001, 2} thus has a differing character and is
        // still deletable from its own cell, while {40002, 2} is not.
        auto* portrait = placePortrait<PomuGimmickJellyPortrait>(1201, 3);
        EXPECT_EQ(portrait->isDeletable(own), c.fromOwnCell) << c.pieceGimmickId << "/" << c.piecePomuId;
        EXPECT_EQ(portrait->isDeletable(nullptr), c.fromElsewhere)
            << c.pieceGimmickId << "/" << c.piecePomuId;
        // Even a neighbouring group of its own character 3 never clears it, whatever lies in the
        // cell.
        EXPECT_FALSE(portrait->isDeletableOnNeighborPomuDeletedNormal(3, nullptr, own));
    }
}

TEST_F(PomuGimmickPortraitTest, AJellyPortraitWaitsMatchedOverItsOwnCharacter)
{
    // The letter c draws a piece of character 3, the one the portrait shows.
    draw("c", "o");
    auto* portrait = placePortrait<PomuGimmickJellyPortrait>(1201, 3);
    int loop = 1;
    EXPECT_EQ(portrait->getAnmName(PomuBase::WAIT, loop), "gi_01201_wait/wait_match");
    EXPECT_EQ(loop, 0);
    // Only the piece changes here. The portrait must compare again at each call, so its waiting
    // motion falls back from wait_match to the looping wait.
    board->marked('o')->getPomu()->setPomuId(2, 1);
    loop = 1;
    EXPECT_EQ(portrait->getAnmName(PomuBase::WAIT, loop), "gi_01201_wait/wait");
    EXPECT_EQ(loop, 1);
}

TEST_F(PomuGimmickPortraitTest, APortraitFacesRightUnturnedLeftTurnedAndTheOtherWayWhileTurning)
{
    pomutest::GimmickData data;
    const std::vector<pomutest::GimmickData::Part> parts = {{"ch_dummy"}, {"ch_dummy_1"}};
    // The cells are listed right first, then left, which gives them the indices 0 and 1 used as
    // RIGHT and LEFT below.
    ASSERT_TRUE(data.add(
        "gi_00601",
        {{"gi_00601_wait", parts, {{"wait"}}}, {"gi_00601_turn", parts, {{"turn_r_1"}, {"turn_l_1"}}}},
        {{"ch_dummy", {"ch_gimmick_09_0000_r", "ch_gimmick_09_0000_l"}}}))
        << data.error();
    constexpr int RIGHT = 0;
    constexpr int LEFT = 1;
    struct Case
    {
        bool turned;
        PomuBase::EAnimeType type;
        int cell;
    };
    // At rest the side follows the board. During a turn it is already the side being turned to:
    // unturned rests on 0 and turns with 1, turned rests on 1 and turns with 0.
    for (const Case& c : {Case{false, PomuBase::STOP, RIGHT}, Case{true, PomuBase::STOP, LEFT},
                          Case{false, PomuBase::TURN_1, LEFT}, Case{true, PomuBase::TURN_1, RIGHT}}) {
        draw(".", "o");
        // Set before the motion starts, since playAnime picks the cell according to the board's
        // side.
        GameManager::getInstance()->setTurnedAround(c.turned ? 1 : 0);
        PomuGimmick* portrait = placePortrait(601, 2);
        portrait->playAnime(c.type, 1);
        AnimationPlayer* player = portrait->getMainPlayer();
        // Both parts that draw the character must switch together, or the portrait would show two
        // sides at once.
        for (const char* part : {"ch_dummy", "ch_dummy_1"})
            EXPECT_EQ(player->getCellOverride(player->indexOfPart(part)), c.cell)
                << part << (c.turned ? " turned" : " unturned") << " type " << c.type;
    }
}

TEST_F(PomuGimmickPortraitTest, AChangePortraitTakesItsCharacterFromTheMiddleOfTheChange)
{
    for (int id : {611, 2401}) {
        draw(".", "o");
        auto* portrait = placePortrait<PomuGimmickPortraitChange>(id, 2);
        StageSetMast row;
        // The stage row's pomuIndex is what getChangeIndex has to return afterwards.
        row.pomuIndex = 999;
        portrait->setUniqueStageInfo(&row);
        EXPECT_EQ(portrait->getChangeIndex(), 999);
        int done = 0;
        portrait->changePomu(4, [&done] { ++done; });
        EXPECT_EQ(portrait->getCurrentAnimeName(),
                  id == 611 ? "gi_00611_change/change" : "gi_02401_change/change");
        // Brackets the swap between two checks. For 611 the old character is still there after 13
        // frames and the new one after 16; for 2401 the checks fall on frames 21 and 24.
        const int frames = id == 611 ? 15 : 23;
        et::stepFrames(frames - 2);
        EXPECT_EQ(portrait->getPomuId(), 2) << id;
        et::stepFrames(3);
        EXPECT_EQ(portrait->getPomuId(), 4) << id;
        // The character has already changed, but the completion waits for the end of the motion.
        EXPECT_EQ(done, 0);
        et::stepFrames(60);
        EXPECT_EQ(done, 1) << id;
        EXPECT_EQ(portrait->getCurrentAnimeType(), PomuBase::STOP);
        // Matching uses the new character: a neighbouring group of 4 now clears a portrait that
        // began as 2.
        EXPECT_TRUE(portrait->isDeletableOnNeighborPomuDeletedNormal(4, nullptr, board->marked('o')));
    }
}

TEST_F(PomuGimmickPortraitTest, AChangeToTheSameCharacterStillPlaysAndCallsBack)
{
    draw(".", "o");
    auto* portrait = placePortrait<PomuGimmickPortraitChange>(611, 2);
    int done = 0;
    // Old and new character are both 2. Returning early without the callback would leave a caller
    // waiting forever.
    portrait->changePomu(2, [&done] { ++done; });
    EXPECT_EQ(portrait->getCurrentAnimeType(), PomuGimmick::ANIME_SWITCH);
    et::stepFrames(80);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(portrait->getPomuId(), 2);
}

} // namespace
