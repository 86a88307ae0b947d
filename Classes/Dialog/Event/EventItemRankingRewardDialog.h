#pragma once
// The table of the item-use ranking's rank rewards, opened from the ranking: one picture with a gift cell
// for each (rank band, reward) and a rank badge for each rank a band starts or ends with, filled from the
// event's reward rows. Closes with 1.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class EventItemRankingRewardDialog : public BaseDialog
{
  public:
    /// A new table of the event; null when init fails.
    static EventItemRankingRewardDialog* createWithEventId(const std::string& eventId);
    bool initWithEventId(const std::string& eventId);
    [[nodiscard]] const std::string& getEventId() const { return _eventId; }
    /// The picture the rows were drawn into, or null.
    [[nodiscard]] AnimationPlayer* getTablePlayer() const { return _table; }

  protected:
    EventItemRankingRewardDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_itemrank.ssbp"; }
    std::string getDataKey() override { return "ui_menu_itemrank"; }
    std::string getSsaeName() override { return "anm_dlg_itemrank_ranking"; }
    std::string getMotionName() override { return "dlg_itemrank_reward"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _eventId;
    AnimationPlayer* _table = nullptr;
};
