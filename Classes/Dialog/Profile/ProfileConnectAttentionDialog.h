#pragma once
// The warning before connecting while a provider is linked already: OK closes with 0 (the old link goes
// first), cancel with 1.

#include "Dialog/Profile/ProfileConnectBaseDialog.h"

#include <vector>

class ProfileConnectAttentionDialog : public ProfileConnectBaseDialog
{
  public:
    /// A new warning; null when init fails.
    static ProfileConnectAttentionDialog* create();

  protected:
    ProfileConnectAttentionDialog() = default;
    std::string getMotionName() override { return "dlg_connet_attention"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
