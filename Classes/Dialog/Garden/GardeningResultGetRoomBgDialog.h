#pragma once
// A character's room background was obtained: the character, the background's
// name and its room picture.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class GardeningResultGetRoomBgDialog : public BaseDialog
{
  public:
    /// Null when I do not own the character or it has no master row.
    static GardeningResultGetRoomBgDialog* createWithPomuId(int pomuId, int roomId);
    bool initWithPomuId(int pomuId, int roomId);

  protected:
    GardeningResultGetRoomBgDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_pmlist.ssbp"; }
    std::string getDataKey() override { return "ui_pmlist"; }
    std::string getSsaeName() override { return "anm_dlg_bg-get"; }
    std::string getMotionName() override { return "bg-get"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    void playDialogSE(bool opening) override;
};
