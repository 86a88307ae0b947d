#pragma once

#include "Game/Pomu/PomuBase.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class EventManager;

/// The boss of a boss stage: a piece covering four cells (its cell and that cell's leftFront, rightFront and
/// front), damaged by groups deleted in its hit area and moved by the board when its move count runs out.
/// The board decides when it is damaged and where it goes; the boss plays the sequence.
class PomuBoss : public PomuBase
{
  public:
    /// A mover moves the boss to its new cells and then calls the continuation it is given.
    using Mover = std::function<void(std::function<void()>)>;
    using PomuBase::playPomuTap;
    using PomuBase::popUp;

    /// A boss of that id, owned by reference counting; null on failure.
    static PomuBoss* createWithBossId(int bossId);
    /// A picture of the boss for lists and dialogs, without per-frame updates; null on failure.
    static PomuBoss* createWithBossIdForImageOnly(int bossId);
    ~PomuBoss() override;

    /// Reads the boss row (none: 0 hit points, move frequency 0) and listens for the board's taps; always true.
    virtual bool initWithBossId(int bossId);
    virtual bool initWithBossIdForImageOnly(int bossId);

    /// Moving from the start of a move to the end of its landing.
    [[nodiscard]] bool getIsMoveing() const { return _isMoveing; }
    void setIsMoveing(bool moving) { _isMoveing = moving; }
    /// Taps left until the next move.
    [[nodiscard]] int getMoveCount() const { return _moveCount; }
    /// One tap less before the next move, not below 0.
    void decrementMoveCount();
    [[nodiscard]] int getMoveFreq() const { return _moveFreq; }
    /// Hit points; the board lowers them by each damaging move's score and beats the boss below 1.
    [[nodiscard]] int getHitPoint() const { return _hitPoint; }
    void setHitPoint(int hitPoint) { _hitPoint = hitPoint; }
    /// Set by the board when a move damages the boss; the next tap then keeps the combo.
    [[nodiscard]] bool getHitInThisMove() const { return _hitInThisMove; }
    void setHitInThisMove(bool hit) { _hitInThisMove = hit; }
    /// Damaging moves in a row, raised by the board.
    [[nodiscard]] int getComboHits() const { return _comboHits; }
    void setComboHits(int hits) { _comboHits = hits; }

    /// The four cells, then each cell of the ring around them that no wall separates from the boss cell it
    /// borders.
    [[nodiscard]] std::vector<PomuCell*> getHitCellList() const;

    /// Back at its cell's position: the appear animation once, then idle; fn at its end.
    void popUp(std::function<void()> fn) override;
    /// The hit animation once, then idle.
    void playDamage();
    void playDamage(int hits, int delayFrames, PomuCell* cell) override;
    /// The looping hit animation, unless it already plays.
    void playDamageLoop();
    /// The move: lift-up, the board's mover, the slide to the new cells beside the board's refill, and the
    /// landing that crushes what lies under them. onMoved runs when the board may refill the old cells;
    /// onDone once the boss has landed.
    void move(Mover mover, std::function<void()> onMoved, std::function<void()> onDone);
    void playLiftUp(std::function<void()> fn);
    /// Slides to the boss cell's position in 0.5 s.
    void playMove(std::function<void()> fn);
    /// One of the two signals the landing waits for (the slide's end and the refill's end); the second starts
    /// the landing.
    void checkAndPlayLanding(std::function<void()> fn);
    void playLanding(std::function<void()> fn);
    void playPomuTap(EAnimeType type) override;

    void clearCell() override;
    [[nodiscard]] bool isDeletable(const PomuCell* cell) const override;
    [[nodiscard]] bool isMovable() const override { return false; }
    [[nodiscard]] bool isFillable() const override { return _isMoveing; }
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    /// The boss mission of the current phase takes one count.
    void decrementCountOnDeleteFromCell() override;
    void setSsbpData(EAnimeType type) override;
    void update(float dt) override;

    static const char* const DATA_KEY;
    static const char* const TEXTURE_CELL_MAP;

  protected:
    PomuBoss();
    bool _isMoveing = false;
    int _moveCount = 0;
    int _hitPoint = 0;
    int _moveFreq = 0;
    bool _hitInThisMove = false;
    int _comboHits = 0;
    int _landingCount = 0;
    std::mutex _landingLock;
    std::unique_ptr<EventManager> _events;
    bool _imageOnly = false;
};
