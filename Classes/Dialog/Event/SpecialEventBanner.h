#pragma once
// The banner picture of the special event that the app's launch link chose, as its two notices show it:
// downloaded from the special-event banner server under the loading overlay and hung on the null part
// "ui_qr_logo" of the notice's content part.

#include <string>

class AnimationPlayer;
class BaseWnd;

class SpecialEventBanner
{
  public:
    /// The banner's address: the banner base, "etc/spget/", the current language's code, "/", the special
    /// event's code (escaped as one path segment) and ".png".
    [[nodiscard]] static std::string getUrl();
    /// Downloads the banner and, when the notice is still there, shows it on the player's "ui_qr_logo"; a
    /// file no sprite can be made from is deleted so that it is fetched again next time. A failed download
    /// only closes the overlay.
    static void setBanner(BaseWnd* notice, AnimationPlayer* player);
};
