#pragma once

#include "Game/Gimmick/PomuGimmick.h"

/// A gimmick hit by every ordinary deletion next to it.
#define POMU_GIMMICK_HIT_BY_NEIGHBOURS(answer)                                                                 \
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;                                                 \
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*, const PomuCell*) const override \
    {                                                                                                          \
        return answer;                                                                                         \
    }

/// Jelly (305-301, 365-361, 375-371, coffee jelly 2905-2901): an outer cover that loses one layer per hit.
class PomuGimmickJelly : public PomuGimmick
{
  public:
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    void changePartCell(EAnimeType type) override;
};

/// Doughnut (504-501): hit when its cell's ordinary piece matches the deleted piece's character.
class PomuGimmickDount : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                                              const PomuCell* gimmickCell) const override;
    void changePartCell(EAnimeType type) override;
};

/// Fluffy doughnut (5001): one layer, hit like the doughnut.
class PomuGimmickFluffyDount : public PomuGimmickDount
{
  public:
    void changePartCell(EAnimeType type) override;
};

/// Agar (3603-3601): hit by any deletion next to it; loses one layer per hit.
class PomuGimmickAgar : public PomuGimmick
{
  public:
    POMU_GIMMICK_HIT_BY_NEIGHBOURS(true)
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    void changePartCell(EAnimeType type) override;
};

/// Sugar cube (3313-3311): hit by any deletion next to it; the board dissolves it.
class PomuGimmickSugarCube : public PomuGimmick
{
  public:
    POMU_GIMMICK_HIT_BY_NEIGHBOURS(true)
    /// Dissolve motion, then fn, then the cube leaves its cell.
    void dissolveAnimation(std::function<void()> fn);
    const std::string& getAnmName(EAnimeType type, int& loop) override;
};

/// Cotton candy (801): hit by any deletion next to it.
class PomuGimmickCottonCandy : public PomuGimmick
{
  public:
    POMU_GIMMICK_HIT_BY_NEIGHBOURS(true)
    void changePartCell(EAnimeType type) override;
};

/// Colourful cotton candy (5301-5304): hit by any deletion next to it.
class PomuGimmickColorfulCottonCandy : public PomuGimmickCottonCandy
{
};

/// Cookie (5351-5354): never hit by neighbours; the board fills it into an assortment can.
class PomuGimmickCookie : public PomuGimmick
{
  public:
    POMU_GIMMICK_HIT_BY_NEIGHBOURS(false)
    /// Cookies this piece puts into a can: 4 for 5351 down to 1 for 5354; 0 for any other id.
    [[nodiscard]] int getCookieCount() const;
    /// Fill motion, then fn; the cookie leaves the board.
    void fillCanAnimation(std::function<void()> fn);
    const std::string& getAnmName(EAnimeType type, int& loop) override;
};

/// Baumkuchen (5313-5310 covering 4, 3, 2, 1 cells): each hit shrinks it and frees one cell; every layer
/// counts as 5313.
class PomuGimmickBaumkuchen : public PomuGimmick
{
  public:
    POMU_GIMMICK_HIT_BY_NEIGHBOURS(false)
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    void dispatchDeleteMissionEvent(int gimmickId, int pomuId, int bossId, const engine::Vec2& pos,
                                    bool flag) override;
    void decrementCountOnDeleteFromCell() override;
};

/// Small scone (3901): hit by any deletion next to it.
class PomuGimmickSconeSmall : public PomuGimmick
{
  public:
    POMU_GIMMICK_HIT_BY_NEIGHBOURS(true)
};

/// Soft cream (5360-5362): hit by any deletion next to it; 5360 and 5361 count as 5360.
class PomuGimmickSoftCream : public PomuGimmick
{
  public:
    POMU_GIMMICK_HIT_BY_NEIGHBOURS(true)
    void dispatchDeleteMissionEvent(int gimmickId, int pomuId, int bossId, const engine::Vec2& pos,
                                    bool flag) override;
    void decrementCountOnDeleteFromCell() override;
    [[nodiscard]] bool isMissionOngoing() const override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;

  private:
    [[nodiscard]] GimmickId getMissionGimmickId() const;
};

#undef POMU_GIMMICK_HIT_BY_NEIGHBOURS
