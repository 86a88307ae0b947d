#pragma once
// The rewards won in the drum-party ranking (see EventRankRewardGetDialog).

#include "Dialog/Event/EventRankRewardGetDialog.h"

#include <string>
#include <vector>

class EventDrumPartyRewardGetDialog : public EventRankRewardGetDialog
{
  public:
    /// A new dialog over the event holder's list of rewards won; null when init fails.
    static EventDrumPartyRewardGetDialog* create();
    ~EventDrumPartyRewardGetDialog() override;

    /// The rewards shown (the event holder's), shared with the list's source.
    [[nodiscard]] static const std::vector<const RewardData*>& getRows();

  protected:
    EventDrumPartyRewardGetDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_dramparty.ssbp"; }
    std::string getDataKey() override { return "ui_menu_dramparty"; }
    std::string getSsaeName() override { return "anm_dlg_dramparty_reward"; }
    std::string getMotionName() override { return "dlg_reward_get"; }
    std::vector<const RewardData*>& rows() override;
    void fill(std::vector<const RewardData*>& rows, AnimationPlayer* panel) override;
    _ListDataSource* makeSource() override;
};
