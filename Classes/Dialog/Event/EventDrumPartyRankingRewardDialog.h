#pragma once
// The table of the drum party's rank rewards, opened from its ranking: one picture with a gift cell for each
// (rank group, place) and a rank label for each rank a group starts or ends with, filled from the event's
// reward rows, and the running drum party's end date. Closes with 1.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class EventDrumPartyRankingRewardDialog : public BaseDialog
{
  public:
    /// A new table of the event; null when init fails.
    static EventDrumPartyRankingRewardDialog* createWithEventId(const std::string& eventId);
    bool initWithEventId(const std::string& eventId);
    [[nodiscard]] const std::string& getEventId() const { return _eventId; }
    /// The picture the rows were drawn into, or null.
    [[nodiscard]] AnimationPlayer* getTablePlayer() const { return _table; }

  protected:
    EventDrumPartyRankingRewardDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_dramparty.ssbp"; }
    std::string getDataKey() override { return "ui_menu_dramparty"; }
    std::string getSsaeName() override { return "anm_dlg_dramparty_ranking"; }
    std::string getMotionName() override { return "ranking_reward"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _eventId;
    AnimationPlayer* _table = nullptr;
};
