#pragma once
// The ways to unlock the next area: earn flags, pay rubies, ask friends; the
// keys collected so far and the flags of the area before. The dialog sends
// nothing: its close code tells the map which way was chosen (505 flags, 502
// rubies, 201 friends, 1 closed).

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class MapUnlockDialog : public BaseDialog
{
  public:
    static constexpr const char* effectKeyFmt = "effect_%d";
    static constexpr const char* maplockKeyFmt = "maplock_key_key_on_1_%d";
    /// The giver of a key earned by watching a video: a marker, never a player.
    static constexpr const char* watchVideoDummyPlayerId = "FROMWATCHVIDEO00000000000000DUMMYPLAYERID";
    /// The commodity whose price unlocks an area by rubies.
    static constexpr int UNLOCK_COMMODITY_ID = 2000;

    /// The dialog of an area; null when init fails.
    static MapUnlockDialog* createWithMapId(int mapId);
    [[nodiscard]] int getMapId() const { return _mapId; }
    /// The ruby price of an unlock (0 without the commodity's row).
    [[nodiscard]] static int getUnlockPrice();
    /// My stages of the area with three flags or more x 100 + the area's stage count.
    [[nodiscard]] static int getFlagValue(int mapId);

  protected:
    MapUnlockDialog() = default;
    virtual bool initWithMapId(int mapId);
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_maplock"; }
    std::string getMotionName() override { return "dlg_maplock_1"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    /// The motion part all parts are looked up in.
    [[nodiscard]] AnimationPlayer* getMotionPlayer();
    virtual void displayMapUnlockKeyInfo();
    virtual void displayFlagNnum();

    int _mapId = 0;
};
