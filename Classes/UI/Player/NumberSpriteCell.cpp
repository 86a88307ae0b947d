/*
 * Shows an integer by switching cells on digit parts that an AnimationPlayer's animation already
 * contains, instead of creating sprites of its own. setNumber draws the value at once, while
 * setCountNumber only stores a target and lets update move the shown value towards it, one
 * countStep per frame. Both ways end in display, which hides every digit part, reveals those named
 * for the number's digit count and gives each its cell. The cell holds its player until
 * addToOwnPlayer reverses the ownership; drawing goes through the raw pointer _digits in either
 * case.
 */
#include "UI/Player/NumberSpriteCell.h"

#include "UI/Player/AnimationPlayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

struct CellRow {
    const char* cellMap;
    const char* front;
    // An empty prefix makes display keep the back parts hidden, even where the animation has them.
    const char* back; // "" for none
};

const CellRow CELL_TABLE[] = {
    {"ui_num", "ui_num_w_", "ui_num_b_"},   {"ui_num", "ui_num_w_", "ui_num_b2_"},
    {"ui_num", "ui_num_w_", "ui_num_b2_"},  {"ma_num_map", "ma_button_num_on_", ""},
    {"ui_num", "ui_num_28_w_", "ui_num_28_b_"}, {"ui_num", "ui_num_56_w_", "ui_num_56_b_"},
    {"ui_num", "ui_num_28_w_", ""},         {"ui_num", "ui_num_56_w_", ""},
};
constexpr int CELL_ROWS = static_cast<int>(sizeof CELL_TABLE / sizeof CELL_TABLE[0]);
static_assert(CELL_ROWS == 8, "the cell table has eight rows");

// More digits than an int can have: the bound of the part-name search.
constexpr int MAX_DIGITS = 12;

// Zero counts as one digit, so 0 still gets a part; the sign is ignored, so -450 gives 3.
int digitCount(long long value)
{
    int count = 1;
    for (value = std::llabs(value); value >= 10; value /= 10)
        ++count;
    return count;
}

} // namespace

NumberSpriteCell* NumberSpriteCell::createWithFormat(AnimationPlayer* player, const std::string& frontFormat,
                                                     const std::string& backFormat)
{
    if (!player)
        return nullptr;
    auto* cell = new NumberSpriteCell();
    cell->autorelease();
    cell->_player = player;
    // _digits stays set after addToOwnPlayer has reset _player, so all drawing uses it and not the
    // held pointer.
    cell->_digits = player;
    cell->_frontFormat = frontFormat;
    cell->_backFormat = backFormat;
    // A player that already has a parent stays where it is and is only drawn through.
    if (!player->getParent())
        cell->addChild(player);
    player->animePause(0);
    return cell;
}

NumberSpriteCell::~NumberSpriteCell() = default;

// Works once, and only while the cell has no parent. Somebody else must hold the player by then,
// because the cell's own hold ends here. During the move _player keeps the player alive, which is
// why it is reset last.
void NumberSpriteCell::addToOwnPlayer(const std::string& name)
{
    if (!_player || getParent())
        return;
    // A player the cell adopted at creation changes hands: it owns the cell from now on.
    if (_digits->getParent() == this)
        _digits->removeFromParentAndCleanup(false);
    _digits->addChild(this, 0, name);
    _player.reset();
}

// The formats go to snprintf as they are, so each must take exactly two ints. With order 0,
// "n%d_%d" for count 3 and position 1 gives "n3_1"; with any other order it gives "n1_3". An empty
// format yields an empty name, and names are cut at 127 characters.
std::string NumberSpriteCell::partName(const std::string& format, int count, int position) const
{
    if (format.empty())
        return "";
    char name[128];
    if (_order == 0)
        std::snprintf(name, sizeof name, format.c_str(), count, position);
    else
        std::snprintf(name, sizeof name, format.c_str(), position, count);
    return name;
}

// A step is never larger than the difference, so counting cannot overshoot. For 100 the steps
// begin 31 (69 left), 21 (48 left), 11 (37 left) and shrink to 1 near the target. Falling rows
// stop at 10000, so a large drop takes more frames than an equal rise: 50000 moves by 13331,
// -50000 by -3331.
int NumberSpriteCell::countStep(int d)
{
    // Rows of (smallest difference of the row, step), largest first; the falling rows mirror them
    // with their own steps.
    static const struct {
        int from;
        int step;
    } UP[] = {{1000000, 333331}, {600000, 233331}, {300000, 133331}, {100000, 33331}, {60000, 23331},
              {30000, 13331},    {10000, 3331},    {6000, 2331},     {3000, 1331},    {1000, 331},
              {600, 231},        {300, 131},       {100, 31},        {60, 21},        {30, 11},
              {10, 3},           {1, 1}};
    static const struct {
        int from;
        int step;
    } DOWN[] = {{10000, -3331}, {6000, -2331}, {3000, -1331}, {1000, -331}, {600, -231}, {300, -131},
                {100, -31},     {60, -21},     {30, -11},     {10, -3},     {1, -1}};
    if (d > 0) {
        for (const auto& row : UP)
            if (d >= row.from)
                return row.step;
    } else if (d < 0) {
        for (const auto& row : DOWN)
            if (-d >= row.from)
                return row.step;
    }
    return 0;
}

