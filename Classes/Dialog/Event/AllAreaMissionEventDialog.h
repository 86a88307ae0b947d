#pragma once
// The missions of an all-area mission event, whose progress counts over every area: notice missions pinned on
// top, the others in collapsible groups, claimed one at a time or all at once (the general claim rule).
// Claimed rewards add to the event's completion counts. Three looks by the event's kind: the gardening event
// (15), the mission event of kind 6 and every other kind. Its close button closes it with 1.

#include "Dialog/Event/MissionData.h"
#include "Dialog/Mission/MissionClaimRule.h"
#include "UI/UiListBaseDialog.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AllAreaMissionEventDialog : public UiListBaseDialog
{
  public:
    static constexpr int EVENT_TYPE_MISSION = 6;
    static constexpr int EVENT_TYPE_BANNER = 9;
    static constexpr int EVENT_TYPE_GARDEN = 15;
    /// A mission that does not count into its group's completions.
    static constexpr int MISSION_TYPE_AREA_CLEAR = 9100;
    /// The result code of a reward request after the event's end.
    static constexpr int RESULT_EVENT_OVER = 10902;
    /// The tutorial step the mission event of kind 6 starts once.
    static constexpr int TUTORIAL_MISSION_EVENT = 201;

    /// A new dialog of the event and kind; null when init fails.
    static AllAreaMissionEventDialog* createWithEventId(const std::string& eventId, int eventType);
    bool initWithEventId(const std::string& eventId, int eventType);
    ~AllAreaMissionEventDialog() override;

    /// Tappable; the mission event of kind 6 starts its tutorial once (not on an event map).
    void opened() override;
    /// Rebuilds the notices, groups and shown rows from the holders and reloads the list.
    void updateListData();
    engine::ui::TableView* makeListLayer() override;
    /// A row's get or group arrow button.
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    /// Whether a claim-all would take anything; without checkOnly the claim-all's dialogs open too.
    bool reqGetAllReward(bool checkOnly);
    /// The reward request; 10902 opens the event-ended notice and nothing else.
    void reqGetReward(const std::vector<int>& missionIds, const std::function<void()>& completion);
    /// Applies received missions: balances, progress marks, the received list and the group completions.
    void receiveReward(const std::vector<int>& missionIds);

    [[nodiscard]] const std::string& getEventId() const { return _eventId; }
    [[nodiscard]] int getEventType() const { return _eventType; }
    /// The rows shown; a null entry first is the complete row (owned by the dialog's file).
    [[nodiscard]] static const std::vector<MissionData*>& getDisplayList();
    /// The notice missions, last master row first.
    [[nodiscard]] static const std::vector<MissionData*>& getNoticeList();
    [[nodiscard]] static bool isEventEnded();
    [[nodiscard]] const MissionClaimRule::ReceivedRewardList& getReceivedRewards() const { return _received; }

  protected:
    AllAreaMissionEventDialog();
    std::string getSsbpPath() override;
    std::string getDataKey() override;
    std::string getSsaeName() override;
    std::string getMotionName() override;
    [[nodiscard]] virtual std::string getLayoutName();
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    [[nodiscard]] AnimationPlayer* getLayout();
    void setUpBasePicture();
    void onProgress();
    void claim(const MissionData& mission);

    std::string _eventId;
    int _eventType = 0;
    std::string _bannerName;
    MissionClaimRule::ReceivedRewardList _received;
};
