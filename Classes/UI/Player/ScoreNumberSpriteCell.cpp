/*
 * Shows numbers by playing an animation and replacing the cells of its digit parts with pictures
 * named after the digits. Each play form clears the replacements of the one before, starts its
 * animation and then writes the digits. Score and bonus forms, but not the combo form, finish by
 * shifting the pop-up through adjustPosX, so its x has to be set before they are called. Only
 * playScore takes a callback, and runCallback hands it out once. The edge bound is shared by all
 * pop-ups.
 */
#include "UI/Player/ScoreNumberSpriteCell.h"

#include "UI/Player/AnimationPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

std::optional<float> g_edgeBound;

const char* const CELL_MAP = "eff_del_num";

// The pattern must take exactly one int, and a result longer than 95 characters is cut.
std::string format(const char* pattern, int a)
{
    char text[96];
    std::snprintf(text, sizeof text, pattern, a);
    return text;
}

std::string format(const char* pattern, int a, int b)
{
    char text[96];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

// Counts one digit for 0 and ignores the sign: 0 gives 1, -305 gives 3.
int digitCount(int value)
{
    int count = 1;
    for (value = std::abs(value); value >= 10; value /= 10)
        ++count;
    return count;
}

// Positions count from 1 at the ones: for 305 they give 5, 0 and 3, and 0 for places beyond the
// number.
int digitAt(int value, int position)
{
    for (int i = 1; i < position; ++i)
        value /= 10;
    return std::abs(value) % 10;
}

} // namespace

// The player is made first, so a missing file returns before there is a cell to free.
ScoreNumberSpriteCell* ScoreNumberSpriteCell::create()
{
    AnimationPlayer* player = AnimationPlayer::create(DATA_KEY);
    if (!player || !player->hasData())
        return nullptr;
    auto* cell = new ScoreNumberSpriteCell();
    cell->autorelease();
    cell->_player = player;
    cell->addChild(player);
    return cell;
}

ScoreNumberSpriteCell::~ScoreNumberSpriteCell() = default;

void ScoreNumberSpriteCell::setEdgeBound(float bound) { g_edgeBound = bound; }

int ScoreNumberSpriteCell::groupRow(int groupSize)
{
    if (groupSize < 3)
        return 1;
    if (groupSize <= 6)
        return 2;
    if (groupSize <= 8)
        return 3;
    if (groupSize <= 11)
        return 4;
    if (groupSize <= 14)
        return 5;
    if (groupSize <= 19)
        return 6;
    return 7;
}

void ScoreNumberSpriteCell::runCallback()
{
    // The member is emptied before the call, so a callback can start another playScore on this
    // cell without its new callback being wiped afterwards.
    Callback callback = std::move(_callback);
    _callback = nullptr;
    if (callback)
        callback(this);
}

void ScoreNumberSpriteCell::playScore(int type, int score, Callback callback)
{
    playScore(type, score, 1, std::move(callback));
}

void ScoreNumberSpriteCell::playScore(int type, int score, int groupSize, Callback callback)
{
    _player->resetPartCell();
    _player->resetPartVisible();
    _type = type;
    _callback = std::move(callback);
    const char* animation = nullptr;
    int cap = 0;
    const int row = groupRow(groupSize);
    std::string digitCell; // a format of the digit
    switch (type) {
    case 0:
        animation = "ef_num_normal/ef_num_%ddigit";
        cap = 99999;
        digitCell = "ef_del_num_1_%d";
        break;
    case 2:
        animation = "ef_num_normal/ef_num_%ddigit";
        cap = 99999;
        digitCell = "ef_del_num_damage_%d";
        break;
    case 4:
        animation = "ef_num_add/ef_num_add_%ddigit";
        cap = 999999;
        // "%%d" comes out as "%d", leaving a pattern for the digit: row 3 gives "ef_del_num_3_%d",
        // which digit 7 later turns into "ef_del_num_3_7".
        digitCell = format("ef_del_num_%d_%%d", row);
        break;
    case 8:
        animation = "ef_num_all/ef_num_all_%ddigit";
        cap = 9999999;
        digitCell = format("ef_del_num_%d_%%d", row);
        break;
    case 9:
        animation = "ef_num_all/ef_num_all_%ddigit_s";
        cap = 9999999;
        digitCell = "ef_del_num_1_%d";
        break;
    default:
        runCallback();
        return;
    }
    // The cap limits the digit count that goes into the animation's name. For type 0 a score of
    // 123456 shows as 99999, five digits; a negative score shows as 0.
    const int shown = std::clamp(score, 0, cap);
    const int digits = digitCount(shown);
    const std::string name = format(animation, digits);
    if (!_player->isPlayable(name)) {
        runCallback();
        return;
    }
    // Holds the cell until this method returns, so a callback that lets go of it meanwhile cannot
    // destroy it while parts are still being written.
    engine::RefPtr<ScoreNumberSpriteCell> keep(this);
    _player->setPlayEndCallback([this](ss::Player*) { runCallback(); });
    // The qualified name calls ss::Player's own play instead of one that AnimationPlayer declares.
    _player->ss::Player::play(name, 1);
    if (type == 4 || type == 8) {
        _player->setPartCell("ef_del_num_dummy_comma", CELL_MAP, format("ef_del_num_%d_comma", row));
        if (type == 8)
            _player->setPartCell("ef_del_txt_2", CELL_MAP, format("ef_del_txt_%d", row));
        adjustPosX(digits, 30.0f * digits - 80, 30.0f * digits - 80);
    } else if (type == 9 && digits >= 4) {
        // Wide numbers need more room: 30 * 4 - 80 shifts four digits by 40, seven by 130.
        adjustPosX(digits, 30.0f * digits - 80, 30.0f * digits - 80);
    }
    // Each digit sits in two parts, which must get the same digit. For 305 the first round writes
    // 5, the last one 3.
    for (int i = 1; i <= digits; ++i) {
        const int digit = digitAt(shown, i);
        _player->setPartCell(format("ef_del_num_w_%ddigit_%d", digits, i), CELL_MAP, format("ef_del_num_w_%d", digit));
        _player->setPartCell(format("ef_del_num_dummy_%ddigit_%d", digits, i), CELL_MAP,
                             format(digitCell.c_str(), digit));
    }
}

