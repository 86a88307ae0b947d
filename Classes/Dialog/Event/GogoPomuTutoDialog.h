#pragma once
// The rules of the serial-clear challenge: its end date and one scrolling picture, built each time the
// dialog enters the scene. Closes with 1.

#include "Dialog/Banner/BannerBaseDialog.h"

#include <string>

class GogoPomuTutoDialog : public BannerBaseDialog
{
  public:
    /// A new rules page; null when init fails.
    static GogoPomuTutoDialog* create();
    ~GogoPomuTutoDialog() override;
    void onEnter() override;
    /// Puts the end date and the picture into the layout; a layout without "ui_dummy_area" shows none.
    void initEventView();
    std::string getLayoutName() override;
    /// The picture's view, or null.
    [[nodiscard]] engine::ui::ScrollView* getPictureView() const { return _pictureView; }

  protected:
    GogoPomuTutoDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_gogo_pomupomu.ssbp"; }
    std::string getDataKey() override { return "ui_gogo_pomupomu"; }
    std::string getSsaeName() override { return "anm_dlg_gogo_pomupomu_tuto"; }
    std::string getMotionName() override;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    engine::ui::ScrollView* _pictureView = nullptr;
};
