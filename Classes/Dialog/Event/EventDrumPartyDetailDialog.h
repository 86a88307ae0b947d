#pragma once
// The drum party's help pages, opened from its ranking: a page of the ranking's data key shown in the event
// help layout, built when it enters the screen. Closes with 1.

#include "Dialog/Banner/EventDetailDialog.h"

#include <string>

class EventDrumPartyDetailDialog : public EventDetailDialog
{
  public:
    /// The page (an animation of the data key); null when init fails.
    static EventDrumPartyDetailDialog* createWithPage(const std::string& pageDataKey, const std::string& animation);

  protected:
    EventDrumPartyDetailDialog() = default;
};
