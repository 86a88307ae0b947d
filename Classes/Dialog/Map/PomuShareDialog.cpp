#include "Dialog/Map/PomuShareDialog.h"

#include "UI/Player/AnimationPlayer.h"

PomuShareDialog* PomuShareDialog::create()
{
    auto* dialog = new PomuShareDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool PomuShareDialog::init()
{
    return NoTutorialBaseDialog::init();
}

AnimationPlayer* PomuShareDialog::getLayout()
{
    return _mainPlayer ? _mainPlayer->playerOfPart("anm_pomu_share_img") : nullptr;
}

void PomuShareDialog::setRoom(AnimationPlayer* /*player*/) {}
void PomuShareDialog::setRoomBg(AnimationPlayer* /*player*/) {}
void PomuShareDialog::setMyPomu(AnimationPlayer* /*player*/) {}
void PomuShareDialog::makeImage() {}

void PomuShareDialog::saveImage(const std::function<void()>& completion)
{
    if (completion)
        completion();
}

void PomuShareDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}
