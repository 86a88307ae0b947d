#pragma once
// The new high score at the end of a clear: my own card with the score and the share gift badge. Closes
// with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class OvertakeHighScoreDialog : public BaseDialog
{
  public:
    /// The share gift the badge shows.
    static constexpr int SHARE_REWARD = 50;

    /// A new notice; null when init fails.
    static OvertakeHighScoreDialog* create();
    bool init() override;
    /// Shows an amount on a badge player: three digits above 99, else two; nothing for a null player.
    static void setReward(AnimationPlayer* player, int amount);

  protected:
    OvertakeHighScoreDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_rendition.ssbp"; }
    std::string getDataKey() override { return "ui_rendition"; }
    std::string getSsaeName() override { return "anm_overtake_high-score"; }
    std::string getMotionName() override { return "overtake_high-score"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
