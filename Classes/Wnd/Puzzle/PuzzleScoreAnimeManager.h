#pragma once

#include "engine/RefPtr.h"
#include "engine/Types.h"

namespace engine {
class Node;
}
class PuzzleScoreAnime;

/// The way the points of a move are shown: the score animation of the move in progress on the window's
/// animation layer. Positions are in the animation layer's coordinates.
class PuzzleScoreAnimeManager
{
  public:
    /// The single instance, never destroyed.
    static PuzzleScoreAnimeManager* getInstance();

    /// Makes the animation layer as a child of `node` (null: none); the previous layer leaves its parent.
    void setPlayAnimeLayer(engine::Node* node);
    /// A new score animation gathering at `toPos` becomes the current one.
    void startScoreAnime(const engine::Vec2& toPos);
    /// A per-piece number of `score` at `pos` after `delayFrames` frames; skipped while a tutorial plays.
    void playNormalScore(int score, const engine::Vec2& pos, int delayFrames);
    /// The current count-up counts one more arrival.
    void forciblyEndCountUp();
    /// Removes every score animation.
    void clearScoreAnime();

    /// The score animation of the move in progress, owned by the animation layer; null before the first start.
    [[nodiscard]] PuzzleScoreAnime* getCurrentScoreAnime() const { return _current; }

  private:
    PuzzleScoreAnimeManager() = default;

    engine::RefPtr<engine::Node> _animeLayer;
    PuzzleScoreAnime* _current = nullptr;
};
