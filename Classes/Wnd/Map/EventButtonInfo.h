#pragma once
// One side button of a map window's event column: its kind, the event it
// leads to, its display order and period, and its animation player. The map
// window owns the records (deleted with the window) and hangs their players on
// its menu. Main thread only.

#include "engine/RefPtr.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>

class AnimationPartSprite;
class AnimationPlayer;
class NumberSpriteCell;
class SSFontData;

class EventButtonInfo
{
  public:
    /// The kinds of side buttons.
    enum EVENT_BUTTON_TYPE : int {
        EVENT = 0,
        BEGINNER_RUBY_SALE = 1,
        KOTOBUKI = 2,
        EVENT_MAP = 3,
        MISSION_EVENT = 4,
        KIMAGURE = 5,
        RETURN = 6,
        RAINBOW = 7,
        HAPPY_LOGIN = 8,
        EVENT_9 = 9,
        OFFER_WALL = 10,
        FEST = 11,
        REVIVAL = 12,
        GA_MISSION = 13,
        CRAFT = 14,
        ITEM_RANKING = 15,
        REAL_GOODS = 16,
        CONTINUE_CP = 17,
        POWER_DAILY_MISSION = 18,
        BEGINNER_MISSION = 19,
        SUGOROKU = 20,
        COLLABO = 21,
        GOGO_POMU = 22,
        DRUM_PARTY = 23,
        EVENT_LIST = 24,
        GREE_ADS = 25,
    };
    using Callback = std::function<void(AnimationPartSprite*)>;

    /// The end date of a button without an end (Unix ms).
    static constexpr int64_t END_DATE_OPEN = std::numeric_limits<int64_t>::max();

    /// A record of a kind; the player (may be null) is retained. Dates in Unix ms; a start of 0 never expires.
    EventButtonInfo(EVENT_BUTTON_TYPE type, std::string eventId, int dispOrder, int64_t startDate,
                    int64_t endDate, AnimationPlayer* player, Callback callback);
    /// A copy of the record's values without its player, time number and time text (a list row's copy).
    EventButtonInfo(const EventButtonInfo& other);
    EventButtonInfo& operator=(const EventButtonInfo& other);
    virtual ~EventButtonInfo();

    /// The kinds that carry a reward glow.
    [[nodiscard]] static bool isGetItemType(int type);

    [[nodiscard]] virtual EVENT_BUTTON_TYPE getType() const { return _type; }
    virtual void setType(EVENT_BUTTON_TYPE type) { _type = type; }
    [[nodiscard]] virtual const std::string& getEventId() const { return _eventId; }
    virtual void setEventId(const std::string& eventId) { _eventId = eventId; }
    [[nodiscard]] virtual int getDispOrder() const { return _dispOrder; }
    virtual void setDispOrder(int order) { _dispOrder = order; }
    [[nodiscard]] virtual int64_t getStartDate() const { return _startDate; }
    virtual void setStartDate(int64_t date) { _startDate = date; }
    [[nodiscard]] virtual int64_t getEndDate() const { return _endDate; }
    virtual void setEndDate(int64_t date) { _endDate = date; }
    /// The button's animation (retained while held), or null.
    [[nodiscard]] virtual AnimationPlayer* getPlayer() const { return _player.get(); }
    virtual void setPlayer(AnimationPlayer* player);
    [[nodiscard]] virtual bool getGetItem() const { return _getItem; }
    virtual void setGetItem(bool getItem) { _getItem = getItem; }
    /// The button part inside the player.
    [[nodiscard]] virtual const std::string& getButtonName() const { return _buttonName; }
    virtual void setButtonName(const std::string& name) { _buttonName = name; }
    [[nodiscard]] virtual bool getVisibleFlg() const { return _visibleFlg; }
    virtual void setVisibleFlg(bool visible) { _visibleFlg = visible; }
    [[nodiscard]] virtual int getWork() const { return _work; }
    virtual void setWork(int work) { _work = work; }

    [[nodiscard]] const Callback& getCallback() const { return _callback; }
    void setCallback(Callback callback) { _callback = std::move(callback); }
    /// The hh:mm:ss cell of the remaining time, or null (owned by the button's player).
    [[nodiscard]] NumberSpriteCell* getTimeNumber() const { return _timeNumber; }
    /// The remaining-days text, or null.
    [[nodiscard]] const SSFontData* getTimeText() const { return _timeText; }
    /// The player of the button part inside the button's player, or null.
    [[nodiscard]] AnimationPlayer* getButtonPlayer() const;

    /// Makes the button part of the player a button running the callback, with its pictures, glow and time
    /// parts; answers whether the button may show.
    virtual bool makeButton();
    /// The once-a-second refresh: remaining time, festival and aggregation badges, reward glow.
    virtual void update();

  private:
    EVENT_BUTTON_TYPE _type;
    std::string _eventId;
    int _dispOrder;
    int64_t _startDate;
    int64_t _endDate;
    engine::RefPtr<AnimationPlayer> _player;
    bool _getItem = false;
    std::string _buttonName;
    bool _visibleFlg = true;
    int _work = 0;
    Callback _callback;
    NumberSpriteCell* _timeNumber = nullptr;
    SSFontData* _timeText = nullptr;

    [[nodiscard]] int64_t remainingTime(int64_t now, AnimationPlayer* inner) const;
    [[nodiscard]] bool currentGetItem() const;
    void showGlow(bool glow);
};
