#pragma once
// The daily missions of a map kind; its look, texts and countdown are the
// missions' own. Its close tells the screens that wait for it.

#include "Data/DailyMissionData.h"
#include "Data/MapInfo.h"
#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class DailyMissionDialog : public BaseDialog
{
  public:
    /// The dialog of my daily missions of a map kind (the dinner map's own on map kind 3); null when init
    /// fails.
    static DailyMissionDialog* createWithMapType(MapInfo::EMapType mapType);
    /// The dialog of a given daily mission record (a notice); null when init fails.
    static DailyMissionDialog* createWithData(MapInfo::EMapType mapType, const DailyMissionData& data);

    [[nodiscard]] MapInfo::EMapType getMapType() const { return _mapType; }
    [[nodiscard]] const DailyMissionData& getData() const { return _data; }

  protected:
    DailyMissionDialog() = default;
    bool initWithMapType(MapInfo::EMapType mapType);
    bool initWithData(MapInfo::EMapType mapType, const DailyMissionData& data);
    std::string getSsbpPath() override { return "ui/ui_menu_mission.ssbp"; }
    std::string getDataKey() override { return "ui_menu_mission"; }
    std::string getSsaeName() override { return "anm_dlg_mission_daily"; }
    std::string getMotionName() override { return "dlg_mission_daily_normal"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    void closed() override;

  private:
    MapInfo::EMapType _mapType = MapInfo::NORMAL;
    DailyMissionData _data;
};
