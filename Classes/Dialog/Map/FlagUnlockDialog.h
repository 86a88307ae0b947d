#pragma once
// Confirms unlocking by flags: shows the flags of the area before; OK closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class FlagUnlockDialog : public BaseDialog
{
  public:
    static FlagUnlockDialog* createWithMapId(int mapId);
    [[nodiscard]] int getMapId() const { return _mapId; }

  protected:
    FlagUnlockDialog() = default;
    virtual bool initWithMapId(int mapId);
    /// The flags shown: the area before's count x 100 + the count it needs.
    [[nodiscard]] virtual int getFlagValue() const;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_maplock"; }
    std::string getMotionName() override { return "dlg_maplock_stage"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

    int _mapId = 0;
};
