#pragma once
// The member list after a play that broke my streak: my badge shows the streak I had and, 1.5 s after the
// list enters, plays its removal. Closes with 1.

#include "Dialog/Event/GogoPomuMemberDialog.h"

#include <string>

class GogoPomuMemberFailDialog : public GogoPomuMemberDialog
{
  public:
    /// A new list; null when init fails.
    static GogoPomuMemberFailDialog* create();
    [[nodiscard]] int getMySerialClearCoun() const override;
    void onEnter() override;

  protected:
    GogoPomuMemberFailDialog() = default;
    std::string getMotionName() override { return "member_2"; }
    [[nodiscard]] std::string getLayoutName() const override { return "gogo_pomupomu_member_2"; }
};
