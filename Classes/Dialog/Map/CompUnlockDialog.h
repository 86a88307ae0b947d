#pragma once
// The area can be unlocked now (flags complete or three keys): the keys'
// holders with their thank buttons, and the bridge button, which closes with
// 501 (flags) below three keys and 503 (the keys are spent) from three on.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class CompUnlockDialog : public BaseDialog
{
  public:
    static CompUnlockDialog* createWithMapId(int mapId);
    [[nodiscard]] int getMapId() const { return _mapId; }
    engine::Node* getTutorialFocusPart(int tutorialId, EFocusAnime& anime) override;

  protected:
    CompUnlockDialog() = default;
    virtual bool initWithMapId(int mapId);
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_maplock"; }
    std::string getMotionName() override { return "dlg_maplock_2"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

    int _mapId = 0;
};
