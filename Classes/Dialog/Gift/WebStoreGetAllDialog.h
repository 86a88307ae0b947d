#pragma once
// The answer to a web-store charge gift request: what was received (the claim-all summary with the web
// store's text), or that nothing was. Both close with 0.

#include "Dialog/Gift/GiftGetAllDialog.h"

#include <functional>

class WebStoreGetAllDialog : public GiftGetAllDialog
{
  public:
    /// The summary of the gifts received; null when init fails.
    static WebStoreGetAllDialog* create();
    /// Asks the server for the web-store gifts and tells what came (or that nothing did) in front of the
    /// opener; the completion runs when that notice closes, or at once when none can be made. Nothing
    /// happens when the opener is gone by the time the reply lands.
    static void receiveWebChargeGift(BaseWnd* opener, const std::function<void()>& completion);
    void setVisibleText() override;

  protected:
    friend class GiftGetAllDialog;
    WebStoreGetAllDialog() = default;
};

class WebStoreNothingDialog : public GiftGetAllDialog
{
  public:
    /// Null when init fails.
    static WebStoreNothingDialog* create();
    void setVisibleText() override;

  protected:
    friend class GiftGetAllDialog;
    WebStoreNothingDialog() = default;
};
