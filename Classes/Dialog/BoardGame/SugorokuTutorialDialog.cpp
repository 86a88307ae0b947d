/*
 * Builds the index page, then puts a button on each topic part of its content; a tap opens that
 * topic's page dialog in front.
 */
#include "Dialog/BoardGame/SugorokuTutorialDialog.h"

#include "Core/CommonUtilParts.h"
#include "Dialog/BoardGame/SugorokuTutorialPageDialog.h"
#include "UI/Player/AnimationPlayer.h"

SugorokuTutorialDialog* SugorokuTutorialDialog::create()
{
    auto* dialog = new SugorokuTutorialDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool SugorokuTutorialDialog::init()
{
    if (!BaseDialog::init())
        return false;
    // Without a page there is no content to carry buttons, yet the dialog still opens.
    if (!buildPage("set_tuto_sugoroku/set_tuto_sugoroku"))
        return true;
    // Topics count from 1 like the parts: page 3 is button_all_tuto_003.
    for (int page = 1; page <= PAGE_COUNT; ++page)
        makeButton(
            getPage().getContent(), commonutil::partName("button_all_tuto_%03d", page),
            [this, page](AnimationPartSprite*) {
                openDialogToFrontIfTapable(SugorokuTutorialPageDialog::createWithPage(page), nullptr);
            },
            false);
    return true;
}
