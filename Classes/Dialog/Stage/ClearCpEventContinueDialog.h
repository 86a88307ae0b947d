#pragma once
// The serial-clear campaign's offer to keep the campaign count for rubies: buy 0, decline 1. Its price and
// count are the continue offers' own.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class ClearCpEventContinueDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static ClearCpEventContinueDialog* createWithStageId(int stageId);
    bool initWithStageId(int stageId);
    [[nodiscard]] int getStageId() const { return _stageId; }

  protected:
    ClearCpEventContinueDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_clear_cp.ssbp"; }
    std::string getDataKey() override { return "ui_clear_cp"; }
    std::string getSsaeName() override { return "anm_dlg_clearcp_con"; }
    std::string getMotionName() override { return "dlg_clearcp_con"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _stageId = 0;
};
