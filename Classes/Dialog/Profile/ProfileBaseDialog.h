#pragma once
// The base of the profile dialogs: one player's profile in the profile animation, closing with 0.
// What the profile shows and the controls of each kind are the profile dialogs' own.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class ProfileBaseDialog : public BaseDialog
{
  public:
    /// The player the profile is of.
    [[nodiscard]] const std::string& getProfilePlayerId() const { return _playerId; }

  protected:
    ProfileBaseDialog() = default;
    /// Builds the dialog for the player.
    bool initWithPlayerId(const std::string& playerId);
    std::string getSsbpPath() override { return "ui/ui_menu_frienddata.ssbp"; }
    std::string getDataKey() override { return "ui_menu_frienddata"; }
    std::string getSsaeName() override { return "anm_dlg_profile_new"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _playerId;
};
