#pragma once
// A dialog that never resumes a running tutorial when it has opened: message
// dialogs and the loading overlay.

#include "UI/BaseDialog.h"

class NoTutorialBaseDialog : public BaseDialog
{
  public:
    void opened() override { setTapable(true); }

  protected:
    NoTutorialBaseDialog() = default;
};
