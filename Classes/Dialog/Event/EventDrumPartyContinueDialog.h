#pragma once
// The drum-party offer to keep the fever level for rubies, shown before a drum-party stage is played again:
// the fever level of the running drum party and the ruby price of the retry. Buy closes with 0, decline with
// 1; the stage dialog sends the purchase or the refusal. Taps do nothing until 0.3 s after the opening.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class EventDrumPartyContinueDialog : public BaseDialog
{
  public:
    /// The commodity of the retry, whose price the offer shows.
    static constexpr int COMMODITY_RETRY = 4010;
    /// The highest fever level.
    static constexpr int MAX_FEVER_LEVEL = 5;
    /// Seconds after the opening before the buttons act.
    static constexpr float BUTTON_REST_SECONDS = 0.3f;

    /// A new dialog for a stage (0 in dojo mode); null when init fails.
    static EventDrumPartyContinueDialog* createWithStageId(int stageId);
    bool initWithStageId(int stageId);
    [[nodiscard]] int getStageId() const { return _stageId; }
    /// The fever level shown, 0 to 5.
    [[nodiscard]] int getFeverLevel() const { return _feverLevel; }
    void opened() override;

  protected:
    EventDrumPartyContinueDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_dramparty.ssbp"; }
    std::string getDataKey() override { return "ui_menu_dramparty"; }
    std::string getSsaeName() override { return "anm_dlg_dramparty_retry"; }
    std::string getMotionName() override { return "dlg_retry"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _stageId = 0;
    int _feverLevel = 0;
};
