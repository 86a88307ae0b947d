#pragma once
// The rewards won in the item-use ranking (see EventRankRewardGetDialog).

#include "Dialog/Event/EventRankRewardGetDialog.h"

#include <string>
#include <vector>

class EventItemRankingRewardGetDialog : public EventRankRewardGetDialog
{
  public:
    /// A new dialog over the event holder's list of rewards won; null when init fails.
    static EventItemRankingRewardGetDialog* create();
    ~EventItemRankingRewardGetDialog() override;

    /// The rewards shown (the event holder's), shared with the list's source.
    [[nodiscard]] static const std::vector<const RewardData*>& getRows();

  protected:
    EventItemRankingRewardGetDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_itemrank.ssbp"; }
    std::string getDataKey() override { return "ui_menu_itemrank"; }
    std::string getSsaeName() override { return "anm_dlg_itemrank_reward"; }
    std::string getMotionName() override { return "dlg_fesreward_get"; }
    std::vector<const RewardData*>& rows() override;
    void fill(std::vector<const RewardData*>& rows, AnimationPlayer* panel) override;
    _ListDataSource* makeSource() override;
};
