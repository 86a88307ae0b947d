#pragma once

#include "Game/Gimmick/PomuGimmick.h"

/// Number jelly (5261-5269, number id - 5260): an outer gimmick over a piece, deletable only while its number
/// is the stage's current number jelly, and advancing that number at most once per move.
class PomuGimmickNumberJelly : public PomuGimmick
{
  public:
    bool initWithGimmickId(GimmickId id, int pomuId, GimmickId insideId) override;
    [[nodiscard]] bool isNeverDeletable() const override;
    [[nodiscard]] bool isDeletable(const PomuCell* cell) const override;
    [[nodiscard]] bool isShuffleable() const override { return false; }
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    void changePartCell(EAnimeType type) override;
    [[nodiscard]] int getNumber() const { return _number; }

  private:
    int _number = 0;
};

/// Number macaron (2801-2809, number id - 2800): an inner gimmick deleted only in ascending order.
class PomuGimmickNumberMacaron : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;

    bool initWithGimmickId(GimmickId id, int pomuId, GimmickId insideId) override;
    [[nodiscard]] bool isNeverDeletable() const override;
    [[nodiscard]] bool isDeletable(const PomuCell* cell) const override;
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                                              const PomuCell* gimmickCell) const override;
    [[nodiscard]] bool isShuffleable() const override { return false; }
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    [[nodiscard]] int getNumber() const { return _number; }

  private:
    [[nodiscard]] bool isCurrent() const;

    int _number = 0;
};
