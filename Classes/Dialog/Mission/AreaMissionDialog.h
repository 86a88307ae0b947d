#pragma once
// The area missions of an area; its list, pages and claims are the missions' own.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class AreaMissionDialog : public BaseDialog
{
  public:
    /// The dialog of an area of a map kind; null when init fails.
    static AreaMissionDialog* createWithAreaId(int areaId, int mapType);
    [[nodiscard]] int getAreaId() const { return _areaId; }
    [[nodiscard]] int getMapType() const { return _mapType; }

  protected:
    AreaMissionDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_mission.ssbp"; }
    std::string getDataKey() override { return "ui_menu_mission"; }
    std::string getSsaeName() override { return "anm_dlg_mission_map"; }
    std::string getMotionName() override { return "dlg_mission_map"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _areaId = 0;
    int _mapType = 0;
};
