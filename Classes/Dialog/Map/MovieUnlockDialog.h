#pragma once
// Offers a video for an unlock key: the video button closes with 0, the close button with 1.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class MovieUnlockDialog : public BaseDialog
{
  public:
    static MovieUnlockDialog* createWithMapId(int mapId);
    [[nodiscard]] int getMapId() const { return _mapId; }

  protected:
    MovieUnlockDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_maplock"; }
    std::string getMotionName() override { return "dlg_maplock_video"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

    int _mapId = 0;
};
