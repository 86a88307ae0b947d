/*
 * Declares the ruby confirmation for one map, made only through createWithMapId since the
 * constructor and init step are protected.
 */
#pragma once
// Confirms unlocking by rubies: shows the price; OK closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class RubyUnlockDialog : public BaseDialog
{
  public:
    static RubyUnlockDialog* createWithMapId(int mapId);
    [[nodiscard]] int getMapId() const { return _mapId; }

  protected:
    RubyUnlockDialog() = default;
    bool initWithMapId(int mapId);
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_maplock"; }
    std::string getMotionName() override { return "dlg_maplock_cost"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

    // Set before the base init runs and not changed afterwards, so whoever handles the result can
    // read which map was meant.
    int _mapId = 0;
};
