/*
 * Moves a book between its pages and manages the page player that shows them. Each move sets _page
 * first and then calls the book's own make(), either for a turn between two neighbouring pages or
 * for a page at rest. A turn passes a callback that calls make() again at the end of the
 * animation, which replaces the turn with the resting page.
 */
#include "Wnd/Collection/CollectionBook.h"

#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "UI/Player/AnimationPartSprite.h"
#include "Wnd/Collection/PomuListWnd.h"

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Scheduler.h"

#include <algorithm>

void CollectionBook::initWithPage(int page)
{
    _page = page;
    make();
}

void CollectionBook::dropPage()
{
    // These are plain pointers to buttons made by the page player, so they are forgotten before
    // the player goes.
    _buttons.clear();
    if (_pagePlayer) {
        _pagePlayer->setPlayEndCallback(nullptr);
        _pagePlayer->removeFromParent();
        _pagePlayer = nullptr;
    }
    clear();
}

bool CollectionBook::openPagePlayer(const std::string& animation, const std::function<void()>& fn)
{
    _pagePlayer = AnimationPlayer::create("ui_pmlist");
    if (!_pagePlayer)
        return false;
    std::weak_ptr<bool> alive = _wnd->getAliveHandle();
    if (fn)
        _pagePlayer->setPlayEndCallback([alive, fn](ss::Player*) {
            // The player is still running its own end callback here, and fn drops that player, so
            // the work is put off. The handle is checked when the function finally runs, because
            // the window may have gone in between.
            engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([alive, fn] {
                if (!alive.expired())
                    fn();
            });
        });
    _pagePlayer->play(animation, 1, 0);
    _pagePlayer->animePause();
    _target->addChild(_pagePlayer);
    return true;
}

void CollectionBook::blankTurnNumbers()
{
    for (int k = 1; k <= 2; ++k) {
        CommonUtil::ChangeRefEmpty(_pagePlayer, commonutil::partName("ui_num_w_now_%d", k), "ui_dummy_common");
        CommonUtil::ChangeRefEmpty(_pagePlayer, commonutil::partName("ui_num_w_max_%d", k), "ui_dummy_common");
    }
}

void CollectionBook::makePageArrows(const std::weak_ptr<bool>& alive)
{
    // With three pages, page 0 has only the right arrow, page 1 both and page 2 only the left one.
    const bool left = _page > 0;
    const bool right = _page < _pageCount - 1;
    _pagePlayer->setPartVisible("anm_menu_arrow_menu_arrow_l", left);
    _pagePlayer->setPartVisible("anm_menu_arrow_menu_arrow_r", right);
    if (left) {
        if (AnimationPartSprite* tap = _pagePlayer->makeButton("button_pmlist_book_area_tap_1", [this, alive](AnimationPartSprite*) {
                if (!alive.expired())
                    gotoPrevPage();
            }))
            _buttons.push_back(tap);
    }
    if (right) {
        if (AnimationPartSprite* tap = _pagePlayer->makeButton("button_pmlist_book_area_tap_2", [this, alive](AnimationPartSprite*) {
                if (!alive.expired())
                    gotoNextPage();
            }))
            _buttons.push_back(tap);
    }
}

void CollectionBook::flipPage(engine::Touch* touch)
{
    if (!touch || isFlipping())
        return;
    // Positive when the finger has moved left. From x = 400 to x = 280 gives 120, which turns to
    // the next page; exactly 100 either way turns nothing.
    const float dx = touch->getStartLocation().x - touch->getLocation().x;
    if (dx > FLICK_DISTANCE && _page < _pageCount - 1)
        gotoNextPage();
    else if (dx < -FLICK_DISTANCE && _page > 0)
        gotoPrevPage();
}

void CollectionBook::gotoNextPage()
{
    if (_page >= _pageCount - 1)
        return;
    AudioManager::getInstance()->playSE(SE_FLIP);
    // _page moves before make(), which reads it for the page number and the arrows; the end
    // callback reads it again to lay out the resting page.
    const int old = _page++;
    make(old, old + 1, turnAnimation(), [this] { make(); });
    _wnd->setSliderValue(_page + 1);
}

void CollectionBook::gotoPrevPage()
{
    if (_page <= 0)
        return;
    AudioManager::getInstance()->playSE(SE_FLIP);
    const int old = _page--;
    make(old - 1, old, returnAnimation(), [this] { make(); });
    _wnd->setSliderValue(_page + 1);
}

void CollectionBook::gotoPageRapid(int page)
{
    // Out-of-range requests go to the nearest end: page 9 of 5 becomes 4. Only a neighbouring page
    // gets the turning animation; a longer jump is laid out at rest straight away.
    page = std::min(std::max(page, 0), _pageCount - 1);
    if (page == _page)
        return;
    AudioManager::getInstance()->playSE(SE_FLIP);
    const int old = _page;
    _page = page;
    if (page == old + 1)
        make(page - 1, page, turnAnimation(), [this] { make(); });
    else if (page == old - 1)
        make(page, page + 1, returnAnimation(), [this] { make(); });
    else
        make();
}

void CollectionBook::setVisible(bool visible)
{
    // The page player is a child of _target, not of this node, so it has to be shown and hidden
    // separately.
    AnimationPlayer::setVisible(visible);
    if (_pagePlayer)
        _pagePlayer->setVisible(visible);
}
