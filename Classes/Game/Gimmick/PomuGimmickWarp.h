#pragma once

#include "Game/Gimmick/PomuGimmick.h"

/// Soda warps: entries 111, 121, 131, 141 swallow what falls in; the exit with the same tens digit (112 ...)
/// releases it.
class PomuGimmickSoda : public PomuGimmick
{
  public:
    [[nodiscard]] bool isWarpIn() const override;
    [[nodiscard]] bool isWarpOut() const override;
    [[nodiscard]] bool isFillable() const override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    void changePartCell(EAnimeType type) override;
};

/// The spring-out soda (161): a warp exit of its own.
class PomuGimmickSpringOutSoda : public PomuGimmick
{
  public:
    [[nodiscard]] bool isWarpIn() const override { return false; }
    [[nodiscard]] bool isWarpOut() const override;
    [[nodiscard]] bool isFillable() const override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    void changePartCell(EAnimeType type) override;
};

/// The gulp cola inlet (4901): swallows a limited number of pieces.
class PomuGimmickGulpColaIn : public PomuGimmick
{
  public:
    /// Pieces it swallows at most; deletions stop one earlier.
    static constexpr int MAX_GULP = 5;
    static constexpr int MAX_DELETE = 4;

    [[nodiscard]] bool isFillable() const override { return false; }
    /// Would swallow `piece` (null: asks the count alone).
    [[nodiscard]] bool isPossibleGulp(const PomuBase* piece) const override;
    /// Would take `piece` for deletion.
    [[nodiscard]] bool isPossibleDelete(const PomuBase* piece) const;
    /// Counts one swallowed piece.
    void gulp() { ++_swallowed; }
    /// Forgets what it swallowed: the board calls it at every tap.
    void clearGulp() { _swallowed = 0; }
    [[nodiscard]] int getSwallowedCount() const { return _swallowed; }
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    void changePartCell(EAnimeType type) override;

  private:
    int _swallowed = 0;
};

/// The turn switch (5131-5133 counting, 5134 fired): steps up on each hit and, on its last step, makes the
/// board turn around.
class PomuGimmickTurnSwitch : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;
    [[nodiscard]] bool isDeletable(const PomuCell* cell) const override;
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                                              const PomuCell* gimmickCell) const override;
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    /// Re-arms a fired switch after the board turned around; fn runs once.
    void playInit(std::function<void()> fn);
    [[nodiscard]] bool isFired() const { return _fired; }
    const std::string& getAnmName(EAnimeType type, int& loop) override;

  private:
    bool _fired = false;
};
