#pragma once
// The rainbow-flag challenge: the challenge stage as a stage button with its number and whether its rainbow flag
// is earned, the event's time left (refreshed on the map's five-second tick) and end date, and the help pages.
// The go or clear button closes with 506 (the map then plays that stage), the close button with 0.

#include "Core/EventManager.h"
#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class NumberSpriteCell;

class EventRainbowFlagDialog : public BaseDialog
{
  public:
    static constexpr EResultCode RESULT_PLAY_STAGE = static_cast<EResultCode>(506);
    static constexpr const char* PAGE_PART = "dlg_flag_rainbow";

    /// A new dialog; null when init fails.
    static EventRainbowFlagDialog* create();
    bool init() override;

    /// The stage button shown on the go or clear button; null with no challenge stage.
    [[nodiscard]] AnimationPlayer* getStageButton() const { return _stageButton; }
    [[nodiscard]] NumberSpriteCell* getTimeCell() const { return _timeCell; }

  protected:
    EventRainbowFlagDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_flag_rainbow"; }
    std::string getMotionName() override { return "dlg_flag_rainbow"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    void buildStage(AnimationPlayer* page, int stageId, bool cleared);
    void refreshTime();

    AnimationPlayer* _stageButton = nullptr;
    NumberSpriteCell* _timeCell = nullptr;
    int64_t _endDate = 0;
    EventManager _events;
};
