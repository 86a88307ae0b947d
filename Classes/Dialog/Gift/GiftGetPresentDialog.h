#pragma once
// What a friend's gift gave, with the offer to send one back: either send button closes it with 0,
// cancel with 1.

#include "Dialog/Gift/GiftBaseDialog.h"

#include <string>
#include <vector>

class GiftGetPresentDialog : public GiftBaseDialog
{
  public:
    /// The notice of a gift (read now); null only when it cannot be made.
    static GiftGetPresentDialog* createWithGiftData(const GiftboxData* gift);
    bool initWithGiftData(const GiftboxData* gift) override;

    [[nodiscard]] std::string getLayoutName() const override { return "dlg_giftlist_getsend"; }
    /// The clover header's gain of a returned present.
    void dispatchPlayGetCloverEvent() override;

  protected:
    GiftGetPresentDialog() = default;
    std::string getMotionName() override { return "dlg_giftlist_getsend"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
