#pragma once

#include "Game/Gimmick/PomuGimmick.h"

#include <utility>
#include <vector>

/// Rocket candy (2701-2706; the last digit is its direction, 1 back ... 6 left back): counts down from five
/// with every hit; at zero it explodes, sends stars along its line and runs the board's registered action.
class PomuGimmickRocketCandy : public PomuGimmick
{
  public:
    /// A step the board registers on the rocket; it takes the completion to call once when done.
    using ActionRunner = std::function<void(std::function<void()>)>;
    static constexpr int FULL_COUNT = 5;

    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;
    using PomuGimmick::setSsbpData;

    [[nodiscard]] bool isDeletable(const PomuCell* cell) const override;
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*, const PomuCell*) const override
    {
        return true;
    }
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    /// Re-arms an exploded rocket (count 5, no actions); fn runs once.
    void initRocket(std::function<void()> fn);
    /// Registers an action for the next explosion; only the first registered one runs.
    void addGimmickAction(PomuBase* piece, ActionRunner runner);
    /// Stars flying from the rocket to every occupied cell in its line.
    void popEffect();
    void playActiveSkillAnime(SkillType type, int a, std::function<void()> fn, int b, int c) override;
    void changePartCell(EAnimeType type) override;
    void setSsbpData(EAnimeType type) override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    void decrementCountOnDeleteFromCell() override;

    [[nodiscard]] int getCount() const { return _count; }
    [[nodiscard]] bool isExploded() const { return _exploded; }
    /// Set by the board when this move's hit sets the rocket off, before its line is scanned; cleared on
    /// re-arming.
    void setLaunched(bool launched) { _launched = launched; }
    [[nodiscard]] bool isLaunched() const { return _launched; }
    [[nodiscard]] int getDirection() const { return getGimmickId() % 10; }
    [[nodiscard]] size_t getActionCount() const { return _actions.size(); }

  private:
    int _count = FULL_COUNT;
    bool _exploded = false;
    bool _launched = false;
    std::vector<std::pair<PomuBase*, ActionRunner>> _actions;
};

/// Taiyaki (5180-5182): the board moves it from cell to cell after each move; it plays the jump and reports
/// the end of the move. Every taiyaki counts as 5180.
class PomuGimmickTaiyaki : public PomuGimmick
{
  public:
    /// Idle once (after `delayFrames` frames when positive), then a jump to its cell in `moveFrames` frames; fn
    /// runs once when it has landed.
    void playMoveAnime(std::function<void()> fn, int delayFrames, int moveFrames);
    /// Plays `type` once while moving to `position` over `frames` frames (0: the motion's length).
    void playMoveAnime(const engine::Vec2& position, EAnimeType type, int frames);
    /// A propeller Pomuling took over the move: ends it now.
    void doPropellerPomulingCallback(engine::Node* player);
    [[nodiscard]] bool isMoving() const { return _moving; }
    void dispatchDeleteMissionEvent(int gimmickId, int pomuId, int bossId, const engine::Vec2& pos,
                                    bool flag) override;
    void decrementCountOnDeleteFromCell() override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;

  private:
    void finishMove();

    bool _moving = false;
    std::function<void()> _moveCallback;
};
