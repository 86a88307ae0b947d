#pragma once
// Says that my gacha points do not pay for a point draw yet. OK closes with 0.

#include "Dialog/Gacha/GachaBaseDialog.h"

class GachaPointLackDialog : public GachaBaseDialog
{
  public:
    /// The note for the gacha (event gachas have their own look); null when it cannot build.
    static GachaPointLackDialog* createWithGachaId(int gachaId);
    bool initWithGachaId(int gachaId);

    std::string getSsaeName() override { return "anm_dlg_gachapo_not"; }
    std::string getMotionName() override;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

    [[nodiscard]] int getGachaId() const { return _gachaId; }

  protected:
    GachaPointLackDialog() = default;
    int _gachaId = -1;
    std::string _layoutName;
};
