#pragma once

#include "Game/Gimmick/PomuGimmick.h"

/// Waffle maker (1491): stays for the whole stage; every hit from next door hands out one waffle (1401)
/// towards its mission.
class PomuGimmickWaffleMaker : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;

    /// The item a hit hands out.
    [[nodiscard]] GimmickId getInsideGimmickId() const override;
    [[nodiscard]] bool isDeletable(const PomuCell* cell) const override;
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                                              const PomuCell* gimmickCell) const override;
    /// Hands out one item; the gimmick stays. The delay is not used.
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    /// Each hit lowers the item's mission.
    void decrementCountOnDeleteFromCell() override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;

  protected:
    /// The item's mission still needs items.
    [[nodiscard]] bool hasItemsLeft() const;
    /// A hit's start: fn waits for the hit's end, and the item's mission event waits for the deleting step.
    void startHandOut(std::function<void()> fn);
};

/// Portrait waffle maker (1492): hands out waffles (1402) only to deleted groups of its own character.
class PomuGimmickWaffleMakerPortrait : public PomuGimmickWaffleMaker
{
  public:
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                                              const PomuCell* gimmickCell) const override;
    void changePartCell(EAnimeType type) override;
};

/// Marshmallow cup (1991): hands out marshmallows (1901) while their mission needs them; the board takes it
/// away once the mission is met.
class PomuGimmickMarshmallowCup : public PomuGimmickWaffleMaker
{
  public:
    [[nodiscard]] bool isDeletable(const PomuCell* cell) const override;
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                                              const PomuCell* gimmickCell) const override;
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    /// Leaves the board after `delayFrames` frames with its last motion; fn once at its end.
    void removeGimmick(std::function<void()> fn, int delayFrames) override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
};

/// Jelly beans cup (3791): a marshmallow cup for jelly beans (3701) that moves with the fill.
class PomuGimmickJellyBeansCup : public PomuGimmickMarshmallowCup
{
  public:
    const std::string& getAnmName(EAnimeType type, int& loop) override;
};

/// Portrait marshmallow cup (5152): hands out its marshmallows (5151) only to its own character.
class PomuGimmickMarshmallowCupPortrait : public PomuGimmickMarshmallowCup
{
  public:
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                                              const PomuCell* gimmickCell) const override;
    void changePartCell(EAnimeType type) override;
};
