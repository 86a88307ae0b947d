#pragma once
// Another player's profile card as the craft event shows it. What the card
// shows and its friend-apply button are the profile dialogs' own; here it is
// the dialog that remembers whose card it is and closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class SimplePlayerData;

class ProfileOtherCraftDialog : public BaseDialog
{
  public:
    /// The card of the player's summary; null when the summary is null or init fails.
    static ProfileOtherCraftDialog* createWithSimplePlayerData(const SimplePlayerData* summary);
    bool initWithSimplePlayerData(const SimplePlayerData* summary);

    [[nodiscard]] const std::string& getProfilePlayerId() const { return _playerId; }

  protected:
    ProfileOtherCraftDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_frienddata.ssbp"; }
    std::string getDataKey() override { return "ui_menu_frienddata"; }
    std::string getSsaeName() override { return "anm_dlg_profile_new"; }
    std::string getMotionName() override { return "dlg_profile_other_craft"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _playerId;
};
