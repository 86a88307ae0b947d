#pragma once

#include "Game/Gimmick/PomuGimmick.h"

/// Base of the walls standing on the sides between two cells.
class PomuGimmickWallBase : public PomuGimmick
{
  public:
    /// A wall of that kind (151-153), owned by reference counting; null on failure.
    static PomuGimmickWallBase* createWithGimmickId(GimmickId id);

    /// Whether the wall still stops pieces; a spent wall stays in the cells' maps and answers false.
    [[nodiscard]] virtual bool isValidWall() const { return _valid; }
    void setValidWall(bool valid) { _valid = valid; }
    /// Resting animation of the wall.
    virtual void playDefaultWallAnime();

    void clearCell() override;

  protected:
    PomuGimmickWallBase() = default;
    bool _valid = true;
};
