/*
 * Stands in for the window during a character skill: fire() spends the gauge, puts the board in
 * the skill status and applies the skill, then play() dispatches the animation's steps and its
 * end. The board's callback and play() each report to the shared completion() counter, and the
 * second report hands the board back to waiting. fire() has to return true before play() is
 * called, since it sets that counter to 2.
 */
#include "support/SkillPlay.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "support/StagePlay.h"

#include "engine/testing/EngineTesting.h"

namespace pomutest {

namespace {

PlayerData* me() { return GameManager::getInstance()->getMyPlayerData(); }

constexpr int FULL_GAUGE = 100;

} // namespace

SkillPlay::SkillPlay(const StagePlay& game) : _game(game) {}

void SkillPlay::charge() const { me()->setActiveSkillPoint(FULL_GAUGE); }

bool SkillPlay::fire(SkillType type, int pomuId, PomuCell* target, bool success, int effectVal, int effectVal2)
{
    if (me()->getActiveSkillPoint() < FULL_GAUGE)
        return false;
    PomuMatrix* board = _game.board();
    board->setGameStatus(PomuMatrix::GAME_STATUS_SKILL);
    me()->setActiveSkillPoint(0);
    // Set before the skill is applied, so a completion callback that runs inside applySkillOfType
    // already counts against 2 and leaves 1 for the animation.
    _pending = 2;
    _boardDone = 0;
    _quit = false;
    board->initPerTurn();
    _result = board->applySkillOfType(type, pomuId, target, success, effectVal, effectVal2, [this] {
        ++_boardDone;
        completion();
    });
    return true;
}

void SkillPlay::completion()
{
    if (--_pending > 0)
        return;
    _quit = true;
    PomuMatrix* board = _game.board();
    // A board that has left the skill status by itself keeps the status it has.
    if (board->getGameStatus() == PomuMatrix::GAME_STATUS_SKILL)
        board->setGameStatus(PomuMatrix::GAME_STATUS_WAIT);
}

bool SkillPlay::play(const std::vector<SkillStep>& steps)
{
    for (const SkillStep& s : steps) {
        EventManager::dispatchPlaySkillEffectEvent(s.type, s.subType, s.step);
        engine::testing::stepFrames(s.framesAfter);
    }
    EventManager::dispatchPlaySkillEffectEvent(PomuMatrix::SKILL_STEP_END, 0, 0);
    // The animation's share of the count; if the board has already reported, 1 drops to 0 and the
    // hand-back happens here.
    completion();
    const bool ended = engine::testing::runUntil([this] { return _quit; }, 3000, "both parts of the skill ending");
    return ended && _game.settle();
}

bool SkillPlay::use(SkillType type, int pomuId, PomuCell* target, int effectVal, bool success, int step)
{
    charge();
    return fire(type, pomuId, target, success, effectVal, effectVal) && play(animation(step));
}

std::vector<SkillStep> SkillPlay::animation(int step)
{
    return {{11, 0, 0, 5}, {PomuMatrix::SKILL_STEP_APPLY, 1, step, 90}};
}

void PieceSet::add(Pomu* piece)
{
    // Adding a piece twice takes one reference, since insert reports false the second time.
    if (_pieces.insert(piece).second)
        _held.emplace_back(piece);
}

PieceSet pieces(const StagePlay& game)
{
    PieceSet out;
    for (const PomuCell* c : game.board()->getCellList())
        if (c->getPomu() != nullptr)
            out.add(c->getPomu());
    return out;
}

// The grid spans 0 to the largest x and y among the cells; a position without a cell prints as a
// space, which keeps the columns aligned.
std::string picture(const StagePlay& game, const PieceSet* before)
{
    int maxX = 0, maxY = 0;
    for (const PomuCell* c : game.board()->getCellList()) {
        maxX = std::max(maxX, c->getIndex().x);
        maxY = std::max(maxY, c->getIndex().y);
    }
    std::string out = "\n";
    for (int y = 0; y <= maxY; ++y) {
        for (int x = 0; x <= maxX; ++x) {
            const PomuCell* c = game.cell(x, y);
            char ch = ' ';
            if (c != nullptr) {
                ch = '.';
                if (const Pomu* p = c->getPomu()) {
                    switch (p->getGimmickId()) {
                    // Pomu id 3 gives 'a' + 3 - 1, which is 'c'.
                    case 1: ch = static_cast<char>('a' + p->getPomuId() - 1); break;
                    case 10001: ch = 'C'; break;
                    case 10002: ch = 'V'; break;
                    case 10003: ch = 'H'; break;
                    case 20000: ch = 'R'; break;
                    default: ch = 'S';
                    }
                    // Checked after the switch, so a new piece shows as + whatever its kind.
                    if (before != nullptr && before->count(p) == 0)
                        ch = '+';
                } else if (const PomuGimmick* g = c->getInnerGimmick()) {
                    ch = g->getGimmickId() == 101 ? '#' : 'G';
                } else if (c->getOuterGimmick() != nullptr) {
                    ch = 'o';
                }
            }
            out += ch;
        }
        out += '\n';
    }
    return out;
}

} // namespace pomutest
