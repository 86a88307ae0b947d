/*
 * Connects two volume sliders to the audio, the settings and a gauge drawn on each slider. init()
 * gives slider and gauge the same stored start value; after that each move runs through
 * onBgmSlider() or onSeSlider(), which pass it on to all three. The file is written just once, in
 * closed(), as a drag can report many values.
 */
#include "Dialog/Option/OptionSoundDialog.h"

#include "App/ConfigData.h"
#include "Core/AudioManager.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/GaugeSprite.h"

namespace {

/// A gauge on the slider's null part "guage", showing the start value; null when its cells are missing.
GaugeSprite* makeGauge(AnimationPlayer* panel, const char* slider, float value)
{
    AnimationPlayer* track = panel->spriteOfPart(slider) ? panel->playerOfPart(slider) : nullptr;
    AnimationPartSprite* holder = track ? track->getNullPartSprite("guage") : nullptr;
    GaugeSprite* gauge = GaugeSprite::createWithCell("ui_menu_option", "ui_common", "ui_soundguage",
                                                     "ui_soundguage_mask");
    // A missing slider or holder part also gives null, not just missing cells. The slider then
    // works without a gauge, because the handlers check the pointer.
    if (!gauge || !holder)
        return nullptr;
    // The holder keeps the gauge alive from here on; the dialog's own pointer to it is a plain one
    // and owns nothing.
    holder->addChild(gauge);
    gauge->setGauge(value);
    return gauge;
}

} // namespace

OptionSoundDialog* OptionSoundDialog::create()
{
    auto* dialog = new OptionSoundDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool OptionSoundDialog::init()
{
    if (!BaseDialog::init())
        return false;
    AnimationPlayer* panel = _mainPlayer && _mainPlayer->spriteOfPart(PANEL) ? _mainPlayer->playerOfPart(PANEL) : nullptr;
    // Without the panel the dialog still opens, with no sliders and both gauge pointers left null.
    if (!panel)
        return true;
    ConfigData* config = ConfigData::getInstance();
    panel->makeSlider(BGM_SLIDER, config->getBgmVolume(), [this](float value, bool) { onBgmSlider(value); });
    panel->makeSlider(SE_SLIDER, config->getSeVolume(), [this](float value, bool) { onSeSlider(value); });
    _bgmGauge = makeGauge(panel, BGM_SLIDER, config->getBgmVolume());
    _seGauge = makeGauge(panel, SE_SLIDER, config->getSeVolume());
    panel->setPartVisible(BGM_SLIDER, true);
    panel->setPartVisible("ui_txt_bgm_other", false);
    return true;
}

void OptionSoundDialog::onBgmSlider(float volume)
{
    AudioManager* audio = AudioManager::getInstance();
    // The new volume is stored in the manager first and then applied by the update call, so the
    // order matters. A move to 0.5 sets the audio, the settings in memory and the gauge all to
    // 0.5.
    audio->setBgmVolume(volume);
    audio->updateBgmVolume();
    ConfigData::getInstance()->setBgmVolume(volume);
    if (_bgmGauge)
        _bgmGauge->setGauge(volume);
}

void OptionSoundDialog::onSeSlider(float volume)
{
    AudioManager* audio = AudioManager::getInstance();
    audio->setSeVolume(volume);
    audio->updateSeVolume();
    ConfigData::getInstance()->setSeVolume(volume);
    if (_seGauge)
        _seGauge->setGauge(volume);
}

void OptionSoundDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

void OptionSoundDialog::closed()
{
    BaseDialog::closed();
    ConfigData::getInstance()->save();
}
