#pragma once
// The bonus score of a character went up by the amount: before on the left,
// after on the right.

#include "Dialog/Garden/GardeningResultBaseDialog.h"

class GardeningResultScoreUpDialog : public GardeningResultBaseDialog
{
  public:
    /// The tutorial step pointing at the close button.
    static constexpr int TUTORIAL_FOCUS_CLOSE = 1001;

    /// Null when I do not own the character or it has no master row.
    static GardeningResultScoreUpDialog* createWithPomuId(int pomuId, int amount);
    bool initWithPomuId(int pomuId, int amount);

    engine::Node* getTutorialFocusPart(int kind, EFocusAnime& focusAnime) override;

  protected:
    GardeningResultScoreUpDialog() = default;
    using GardeningResultBaseDialog::initWithPomuId;
    std::string getMotionName() override { return "dlg_score-up"; }
    std::string getLayoutName() override { return "score-up"; }
};
