#pragma once
// The drum-party offer to keep the fever level for rubies: buy 0, decline 1. Its price and level are the
// drum party's own.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class EventDrumPartyContinueDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static EventDrumPartyContinueDialog* createWithStageId(int stageId);
    bool initWithStageId(int stageId);
    [[nodiscard]] int getStageId() const { return _stageId; }

  protected:
    EventDrumPartyContinueDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_dramparty.ssbp"; }
    std::string getDataKey() override { return "ui_menu_dramparty"; }
    std::string getSsaeName() override { return "anm_dlg_dramparty_retry"; }
    std::string getMotionName() override { return "dlg_retry"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _stageId = 0;
};
