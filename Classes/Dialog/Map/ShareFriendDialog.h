#pragma once
// Confirms a brag to friends: OK sends it and closes with 0 when the reply came, cancel closes with 1.

#include "Dialog/Map/OvertakeBaseDialog.h"

#include <string>
#include <vector>

class ShareFriendDialog : public OvertakeBaseDialog
{
  public:
    /// A new dialog for the coins of the brag, the stage and the friends' player ids; null when init fails.
    static ShareFriendDialog* createWithData(int coins, int stageId, const std::vector<std::string>& friendIds);
    bool initWithData(int coins, int stageId, const std::vector<std::string>& friendIds);

  protected:
    ShareFriendDialog() = default;
    std::string getSsaeName() override { return "anm_dlg_share"; }
    std::string getMotionName() override { return "share_friend"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _stageId = 0;
    std::vector<std::string> _friendIds;
};