// The part names say "2digit" even when three positions are used. Positions beyond the number are
// hidden, so 7 shows the first alone, and a number that is too long shows its lowest digits: 123
// in two positions is 23.
void ScoreNumberSpriteCell::writeBonusDigits(int n, const std::string& digitCell, int maxPositions)
{
    const int digits = std::min(digitCount(n), maxPositions);
    for (int i = 1; i <= maxPositions; ++i) {
        const std::string dummy = format("ef_del_num_dummy_2digit_%d", i);
        const std::string white = format("ef_del_num_w_2digit_%d", i);
        const bool shown = i <= digits;
        _player->setPartVisible(dummy, shown);
        _player->setPartVisible(white, shown);
        if (!shown)
            continue;
        const int digit = digitAt(n, i);
        _player->setPartCell(dummy, CELL_MAP, format(digitCell.c_str(), digit));
        _player->setPartCell(white, CELL_MAP, format("ef_del_num_w_%d", digit));
    }
}

void ScoreNumberSpriteCell::playPomukoroBonus(int n)
{
    _player->resetPartCell();
    _player->resetPartVisible();
    const int row = groupRow(n);
    // The pattern is kept so that modifyPomukoroBonus stays in the row the bonus started with:
    // started at 5 (row 2), it remains in row 2 when the number becomes 8.
    _bonusDigitCell = format("ef_del_num_%d_%%d", row);
    _player->ss::Player::play("ef_num_pomubonus/ef_num_pomubonus", 1);
    _player->setPartCell("ef_del_txt_bonus", CELL_MAP, format("ef_del_txt_bonus_%d", row));
    writeBonusDigits(n, _bonusDigitCell, 2);
    const int digits = std::min(digitCount(n), 2);
    adjustPosX(digits, 30.0f * digits, 50);
}

void ScoreNumberSpriteCell::modifyPomukoroBonus(int n)
{
    // Without an earlier playPomukoroBonus the row comes from this first number and is then kept.
    if (_bonusDigitCell.empty())
        _bonusDigitCell = format("ef_del_num_%d_%%d", groupRow(n));
    writeBonusDigits(n, _bonusDigitCell, 2);
}

void ScoreNumberSpriteCell::playDrumBonus(int n)
{
    _player->resetPartCell();
    _player->resetPartVisible();
    _player->ss::Player::play("ef_num_drumbonus/ef_num_drumbonus", 1);
    writeBonusDigits(n, "ef_del_num_drum_%d", 3);
    const int digits = std::min(digitCount(n), 3);
    // Three digits move by 30 at the left edge and stay put at the right one; two digits move by
    // 80 or 70.
    if (digits == 3)
        adjustPosX(digits, 30, 0);
    else
        adjustPosX(digits, 30.0f * digits + 20, 70);
}

void ScoreNumberSpriteCell::playComboBonus(int n)
{
    _player->resetPartCell();
    _player->resetPartVisible();
    _player->ss::Player::play("ef_num_combo/ef_num_comobo", 1);
    writeBonusDigits(n, "ef_del_num_combo_%d", 2);
}

void ScoreNumberSpriteCell::adjustPosX(int, float leftShift, float rightShift)
{
    // Takes the last shift off first, so repeated plays do not add up. With a bound of 300 and a
    // right shift of 40, x goes from 300 to 260; the next call gets back 260 + 40 = 300 and finds
    // the edge again.
    const float x = getPositionX() - _shift;
    _shift = 0;
    // The match is exact, so the bound must be the very x the outermost pieces are placed at. An x
    // of 0 has no side to move in from.
    if (g_edgeBound && std::fabs(x) == *g_edgeBound && x != 0)
        _shift = x < 0 ? leftShift : -rightShift;
    setPositionX(x + _shift);
}
