/*
 * Counts one bag down from its end time against the game's corrected clock. Each update steps the
 * blink, then picks one state from the time left: whole days, a clock time, or hidden. Hiding the
 * player at the end also stops later updates at their first check, until the player is shown
 * again.
 */
#include "Wnd/Map/MapBagButton.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "UI/Player/NumberSpriteCell.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr int64_t DAY_MS = 24LL * 60 * 60 * 1000;
constexpr int64_t SECOND_MS = 1000;
// Above this many days the cell has no room: it shows 99.
constexpr int64_t MOST_DAYS_SHOWN = 100;
constexpr int64_t DAYS_SHOWN_ABOVE = 99;

// The blink's opacity after each step: full, barely dimmed, all but gone, full again.
uint8_t nextBlink(uint8_t opacity)
{
    // The opacity is itself the blink's state: 255 goes to 254, 254 to 1, and 1 back to 255, so a
    // cycle takes three updates.
    if (opacity == 255)
        return 254;
    if (opacity == 254)
        return 1;
    return 255;
}

void show(NumberSpriteCell* cell, bool visible)
{
    if (cell)
        cell->setVisible(visible);
}

} // namespace

MapBagButton::~MapBagButton() = default;

void MapBagButton::setPlayer(AnimationPlayer* player)
{
    _player = player;
}

void MapBagButton::update()
{
    AnimationPlayer* player = _player.get();
    if (!player || !player->isVisible())
        return;
    if (_blinkFlg)
        player->setOpacity(nextBlink(player->getOpacity()));
    const int64_t left = _endDate - GameManager::getInstance()->getRealCurrentTimeInMillisec();
    if (left >= DAY_MS) {
        show(_timeCell, false);
        // The division drops the remainder: 90,000,000 ms left, a day and an hour, shows 1.
        const int64_t days = left / DAY_MS;
        if (_daysCell) {
            _daysCell->setVisible(true);
            _daysCell->setNumber(static_cast<int>(days > MOST_DAYS_SHOWN ? DAYS_SHOWN_ABOVE : days));
        }
        return;
    }
    if (left >= SECOND_MS) {
        show(_daysCell, false);
        if (_timeCell) {
            _timeCell->setVisible(true);
            _timeCell->setNumber(CommonUtil::getTimeFormat(left / SECOND_MS));
        }
        return;
    }
    player->setVisible(false);
    show(_timeCell, false);
    show(_daysCell, false);
}
