#pragma once
// The sound volumes: a music and an effect slider, each with its gauge; a move changes the volume heard at
// once and the settings in memory, and "config.dat" is written when the dialog has closed. Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class GaugeSprite;

class OptionSoundDialog : public BaseDialog
{
  public:
    static constexpr const char* PANEL = "dlg_option_sound";
    static constexpr const char* BGM_SLIDER = "slider_slider_1";
    static constexpr const char* SE_SLIDER = "slider_slider_2";

    /// A new dialog; null when init fails.
    static OptionSoundDialog* create();
    bool init() override;

    [[nodiscard]] GaugeSprite* getBgmGauge() const { return _bgmGauge; }
    [[nodiscard]] GaugeSprite* getSeGauge() const { return _seGauge; }
    /// A slider moved to a volume (0..1), as its knob reports it.
    void onBgmSlider(float volume);
    void onSeSlider(float volume);

  protected:
    OptionSoundDialog() = default;
    std::string getDataKey() override { return "ui_menu_option"; }
    std::string getSsaeName() override { return "anm_dlg_option"; }
    std::string getMotionName() override { return "dlg_option_sound"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    void closed() override;

  private:
    GaugeSprite* _bgmGauge = nullptr;
    GaugeSprite* _seGauge = nullptr;
};
