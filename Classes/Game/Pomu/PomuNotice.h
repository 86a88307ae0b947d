#pragma once

#include "engine/Node.h"

class AnimationPlayer;

/// The small sprite over a piece telling which special piece a tap makes or uses.
class PomuNotice : public engine::Node
{
  public:
    /// A notice for that kind and character, owned by reference counting; null on failure.
    static PomuNotice* createWithGimmickPomuId(int gimmickId, int pomuId);
    bool initWithGimmickPomuId(int gimmickId, int pomuId);

    [[nodiscard]] int getGimmickId() const { return _gimmickId; }
    /// The cell shown on the part "ch_item_circle" (cell map "ch_common"); empty when the animation's own.
    [[nodiscard]] const std::string& getItemCell() const { return _itemCell; }
    /// The notice's animation player (a child of the notice).
    [[nodiscard]] AnimationPlayer* getPlayer() const { return _player; }
    /// Whether the part "ch_item_rainbow_dummy" is shown.
    [[nodiscard]] bool isRainbowPartVisible() const { return _gimmickId == 20000; }

  private:
    PomuNotice() = default;
    int _gimmickId = 0;
    int _pomuId = 0;
    std::string _itemCell;
    AnimationPlayer* _player = nullptr;
};
