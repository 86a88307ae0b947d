#pragma once
// The result of a skill level that raised the character's rolling (map) skill.

#include "Dialog/Gacha/GachaResultDialog.h"

class GachaResultRollingSkillDialog : public GachaResultDialog
{
  public:
    /// The lottery's result of the character at the skill level; null when it cannot build.
    static GachaResultRollingSkillDialog* createWithVariables(int kind, int pomuId, int skillLevel,
                                                              bool serial);
    bool initWithVariables(int kind, int pomuId, int skillLevel, bool serial) override;
    engine::Node* getTutorialFocusPart(int kind, EFocusAnime& focusAnime) override;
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
