#pragma once
// The row of the event mission lists (the event's point missions and its area missions): the reward, the
// mission text in two lines, the progress, and the marks and button of the row's state; and the reload of
// such a list that keeps the rows where the player sees them.

#include <string>

class AnimationPlayer;
class EventData;

namespace engine::ui {
class TableView;
}

class EventMissionRow
{
  public:
    /// Row cells of the mission lists (pixels).
    static constexpr float CELL_WIDTH = 580;
    static constexpr float CELL_HEIGHT = 120;

    enum class State {
        /// Received while the list has been open (by its latest claim, or in this visit).
        RECEIVED_NOW,
        /// Received before.
        RECEIVED_BEFORE,
        /// Not reached, and the event is over.
        FAILED,
        /// Not reached while the event runs.
        RUNNING,
        /// Reached and not received: its receive button shows.
        CLAIMABLE
    };

    [[nodiscard]] static State stateOf(bool received, bool receivedNow, bool achieved, bool eventOver);
    /// Fills a row: the reward (a character in its own slot when `characterSlot`, else every reward in the
    /// item slot), the text split to the width of "ui_dummy_systemfont_1" in two lines, the progress with the
    /// current count capped at the target, and the parts of the state.
    static void show(AnimationPlayer* row, const std::string& text, int currentCount, int count, int commodityId,
                     int amount, int paramId, bool characterSlot, State state);
    /// The head of a mission list's part: the event's own dialog picture when its frame is loaded, and the end
    /// date of the event's record when there is one.
    static void showListHead(AnimationPlayer* layout, const std::string& eventId, const EventData* event);
    /// Reloads the table so that its top stays where it was: the offset moves by the change of the content's
    /// height.
    static void reloadKeepingTop(engine::ui::TableView* table);
};
