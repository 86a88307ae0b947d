#include "Game/Pomu/PomuCellIndex.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Master/StageMast.h"

const int PomuCellIndex::OFFSET_Y_BOARD[5] = {218, 244, 291, 323, 385};

engine::Vec2 PomuCellIndex::getPosition(int x, int y)
{
    const StageMast* stage = GameManager::getInstance()->getGameData()->getGameRule().getStageMast();
    int boardId = stage != nullptr ? stage->boardId : 1;
    // Stage data never holds another id; clamp so a bad row cannot read past the table.
    if (boardId < 1)
        boardId = 1;
    if (boardId > 5)
        boardId = 5;
    const int sx = (y - x) * 79;
    const int sy = OFFSET_Y_BOARD[boardId - 1] - (x + y) * 49;
    return engine::Vec2(static_cast<float>(sx), static_cast<float>(sy));
}
