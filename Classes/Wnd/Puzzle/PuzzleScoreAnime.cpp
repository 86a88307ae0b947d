#include "Wnd/Puzzle/PuzzleScoreAnime.h"

#include "Core/CommonUtil.h"
#include "UI/Player/ScoreNumberSpriteCell.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

#include <algorithm>

namespace {

constexpr float FLIGHT_SECONDS = 0.2333f;
constexpr int NUMBER_Z = 2;

} // namespace

PuzzleScoreAnime* PuzzleScoreAnime::createWithToPos(const engine::Vec2& toPos)
{
    auto* anime = new PuzzleScoreAnime();
    if (!anime->initWithToPos(toPos)) {
        delete anime;
        return nullptr;
    }
    anime->autorelease();
    return anime;
}

bool PuzzleScoreAnime::initWithToPos(const engine::Vec2& toPos)
{
    if (!engine::Node::init())
        return false;
    _toPos = toPos;
    return true;
}

void PuzzleScoreAnime::playNormalScore(int points, const engine::Vec2& pos, int delayFrames)
{
    if (points == 0)
        return;
    CommonUtil::DelayFrame(
        this,
        [this, points, pos] {
            ScoreNumberSpriteCell* number = ScoreNumberSpriteCell::create();
            if (number == nullptr)
                return;
            number->setPosition(pos);
            addChild(number, NUMBER_Z);
            _flying.push_back(number);
            number->playScore(0, points, [this, points](ScoreNumberSpriteCell* n) {
                n->runAction(engine::Sequence::create({engine::MoveTo::create(FLIGHT_SECONDS, _toPos),
                                                       engine::CallFunc::create([this, n, points] { arrive(n, points); }),
                                                       engine::RemoveSelf::create()}));
            });
        },
        delayFrames);
}

void PuzzleScoreAnime::arrive(ScoreNumberSpriteCell* number, int points)
{
    _flying.erase(std::remove(_flying.begin(), _flying.end(), number), _flying.end());
    ++_arrivals;
    _total += points;
}
