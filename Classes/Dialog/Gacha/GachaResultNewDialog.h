#pragma once
// The result of a character received for the first time.

#include "Dialog/Gacha/GachaResultDialog.h"

class GachaResultNewDialog : public GachaResultDialog
{
  public:
    /// The result of a character received outside the lottery; null when init fails.
    static GachaResultNewDialog* createWithPomuIdForGiftbox(int pomuId);
    /// Sets the dialog up for the character with only its close button.
    bool initWithPomuIdForGiftbox(int pomuId);

    std::string getMotionName() override { return isTapiKind() ? "gacha_new_tapi" : "gacha_new_pomu"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    void closed() override;

  private:
    GachaResultNewDialog() = default;
};
