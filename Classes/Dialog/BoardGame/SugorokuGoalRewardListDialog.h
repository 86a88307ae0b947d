#pragma once
// The goal bonus of a lap: the rewards got (if any), the laps done and to the
// next lap reward, the event's end and, before the board's second map opens,
// when it opens; its look follows those. Closes with 0.

#include "Data/RewardData.h"
#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

class SugorokuGoalRewardListDialog : public UiListBaseDialog
{
  public:
    /// A new list of the rewards (the int is not used); null when init fails.
    static SugorokuGoalRewardListDialog* createWithRewardList(const std::vector<RewardData>& rewards,
                                                              int unused);
    bool initWithRewardList(const std::vector<RewardData>& rewards, int unused);
    engine::ui::TableView* makeListLayer() override;
    /// Rows take no taps.
    void tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) override {}

    /// The layout part of the state the dialog shows.
    [[nodiscard]] const std::string& getStatePart() const { return _statePart; }
    [[nodiscard]] int getLapsToNextBonus() const { return _lapsToNext; }

  protected:
    SugorokuGoalRewardListDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_sugoroku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_sugoroku"; }
    std::string getSsaeName() override { return "anm_dlg_sugoroku_reward"; }
    std::string getMotionName() override { return _motion; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override
    {
        settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
    }

  private:
    std::string _motion;
    std::string _statePart;
    std::string _listPart;
    int _lapsToNext = 0;
};
