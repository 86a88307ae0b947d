#pragma once
// The clovers an event character gave: one queued gift record, taken off the queue; OK closes with 0.

#include "Data/GiftCloverNpcExtInfo.h"
#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class EventGiftGetNpcCloverDialog : public NoTutorialBaseDialog
{
  public:
    /// The dialog of the first queued record, which leaves the queue; null when the queue is empty.
    static EventGiftGetNpcCloverDialog* create();
    [[nodiscard]] const GiftCloverNpcExtInfo& getInfo() const { return _info; }

  protected:
    EventGiftGetNpcCloverDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_gift_npc_clover"; }
    std::string getMotionName() override { return "dlg_gift_npc_clover"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    GiftCloverNpcExtInfo _info;
};
