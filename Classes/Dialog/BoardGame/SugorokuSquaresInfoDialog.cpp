#include "Dialog/BoardGame/SugorokuSquaresInfoDialog.h"

#include "UI/Player/AnimationPlayer.h"

SugorokuSquaresInfoDialog* SugorokuSquaresInfoDialog::create()
{
    auto* dialog = new SugorokuSquaresInfoDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool SugorokuSquaresInfoDialog::init()
{
    if (!BaseDialog::init())
        return false;
    AnimationPlayer* layout = _mainPlayer && _mainPlayer->spriteOfPart(getLayoutName())
                                  ? _mainPlayer->playerOfPart(getLayoutName())
                                  : nullptr;
    _page.build(layout, "set_sugoroku_squares_info/set_sugoroku_info", this);
    return true;
}

void SugorokuSquaresInfoDialog::scrollViewDidScroll(engine::ui::ScrollView* /*view*/)
{
    _page.refresh();
}
