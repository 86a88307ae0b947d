/*
 * Runs the base init, then builds the one page with the dialog itself as delegate, so that
 * scrolling refreshes the bar.
 */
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
    AnimationPlayer* layout = settingPlayer(getLayoutName().c_str());
    // The result is not looked at: the dialog opens even without a page.
    _page.build(layout, "set_sugoroku_squares_info/set_sugoroku_info", this);
    return true;
}

void SugorokuSquaresInfoDialog::scrollViewDidScroll(engine::ui::ScrollView* /*view*/)
{
    _page.refresh();
}
