#pragma once
// The result of a skill level that raised the character's rolling (map) skill.

#include "Dialog/Gacha/GachaResultDialog.h"

class GachaResultRollingSkillDialog : public GachaResultDialog
{
  public:
    /// The result of a character received outside the lottery; null when init fails.
    static GachaResultRollingSkillDialog* createWithPomuIdForGiftbox(int pomuId);
    /// Sets the dialog up for the character at its skill level with only its close button.
    bool initWithPomuIdForGiftbox(int pomuId);

    std::string getMotionName() override
    {
        return isTapiKind() ? "gacha_after_rollingup_tapi" : "gacha_after_rollingup_pomu";
    }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    void closed() override;

  private:
    GachaResultRollingSkillDialog() = default;
};
