#pragma once
// The table of the board game's lap rewards with my laps: the rewards reached
// and not yet received first, then those ahead, then the received ones (a
// complete header above them when every one is received), the laps done and
// to the next reward, and the help. Claims nothing. Closes with 1.

#include "Data/EventRewardData.h"
#include "UI/UiListBaseDialog.h"

#include <memory>
#include <string>
#include <vector>

class SugorokuPointRewardDialog : public UiListBaseDialog
{
  public:
    /// A new table; null when init fails.
    static SugorokuPointRewardDialog* create();
    bool init() override;
    ~SugorokuPointRewardDialog() override;

    /// Rebuilds and sorts the rows and reloads the table where it was.
    void updateListData();
    /// The laps done and to the next reward.
    void updateSugorokuPoint();
    engine::ui::TableView* makeListLayer() override;
    /// Rows take no taps.
    void tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) override {}

    /// The rows shown, shared with the table's source; a null row is the complete header.
    [[nodiscard]] static const std::vector<std::unique_ptr<EventRewardData>>& getRows() { return s_rows; }
    /// Whether the lap event has ended (rows not reached show as failed).
    [[nodiscard]] static bool isEventEnded() { return s_ended; }

  protected:
    SugorokuPointRewardDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_sugoroku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_sugoroku"; }
    std::string getSsaeName() override { return "anm_dlg_sugoroku_point_reward"; }
    std::string getMotionName() override { return "dlg_sugoroku_point_reward"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override
    {
        settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
    }

  private:
    static std::vector<std::unique_ptr<EventRewardData>> s_rows;
    static bool s_ended;
    std::string _eventId;
};
