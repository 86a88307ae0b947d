/*
 * Keeps a scrolling list inside a dialog: the list is made once the base is set up and hidden on
 * closing, and cell players are looked up through it.
 */
#include "UI/UiListBaseDialog.h"

#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

bool UiListBaseDialog::init()
{
    return initWithCode(E_CREATE_DEFAULT);
}

bool UiListBaseDialog::initWithCode(ECreateCode code)
{
    if (!BaseDialog::initWithCode(code))
        return false;
    _list = makeListLayer();
    return true;
}

void UiListBaseDialog::close(EResultCode code)
{
    // A close already under way is left alone, so its sound is not repeated.
    if (isClosing())
        return;
    if (_list)
        _list->setVisible(false);
    playDialogSE(false);
    BaseWnd::close(code);
}

void UiListBaseDialog::scrollViewDidScroll(engine::ui::ScrollView* /*view*/)
{
    if (_scrollBar)
        _scrollBar->refresh();
}

AnimationPlayer* UiListBaseDialog::getDataSourcePlayer(ssize_t idx) const
{
    // A null cell is handled by the overload below.
    return _list ? getDataSourcePlayer(_list->cellAtIndex(idx)) : nullptr;
}

AnimationPlayer* UiListBaseDialog::getDataSourcePlayer(engine::ui::TableViewCell* cell)
{
    return cell ? dynamic_cast<AnimationPlayer*>(cell->getChildByName(ListViewCell::PLAYER_NAME)) : nullptr;
}
