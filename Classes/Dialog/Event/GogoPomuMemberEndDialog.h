#pragma once
// The member list after my last chance of the challenge: my own result (the top row drawn with my badge of
// the streak I had) resumes 1.5 s after it opens, and 2 s after it my row plays its end animation.
// Closes with 1.

#include "Dialog/Event/GogoPomuMemberDialog.h"

#include <string>

class GogoPomuMemberEndDialog : public GogoPomuMemberDialog
{
  public:
    /// A new list; null when init fails.
    static GogoPomuMemberEndDialog* create();
    bool init() override;
    [[nodiscard]] int getMySerialClearCoun() const override;

  protected:
    GogoPomuMemberEndDialog() = default;
    std::string getMotionName() override { return "member_3"; }
    [[nodiscard]] std::string getLayoutName() const override { return "gogo_pomupomu_member_3"; }
};
