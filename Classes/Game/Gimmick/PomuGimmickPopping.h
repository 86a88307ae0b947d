#pragma once

#include "Game/Gimmick/PomuGimmick.h"

#include <utility>
#include <vector>

/// Chocolate chip cookie (5120): a hit ripens it; at the board's pop step a ripe cookie turns into a
/// chocolate and drops chocolate chips on the cross neighbours the board lets it change.
class PomuGimmickChocolateChipCookie : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;

    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*,
                                                              const PomuCell*) const override
    {
        return true;
    }
    /// Ripens; the cookie stays.
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    /// How a new cookie appears.
    void playGrowth(std::function<void()> fn) override;
    /// A ripe cookie's pop; fn once at the end (at once when it is not ripe).
    void playPop(std::function<void()> fn);
    [[nodiscard]] bool isRipe() const { return _ripe; }

  private:
    bool _ripe = false;
    std::vector<PomuCell*> _targets;
};

/// Sweets balloon (5202 large over four cells, 5201 small): a hit shrinks the large one; every hit balloon
/// drops four gimmicks at the board's pop step, and a hit small one then goes.
class PomuGimmickSweetsBalloon : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;
    /// What the four pops drop, by pop.
    static constexpr GimmickId DROPS[4] = {5120, 801, 1322, 3402};
    enum EPopState : int { NOTHING = 0, SHRUNK = 1, HIT = 2 };

    [[nodiscard]] bool isFillableOnDeleted() const override;
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*,
                                                              const PomuCell*) const override
    {
        return true;
    }
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    /// Drops the four gimmicks of a hit balloon; fn once at the end (at once with nothing to do).
    void playPop(std::function<void()> fn);
    [[nodiscard]] EPopState getPopState() const { return _popState; }

  private:
    /// Pop `i`'s flying player from the balloon to `target`.
    void popStep(int i, PomuCell* target);

    EPopState _popState = NOTHING;
};

/// Popping candy (3101): bursts into three pops that fly to the cells the board registered and act there;
/// pops without a target fly off at random.
class PomuGimmickPoppinCandy : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;
    /// A pop's deed at its target; it takes the completion to call once when done.
    using Action = std::function<void(std::function<void()>)>;

    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*,
                                                              const PomuCell*) const override
    {
        return true;
    }
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    /// Registers the next pop's target cell and deed; the board does so before the candy bursts.
    void addGimmickAction(PomuCell* cell, Action action);
    [[nodiscard]] size_t getActionCount() const { return _actions.size(); }

  private:
    void pop(int c);

    std::vector<std::pair<PomuCell*, Action>> _actions;
    size_t _nextAction = 0;
};

/// Bubble gum (3002 large over four cells, 3001 small): a hit shrinks the large one; a hit small one goes.
class PomuGimmickBubbleGum : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;

    [[nodiscard]] bool isFillableOnDeleted() const override;
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*,
                                                              const PomuCell*) const override
    {
        return true;
    }
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
};
