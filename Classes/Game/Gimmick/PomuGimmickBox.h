#pragma once

#include "Game/Gimmick/PomuGimmick.h"

/// Countdown box (221; 222-229 and the random 220 become 221 with their countdown): opens into its inside
/// gimmick or special piece when hit, and turns into gimmick 231 when its countdown runs out.
class PomuGimmickBox : public PomuGimmick
{
  public:
    using PomuGimmick::changeGimmick;
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;

    [[nodiscard]] bool isFillableOnDeleted() const override;
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                                              const PomuCell* gimmickCell) const override;
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    void changePartCell(EAnimeType type) override;
    /// 221-229 give the countdown and 221; 220 and 900 draw their kind first.
    [[nodiscard]] GimmickId convertGimmickId(GimmickId id) override;

    /// Opens after `delayFrames` frames: the cell takes gimmick `id` in the box's place; fn once at the end.
    void changeGimmick(GimmickId id, int delayFrames, std::function<void()> fn);
    /// The board's once-per-move step: one less on the countdown, or gimmick 231 when it ran out.
    void playCountDown(std::function<void()> fn);
    [[nodiscard]] int getCountdown() const { return _countdown; }

  private:
    [[nodiscard]] bool isBox() const { return getGimmickId() == 221; }
    /// Attaches a node to a part until the next animation.
    void attachNotice(engine::Node* node);

    int _countdown = 1;
};

/// Candy box (3401 never changes; 3402 open, 3403 closed): opens and closes every move and can be hit only
/// while open.
class PomuGimmickCandyBox : public PomuGimmick
{
  public:
    using PomuGimmick::changeGimmick;
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;

    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*,
                                                              const PomuCell*) const override
    {
        return getGimmickId() == 3402;
    }
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    /// Every candy box counts as 3401.
    void decrementCountOnDeleteFromCell() override;
    /// The board's once-per-move step: open and closed swap; fn once at the end.
    void changeGimmick(std::function<void()> fn);
};

/// Sweets box (5101 empty; 5102-5104 holding a sweet, a chocolate or a jelly; 5105 draws one of them): turns
/// its contents every move and, when hit, leaves what it holds in its place.
class PomuGimmickSweetsBox : public PomuGimmick
{
  public:
    using PomuGimmick::changeGimmick;
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;

    [[nodiscard]] bool isFillableOnDeleted() const override { return false; }
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*,
                                                              const PomuCell*) const override
    {
        return true;
    }
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    /// Every sweets box counts as 5101.
    void decrementCountOnDeleteFromCell() override;
    [[nodiscard]] GimmickId convertGimmickId(GimmickId id) override;

    /// Opens after `delayFrames` frames and leaves gimmick `insideId` in its place; fn once at the end.
    void openBox(GimmickId insideId, int delayFrames, std::function<void()> fn);
    /// The board's once-per-move step: the contents turn; fn once at the end.
    void changeGimmick(std::function<void()> fn);
};

/// Fortune cookie (1801): breaks for coins, with one rare win at most per play.
class PomuGimmickFortuneCookie : public PomuGimmick
{
  public:
    static constexpr int RARE_COINS = 50;
    static constexpr int COINS = 5;

    [[nodiscard]] bool isDeletable(const PomuCell*) const override { return !isOuterBlocking(); }
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    void decrementCountOnDeleteFromCell() override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    [[nodiscard]] bool isRare() const { return _rare; }

  private:
    bool _rare = false;
};
