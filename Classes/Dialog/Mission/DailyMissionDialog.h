#pragma once
// The day's mission of a map kind (the dinner map's own on kind 3): its text, progress and reward, and the
// time left until the UTC+9 day ends, ticking every second. Three looks: the achieved one (with its jingle),
// the day's first view and the normal one. Nothing is claimed here; OK closes with 0, the close button with
// 1, and closing tells the screens waiting for it.

#include "Data/DailyMissionData.h"
#include "Data/MapInfo.h"
#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class NumberSpriteCell;

class DailyMissionDialog : public BaseDialog
{
  public:
    /// The looks.
    enum ELook : int { LOOK_NORMAL = 0, LOOK_FIRST = 1, LOOK_CLEAR = 2 };
    /// The coins a reward-up event shows as the reward.
    static constexpr int REWARD_UP_COINS = 10000;

    /// The dialog of my daily mission of a map kind; null when init fails.
    static DailyMissionDialog* createWithMapType(MapInfo::EMapType mapType);
    /// The dialog of a given daily mission record (a notice); null when init fails.
    static DailyMissionDialog* createWithData(MapInfo::EMapType mapType, const DailyMissionData& data);

    /// Writes the reward, texts, time cell and banner into the content part.
    void setLayout();
    /// Shows the time left until the day ends; at 0 the tick stops.
    void setTime();
    /// The one-second tick while the dialog is in the scene (not in the achieved look).
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    [[nodiscard]] MapInfo::EMapType getMapType() const { return _mapType; }
    [[nodiscard]] const DailyMissionData& getData() const { return _data; }
    [[nodiscard]] ELook getLook() const { return _look; }
    [[nodiscard]] NumberSpriteCell* getTimeCell() const { return _timeCell; }

  protected:
    DailyMissionDialog() = default;
    bool initWithMapType(MapInfo::EMapType mapType);
    bool initWithData(MapInfo::EMapType mapType, const DailyMissionData& data);
    std::string getSsbpPath() override { return "ui/ui_menu_mission.ssbp"; }
    std::string getDataKey() override { return "ui_menu_mission"; }
    std::string getSsaeName() override { return "anm_dlg_mission_daily"; }
    std::string getMotionName() override;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    void closed() override;

  private:
    [[nodiscard]] AnimationPlayer* getContent();

    MapInfo::EMapType _mapType = MapInfo::NORMAL;
    DailyMissionData _data;
    ELook _look = LOOK_NORMAL;
    float _elapsed = 0;
    bool _ticking = false;
    NumberSpriteCell* _timeCell = nullptr;
};
