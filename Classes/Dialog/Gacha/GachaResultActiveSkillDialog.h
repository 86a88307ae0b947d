#pragma once
// The result of a skill level that raised the character's active skill.

#include "Dialog/Gacha/GachaResultDialog.h"

class GachaResultActiveSkillDialog : public GachaResultDialog
{
  public:
    /// The lottery's result of the character at the skill level; null when it cannot build.
    static GachaResultActiveSkillDialog* createWithVariables(int kind, int pomuId, int skillLevel,
                                                             bool serial);
    bool initWithVariables(int kind, int pomuId, int skillLevel, bool serial) override;
    /// Tappable only: the points counted with the level-up already.
    void opened() override { setTapable(true); }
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
