#pragma once
// My score against the friend I passed on the stage, with the coins the passing earned. Closing
// forgets the score-overtake notice.

#include "Dialog/Map/OvertakeBaseDialog.h"

class OvertakeScoreDialog : public OvertakeBaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static OvertakeScoreDialog* create();
    bool init() override;

  protected:
    OvertakeScoreDialog() = default;
    std::string getSsaeName() override { return "anm_overtake_score"; }
    std::string getMotionName() override { return "overtake_score"; }
    /// The close button is made in init.
    void getButtonSettings(std::vector<ButtonResult>& /*settings*/) override {}
    void closed() override;
};
