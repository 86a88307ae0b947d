#pragma once

#include "Game/Gimmick/PomuGimmick.h"

#include <vector>

/// Dango skewer: a stick (4802-4805, pointing rightBack, rightFront, leftBack, leftFront) and balls
/// (4806-4808, in that cycle from the stick outward) in the cells beyond it, each a gimmick of its own tied
/// to the stick's cell. The balls go from the top, the stick with the last one; the whole skewer counts as
/// 4801.
class PomuGimmickDango : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;
    static constexpr int MISSION_ID = 4801;

    /// A stick counts as 4801, a ball as itself.
    void decrementCountOnDeleteFromCell() override;
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*,
                                                              const PomuCell*) const override
    {
        return true;
    }
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;

    /// Ties the stick in `stickCell` and the run of balls beyond it, in their cycle, to that cell.
    void setManagerAllCell(PomuCell* stickCell);
    [[nodiscard]] PomuCell* getManagerCell() const override { return _managerCell; }
    void setManagerCell(PomuCell* cell) override { _managerCell = cell; }
    [[nodiscard]] std::vector<PomuCell*> getDangoCellList() const override;
    [[nodiscard]] int getDangoCount() const override;
    [[nodiscard]] PomuCell* getTopDangoCell() const override;

  private:
    PomuCell* _managerCell = nullptr;
};

/// Mitarashi dango: a stick (5341-5344) and sauced (5345) or plain (5346) balls in any order; a sauced ball
/// leaves its sauce (5340, an outer gimmick of this class) on its cell when it goes.
class PomuGimmickMitarashiDango : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;
    static constexpr int SAUCE = 5340;

    const std::string& getAnmName(EAnimeType type, int& loop) override;
    /// The sauce hides the piece's own look under it.
    void changePartCell(EAnimeType type) override;
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*,
                                                              const PomuCell*) const override
    {
        return getGimmickId() != SAUCE;
    }
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;

    void setManagerAllCell(PomuCell* stickCell);
    [[nodiscard]] PomuCell* getManagerCell() const override { return _managerCell; }
    void setManagerCell(PomuCell* cell) override { _managerCell = cell; }
    [[nodiscard]] std::vector<PomuCell*> getDangoCellList() const override;
    [[nodiscard]] int getDangoCount() const override;
    [[nodiscard]] PomuCell* getTopDangoCell() const override;

  private:
    PomuCell* _managerCell = nullptr;
};
