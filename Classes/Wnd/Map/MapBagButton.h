#pragma once
// One reward bag standing on a stage of a map: its player (kept while the
// area it stands in is released, to be hung again), the end of its offer and
// its two count-down cells. Not an engine node; the map window owns it.

#include "engine/RefPtr.h"

#include <cstdint>

class AnimationPlayer;
class NumberSpriteCell;

class MapBagButton
{
  public:
    MapBagButton() = default;
    MapBagButton(const MapBagButton&) = delete;
    MapBagButton& operator=(const MapBagButton&) = delete;

    /// Unix ms on the server-corrected clock.
    [[nodiscard]] virtual int64_t getEndDate() const { return _endDate; }
    virtual void setEndDate(int64_t endDate) { _endDate = endDate; }
    [[nodiscard]] virtual AnimationPlayer* getPlayer() const { return _player.get(); }
    /// Holds the new player and lets the old one go.
    virtual void setPlayer(AnimationPlayer* player);
    [[nodiscard]] virtual bool getBlinkFlg() const { return _blinkFlg; }
    virtual void setBlinkFlg(bool blink) { _blinkFlg = blink; }
    virtual ~MapBagButton();

    /// The cells the count-down shows in (either may be null); they live on the bag's player.
    void setTimeCell(NumberSpriteCell* cell) { _timeCell = cell; }
    void setDaysCell(NumberSpriteCell* cell) { _daysCell = cell; }
    [[nodiscard]] NumberSpriteCell* getTimeCell() const { return _timeCell; }
    [[nodiscard]] NumberSpriteCell* getDaysCell() const { return _daysCell; }

    /// The once-a-second step: the blink, then whole days left (99 above 100), or hh mm ss under a day, or
    /// the bag hidden once less than a second is left. Nothing without a player or while it is hidden.
    void update();

  private:
    int64_t _endDate = 0;
    engine::RefPtr<AnimationPlayer> _player;
    bool _blinkFlg = false;
    NumberSpriteCell* _timeCell = nullptr;
    NumberSpriteCell* _daysCell = nullptr;
};
