#pragma once
// The notice that I have joined the craft event. Its OK tells the craft
// screens the entry is done ("event_craftEntryUpdate"), on which the craft map
// builds itself again; any other close says nothing.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class CraftEntryDialog : public BaseDialog
{
  public:
    /// Null when init fails.
    static CraftEntryDialog* create();
    /// Tells the entry on 0 before it closes.
    void close(EResultCode code) override;

  protected:
    CraftEntryDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_craft.ssbp"; }
    std::string getDataKey() override { return "ui_menu_craft"; }
    std::string getSsaeName() override { return "anm_dlg_craft"; }
    std::string getMotionName() override { return "dlg_craft_entry"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
