#pragma once

#include "Game/Gimmick/PomuGimmick.h"

/// Arrow chocolate (1611-1661, 1691 random): breaks only when the piece in the cell its arrow points at is
/// cleared. The tens digit is the direction: 1 back ... 6 left back.
class PomuGimmickArrowChocolate : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;

    /// Side of the cell the arrow points at (PomuCell::ECellDirection); 0 for an unresolved id.
    [[nodiscard]] int getArrowDirection() const;
    [[nodiscard]] GimmickId convertGimmickId(GimmickId id) override;
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                                              const PomuCell* gimmickCell) const override;
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    void decrementCountOnDeleteFromCell() override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;

  protected:
    /// The kind every arrow of this class counts as in the stage's missions.
    [[nodiscard]] virtual GimmickId getMissionGimmickId() const { return 1611; }
};

/// Spinning arrow chocolate (1711-1761, 1791 random): the arrow turns one side clockwise after every move.
class PomuGimmickArrowChocolateSpin : public PomuGimmickArrowChocolate
{
  public:
    using PomuGimmick::changeGimmick;

    [[nodiscard]] GimmickId convertGimmickId(GimmickId id) override;
    /// Turns the arrow one step after a move; fn runs once when the turn has played.
    void changeGimmick(std::function<void()> fn);

  protected:
    [[nodiscard]] GimmickId getMissionGimmickId() const override { return 1711; }
};

/// Balloon (901-909, 900 random): hit by any deletion next to it; flies away and adds id - 900 taps.
class PomuGimmickBalloonMoveUp : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;

    [[nodiscard]] GimmickId convertGimmickId(GimmickId id) override;
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*, const PomuCell*) const override
    {
        return true;
    }
    void deleteActionCallback(engine::Node* player) override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
};

/// Key balloon (911-915, 910 random): hit by any deletion next to it.
class PomuGimmickBalloonKey : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;

    [[nodiscard]] GimmickId convertGimmickId(GimmickId id) override;
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*, const PomuCell*) const override
    {
        return true;
    }
    const std::string& getAnmName(EAnimeType type, int& loop) override;
};
