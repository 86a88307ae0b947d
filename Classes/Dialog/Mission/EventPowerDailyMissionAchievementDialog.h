#pragma once
// The power daily missions just achieved, shown by the map once: their rows with their rewards and the
// time left in the day. Its end forgets the just-achieved marks. OK closes with 1.

#include "UI/UiListBaseDialog.h"

#include <memory>
#include <string>
#include <vector>

class EventPowerDailyMissionData;
class NumberSpriteCell;

class EventPowerDailyMissionAchievementDialog : public UiListBaseDialog
{
  public:
    /// The dialog of the missions just achieved; null when init fails.
    static EventPowerDailyMissionAchievementDialog* create();
    bool init() override;
    ~EventPowerDailyMissionAchievementDialog() override;

    engine::ui::TableView* makeListLayer() override;
    /// Rows take no taps.
    void tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) override {}
    /// Shows the time left in the day.
    void setTime();
    /// The once-a-second refresh of the time left; it stops at the day's end.
    void update(float dt) override;

    /// The rows shown.
    [[nodiscard]] static const std::vector<std::unique_ptr<EventPowerDailyMissionData>>& getRows();

  protected:
    EventPowerDailyMissionAchievementDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_mission_daily.ssbp"; }
    std::string getDataKey() override { return "ui_menu_mission_daily"; }
    std::string getSsaeName() override { return "anm_dlg_mission_daily_new_achievement"; }
    std::string getMotionName() override { return "dlg_mission_daily_clear"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    [[nodiscard]] AnimationPlayer* layout() const;

    NumberSpriteCell* _timeCell = nullptr;
    float _seconds = 0;
};
