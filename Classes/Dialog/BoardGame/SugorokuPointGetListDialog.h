#pragma once
// The event points a board-game turn got, one row each; the currency headers refresh as it opens. Closes
// with 0.

#include "Dialog/BoardGame/SugorokuRewardGetListDialog.h"

class SugorokuPointGetListDialog : public SugorokuRewardGetListDialog
{
  public:
    /// A new list of the rewards; null when init fails.
    static SugorokuPointGetListDialog* createWithRewardDataList(const std::vector<RewardData>& rewards);
    bool initWithRewardDataList(const std::vector<RewardData>& rewards) { return initWithRewards(rewards); }

  protected:
    SugorokuPointGetListDialog() = default;
    std::string getMotionName() override { return "dlg_point_get"; }
    [[nodiscard]] const char* getListPart() const override { return "dlg_sugoroku_point_get"; }
    [[nodiscard]] _ListDataSource* makeDataSource() override;
};
