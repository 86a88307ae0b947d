#pragma once
// The great-flag rewards of an area event: one row per reward (the great flag of one event stage, or of every
// event stage of the area), achieved-unreceived rows first, then the rest not received, received rows last.
// A row's get button claims it alone; the get-all button claims every achieved unreceived row in one request.
// Closes with 1.

#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

class EventGetRewardData;
class EventRewardMast;
class RewardData;

class EventFlagChallengeMissionDialog : public UiListBaseDialog
{
  public:
    static constexpr const char* GET_BUTTON = "button_all_get_1";

    /// A new list of the event; null when the list dialog's init fails.
    static EventFlagChallengeMissionDialog* createWithEventId(const std::string& eventId);
    bool initWithEventId(const std::string& eventId);
    ~EventFlagChallengeMissionDialog() override;
    [[nodiscard]] const std::string& getEventId() const { return _eventId; }

    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    /// Refills the rows from the event's great-flag rewards, sorts them and reloads the list.
    void updateListData();
    /// Claims every achieved unreceived row at once; nothing when there is none.
    void reqGetAllReward();
    /// Claims the picks, then runs the follow-up; a reply saying the event has ended opens the event-ended
    /// dialog and marks nothing.
    void reqGetReward(const std::vector<EventGetRewardData>& picks, const std::function<void()>& next);
    /// Deletes the rewards received by the last claims.
    void clearRewardDataList();
    /// The rows shown, shared with the list's source.
    [[nodiscard]] static const std::vector<const EventRewardMast*>& getRows();

  protected:
    EventFlagChallengeMissionDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_area_event_renewal.ssbp"; }
    std::string getDataKey() override { return "ui_area_event_renewal"; }
    std::string getSsaeName() override { return "anm_dlg_flag_chg"; }
    std::string getMotionName() override { return "dlg_s_flag_chg_mission"; }

  private:
    std::string _eventId{};
    int _eventSubId = 0;
    std::vector<RewardData*> _rewards;
};
