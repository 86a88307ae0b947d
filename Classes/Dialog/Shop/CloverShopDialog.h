#pragma once
// The clover shop: a clover refill and the endless clover for rubies (at the
// sale price in the look of the running clover sale), one free clover for a
// rewarded video, asking friends for clovers, and the offerwall. Closes with 0
// (close button, or after a purchase went through), 1 (back key, or after a
// purchase ended with nothing bought: a suspended shop, a refill refused for
// clovers left), 10 (a sale began or the server reported a sale change: the
// opener reopens it with fresh prices) or 201 (go to the friend list).

#include "Dialog/Shop/CloverBaseDialog.h"
#include "UI/EventNewlyInitiatedChecker.h"

#include <functional>
#include <string>
#include <vector>

class CloverShopDialog : public CloverBaseDialog, public EventNewlyInitiatedChecker
{
  public:
    /// The shop's panel of buttons.
    static constexpr const char* PANEL = "dlg_clover_shop_dlg_clover_sho_1";
    static constexpr const char* VIDEO_BUTTON = "button_video_video_1";
    /// The offer buttons (on the root player), plain and in the offer sale's look.
    static constexpr const char* OFFER_BUTTON = "button_offer_offer_1";
    static constexpr const char* OFFER_SALE_BUTTON = "button_offer_offer_sale_1";
    /// Clovers at which no more are given for a video.
    static constexpr int CLOVER_FULL = 5;
    /// "movieStatus" of the movie bonus: granted, video opened, video without reward.
    static constexpr int MOVIE_GRANTED = 0;
    static constexpr int MOVIE_OPENED = 1;
    static constexpr int MOVIE_NO_REWARD = 2;
    /// Seconds between the overlay and the video, and between the video's end and its outcome.
    static constexpr float VIDEO_DELAY_SECONDS = 0.5f;

    /// A new shop; null when init fails.
    static CloverShopDialog* create();
    bool init() override;
    [[nodiscard]] int getTargetType() override { return SALE_TARGET; }

    /// Buys a commodity at the normal or the sale price through its confirmation; only while tappable.
    void openConfirmDialog(int commodityId, bool discount);
    /// The friends to ask for a clover; only while tappable.
    void openFriendAskDialog();
    /// The video flow: the rewarded video, when one is ready.
    void playVideo();
    /// The video ended (true when it ran to its end).
    void afterPlayVideo(bool rewarded);
    /// The movie bonus was handled: the clover counted in, or its notice that it went to the gift box.
    void afterPlayVideoCallBack();
    void updateOfferButton(bool saleLook);
    void disableOfferButton();
    /// Dismisses offerwall content first.
    void close(EResultCode code) override;

    /// Set while a video's clover was credited to my clovers directly.
    [[nodiscard]] bool isVideoClover() const { return _videoClover; }

    // The offerwall, shared with the coin shop.
    /// Makes the two offer buttons of a shop's root player open the offerwall while the shop is tappable,
    /// shows the one of the offer sale's look, and refreshes the offerwall rewards when its content closes.
    /// `update` is the shop's updateOfferButton.
    static void setUpOfferwall(BaseDialog* shop, AnimationPlayer* root, const std::function<void(bool)>& update);
    /// The offer buttons' visibility: none with the skyflag type 1, else the one of the look.
    static void showOfferButtons(AnimationPlayer* root, bool saleLook);
    /// The offerwall SDK's content, or in Japanese the web page of the configured source after its rewards:
    /// the shop takes no tap from the request until that page has closed, and a shop gone meanwhile, or a page
    /// already open, gets no page.
    static void openOfferwall(BaseDialog* shop);

  protected:
    CloverShopDialog() = default;
    std::string getMotionName() override { return "dlg_clover_shop"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    void makeBuyButtons();
    void onVideoTapped();
    void requestMovieBonus(int status, bool thenCallBack);

    bool _videoClover = false;
};
