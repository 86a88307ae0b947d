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
    AnimationPlayer* layout =
        _mainPlayer && _mainPlayer->spriteOfPart(LAYOUT) ? _mainPlayer->playerOfPart(LAYOUT) : nullptr;
    if (!_page.build(layout, "set_tuto_sugoroku/set_tuto_sugoroku", this))
        return true;
    for (int page = 1; page <= PAGE_COUNT; ++page)
        makeButton(
            _page.getContent(), commonutil::partName("button_all_tuto_%03d", page),
            [this, page](AnimationPartSprite*) {
                openDialogToFrontIfTapable(SugorokuTutorialPageDialog::createWithPage(page), nullptr);
            },
            false);
    return true;
}

void SugorokuTutorialDialog::scrollViewDidScroll(engine::ui::ScrollView* /*view*/)
{
    _page.refresh();
}
