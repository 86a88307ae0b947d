#pragma once
// The time left of one pack sale on its row of the pack shop: whole days as text, or the last day's hours,
// minutes and seconds in a number cell; the shop updates it on the map's five-second tick. Main thread
// only.

#include "engine/RefPtr.h"

#include <memory>
#include <string>

class AnimationPlayer;
class NumberSpriteCell;
class SSFontData;

class PackPurchaseTimer
{
  public:
    /// Days shown as they are up to this many; more show as CAPPED_DAYS.
    static constexpr int MAX_SHOWN_DAYS = 100;
    static constexpr int CAPPED_DAYS = 99;

    PackPurchaseTimer() = default;
    /// Takes the time cell off its row and deletes the days text style.
    virtual ~PackPurchaseTimer();
    PackPurchaseTimer(const PackPurchaseTimer&) = delete;
    PackPurchaseTimer& operator=(const PackPurchaseTimer&) = delete;

    [[nodiscard]] int getPurchaseId() const { return _purchaseId; }
    void setPurchaseId(int purchaseId) { _purchaseId = purchaseId; }
    /// The hours-minutes-seconds cell, a child node of the row.
    [[nodiscard]] NumberSpriteCell* getTimer() const { return _timer.get(); }
    void setTimer(NumberSpriteCell* timer) { _timer = timer; }
    /// The days text style (owned); its player is kept while the timer lives.
    [[nodiscard]] SSFontData* getDays() const { return _days.get(); }
    void setDays(SSFontData* days);

    /// Shows the time left of the purchase's pack sale on the server clock; nothing once the sale is gone.
    void update();
    /// The days text last written (empty while the cell shows).
    [[nodiscard]] const std::string& getDaysText() const { return _daysText; }

  private:
    int _purchaseId = 0;
    engine::RefPtr<NumberSpriteCell> _timer;
    std::unique_ptr<SSFontData> _days;
    engine::RefPtr<AnimationPlayer> _daysPlayer;
    std::string _daysText;
};
