#pragma once
// The summed rewards of today's and the next day's power daily missions, one row a day: coins and gems as
// numbers, every other reward in a slot. The mission ids come from the server when it opens. Closes with 1.

#include "Data/RewardData.h"
#include "UI/UiListBaseDialog.h"

#include <memory>
#include <string>
#include <vector>

class EventPowerDailyMissionDetailRewardDialog : public UiListBaseDialog
{
  public:
    /// A day row's kind: today, the next day.
    static constexpr int DAY_TODAY = 0;
    static constexpr int DAY_NEXT = 1;

    /// The dialog, which asks the server for the days' mission ids; null when init fails.
    static EventPowerDailyMissionDetailRewardDialog* create();
    bool init() override;
    ~EventPowerDailyMissionDetailRewardDialog() override;

    engine::ui::TableView* makeListLayer() override;
    /// Rows take no taps.
    void tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) override {}
    /// Asks for today's and the next day's mission ids (the dialog untappable); the reply fills the rows.
    void reqGetPowerDailyMissionIdList();
    /// The day rows from the id lists of MissionInfo, and the table reloaded.
    void updateListData();
    /// The summed rewards of the missions: coins and free gems first (0 until added to), then every other
    /// commodity and parameter, sorted by commodity id, then parameter id.
    static void setRewardData(const std::vector<int>& missionIds, std::vector<std::unique_ptr<RewardData>>& rewards);

    /// The days shown, in row order.
    [[nodiscard]] static const std::vector<int>& getDays();
    /// The summed rewards of a day.
    [[nodiscard]] static const std::vector<std::unique_ptr<RewardData>>& getRewards(int day);

  protected:
    EventPowerDailyMissionDetailRewardDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_mission_daily.ssbp"; }
    std::string getDataKey() override { return "ui_menu_mission_daily"; }
    std::string getSsaeName() override { return "anm_dlg_mission_daily_new_reward"; }
    std::string getMotionName() override { return "dlg_mission_daily"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
