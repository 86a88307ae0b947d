#pragma once
// Shown while a character's active skill waits for its target: the character, the skill's name and its
// description. Only a cancel (1) closes it by itself: its button or a touch anywhere; the puzzle window
// closes it once the target is chosen.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class SkillUseDialog : public NoTutorialBaseDialog
{
  public:
    /// A new dialog for the character; usable says the skill can be used now. Null when init fails.
    static SkillUseDialog* createWithPomuId(int pomuId, bool usable);
    virtual bool initWithPomuId(int pomuId, bool usable);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    [[nodiscard]] bool isUsable() const { return _usable; }

  protected:
    SkillUseDialog() = default;
    std::string getDataKey() override { return "ui_puzzle"; }
    std::string getSsaeName() override { return "anm_skill_select"; }
    std::string getMotionName() override { return _usable ? "skill_select" : "skill_select_not"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    bool _usable = false;
};
