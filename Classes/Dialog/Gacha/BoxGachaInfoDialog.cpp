/*
 * Shows one explanatory panel inside a vertical scroll view that init lays over the dialog's
 * scroll area. The paused panel is the view's content, so its canvas size decides how far it
 * scrolls. The dialog is the view's delegate and passes each reported scroll on to the bar.
 */
#include "Dialog/Gacha/BoxGachaInfoDialog.h"

#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

#include <algorithm>

BoxGachaInfoDialog* BoxGachaInfoDialog::create()
{
    auto* dialog = new BoxGachaInfoDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool BoxGachaInfoDialog::init()
{
    if (!BaseDialog::init())
        return false;
    const std::string layoutName = getLayoutName();
    AnimationPlayer* layout = _mainPlayer && _mainPlayer->spriteOfPart(layoutName)
                                  ? _mainPlayer->playerOfPart(layoutName)
                                  : nullptr;
    AnimationPartSprite* area = layout ? layout->spriteOfPart("scroll_area") : nullptr;
    // Without a scroll area the dialog still opens; the view and the bar stay null.
    if (!area)
        return true;
    AnimationPlayer* panel = AnimationPlayer::create(getDataKey());
    if (!panel)
        return true;
    // A still panel: its first frame, as large as its canvas.
    panel->play("set_pmlist_info_box/set_info_box", 0, 0, 1);
    panel->animePause();
    const engine::Size panelSize = panel->getCanvasSize();
    const engine::Size areaSize = area->getContentSize();
    const engine::Size viewSize(std::min(areaSize.width, panelSize.width), areaSize.height);
    panel->setContentSize(panelSize);
    panel->setAnchorPoint(engine::Vec2(0, 0));
    _scrollView = engine::ui::ScrollView::create(viewSize, panel);
    _scrollView->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    _scrollView->setBounceable(false);
    _scrollView->setDelegate(this);
    _scrollView->setSwallowTouches(false);
    _scrollView->setCascadeOpacityEnabled(true);
    _scrollView->setPosition(engine::Vec2(0, -areaSize.height));
    // The first offset is the area's height less the panel's: a panel 900 high in an area 600 high
    // starts at -300, which leaves 300 to scroll.
    layout->addChildNode("anc_list_item", _scrollView, 0);
    // The panel starts at its top.
    _scrollView->setContentOffset(engine::Vec2(0, -(panelSize.height - areaSize.height)));
    // The bar sets itself beside the view.
    if (panelSize.height > areaSize.height)
        _scrollBar = ScrollBarView::createWithView(_scrollView, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

void BoxGachaInfoDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

void BoxGachaInfoDialog::scrollViewDidScroll(engine::ui::ScrollView* /*view*/)
{
    // The bar is null for a panel that fits, and also while init runs, where the delegate is set
    // before the first offset.
    if (_scrollBar)
        _scrollBar->refresh();
}
