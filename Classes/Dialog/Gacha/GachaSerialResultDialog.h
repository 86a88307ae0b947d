#pragma once
// The ten-result dialog: every character of the last ten-draw (or start gacha
// draw) with its new and level badges, the points earned, and, once open, the
// rubies given back for characters already at their maximum. Draw again closes
// with 0, the close buttons with 1.

#include "Dialog/Gacha/GachaBaseDialog.h"

class GachaSerialResultDialog : public GachaBaseDialog
{
  public:
    /// Slots of the layout.
    static constexpr int RESULT_SLOTS = 10;

    /// The results of the last draw for a gacha kind; null when the dialog cannot build.
    static GachaSerialResultDialog* createWithGachaType(int kind);
    virtual bool initWithGachaType(int kind);

    std::string getSsaeName() override { return "anm_gacha_after_10"; }
    std::string getMotionName() override { return _kind == 6 ? "gacha_after_2_bi" : "gacha_after_10"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    /// The points count up; then the returned rubies are told once.
    void opened() override;

    /// The message of rubies given back at a unit price: "(unit, count, total)", or the total alone as one
    /// unit when the unit is not positive (a free paying row has no count to divide into).
    [[nodiscard]] static std::string returnRubyMessage(int unit, int total);

  protected:
    GachaSerialResultDialog() = default;

    int _kind = 0;
};
