#include "Wnd/Map/EventButtonInfo.h"

#include "UI/Player/AnimationPlayer.h"

#include <utility>

EventButtonInfo::EventButtonInfo(EVENT_BUTTON_TYPE type, std::string eventId, int dispOrder, int64_t startDate,
                                 int64_t endDate, AnimationPlayer* player, Callback callback)
    : _type(type), _eventId(std::move(eventId)), _dispOrder(dispOrder), _startDate(startDate),
      _endDate(endDate), _player(player), _callback(std::move(callback))
{
}

EventButtonInfo::~EventButtonInfo() = default;

void EventButtonInfo::setPlayer(AnimationPlayer* player)
{
    // The new one is held before the old one goes, so setting the same player keeps it.
    _player = engine::RefPtr<AnimationPlayer>(player);
}

bool EventButtonInfo::makeButton()
{
    return _visibleFlg;
}

void EventButtonInfo::update() {}
