#pragma once

#include "Game/Gimmick/PomuGimmick.h"

/// Juicer (1511) and mix juicer (4602): each delivery plays the juicing motion and counts one juice (1513,
/// 4601) for the missions; the juicer stays on its cell.
class PomuGimmickJuicer : public PomuGimmick
{
  public:
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    void deleteProc(int frames, bool flag) override;
};

/// Shared delivery scheme of the sweet tea, the hot cake plate and the fruit: no layer step; the delete
/// motion plays just behind the pieces.
class PomuGimmickDestination : public PomuGimmick
{
  public:
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    void deleteProc(int frames, bool flag) override;
};

/// Sweet tea (3301): plays its serving motion on each delivery and stays.
class PomuGimmickSweetTea : public PomuGimmickDestination
{
  public:
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
};

/// Hot cake plate (3803): turns into a hot cake once.
class PomuGimmickHotCakePlate : public PomuGimmickDestination
{
  public:
    void deleteActionCallback(engine::Node* player) override;
};

/// Fruit (4604 orange, 4605 banana): joins into a basket (4603) once.
class PomuGimmickFruit : public PomuGimmickDestination
{
  public:
    void deleteProc(int frames, bool flag) override;
    void deleteActionCallback(engine::Node* player) override;
    void clearCell() override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    [[nodiscard]] bool isJoined() const { return _joined; }

  private:
    bool _joined = false;
};

/// Hot cake (3801): hit by any deletion next to it.
class PomuGimmickHotCake : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*, const PomuCell*) const override
    {
        return true;
    }
};

/// Hot cake material (3802): never hit by a neighbouring deletion.
class PomuGimmickHotCakeMaterial : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*, const PomuCell*) const override
    {
        return false;
    }
    const std::string& getAnmName(EAnimeType type, int& loop) override;
};

/// Jelly material (311): on deletion spreads jelly 301 to its accepting neighbours and its own cell.
class PomuGimmickJellyMaterial : public PomuGimmick
{
  public:
    /// Frames between the delete motion and the spread.
    static constexpr int SPREAD_DELAY_FRAMES = 45;
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
};
