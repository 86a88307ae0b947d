/*
 * Lists the help pages as buttons inside a scroll view and opens the tapped one in front. A
 * separate player holds the buttons and serves as the scroll view's container, so the whole list
 * moves as one. initWithPage() builds it and remembers a requested page, which opened() then opens
 * once. Scrolling comes back through the delegate method and redraws the bar.
 */
#include "Dialog/Option/OptionTutorialIndexDialog.h"

#include "Dialog/Option/OptionTutorialPageDialog.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/SS5Menu.h"
#include "UI/ScrollBarView.h"

#include <cstdio>

namespace {

constexpr const char* PANEL = "dlg_option_tutorial_dlg_tutori_1";

} // namespace

OptionTutorialIndexDialog* OptionTutorialIndexDialog::create()
{
    // Page 0 means that no page was asked for: the list starts at its top and opened() opens
    // nothing.
    return createWithPage(0);
}

OptionTutorialIndexDialog* OptionTutorialIndexDialog::createWithPage(int page)
{
    auto* dialog = new OptionTutorialIndexDialog();
    if (!dialog->initWithPage(page)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool OptionTutorialIndexDialog::initWithPage(int page)
{
    if (!BaseDialog::init())
        return false;
    _page = page;
    // _page keeps the request for getPage(), while _pageToOpen is used up by opened().
    _pageToOpen = page;
    AnimationPlayer* panel = _mainPlayer && _mainPlayer->spriteOfPart(PANEL) ? _mainPlayer->playerOfPart(PANEL) : nullptr;
    ss::PartState area;
    if (!panel || !panel->getPartState(area, "scroll_area"))
        return true;
    panel->setCascadeOpacityEnabled(true);
    const engine::Size listSize(area.width, area.height);
    _scrollView = engine::ui::ScrollView::create(listSize);
    _scrollView->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    _scrollView->setBounceable(false);
    _scrollView->setDelegate(this);
    // The view extends upwards from its origin, so moving it down by its own height hangs it below
    // the anchor part.
    _scrollView->setPosition(engine::Vec2(0, -listSize.height));

    _indexPlayer = AnimationPlayer::create(getDataKey());
    _indexPlayer->ss::Player::play("set_tuto_index/set_tuto_index", 1, 0);
    const std::weak_ptr<bool> alive = getAliveHandle();
    for (int n = 1; n <= MAX_PAGE; ++n) {
        char part[32];
        // Numbers are padded to three digits: 7 gives "button_all_tuto_007".
        std::snprintf(part, sizeof part, "button_all_tuto_%03d", n);
        // The list ends at the first number without a button.
        if (!_indexPlayer->spriteOfPart(part))
            break;
        AnimationPartSprite* button = makeButton(
            _indexPlayer, part,
            [this, alive, n](AnimationPartSprite*) {
                // A drag of the list is no tap.
                if (!alive.expired() && _scrollView && !_scrollView->isTouchMoved())
                    openPage(n);
            },
            false, false);
        if (!button)
            break;
        _pageButtons.push_back(button);
    }
    if (SS5Menu* menu = _indexPlayer->getMenu())
        menu->clipNode = _scrollView;
    const engine::Size canvas = _indexPlayer->getCanvasSize();
    _indexPlayer->setContentSize(canvas);
    _scrollView->setContainer(_indexPlayer);
    panel->addChildNode("anc_list_item", _scrollView, 0);
    // Pages up to 6 leave the list at its top; page 7 moves it by 102.4 and page 9 by 3 x 102.4 =
    // 307.2.
    const float down = page < FIRST_SCROLLED_PAGE ? 0.0f : static_cast<float>(page - 6) * PAGE_STEP;
    // The top shows at minus the hidden height, and adding to y moves the list up. With a canvas
    // of 1500 and a view of 800 the top is at -700, and page 9 starts at -392.8.
    _indexPlayer->setPosition(engine::Vec2(0, down - (canvas.height - listSize.height)));
    _scrollBar = ScrollBarView::createWithView(_scrollView, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

void OptionTutorialIndexDialog::openPage(int page)
{
    openDialogToFrontIfTapable([page]() -> BaseDialog* { return OptionTutorialPageDialog::createWithPage(page); },
                               nullptr);
}

void OptionTutorialIndexDialog::opened()
{
    BaseDialog::opened();
    if (_pageToOpen < 1)
        return;
    const int page = _pageToOpen;
    // Cleared before the page opens, so a further call of opened() does not open it again.
    _pageToOpen = 0;
    openPage(page);
}

void OptionTutorialIndexDialog::scrollViewDidScroll(engine::ui::ScrollView* /*view*/)
{
    // The delegate is set before the bar exists, so a scroll reported during the setup finds null
    // here.
    if (_scrollBar)
        _scrollBar->refresh();
}

void OptionTutorialIndexDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}
