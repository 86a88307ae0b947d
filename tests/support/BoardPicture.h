#pragma once
// A small board drawn as text, so each test shows its layout. Every other line
// holds cells, every other character position is a column; the lines between
// hold walls: '/' stands between a cell and its lower-left neighbour, '\'
// between a cell and its lower-right one. Going down one cell line and left one
// column is leftFront, right one column is rightFront, two lines straight down
// is front. The topmost cells get y = 0 along the left edge.
//
//   a-e  ordinary piece of pomu id 1-5     .  empty cell
//   p    Pomuling piece (11) of pomu id 1  #  hole (101)
//   V H C R  special pieces 10002 10003 10001 20000
//   X    blocking, fixed gimmick            G  deletable gimmick in the inside
//   M    gimmick moving with the fill       *  goal cell (empty)
//   A-E  piece a-e under a blocking cover
//   f-j  piece a-e under a deletable, open cover
// The gimmicks are real ids of the property table, chosen for those properties alone.
//   I O S  empty cell under a warp in (111), warp out (112), spring-out soda (161)
//
//      a
//     / \        three cells in a row: a at (0,0), b at (1,0) leftFront, c at (0,1) rightFront,
//    b   c       walls between a-b and a-c.

#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
} // namespace engine
class PomuCell;
class PomuGimmickWallBase;
class PomuMatrix;
class MainWnd;

namespace pomutest {

class BoardPicture {
public:
    /// Builds the board into a freshly run scene; the gimmick property table of the picture is installed.
    /// In a window the board is the puzzle window's own, three levels below it, so it finds the window's
    /// header and effect layer.
    explicit BoardPicture(const std::string& picture, bool inWindow = false);
    ~BoardPicture();
    BoardPicture(const BoardPicture&) = delete;
    BoardPicture& operator=(const BoardPicture&) = delete;

    /// The cell at an axial index, or null.
    [[nodiscard]] PomuCell* at(int x, int y) const;
    /// The cell drawn with this marker letter in `marks` (same layout, other letters), for naming cells.
    [[nodiscard]] PomuCell* marked(char mark) const;
    /// Every cell drawn with this marker letter, in drawing order.
    [[nodiscard]] std::vector<PomuCell*> allMarked(char mark) const;
    [[nodiscard]] const std::vector<PomuCell*>& cells() const { return _cells; }
    [[nodiscard]] PomuMatrix* board() const { return _board; }
    /// The window holding the board, or null.
    [[nodiscard]] MainWnd* window() const { return _window; }
    /// Pairs a warp out with the warp in it leads to.
    void pairWarp(PomuCell* warpOut, PomuCell* warpIn);
    /// Marks cells by letters drawn on the same layout.
    void setMarks(const std::string& marks);
    /// Puts an empty goal animation on the cell.
    void makeGoal(PomuCell* cell);
    /// A protruding wall, up (wall type 0); lowering it (wall type 1) lets pieces pass. Autoreleased.
    static PomuGimmickWallBase* makeWall();

    /// Blocking, never deletable, inside: a cotton candy maker.
    static constexpr int FIXED_GIMMICK = 891;
    /// Blocking and deletable, inside: a chocolate.
    static constexpr int DELETABLE_GIMMICK = 401;
    /// Blocking, deletable, moving with the fill, inside.
    static constexpr int MOVING_GIMMICK = 3101;
    /// Blocking, deletable, outside: a fluffy doughnut over the piece.
    static constexpr int BLOCKING_COVER = 5001;
    /// Not blocking, deletable, outside: a jelly over the piece.
    static constexpr int OPEN_COVER = 301;

private:
    struct Spot {
        int line, column;
        char ch;
    };
    static std::vector<Spot> parse(const std::string& picture);
    void toIndex(int line, int column, int& x, int& y) const;

    engine::Scene* _scene = nullptr;
    PomuMatrix* _board = nullptr;
    MainWnd* _window = nullptr;
    std::vector<PomuCell*> _cells;
    std::vector<std::pair<char, PomuCell*>> _marks;
    int _offset = 0;
    std::vector<engine::Node*> _goals;
};

} // namespace pomutest
