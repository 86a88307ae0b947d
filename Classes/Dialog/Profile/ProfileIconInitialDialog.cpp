/*
 * Makes the first-picture dialog, which adds to its base a random start and its own way to find
 * the layout.
 */
#include "Dialog/Profile/ProfileIconInitialDialog.h"

#include "UI/Player/AnimationPlayer.h"

#include "engine/Random.h"

ProfileIconInitialDialog* ProfileIconInitialDialog::create()
{
    auto* dialog = new ProfileIconInitialDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool ProfileIconInitialDialog::init()
{
    // Drawn before the base init, which reads getPictureId() for the preview and the scroll
    // position.
    _startPictureId = engine::random(1, DEFAULT_PICTURE_COUNT);
    return ProfileIconDialog::init();
}

AnimationPlayer* ProfileIconInitialDialog::getLayout()
{
    const std::string part = "dlg_prof_icon_" + getMotionName();
    return _mainPlayer && _mainPlayer->spriteOfPart(part) ? _mainPlayer->playerOfPart(part) : nullptr;
}
