/*
 * Turns a text drawing into a live PomuMatrix and lets tests name its cells by letter. The
 * constructor keeps a fixed order: scene and board, parse(), the column shift, the cells and their
 * links, and last the contents and walls. toIndex() is the one place where a text position becomes
 * an axial index; setMarks() goes through it with the same shift, so a letter lands on the cell
 * drawn at the same spot. Goal animations are retained in makeGoal() and released in the
 * destructor.
 */
#include "support/BoardPicture.h"

#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Gimmick/PomuGimmickWallBase.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"
#include "Wnd/Puzzle/MainWnd.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Director.h"
#include "engine/Scene.h"

#include <climits>
#include <sstream>
#include <stdexcept>

namespace pomutest {

namespace {

// Anything but a blank and the two wall signs counts as a cell, so an unknown letter first gets a
// cell and is refused only when the contents are filled in.
bool isCell(char ch) { return ch != ' ' && ch != '/' && ch != '\\'; }

} // namespace

std::vector<BoardPicture::Spot> BoardPicture::parse(const std::string& picture)
{
    std::vector<Spot> spots;
    std::istringstream in(picture);
    std::string line;
    int l = 0;
    bool started = false;
    while (std::getline(in, line)) {
        // Blank lines before the first drawn one are not counted, so a raw string may begin with a
        // line break. Later ones do count, because the line number decides the row: even lines
        // hold cells, odd ones walls.
        if (!started && line.find_first_not_of(' ') == std::string::npos)
            continue;
        started = true;
        for (int c = 0; c < static_cast<int>(line.size()); ++c)
            if (line[static_cast<size_t>(c)] != ' ')
                spots.push_back({l, c, line[static_cast<size_t>(c)]});
        ++l;
    }
    return spots;
}

void BoardPicture::toIndex(int line, int column, int& x, int& y) const
{
    const int r = line / 2;
    const int c = column / 2 - _offset;
    // r - c can be negative, with a remainder of -1, so the test is against 0 and not 1. Once r -
    // c is even r + c is too, and both halvings below are exact.
    if (line % 2 != 0 || column % 2 != 0 || (r - c) % 2 != 0)
        throw std::invalid_argument("board picture: a cell off the hexagonal grid");
    x = (r - c) / 2;
    y = (r + c) / 2;
}

BoardPicture::BoardPicture(const std::string& picture, bool inWindow)
{
    _scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(_scene);
    if (inWindow) {
        _window = MainWnd::create();
        if (_window == nullptr)
            throw std::logic_error("board picture: no puzzle window");
        _scene->addChild(_window);
        _board = _window->getMatrix();
    } else {
        _board = PomuMatrix::createWithOnGameEndCallback(nullptr);
        _scene->addChild(_board);
    }

    const std::vector<Spot> spots = parse(picture);
    // Columns shift so that the smallest r + c is 0, which puts the top left edge at y = 0.
    int minSum = INT_MAX;
    // In the example of toIndex() the sums are 1, 1 and 3, so the offset becomes 1. No cell then
    // has a negative y, but x can be negative: a second cell on the top line, four characters
    // right of a, gets (-1, 1).
    for (const Spot& s : spots)
        if (isCell(s.ch))
            minSum = std::min(minSum, s.line / 2 + s.column / 2);
    // A drawing without cells leaves INT_MAX here, which must not become the shift.
    _offset = minSum == INT_MAX ? 0 : minSum;
    // Cells are all made before any is filled, since a wall needs the cell on the line below it,
    // which comes later in drawing order.
    for (const Spot& s : spots) {
        if (!isCell(s.ch))
            continue;
        int x = 0, y = 0;
        toIndex(s.line, s.column, x, y);
        _cells.push_back(_board->addCell(x, y));
    }
    // Has to follow the last addCell() and come before the walls, which ask a cell for its
    // neighbours.
    _board->constructCellLink();
    for (const Spot& s : spots) {
        if (isCell(s.ch)) {
            int x = 0, y = 0;
            toIndex(s.line, s.column, x, y);
            PomuCell* cell = at(x, y);
            auto inner = [&](int id) { cell->addGimmick(PomuGimmick::createWithGimmickId(id)); };
            switch (s.ch) {
            case '.': break;
            case '#': inner(101); break;
            case 'X': inner(FIXED_GIMMICK); break;
            case 'G': inner(DELETABLE_GIMMICK); break;
            case 'M': inner(MOVING_GIMMICK); break;
            case 'I': inner(111); break;
            case 'O': inner(112); break;
            case 'S': inner(161); break;
            case '*': makeGoal(cell); break;
            case 'p': cell->addPomu(nullptr, nullptr, nullptr, 11, 1); break;
            case 'V': cell->addPomu(nullptr, nullptr, nullptr, 10002, 0); break;
            case 'H': cell->addPomu(nullptr, nullptr, nullptr, 10003, 0); break;
            case 'C': cell->addPomu(nullptr, nullptr, nullptr, 10001, 0); break;
            case 'R': cell->addPomu(nullptr, nullptr, nullptr, 20000, 1); break;
            default:
                if (s.ch >= 'A' && s.ch <= 'E') {
                    cell->addPomu(nullptr, nullptr, nullptr, 1, s.ch - 'A' + 1);
                    cell->addGimmick(PomuGimmick::createWithGimmickId(BLOCKING_COVER));
                    break;
                }
                // The letter's distance from the start of its range gives the id: 'h' - 'f' + 1 =
                // 3. The piece goes in before its cover.
                if (s.ch >= 'f' && s.ch <= 'j') {
                    cell->addPomu(nullptr, nullptr, nullptr, 1, s.ch - 'f' + 1);
                    cell->addGimmick(PomuGimmick::createWithGimmickId(OPEN_COVER));
                    break;
                }
                if (s.ch >= 'a' && s.ch <= 'e') {
                    cell->addPomu(nullptr, nullptr, nullptr, 1, s.ch - 'a' + 1);
                    break;
                }
                throw std::invalid_argument(std::string("board picture: unknown mark ") + s.ch);
            }
            continue;
        }
        // A wall mark sits between the cell above it and the one below.
        const bool slash = s.ch == '/';
        int x = 0, y = 0;
        const int upperColumn = slash ? s.column + 1 : s.column - 1;
        toIndex(s.line - 1, upperColumn, x, y);
        PomuCell* upper = at(x, y);
        PomuCell* lower = upper == nullptr ? nullptr : (slash ? upper->getLeftFront() : upper->getRightFront());
        if (upper == nullptr || lower == nullptr)
            throw std::invalid_argument("board picture: a wall without two cells");
        PomuGimmickWallBase* wall = makeWall();
        // Both cells get the same wall object, each with the other's index, so lowering it once
        // counts for both sides.
        upper->addWall(wall, lower->getIndex().x, lower->getIndex().y);
        lower->addWall(wall, upper->getIndex().x, upper->getIndex().y);
    }
}

PomuGimmickWallBase* BoardPicture::makeWall()
{
    constexpr GimmickId PROTRUDING_WALL = 152;
    auto* wall = dynamic_cast<PomuGimmickWallBase*>(PomuGimmick::createWithGimmickId(PROTRUDING_WALL));
    if (wall == nullptr)
        throw std::logic_error("board picture: no protruding wall");
    return wall;
}

BoardPicture::~BoardPicture()
{
    for (engine::Node* g : _goals)
        g->release();
    _board->clearPomuCells();
}

PomuCell* BoardPicture::at(int x, int y) const { return _board->findMatrix(x, y); }

void BoardPicture::setMarks(const std::string& marks)
{
    for (const Spot& s : parse(marks)) {
        // A dot names nothing but holds its line: with no letter in the top row, a dot there keeps
        // parse() from skipping it and moving every mark up. The indentation must match the
        // board's picture, as _offset is not worked out again.
        if (!isCell(s.ch) || s.ch == '.')
            continue;
        int x = 0, y = 0;
        toIndex(s.line, s.column, x, y);
        _marks.emplace_back(s.ch, at(x, y));
    }
}

PomuCell* BoardPicture::marked(char mark) const
{
    // Marks from several setMarks() calls add up, and the first one stored under a letter wins.
    for (const auto& [ch, cell] : _marks)
        if (ch == mark)
            return cell;
    return nullptr;
}

std::vector<PomuCell*> BoardPicture::allMarked(char mark) const
{
    std::vector<PomuCell*> out;
    for (const auto& [ch, cell] : _marks)
        if (ch == mark)
            out.push_back(cell);
    return out;
}

void BoardPicture::pairWarp(PomuCell* warpOut, PomuCell* warpIn) { warpOut->setWarpPairCell(warpIn); }

void BoardPicture::makeGoal(PomuCell* cell)
{
    AnimationPlayer* goal = AnimationPlayer::create();
    goal->retain();
    _goals.push_back(goal);
    cell->setGoalPlayer(goal);
}

} // namespace pomutest
