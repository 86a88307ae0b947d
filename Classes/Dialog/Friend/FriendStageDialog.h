#pragma once
// The friends standing on a stage of the map. Its list rows, clovers and profiles are the friend
// feature's own; the close button closes with 1, a request for the friends dialog with 201.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class FriendStageDialog : public BaseDialog
{
  public:
    /// A new dialog for a stage; null when init fails.
    static FriendStageDialog* createWithStageId(int stageId);
    bool initWithStageId(int stageId);

    [[nodiscard]] int getStageId() const { return _stageId; }

  protected:
    FriendStageDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_friendstage.ssbp"; }
    std::string getDataKey() override { return "ui_menu_friendstage"; }
    std::string getSsaeName() override { return "anm_dlg_friend_stage"; }
    std::string getMotionName() override { return "dlg_friend_stage"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _stageId = 0;
};
