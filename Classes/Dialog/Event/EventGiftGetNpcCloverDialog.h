#pragma once
// The clover an event character gave: the character's picture, a two-line message naming it, the amount 1 and
// the event's end date. Each dialog takes the first pending gift off the event holder while it is built (none
// pending: a nameless message without date). The server grants the gift; the close button closes with 0.

#include "Data/GiftCloverNpcExtInfo.h"
#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class EventGiftGetNpcCloverDialog : public BaseDialog
{
  public:
    static constexpr const char* PAGE_PART = "dlg_giftget_npc_clover_";

    /// A new dialog of the first pending gift; null when init fails.
    static EventGiftGetNpcCloverDialog* create();
    bool init() override;
    [[nodiscard]] const GiftCloverNpcExtInfo& getInfo() const { return _info; }
    /// The two lines shown, in their places.
    [[nodiscard]] const std::string& getFirstLine() const { return _lines[0]; }
    [[nodiscard]] const std::string& getSecondLine() const { return _lines[1]; }

  protected:
    EventGiftGetNpcCloverDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_giftlist.ssbp"; }
    std::string getDataKey() override { return "ui_menu_giftlist"; }
    std::string getSsaeName() override { return "anm_dlg_giftget_npc_clover"; }
    std::string getMotionName() override { return "dlg_giftget_npc_clover"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    GiftCloverNpcExtInfo _info;
    std::string _lines[2];
};
