#pragma once
// What the gimmicks ask of the play in progress and of the board controller that
// is not yet in the library. Each hook calls the owning service by name once that
// service is there; until then it gives the answer of an empty stage, and tests
// install their own answers.

#include "engine/Types.h"

#include <functional>
#include <string>

namespace engine {
class Node;
}
class PomuCell;

class GimmickServices
{
  public:
    /// The single instance, never destroyed.
    static GimmickServices& getInstance();
    /// Puts every hook back to its default answer.
    void reset();

    // The play in progress (GameData).
    /// Id of the last event, as printed into event animation data names.
    std::function<std::string()> getLastEventId;

    // Board (PomuMatrix, PomuCell).
    /// Layer above the board for flying sprites, in board coordinates; null when there is no board.
    std::function<engine::Node*()> getEffectLayer;
    /// Takes a cell out of the board's list of cells that may receive a new gimmick (null: the last one).
    std::function<PomuCell*(PomuCell*)> getGimmickChangeableCell;
    /// Cell operations of the board's gimmick changes.
    std::function<void(PomuCell*, int gimmickId)> replaceGimmick;
    std::function<bool(PomuCell*)> isAddableGimmickJelly;
    std::function<void(PomuCell*, int gimmickId, std::function<void()> done)> addGimmickJelly;
    std::function<void(PomuCell*, std::function<void()> done)> addGimmickSconeSmall;

  private:
    GimmickServices();
};
