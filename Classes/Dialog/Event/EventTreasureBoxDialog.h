#pragma once
// The treasure trail of an event stage: one box a day between a start and a goal cell, and the treasure
// above them that opens the current box once the stage is cleared and the event points reach the box's
// need. Opening claims the box's reward, plays the box animations and moves the trail on to the next box.
// One treasure dialog is open at a time: its boxes are shared with the list's source. Closes with 0.

#include "Core/EventManager.h"
#include "Http/EventGetRewardData.h"
#include "UI/UiListBaseDialog.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class EventData;
class EventTreasureBoxData;
class NumberSpriteCell;

namespace engine {
class Label;
}

class EventTreasureBoxDialog : public UiListBaseDialog
{
  public:
    /// Treasure states: the box cannot be reached yet, opens on a later day, is opening, everything is
    /// received, can be opened, is being replaced by the next, or the points are short of its need.
    enum ETreasureState : int {
        STATE_LOCKED = 0,
        STATE_TOMORROW = 1,
        STATE_OPEN = 2,
        STATE_END = 3,
        STATE_READY = 4,
        STATE_REPLACE = 5,
        STATE_SHORT = 6
    };

    /// The trail of the event's stage; null when init fails.
    static EventTreasureBoxDialog* createWithTreasureId(const std::string& eventId, int stageId);
    bool initWithTreasureId(const std::string& eventId, int stageId);
    ~EventTreasureBoxDialog() override;

    engine::ui::TableView* makeListLayer() override;
    /// The boxes take no taps.
    void tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) override {}

    /// Rebuilds the boxes: start, goal and one per reward row of the stage's box.
    void makeTreasureBoxDataList();
    /// The boxes in index order, and the table reloaded where it was.
    void updateListData();
    /// Moves the list so the current box stands in the middle: eased over 0.5 s when `then` is given (run
    /// after the move), at once otherwise.
    void setOffsetTreasureBox(const std::function<void()>& then);
    /// Builds the treasure and plays the state of the current box.
    void initTreasureBox();
    /// Plays a state on the treasure (`then` after a state played once) and remakes its tap button.
    void playTreasureBox(int state, const std::function<void()>& then);
    /// Shows the hint parts of a state, the others hidden.
    void setTreasureText(int state);
    /// Claims the picks (the dialog untappable); `then` runs after the opening animation.
    void reqGetReward(const std::vector<EventGetRewardData>& picks, const std::function<void()>& then);
    /// After a claim: the state worked out again, the boxes reloaded, the list moved on and the next box shown.
    void updateTreasureBox(EResultCode code);
    /// The current box's state; moves the current box index on to the first unreceived box.
    int updateTreasureState();

    [[nodiscard]] const std::string& getEventId() const { return _eventId; }
    [[nodiscard]] int getStageId() const { return _stageId; }
    /// The state the treasure shows last.
    [[nodiscard]] int getShownState() const { return _shownState; }
    [[nodiscard]] AnimationPlayer* getTreasurePlayer() const { return _treasurePlayer; }
    /// The boxes in their order; shared with the list's source.
    [[nodiscard]] static const std::vector<std::unique_ptr<EventTreasureBoxData>>& getBoxes();
    /// The day of the event (1 on its first day, 99 for a re-opened event).
    [[nodiscard]] static int getDayNumber();
    /// The index of the box to open next (999 once every box is received).
    [[nodiscard]] static int getCurrentIndex();

  protected:
    EventTreasureBoxDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_treasure"; }
    std::string getMotionName() override { return "dlg_treasure"; }

  private:
    [[nodiscard]] const EventData* pointEvent() const;
    [[nodiscard]] int points() const;
    [[nodiscard]] EventTreasureBoxData* currentBox() const;
    void onTreasureTap(int state);
    /// The reward dialog of the opened box, then updateTreasureBox.
    void showReward(const EventTreasureBoxData& box, int preCheck);
    void refreshTime();

    std::string _eventId;
    int _eventSubId = 0;
    int _stageId = 0;
    int _shownState = -1;
    AnimationPlayer* _treasurePlayer = nullptr;
    NumberSpriteCell* _timeCell = nullptr;
    engine::Label* _hintLabel = nullptr;
    AnimationPartSprite* _treasureButton = nullptr;
    EventManager _events;
};