void NumberSpriteCell::setNumber(int n)
{
    _target = n;
    _counting = false;
    unscheduleUpdate();
    display(n);
}

void NumberSpriteCell::setCountNumber(int n)
{
    _target = n;
    // Nothing to count: the number is only redrawn. A count still flagged as running is ended by
    // the next update.
    if (_target == _shown) {
        display(_shown);
        return;
    }
    _counting = true;
    scheduleUpdate();
}

void NumberSpriteCell::update(float)
{
    if (!_counting)
        return;
    // Widened first, since two ints can lie further apart than an int can hold.
    long long difference = static_cast<long long>(_target) - _shown;
    // The frame after the last step lands here and stops the schedule.
    if (difference == 0) {
        _counting = false;
        unscheduleUpdate();
        display(_target);
        return;
    }
    // The clamp makes the difference fit an int again and keeps -d in countStep representable. It
    // does not alter the step, as the largest rows begin far below it.
    int d = difference > 2000000000 ? 2000000000 : difference < -2000000000 ? -2000000000 : static_cast<int>(difference);
    display(_shown + countStep(d));
}

void NumberSpriteCell::display(int n)
{
    // Stored before the early return, so counting goes on even while there is nothing to draw on.
    _shown = n;
    AnimationPlayer* player = _digits;
    // A player with no animation selected yet has no parts to show digits in.
    if (!player || !player->getPack())
        return;
    player->resetPartCell();
    player->resetPartVisible();
    const std::string formats[2] = {_frontFormat, _backFormat};
    // Hides the digit parts of every digit count, as the previous number may have used another
    // set. Positions must run from 1 without gaps: the first one with neither a front nor a back
    // part ends the search for that count.
    for (int count = 1; count <= MAX_DIGITS; ++count) {
        for (int position = 1; position <= MAX_DIGITS; ++position) {
            bool any = false;
            for (const std::string& format : formats) {
                std::string name = partName(format, count, position);
                if (name.empty() || player->getPack()->partIndex(name) < 0)
                    continue;
                any = true;
                player->setPartVisible(name, false);
                player->setPartVisible(name + "_comma", false);
            }
            if (!any)
                break;
        }
    }
    // A row outside the table falls back to row 0.
    const CellRow& row = CELL_TABLE[_row >= 0 && _row < CELL_ROWS ? _row : 0];
    const long long magnitude = std::llabs(static_cast<long long>(n));
    // Parts are chosen by the number's own digit count; leading zeros fill the positions above it.
    const int count = digitCount(n);
    // With 7 and a minimum of 3, count is 1 and positions is 3, so the parts (1,1), (1,2) and
    // (1,3) get 7, 0 and 0. Position 1 is the ones digit.
    const int positions = std::max(count, _minDigits);
    float lastX = 0;
    bool anyShown = false;
    long long rest = magnitude;
    for (int position = 1; position <= positions; ++position, rest /= 10) {
        const int digit = static_cast<int>(rest % 10);
        const std::string front = partName(_frontFormat, count, position);
        if (player->getPack()->partIndex(front) >= 0) {
            player->setPartVisible(front, true);
            player->setPartVisible(front + "_comma", true);
            player->setPartCell(front, row.cellMap, row.front + std::to_string(digit));
            if (ss::CustomSprite* sprite = player->getPartSprite(front)) {
                // Ends up as the x of the highest position that has a front sprite; the minus sign
                // is placed from it.
                lastX = sprite->getPositionX();
                anyShown = true;
            }
        }
        const std::string back = partName(_backFormat, count, position);
        if (!back.empty() && player->getPack()->partIndex(back) >= 0) {
            bool hasBack = row.back[0] != '\0';
            player->setPartVisible(back, hasBack);
            player->setPartVisible(back + "_comma", hasBack);
            if (hasBack)
                player->setPartCell(back, row.cellMap, row.back + std::to_string(digit));
        }
    }
    // Negative numbers rest on frame 1, others on frame 0, so each display also halts a player
    // started by animeResume.
    if (n < 0) {
        player->animePause(1);
        // Created at the first negative number and then only shown or hidden. If loading fails the
        // pointer is cleared, and the next negative number tries again.
        if (!_minusPlayer) {
            _minusPlayer = AnimationPlayer::create("ui_num_all");
            if (_minusPlayer && _minusPlayer->hasData() && _minusPlayer->play("num_set_right/num_minus", 0))
                player->addChild(_minusPlayer.get());
            else
                _minusPlayer.reset();
        }
        if (_minusPlayer) {
            // With the last digit at x = -40 the sign goes to -68; with no digit sprite found it
            // goes to -28.
            _minusPlayer->setPositionX((anyShown ? lastX : 0) - 28);
            _minusPlayer->setVisible(true);
        }
    } else {
        player->animePause(0);
        if (_minusPlayer)
            _minusPlayer->setVisible(false);
    }
}

// The player may hang under another parent, where hiding the cell alone would not reach it.
void NumberSpriteCell::setVisible(bool visible)
{
    engine::Node::setVisible(visible);
    if (_digits)
        _digits->setVisible(visible);
}

void NumberSpriteCell::animeResume()
{
    if (_digits)
        _digits->animeResume(0);
}

void NumberSpriteCell::releaseAllShaderProgramState()
{
    if (_digits)
        _digits->releaseAllShaderProgramState();
}
