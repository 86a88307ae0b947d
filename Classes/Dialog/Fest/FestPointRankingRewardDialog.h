#pragma once
// The rewards of the festival point ranking's place bands 1 to 5. Closes with 1.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class FestPointRankingRewardDialog : public BaseDialog
{
  public:
    static constexpr int BAND_COUNT = 5;

    /// A new dialog of the festival; null when init fails.
    static FestPointRankingRewardDialog* createWithEventId(const std::string& eventId);
    virtual bool initWithEventId(const std::string& eventId);

  protected:
    FestPointRankingRewardDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_fes.ssbp"; }
    std::string getDataKey() override { return "ui_menu_fes"; }
    std::string getSsaeName() override { return "anm_dlg_fes_cnt_ranking"; }
    std::string getMotionName() override { return "dlg_fes_cnt_reward"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _eventId;
};
