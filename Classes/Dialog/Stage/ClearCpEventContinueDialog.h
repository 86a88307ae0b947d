#pragma once
// The serial-clear campaign's offer to keep the campaign count for rubies: buy 0, decline 1. It shows the
// price of the campaign continue and the count it keeps, with its bonus tier.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class ClearCpEventContinueDialog : public BaseDialog
{
  public:
    /// The campaign continue commodity.
    static constexpr int COMMODITY_CLEAR_CP_CONTINUE = 4000;
    /// The seconds after opening before the buttons act.
    static constexpr float BUTTON_DELAY_SECONDS = 0.3f;

    /// A new dialog; null when init fails.
    static ClearCpEventContinueDialog* createWithStageId(int stageId);
    bool initWithStageId(int stageId);
    [[nodiscard]] int getStageId() const { return _stageId; }
    /// The campaign count shown (the campaign's first extra value, within 0..999).
    [[nodiscard]] int getShownCount() const { return _shownCount; }

    void opened() override;

  protected:
    ClearCpEventContinueDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_clear_cp.ssbp"; }
    std::string getDataKey() override { return "ui_clear_cp"; }
    std::string getSsaeName() override { return "anm_dlg_clearcp_con"; }
    std::string getMotionName() override { return "dlg_clearcp_con"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _stageId = 0;
    int _shownCount = 0;
};
