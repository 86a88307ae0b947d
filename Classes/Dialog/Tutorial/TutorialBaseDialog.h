#pragma once
// The base of the tutorial's own dialogs: it keeps the tutorial step it shows. Being the tutorial itself,
// its opening resumes no tutorial step.

#include "UI/BaseDialog.h"

class TutorialMast;

class TutorialBaseDialog : public BaseDialog
{
  public:
    /// Keeps the step of the id (null when it has no row) and builds the dialog.
    virtual bool initWithTutorialId(int tutorialId);
    /// Tappable; the step it shows is not started again.
    void opened() override { setTapable(true); }

    /// The step kept (owned by its holder), or null.
    [[nodiscard]] const TutorialMast* getTutorialMast() const { return _tutorialMast; }

  protected:
    TutorialBaseDialog() = default;

    const TutorialMast* _tutorialMast = nullptr;
};
