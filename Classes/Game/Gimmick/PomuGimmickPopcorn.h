#pragma once

#include "Game/Gimmick/PomuGimmick.h"

#include <utility>
#include <vector>

/// Popcorn (1001): on its hit throws three grains at the cells the board registered on it.
class PomuGimmickPopcorn : public PomuGimmick
{
  public:
    /// A step the board registers for a grain; it takes the completion to call once when done.
    using ActionRunner = std::function<void(std::function<void()>)>;
    static constexpr int POP_DELAY_FRAMES = 18;

    /// Registers a grain's target cell and the step run when the grain lands there.
    void addGimmickAction(PomuBase* piece, PomuCell* cell, ActionRunner runner);
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    [[nodiscard]] size_t getActionCount() const { return _actions.size(); }

  protected:
    /// The deleting step shared by the bursting sweets: mission event, hidden, off its cell, one count down.
    void burstDeletingStep();
    /// Throws grain `k` (1-3 cycling) from `start` on `layer`: at the next registered cell or as a miss.
    void popGrain(int k, engine::Node* layer, const engine::Vec2& start, const char* hitFormat,
                  const char* missFormat);

    std::vector<std::pair<PomuCell*, ActionRunner>> _actions;
    size_t _nextAction = 0;
};

/// Big popcorn (1011, four cells, six hits): hits of a move accumulate; the final hit throws its pops.
class PomuGimmickBigPopcorn : public PomuGimmickPopcorn
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;
    static constexpr int FULL_HITS = 6;

    /// Empties the registered actions; the board calls it before every move.
    void initBigPopcorn();
    /// Set by the group scan when a group reaches the big popcorn's cell: the next hit is final.
    void setLastHit(bool lastHit) { _lastHit = lastHit; }
    [[nodiscard]] bool isLastHit() const { return _lastHit; }
    /// Grains the next hit throws; the board's group deletion sets 12.
    void setPops(int pops) { _pops = pops; }
    [[nodiscard]] int getRemainingHits() const { return _remainingHits; }

    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*, const PomuCell*) const override
    {
        return false;
    }
    void playDamage(int hits, int delayFrames, PomuCell* cell) override;
    /// Hit motion after `delayFrames` frames; remaining hits drop by `hits` at once; onEnd at the motion's end.
    void playDeletePopcorn(int hits, int delayFrames, PlayEndCallback onEnd);
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    void deleteProc(int frames, bool flag) override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    void changePartCell(EAnimeType type) override;

  private:
    int _remainingHits = FULL_HITS;
    bool _lastHit = false;
    int _pops = 0;
};

/// Big scone (3902): on its hit it gets ready; the board's pop splits it into two small scones on cells the
/// board offers.
class PomuGimmickSconeBig : public PomuGimmickPopcorn
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;

    [[nodiscard]] bool isDeletable(const PomuCell* cell) const override;
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*, const PomuCell*) const override
    {
        return true;
    }
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    /// Splits a hit scone into two small scones; fn runs once (at once when it was not hit).
    void playPop(std::function<void()> fn);
    [[nodiscard]] bool isReadyToPop() const { return _ready; }

  private:
    bool _ready = false;
};
