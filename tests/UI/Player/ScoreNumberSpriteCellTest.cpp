/*
 * Checks the number pop-ups of the puzzle by looking at which animation plays and which picture
 * each digit part shows. Every test starts a pop-up on the cell and then reads the state of the
 * cell's inner player, since the choice of animation and pictures is visible there at once. The
 * edge bound is static and shared by all cells, so the test that sets it also resets it.
 */
#include "PlayerFixture.h"
#include "UI/Player/ScoreNumberSpriteCell.h"

namespace et = engine::testing;

namespace {

class ScoreNumberSpriteCellTest : public PlayerFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it provides the scene, and the animation data is
        // registered before the cell that plays it is created.
        PlayerFixture::SetUp();
        ASSERT_EQ(ss::ResourceManager::getInstance()->addData(pomutest::sourcePath("Resources/ef_puzzle_num.ssbp")),
                  "ef_puzzle_num");
        cell = ScoreNumberSpriteCell::create();
        ASSERT_NE(cell, nullptr);
        scene->addChild(cell);
    }

    // Returns the name of the picture a part shows now. A missing part and a part without a
    // picture give different texts, so a failure tells which it was.
    std::string cellOf(const std::string& part)
    {
        ss::PartState state;
        if (!cell->getPlayer()->getPartState(state, part))
            return "(no part)";
        const ss::Cell* c = cell->getPlayer()->getCell(state.cell);
        return c ? c->name : "(none)";
    }

    ScoreNumberSpriteCell* cell = nullptr;
};

TEST_F(ScoreNumberSpriteCellTest, ScorePopUpsPickTheirAnimationAndDigitCells)
{
    int ends = 0;
    // Four digits select the "4digit" animation, and digit parts count from the right: part 1
    // shows the 4 of 1234 and part 4 shows the 1.
    cell->playScore(0, 1234, [&](ScoreNumberSpriteCell* c) {
        EXPECT_EQ(c, cell);
        ++ends;
    });
    EXPECT_EQ(cell->getPlayer()->getPlayAnimeName(), "ef_num_normal/ef_num_4digit");
    EXPECT_EQ(cellOf("ef_del_num_w_4digit_1"), "ef_del_num_w_4");
    EXPECT_EQ(cellOf("ef_del_num_dummy_4digit_4"), "ef_del_num_1_1");
    et::stepFrames(40);
    EXPECT_EQ(ends, 1);

    cell->playScore(4, 1234, 10, nullptr);
    EXPECT_EQ(cell->getPlayer()->getPlayAnimeName(), "ef_num_add/ef_num_add_4digit");
    EXPECT_EQ(cellOf("ef_del_num_dummy_4digit_2"), "ef_del_num_4_3");
    EXPECT_EQ(cellOf("ef_del_num_dummy_comma"), "ef_del_num_4_comma");
    cell->playScore(8, 5, 25, nullptr);
    EXPECT_EQ(cellOf("ef_del_txt_2"), "ef_del_txt_7");
    cell->playScore(0, 123456, nullptr); // capped at 99,999
    EXPECT_EQ(cell->getPlayer()->getPlayAnimeName(), "ef_num_normal/ef_num_5digit");
    EXPECT_EQ(cellOf("ef_del_num_w_5digit_5"), "ef_del_num_w_9");

    // No frame is stepped after this call, so the callback has already run inside `playScore`; a
    // caller must be ready for that.
    cell->playScore(3, 10, [&](ScoreNumberSpriteCell*) { ++ends; });
    EXPECT_EQ(ends, 2);

    struct Case {
        int size;
        int row;
    };
    // Tests both ends of each band: 1-2, 3-6, 7-8, 9-11, 12-14 and 15-19, with row 7 starting at
    // 20.
    for (Case c : {Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{6, 2}, Case{7, 3}, Case{8, 3}, Case{9, 4}, Case{11, 4},
                   Case{12, 5}, Case{14, 5}, Case{15, 6}, Case{19, 6}, Case{20, 7}})
        EXPECT_EQ(ScoreNumberSpriteCell::groupRow(c.size), c.row) << c.size;
}

TEST_F(ScoreNumberSpriteCellTest, BonusFormsAndTheEdgeShift)
{
    cell->playComboBonus(7);
    EXPECT_EQ(cell->getPlayer()->getPlayAnimeName(), "ef_num_combo/ef_num_comobo");
    EXPECT_EQ(cellOf("ef_del_num_dummy_2digit_1"), "ef_del_num_combo_7");
    EXPECT_FALSE(cell->getPlayer()->getPartSprite("ef_del_num_dummy_2digit_2")->isVisible());
    cell->playPomukoroBonus(12);
    EXPECT_EQ(cellOf("ef_del_txt_bonus"), "ef_del_txt_bonus_5");
    EXPECT_EQ(cellOf("ef_del_num_dummy_2digit_2"), "ef_del_num_5_1");
    cell->modifyPomukoroBonus(34);
    EXPECT_EQ(cellOf("ef_del_num_w_2digit_1"), "ef_del_num_w_4");

    ScoreNumberSpriteCell::setEdgeBound(300);
    cell->setPositionX(-300);
    cell->playScore(4, 1234, 1, nullptr);
    EXPECT_FLOAT_EQ(cell->getPositionX(), -260); // 30 x 4 - 80 inwards
    // Two digits give 30 x 2 - 80 = -20, so the cell moves outwards to -320. Adding to the shifted
    // -260 would have given -280.
    cell->playScore(4, 12, 1, nullptr);
    EXPECT_FLOAT_EQ(cell->getPositionX(), -320); // from the unshifted x again
    ScoreNumberSpriteCell* right = ScoreNumberSpriteCell::create();
    right->setPositionX(300);
    right->playDrumBonus(5);
    EXPECT_FLOAT_EQ(right->getPositionX(), 230); // 70 inwards
    ScoreNumberSpriteCell* inner = ScoreNumberSpriteCell::create();
    inner->setPositionX(100);
    inner->playDrumBonus(5);
    EXPECT_FLOAT_EQ(inner->getPositionX(), 100);
    ScoreNumberSpriteCell::setEdgeBound(-1);
}

} // namespace
