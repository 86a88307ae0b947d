#pragma once

#include "Game/Gimmick/PomuGimmick.h"

/// Chocolate egg (5339 ten hits ... 5330 the last): counts down one number per hit, cracks open at 5335
/// showing whether it holds a prize, and on its last hit hatches its content.
class PomuGimmickChocoTamago : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;

    /// The content is the creation value (a prize: a Pomuling piece, a special piece or a gimmick), or the
    /// plain gimmick 201 when it is 0.
    bool initWithGimmickId(GimmickId id, int pomuId, GimmickId value) override;
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                                              const PomuCell* gimmickCell) const override;
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    void changePartCell(EAnimeType type) override;

    [[nodiscard]] bool isAtari() const { return _isAtari; }
    [[nodiscard]] GimmickId getHatchId() const { return _hatchId; }

  private:
    [[nodiscard]] bool isEgg() const { return getGimmickId() >= 5330 && getGimmickId() <= 5339; }
    /// The egg is gone: its mission event and count, under 5339.
    void countHatch(const engine::Vec2& position);

    bool _isAtari = false;
    GimmickId _hatchId = 201;
};

/// Monaka candy apple (5296-5298 three layers, 5293-5295 two, 5290-5292 one, in three kinds): the wafer
/// shell breaks one layer per hit and leaves candy apple 701-703.
class PomuGimmickMonakaCandyApple : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;

    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                                              const PomuCell* gimmickCell) const override;
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    /// The shell is gone: one count of 5299 and its mission event.
    void deleteMissionEvent();
};
