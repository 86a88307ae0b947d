#pragma once
// The mission list of a point event: one row per reward of the event (a number of points to reach), the
// reached ones claimable one by one or all at once, with the event's end date and its help. One list of this
// kind is open at a time: its rows are shared with the list's source. Closes with 1.

#include "Data/RewardData.h"
#include "Http/EventGetRewardData.h"
#include "UI/UiListBaseDialog.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class EventData;
class EventRewardData;
class HttpData;

class MissionEventDialog : public UiListBaseDialog
{
  public:
    /// The list of the event's missions; null when init fails.
    static MissionEventDialog* createWithEventId(const std::string& eventId);
    bool initWithEventId(const std::string& eventId);
    ~MissionEventDialog() override;

    engine::ui::TableView* makeListLayer() override;
    /// A row's receive button, only while tappable.
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    /// Rebuilds the rows from the event's reward rows and my points.
    void makeRewardDataList();
    /// The event-over and complete flags, the rows sorted and the table reloaded where it was.
    void updateListData();
    /// Claims every reached, unreceived reward in one request; nothing happens when there is none.
    void reqGetAllReward();
    /// Sends the claim of the picks (the dialog untappable); `completion` runs once the reply is applied.
    void reqGetReward(const std::vector<EventGetRewardData>& picks, const std::function<void()>& completion);

    [[nodiscard]] const std::string& getEventId() const { return _eventId; }
    /// The rows as shown (a null row is the completion row); shared with the list's source.
    [[nodiscard]] static const std::vector<std::unique_ptr<EventRewardData>>& getRows();
    /// What the last claim gave.
    [[nodiscard]] const std::vector<std::unique_ptr<RewardData>>& getReceivedRewards() const { return _received; }

  protected:
    MissionEventDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_mission.ssbp"; }
    std::string getDataKey() override { return "ui_menu_mission"; }
    std::string getSsaeName() override { return "anm_dlg_mission_event"; }
    std::string getMotionName() override { return "dlg_mission_event"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    /// The event's point record: of kind 2, else of kind 3; null without one.
    [[nodiscard]] const EventData* pointEvent() const;
    [[nodiscard]] AnimationPlayer* layout() const;
    void claimOne(const EventRewardData& row);
    /// Applies an accepted reply: currencies added, picks recorded received, rewards gathered.
    void receiveReward(const std::vector<EventGetRewardData>& picks);

    std::string _eventId;
    std::vector<std::unique_ptr<RewardData>> _received;
};
