#pragma once

#include "Wnd/Puzzle/PuzzleScoreAnime.h"

#include "engine/RefPtr.h"
#include "engine/Types.h"

namespace engine {
class Node;
}


/// The way the points of a move are shown and reach the play's score: the score animation of the move in
/// progress, and single bonus numbers, on the window's animation layer. Positions are in the animation layer's
/// coordinates.
class PuzzleScoreAnimeManager
{
  public:
    /// Where the moves-left bonus of a win is shown without a piece.
    static constexpr float RESIDUAL_TAP_BONUS_X = 0;
    static constexpr float RESIDUAL_TAP_BONUS_Y = 600;

    /// The single instance, never destroyed.
    static PuzzleScoreAnimeManager* getInstance();

    /// Makes the animation layer as a child of `node` (null: none); the previous layer leaves its parent.
    void setPlayAnimeLayer(engine::Node* node);
    /// A new score animation gathering at `toPos` becomes the current one.
    void startScoreAnime(const engine::Vec2& toPos);
    /// A per-piece number of `score` at `pos` after `delayFrames` frames; skipped while a tutorial plays.
    void playNormalScore(int score, const engine::Vec2& pos, int delayFrames);
    /// The move's bonuses: the Pomukoro bonus (skipped while a tutorial plays), the drum and the combo bonus.
    void playPomukoroBonus(int count, int bonus, const engine::Vec2& pos);
    void playDrumBonus(int percent, const engine::Vec2& pos);
    void playComboBonus(int count, int bonus, const engine::Vec2& pos);
    /// The current count-up counts one more arrival.
    void forciblyEndCountUp();
    /// Removes every score animation.
    void clearScoreAnime();

    /// Single numbers that add their points at once (skipped while a tutorial plays).
    void playResidualTapBonus(int score);
    void playResidualTapBonus(int score, const engine::Vec2& pos);
    void playGoalPomulingPomuBonus(int score, const engine::Vec2& pos);
    void playGoalJuicerBonus(int score, const engine::Vec2& pos);
    void playGoalSweetTeaBonus(int score, const engine::Vec2& pos);
    void playGoalHotCakePlateBonus(int score, const engine::Vec2& pos);
    void playGoalGimmickBonus(int score, const engine::Vec2& pos);
    void playOneHandBellScore(int score, const engine::Vec2& pos);

    /// The score animation of the move in progress, drawn on the animation layer; null before the first start.
    [[nodiscard]] PuzzleScoreAnime* getCurrentScoreAnime() const { return _current.get(); }

  private:
    PuzzleScoreAnimeManager() = default;
    void playAllsScoreAnime(int score, const engine::Vec2& pos);

    engine::RefPtr<engine::Node> _animeLayer;
    // Held until the next move's: a completed animation leaves its layer, and calls that come late must find it
    // and do nothing.
    engine::RefPtr<PuzzleScoreAnime> _current;
};
