#pragma once
// The event-mission button of the event maps: the event's own button
// pictures, the glow while an area-mission reward waits, the done badge, and
// the event's time left (days as a text, the last day as a running clock)
// with the event-end layer over the map once the event is over.

#include "UI/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string>

class AnimationPlayer;
class NumberSpriteCell;
class SSFontData;

class EventAreaMissionButton
{
  public:
    EventAreaMissionButton();
    ~EventAreaMissionButton();

    /// Builds the button in the map player's "anm_eventbutton_2_act" with the pictures
    /// "ui_" + picture name + "_button_mission_2_n.png" ("_t", "_d"); the tap goes to the owner.
    void build(BaseWnd* owner, AnimationPlayer* mapPlayer, const std::string& pictureName,
               const BaseWnd::ButtonCallback& onTap);
    /// The glow and the done badge of the event's area missions of a kind.
    void refresh(const std::string& eventId, int eventType);
    /// Shows the time left (ms); below one second the event-end layer (the data key's
    /// "layout_event/event_end") goes once onto the map player at z. True once the event is over.
    bool showTimeLeft(int64_t leftMs, AnimationPlayer* mapPlayer, const std::string& dataKey, int z);

    /// The holder part's player and the button's player, or null.
    [[nodiscard]] AnimationPlayer* getHolder() const { return _holder; }
    [[nodiscard]] AnimationPlayer* getButton() const { return _button; }
    [[nodiscard]] NumberSpriteCell* getTimeCell() const { return _timeCell; }
    [[nodiscard]] AnimationPlayer* getEventEndLayer() const { return _eventEndLayer; }

  private:
    AnimationPlayer* _holder = nullptr;
    AnimationPlayer* _button = nullptr;
    NumberSpriteCell* _timeCell = nullptr;
    std::unique_ptr<SSFontData> _daysText;
    AnimationPlayer* _eventEndLayer = nullptr;
};
