#pragma once
// Tells that a picture was saved into the gallery; OK closes with 0.

#include "Dialog/Map/OvertakeBaseDialog.h"

class ShareSavePictureDialog : public OvertakeBaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static ShareSavePictureDialog* create();

  protected:
    ShareSavePictureDialog() = default;
    std::string getSsaeName() override { return "anm_dlg_share"; }
    std::string getMotionName() override { return "share_save"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
