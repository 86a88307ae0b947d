/*
 * Builds the small notices about gifts and requests between friends. Each create makes its own
 * type and passes it to makeNotice, which runs the plain init; initWithData is the other way in
 * and adds a friend's picture and name afterwards.
 */
#include "Dialog/Map/PresentBaseDialog.h"

#include "Core/CommonUtil.h"
#include "Data/SimplePlayerData.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/ui/EditBox.h"

namespace {

constexpr float NAME_SIZE = 22.0f;
const engine::Color3B NAME_COLOR(124, 97, 74);

// Takes over the new dialog: deleted when init fails, autoreleased otherwise. The constructors are
// protected, so each class calls new in its own create and only the rest is shared here.
template <typename T> T* makeNotice(T* dialog)
{
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

} // namespace

bool PresentBaseDialog::initWithData(const SimplePlayerData& player)
{
    if (!init())
        return false;
    AnimationPlayer* layout = getLayout();
    // The friend's details are optional: without a layout the notice still counts as initialised
    // and opens without them.
    if (!layout)
        return true;
    CommonUtil::setPicture(layout, &player, "set_usericon_usericon_1", nullptr, -1);
    if (AnimationPartSprite* name = layout->spriteOfPart("systemfont")) {
        // A box shows every character of a name; a label's font may lack some.
        if (engine::ui::EditBox* box =
                CommonUtil::MakeEditBox(player.getUserName(), engine::Vec2(0.5f, 0.5f), NAME_SIZE, NAME_COLOR))
            name->addChild(box);
    }
    return true;
}

void PresentBaseDialog::okInMotion(std::vector<ButtonResult>& settings, const char* motionPart)
{
    settings.push_back({motionPart, "button_common_ok_1", E_RESULT_OK});
}

CloverRequestDoneDialog* CloverRequestDoneDialog::create()
{
    return makeNotice(new CloverRequestDoneDialog());
}

CloverPresentDoneDialog* CloverPresentDoneDialog::create()
{
    return makeNotice(new CloverPresentDoneDialog());
}

CloverReplyDoneDialog* CloverReplyDoneDialog::create()
{
    return makeNotice(new CloverReplyDoneDialog());
}

MapUnlockRequestDoneDialog* MapUnlockRequestDoneDialog::create()
{
    return makeNotice(new MapUnlockRequestDoneDialog());
}

MapUnlockReplyDoneDialog* MapUnlockReplyDoneDialog::create()
{
    return makeNotice(new MapUnlockReplyDoneDialog());
}
