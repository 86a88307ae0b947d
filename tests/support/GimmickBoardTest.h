#pragma once
// The frame of a gimmick test on a board picture: a fresh engine, the board with
// its marks and a fresh play; the board goes first when the test ends. A tap
// on a piece runs the group's deletion scan and its deletion as the board does.

#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuGroup.h"
#include "Game/Pomu/PomuMatrix.h"
#include "support/BoardPicture.h"
#include "support/GimmickFixture.h"

#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pomutest {

class GimmickBoardTest : public ::testing::Test {
protected:
    void SetUp() override { engine::testing::resetEngine(); }
    void TearDown() override
    {
        board.reset();
        engine::testing::resetEngine();
        fixture.reset();
    }

    /// A new board from the picture (cells named by the letters of `marks` when given) on a fresh play.
    /// The play comes after the board, so the fixture's gimmick rows go over those the picture installs.
    BoardPicture& draw(const std::string& picture, const char* marks = nullptr)
    {
        board.reset();
        board = std::make_unique<BoardPicture>(picture);
        if (marks != nullptr)
            board->setMarks(marks);
        fixture.reset();
        fixture = std::make_unique<GimmickFixture>();
        return *board;
    }
    /// A gimmick of `id` from the factory on the cell marked `mark`.
    template <class T = PomuGimmick> T* place(int id, char mark = 'o')
    {
        auto* g = static_cast<T*>(PomuGimmick::createWithGimmickId(id));
        board->marked(mark)->addGimmick(g);
        return g;
    }

    /// The group t-u of two ordinary pieces of kind 1, and the cell o beside both of them drawn as `onO`
    /// (a board picture mark: '.' empty, 'a' a piece of the group's kind, 'b' another kind, ...).
    BoardPicture& drawBesideGroup(char onO = '.')
    {
        const std::string picture = std::string("\n  a\n\na\n\n  ") + onO + "\n";
        return draw(picture, "\n  t\n\nu\n\n  o\n");
    }
    /// Taps the piece on the cell marked `mark` as the board resolves a tap of an ordinary group: the group's
    /// deletion scan (which hits the gimmicks beside the group and records its targets on the board), then
    /// its deletion, run to the end. How many
    /// times the group reported its end: 1 when all went well.
    int tapGroup(char mark = 't')
    {
        PomuCell* tapped = board->marked(mark);
        if (tapped == nullptr || !tapped->isGrouped())
            return 0;
        engine::RefPtr<PomuGroup> group = PomuGroup::create();
        group->setTargetScanList(&board->board()->getTargetedCellList());
        group->scanDeleteNormalPomu(tapped);
        auto done = std::make_shared<int>(0);
        group->setOnDeletedPomuCallback([done] { ++*done; });
        group->deletePomu(tapped, false, 0, false);
        (void)engine::testing::runUntil([done] { return *done > 0; }, 600, "the tapped group's deletion");
        engine::testing::stepFrames(60);
        return *done;
    }

    /// What the board does between two moves here: the move's targeted cells forgotten, protect flags and
    /// hit counts cleared, and the group of drawBesideGroup back on t and u.
    void nextMove()
    {
        board->board()->getTargetedCellList().clear();
        for (PomuCell* c : board->cells()) {
            c->setProtectFlag(false);
            c->resetTargetedCount();
        }
        for (char mark : {'t', 'u'}) {
            PomuCell* c = board->marked(mark);
            if (c != nullptr && c->getPomu() == nullptr)
                c->addPomu(nullptr, nullptr, nullptr, 1, 1);
        }
    }

    std::unique_ptr<BoardPicture> board;
    std::unique_ptr<GimmickFixture> fixture;
};

} // namespace pomutest
