#include "Wnd/Puzzle/PuzzleScoreAnimeManager.h"

#include "Core/TutorialManager.h"
#include "Wnd/Puzzle/PuzzleScoreAnime.h"

#include "engine/Node.h"

namespace {

constexpr int ANIME_Z = 2;

} // namespace

PuzzleScoreAnimeManager* PuzzleScoreAnimeManager::getInstance()
{
    static auto* instance = new PuzzleScoreAnimeManager();
    return instance;
}

void PuzzleScoreAnimeManager::setPlayAnimeLayer(engine::Node* node)
{
    clearScoreAnime();
    if (_animeLayer != nullptr)
        _animeLayer->removeFromParent();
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
    _current = PuzzleScoreAnime::createWithToPos(toPos);
    _animeLayer->addChild(_current, ANIME_Z);
}

void PuzzleScoreAnimeManager::playNormalScore(int score, const engine::Vec2& pos, int delayFrames)
{
    if (TutorialManager::getInstance()->isPlaying() || _current == nullptr)
        return;
    _current->playNormalScore(score, pos, delayFrames);
}

void PuzzleScoreAnimeManager::forciblyEndCountUp()
{
    if (_current != nullptr)
        _current->forciblyEndCountUp();
}

void PuzzleScoreAnimeManager::clearScoreAnime()
{
    _current = nullptr;
    if (_animeLayer != nullptr)
        _animeLayer->removeAllChildren();
}
