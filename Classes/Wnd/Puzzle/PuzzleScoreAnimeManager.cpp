/*
 * Carries the points of a play to its score along two paths. A move's points go through the
 * current PuzzleScoreAnime, which startScoreAnime puts on the layer made by setPlayAnimeLayer, so
 * those two calls must come first, in reverse of that order; until then the move calls do nothing.
 * Single bonuses go through playAllsScoreAnime, which adds the points itself and needs a layer
 * only to show the number.
 */
#include "Wnd/Puzzle/PuzzleScoreAnimeManager.h"

#include "Core/EventManager.h"
#include "Core/TutorialManager.h"
#include "UI/Player/ScoreNumberSpriteCell.h"
#include "Wnd/Puzzle/PuzzleScoreAnime.h"

#include "engine/Node.h"

namespace {

constexpr int ANIME_Z = 2;
constexpr int SINGLE_Z = 4;

bool tutorialPlaying() { return TutorialManager::getInstance()->isPlaying(); }

} // namespace

PuzzleScoreAnimeManager* PuzzleScoreAnimeManager::getInstance()
{
    // Built on the first call and held by a plain pointer, so no destructor runs at exit and its
    // RefPtrs release no nodes then.
    static auto* instance = new PuzzleScoreAnimeManager();
    return instance;
}

// Nothing is flushed here, unlike in clearScoreAnime, so a play whose unfinished points must count
// has to be cleared before its layer is changed.
void PuzzleScoreAnimeManager::setPlayAnimeLayer(engine::Node* node)
{
    // A layer change ends a play (or starts one): what is left on the old layer belongs to no play.
    _current = nullptr;
    if (_animeLayer != nullptr) {
        _animeLayer->removeAllChildren();
        _animeLayer->removeFromParent();
    }
    _animeLayer = nullptr;
    if (node == nullptr)
        return;
    _animeLayer = engine::Node::create();
    node->addChild(_animeLayer.get());
}

void PuzzleScoreAnimeManager::startScoreAnime(const engine::Vec2& toPos)
{
    if (_animeLayer == nullptr)
        return;
    // Only the manager's reference moves to the new animation. The previous one stays a child of
    // the layer and can still run to its end there.
    _current = PuzzleScoreAnime::createWithToPos(toPos);
    if (_current != nullptr)
        _animeLayer->addChild(_current.get(), ANIME_Z);
}

void PuzzleScoreAnimeManager::playNormalScore(int score, const engine::Vec2& pos, int delayFrames)
{
    if (tutorialPlaying() || _current == nullptr)
        return;
    _current->playNormalScore(score, pos, delayFrames);
}

void PuzzleScoreAnimeManager::playPomukoroBonus(int count, int bonus, const engine::Vec2& pos)
{
    if (tutorialPlaying() || _current == nullptr)
        return;
    _current->playPomukoroBonus(count, bonus, pos);
}

void PuzzleScoreAnimeManager::playDrumBonus(int percent, const engine::Vec2& pos)
{
    // Unlike the two calls above, this one and the combo bonus have no tutorial check and are
    // passed on during a tutorial too.
    if (_current != nullptr)
        _current->playDrumBonus(percent, pos);
}

void PuzzleScoreAnimeManager::playComboBonus(int count, int bonus, const engine::Vec2& pos)
{
    if (_current != nullptr)
        _current->playComboBonus(count, bonus, pos);
}

void PuzzleScoreAnimeManager::forciblyEndCountUp()
{
    if (_current != nullptr)
        _current->forciblyEndCountUp();
}

void PuzzleScoreAnimeManager::clearScoreAnime()
{
    // A move whose animation has not reached its final total still owns its points: they go to the play's
    // score before the numbers leave, so a play's score is always the sum of its moves.
    if (_current != nullptr)
        _current->flushTotal();
    if (_animeLayer != nullptr) {
        // Earlier moves may still be animating beside the current one, so every child is flushed.
        // The list is copied first because an animation that completes leaves the layer, which
        // would change the children during the loop. Flushing the current one twice adds nothing
        // the second time.
        const std::vector<engine::Node*> children(_animeLayer->getChildren().begin(), _animeLayer->getChildren().end());
        for (engine::Node* child : children)
            if (auto* anime = dynamic_cast<PuzzleScoreAnime*>(child))
                anime->flushTotal();
        _animeLayer->removeAllChildren();
    }
    _current = nullptr;
}

// The tutorial check comes before the dispatch, so during a tutorial the points are dropped along
// with the number.
void PuzzleScoreAnimeManager::playAllsScoreAnime(int score, const engine::Vec2& pos)
{
    if (tutorialPlaying())
        return;
    if (_animeLayer != nullptr) {
        if (ScoreNumberSpriteCell* number = ScoreNumberSpriteCell::create()) {
            number->setPosition(pos);
            _animeLayer->addChild(number, SINGLE_Z);
            // The layer owns the number, and the callback takes it off once its animation ends.
            number->playScore(9, score, [](ScoreNumberSpriteCell* n) { n->removeFromParent(); });
        }
    }
    // The points count at once, whether or not the number is shown.
    EventManager::dispatchAddScoreEvent(score, 0);
}

void PuzzleScoreAnimeManager::playResidualTapBonus(int score)
{
    playAllsScoreAnime(score, engine::Vec2(RESIDUAL_TAP_BONUS_X, RESIDUAL_TAP_BONUS_Y));
}

void PuzzleScoreAnimeManager::playResidualTapBonus(int score, const engine::Vec2& pos) { playAllsScoreAnime(score, pos); }

void PuzzleScoreAnimeManager::playGoalPomulingPomuBonus(int score, const engine::Vec2& pos)
{
    playAllsScoreAnime(score, pos);
}

void PuzzleScoreAnimeManager::playGoalJuicerBonus(int score, const engine::Vec2& pos) { playAllsScoreAnime(score, pos); }

void PuzzleScoreAnimeManager::playGoalSweetTeaBonus(int score, const engine::Vec2& pos)
{
    playAllsScoreAnime(score, pos);
}

void PuzzleScoreAnimeManager::playGoalHotCakePlateBonus(int score, const engine::Vec2& pos)
{
    playAllsScoreAnime(score, pos);
}

void PuzzleScoreAnimeManager::playGoalGimmickBonus(int score, const engine::Vec2& pos) { playAllsScoreAnime(score, pos); }

void PuzzleScoreAnimeManager::playOneHandBellScore(int score, const engine::Vec2& pos) { playAllsScoreAnime(score, pos); }
