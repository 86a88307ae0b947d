#pragma once
// Today's power daily missions with the time left in the day (UTC+9): the missions not reached first, then
// the reached ones, a completion row on top when all are reached; the detail button shows the summed rewards
// of today and the next day. Claims nothing. Closes with 1.

#include "UI/UiListBaseDialog.h"

#include <memory>
#include <string>
#include <vector>

class EventPowerDailyMissionData;
class NumberSpriteCell;

class EventPowerDailyMissionDialog : public UiListBaseDialog
{
  public:
    /// Mission rows (pixels).
    static constexpr float CELL_WIDTH = 580;
    static constexpr float CELL_HEIGHT = 140;

    /// The list; null when init fails.
    static EventPowerDailyMissionDialog* create();
    bool init() override;
    ~EventPowerDailyMissionDialog() override;

    engine::ui::TableView* makeListLayer() override;
    /// Rows take no taps.
    void tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) override {}
    /// Rebuilds the rows from my progress; with `reload` the table shows them.
    void setListData(bool reload);
    /// Shows the time left in the day.
    void setTime();
    /// The once-a-second refresh of the time left; it stops at the day's end.
    void update(float dt) override;

    /// The rows as shown (mission id -1: the completion row).
    [[nodiscard]] static const std::vector<std::unique_ptr<EventPowerDailyMissionData>>& getRows();

    /// A mission row of the power daily lists: the text, the progress, the reward slots of the format (1 to 3)
    /// and, with `marks`, the reached or not-reached mark and the slots' clear badges.
    static void showMissionRow(AnimationPlayer* row, const EventPowerDailyMissionData& mission, bool marks,
                               const char* slotFormat);
    /// Puts the time left in the day (hours x 10000 + minutes x 100 + seconds, at least 0) into the cell;
    /// false once the day has ended.
    static bool showTimeLeft(NumberSpriteCell* cell);
    /// The time cell of the power daily lists in a layout's "num_time_num_time_daily_1": style 6, six digits.
    [[nodiscard]] static NumberSpriteCell* makeTimeCell(AnimationPlayer* layout);

  protected:
    EventPowerDailyMissionDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_mission_daily.ssbp"; }
    std::string getDataKey() override { return "ui_menu_mission_daily"; }
    std::string getSsaeName() override { return "anm_dlg_mission_daily_new"; }
    std::string getMotionName() override { return "dlg_mission_daily"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    [[nodiscard]] AnimationPlayer* layout() const;

    NumberSpriteCell* _timeCell = nullptr;
    float _seconds = 0;
};
