#pragma once
// The frame of a gimmick test on a board picture: a fresh engine, the board with
// its marks and a fresh play; the board goes first when the test ends.

#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Pomu/PomuCell.h"
#include "support/BoardPicture.h"
#include "support/GimmickFixture.h"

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

    std::unique_ptr<BoardPicture> board;
    std::unique_ptr<GimmickFixture> fixture;
};

} // namespace pomutest
