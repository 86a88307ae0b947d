/*
 * Shows a fixed notice whose one variable piece is the banner: init() does the base set-up, then
 * hands the content part's player to SpecialEventBanner, which fills it when the download ends.
 */
#include "Dialog/Event/SpecialEventEndDialog.h"

#include "Dialog/Event/SpecialEventBanner.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr const char* CONTENT = "qr_scan_end";

} // namespace

SpecialEventEndDialog* SpecialEventEndDialog::create()
{
    auto* dialog = new SpecialEventEndDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool SpecialEventEndDialog::init()
{
    if (!BaseDialog::init())
        return false;
    // A layout without the content part still opens, just without the banner.
    if (_mainPlayer && _mainPlayer->spriteOfPart(CONTENT))
        SpecialEventBanner::setBanner(this, settingPlayer(CONTENT));
    return true;
}

void SpecialEventEndDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}
