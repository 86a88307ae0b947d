#pragma once
// The area missions of an event (the event map's, kind 1, and the board game's, kind 25): notices on top,
// missions of one group folded into one row that opens, reached missions claimable one by one or all at
// once. An event-point reward that would fill the points up asks first. One list of this kind is open at a
// time: its rows are shared with the list's source. Closes with 1.

#include "Data/EventData.h"
#include "Data/RewardData.h"
#include "UI/UiListBaseDialog.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class EventAreaMissionData;

class EventAreaMissionDialog : public UiListBaseDialog
{
  public:
    /// The list of the event's area missions of the record of that kind; null when init fails.
    static EventAreaMissionDialog* createWithEventId(const std::string& eventId, EventData::EEventType eventType);
    bool initWithEventId(const std::string& eventId, EventData::EEventType eventType);
    ~EventAreaMissionDialog() override;

    engine::ui::TableView* makeListLayer() override;
    /// A row's receive or group buttons, only while tappable.
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    /// Rebuilds the shown rows (notices, groups sorted and folded or opened, the completion banner) and reloads
    /// the table where it was.
    void updateListData();
    /// 22 or 26: the event-point limit for the event point, the holding limits for anything else.
    [[nodiscard]] int checkGetItemResultCode(int commodityId, int amount) const;
    /// Claims every reached, unreceived mission that fits, after asking.
    void reqGetAllReward();
    /// Sends the claim of the missions (the dialog untappable); `completion` runs once the reply is applied.
    void reqGetReward(const std::vector<int>& missionIds, const std::function<void()>& completion);

    [[nodiscard]] const std::string& getEventId() const { return _eventId; }
    [[nodiscard]] EventData::EEventType getEventType() const { return _eventType; }
    /// The rows as shown (a null row is the completion banner); shared with the list's source.
    [[nodiscard]] static const std::vector<std::unique_ptr<EventAreaMissionData>>& getRows();
    /// What the last claim gave.
    [[nodiscard]] const std::vector<std::unique_ptr<RewardData>>& getReceivedRewards() const { return _received; }

  protected:
    EventAreaMissionDialog();
    std::string getSsbpPath() override { return "ui/ui_menu_mission.ssbp"; }
    std::string getDataKey() override { return "ui_menu_mission"; }
    std::string getSsaeName() override { return "anm_dlg_mission_event"; }
    std::string getMotionName() override { return "dlg_mission_event"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    [[nodiscard]] AnimationPlayer* layout() const;
    [[nodiscard]] bool isEventPoint(int commodityId) const;
    void claimOne(const EventAreaMissionData& row);
    /// Applies an accepted reply: rewards added, missions marked received, the completion mission raised.
    void receiveReward(const std::vector<int>& missionIds);

    EventData::EEventType _eventType = EventData::EVENT_TYPE_AREA;
    std::string _eventId;
    int _eventSubId = 0;
    std::vector<std::unique_ptr<RewardData>> _received;
};
