#pragma once
// The result of a skill level that raised the character's active skill.

#include "Dialog/Gacha/GachaResultDialog.h"

class GachaResultActiveSkillDialog : public GachaResultDialog
{
  public:
    /// The result of a character received outside the lottery; null when init fails.
    static GachaResultActiveSkillDialog* createWithPomuIdForGiftbox(int pomuId);
    /// Sets the dialog up for the character at its skill level.
    bool initWithPomuIdForGiftbox(int pomuId);

    std::string getMotionName() override
    {
        return isTapiKind() ? "gacha_after_skillup_tapi" : "gacha_after_skillup_pomu";
    }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    GachaResultActiveSkillDialog() = default;
};
