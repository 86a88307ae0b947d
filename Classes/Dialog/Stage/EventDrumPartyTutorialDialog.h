#pragma once
// The drum party's help pages: an event detail page in the drum party's own layout.

#include "Dialog/Banner/EventDetailDialog.h"

class EventDrumPartyTutorialDialog : public EventDetailDialog
{
  public:
    /// The help page (an animation of the page data key); null when init fails.
    static EventDrumPartyTutorialDialog* createWithPage(const std::string& pageDataKey, const std::string& animation);

  protected:
    EventDrumPartyTutorialDialog() = default;
    std::string getMotionName() override { return "dlg_dramparty_tuto"; }
    std::string getLayoutName() override { return "dlg_eventnews_dlg_dramparty_tu_1"; }
};
