#pragma once
// The season-end reward after the season's certificate: my final place and
// rank of the season, and the reward row. Built from a copy of the holder's
// season result; refuses to build without one marked present. Closes with 1.

#include "Data/DojoInfo.h"
#include "Dialog/Dojo/DojoListBaseDialog.h"

#include <string>
#include <vector>

class DojoGetRewardDialog : public DojoListBaseDialog
{
  public:
    /// A new dialog; null when the holder's season result is not marked present or init fails.
    static DojoGetRewardDialog* create();
    bool init() override;

    engine::ui::TableView* makeListLayer() override;
    /// The row takes no taps.
    void tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) override {}

    /// The season result shown, shared with the row's source.
    [[nodiscard]] const DojoInfo::SeasonFinishResult& getResult() const { return _result; }

  protected:
    DojoGetRewardDialog() = default;
    std::string getSsaeName() override { return "anm_dlg_dojo_reward"; }
    std::string getMotionName() override { return "dlg_dojo_reward"; }

  private:
    DojoInfo::SeasonFinishResult _result;
};
