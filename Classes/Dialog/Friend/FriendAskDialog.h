#pragma once
// Asking friends to help unlock an area; its friend rows and requests are the
// friend feature's own. Its friend-list button closes with 201 (the opener
// opens the friends dialog), the close button with 1.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class FriendAskDialog : public BaseDialog
{
  public:
    /// The dialog of an area; null when init fails.
    static FriendAskDialog* createWithMapId(int mapId);
    [[nodiscard]] int getMapId() const { return _mapId; }

  protected:
    FriendAskDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_friendask.ssbp"; }
    std::string getDataKey() override { return "ui_menu_friendask"; }
    std::string getSsaeName() override { return "anm_dlg_friendask"; }
    std::string getMotionName() override { return "dlg_friendask"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _mapId = 0;
};
