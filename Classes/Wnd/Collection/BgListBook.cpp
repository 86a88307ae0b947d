/*
 * Fills a double page with room backgrounds and turns touches on it into background ids. make()
 * drops the old page, opens a paused page player, fills the cells of each half from the window's
 * list, then hooks up the touch area and the arrows and lets the player run. A page at rest uses
 * halves 0 and 1; a turn fills all four, and half 2 being set is what marks a turn. Touches are
 * matched against hit squares that are measured from a page at rest and then reused.
 */
#include "Wnd/Collection/BgListBook.h"

#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/ResourcesManager.h"
#include "Core/UserDefaultKey.h"
#include "Data/GardeningInfo.h"
#include "Data/PomuBackgroundData.h"
#include "UI/Player/AnimationPartSprite.h"
#include "Wnd/Collection/PomuListWnd.h"

#include "engine/Event.h"

#include <cstdio>

namespace {

// A function-local static, so the squares outlive the book that measured them and serve the next
// one until resetHitRects() empties them.
std::vector<engine::Rect>& hitRects()
{
    static std::vector<engine::Rect> rects;
    return rects;
}

AnimationPlayer* nestedOf(AnimationPlayer* player, const std::string& part)
{
    return player && player->spriteOfPart(part) ? player->playerOfPart(part) : nullptr;
}

} // namespace

BgListBookHalf::BgListBookHalf(PomuListWnd* wnd, AnimationPlayer* half, int start) : _player(half)
{
    if (!half || !wnd)
        return;
    const auto& list = wnd->getBgList();
    const int inUse = GardeningInfo::getInstance()->getSettingBackgroundId();
    for (int i = 0; i < 4; ++i) {
        const std::string part = commonutil::partName("set_pmlist_bg_%d", i + 1);
        AnimationPlayer* cell = nestedOf(half, part);
        if (!cell)
            continue;
        const size_t index = static_cast<size_t>(start + i);
        // Cells past the end of the list are hidden along with both badges. With 10 backgrounds,
        // page 1 starts at 8: the left half shows entries 8 and 9 and hides two cells, and the
        // right half, starting at 12, hides all four.
        if (start + i < 0 || index >= list.size()) {
            half->setPartVisible(part, false);
            cell->setPartVisible("ui_badge_attendant-bg", false);
            cell->setPartVisible("ui_badge_new_2", false);
            continue;
        }
        const int id = list[index]->getPomuId();
        if (engine::Texture2D* room = ResourcesManager::getInstance()->loadRoomBgTexture(id))
            cell->changeCellMapTexture("ui_dummy_ro", room);
        cell->setPartVisible("ui_badge_attendant-bg", id == inUse);
        cell->setPartVisible("ui_badge_new_2", false);
        if (!wnd->isBgSeen(id)) {
            cell->setPartVisible("ui_badge_new_2", true);
            UserDefaultKey::displayNewlyBg(id);
        }
    }
}

BgListBook* BgListBook::createWithPlayer(AnimationPlayer* target, PomuListWnd* wnd)
{
    auto* book = new BgListBook();
    if (!book->initWithPlayer(target, wnd)) {
        delete book;
        return nullptr;
    }
    // The autorelease pool takes over the new reference, so a caller that wants to keep the book
    // has to retain it or add it to a parent.
    book->autorelease();
    return book;
}

// dropPage() calls the virtual clear(), which is pure in CollectionBook, so it has to run here,
// while the object is still a BgListBook.
BgListBook::~BgListBook() { dropPage(); }

bool BgListBook::initWithPlayer(AnimationPlayer* target, PomuListWnd* wnd)
{
    if (!target || !wnd || !engine::Node::init())
        return false;
    setData(target->getDataKey());
    _target = target;
    _wnd = wnd;
    // Needs _wnd, and has to come before make(), where the page count decides whether the right
    // arrow shows.
    setPageNum();
    _page = 0;
    make();
    return true;
}

void BgListBook::make() { make(_page, _page, "set_pmlist_book_bg/book_bg", nullptr); }

void BgListBook::make(int a, int b, const std::string& animation, const std::function<void()>& fn)
{
    // This empties all four halves, so the resting page built after a turn has no half 2 and
    // isFlipping() becomes false again. If no player can be opened, the book stays without halves.
    dropPage();
    if (!openPagePlayer(animation, fn))
        return;
    std::weak_ptr<bool> alive = _wnd->getAliveHandle();
    int shown = a + 1;
    if (a == b) {
        _halves[0] = std::make_unique<BgListBookHalf>(_wnd, _pagePlayer->playerOfPart("set_pmlist_book_half_bg_l"),
                                                      a * PAGE_ENTRIES);
        _halves[1] = std::make_unique<BgListBookHalf>(_wnd, _pagePlayer->playerOfPart("set_pmlist_book_half_bg_r"),
                                                      a * PAGE_ENTRIES + 4);
    } else {
        // During a turn the parts ending in 2 carry the later page b and those ending in 1 the
        // earlier page a, whichever way the page turns.
        _halves[0] = std::make_unique<BgListBookHalf>(_wnd, _pagePlayer->playerOfPart("set_pmlist_book_bg_l_2"),
                                                      b * PAGE_ENTRIES);
        _halves[1] = std::make_unique<BgListBookHalf>(_wnd, _pagePlayer->playerOfPart("set_pmlist_book_bg_r_2"),
                                                      b * PAGE_ENTRIES + 4);
        _halves[2] = std::make_unique<BgListBookHalf>(_wnd, _pagePlayer->playerOfPart("set_pmlist_book_bg_l_1"),
                                                      a * PAGE_ENTRIES);
        _halves[3] = std::make_unique<BgListBookHalf>(_wnd, _pagePlayer->playerOfPart("set_pmlist_book_bg_r_1"),
                                                      a * PAGE_ENTRIES + 4);
        blankTurnNumbers();
        // _page already holds the destination, so this picks the page being left, counted from 1.
        // Forward from page 2: a = 2, b = 3, _page = 3, shown = 3. Back from page 3: a = 2, b = 3,
        // _page = 2, shown = 4.
        shown = b == _page ? a + 1 : b + 1;
    }
    _wnd->setPage(shown, true);
    if (AnimationPartSprite* flick = _pagePlayer->makeButton("button_pmlist_book_area_flick_1", nullptr)) {
        // A touch that starts on no background does nothing at all.
        flick->onTouchBegan = [this, alive](engine::Touch* touch, engine::Event*) {
            // The handlers capture this, so the window's handle is checked before any member is
            // touched.
            if (alive.expired())
                return;
            _pressedId = getBackgroundId(touch);
            if (_pressedId != -1)
                _wnd->onBgTouchBegan(_pressedId, touch);
        };
        flick->onTouchMoved = [this, alive](engine::Touch* touch, engine::Event*) {
            if (!alive.expired() && _pressedId != -1)
                _wnd->onBgTouchMoved(_pressedId, touch);
        };
        flick->onTouchEnded = [this, alive](engine::Touch* touch, engine::Event*) {
            if (!alive.expired() && _pressedId != -1)
                _wnd->onBgTouchEnded(_pressedId, touch);
        };
        _buttons.push_back(flick);
    }
    makePageArrows(alive);
    // openPagePlayer() left the player paused so that the cells could be filled before the
    // animation moves on.
    _pagePlayer->animeResume();
}

void BgListBook::setPageNum() { _pageCount = _wnd->getPageCount(1); }

void BgListBook::clear()
{
    for (auto& half : _halves)
        half.reset();
}

void BgListBook::resetHitRects() { hitRects().clear(); }

int BgListBook::getBackgroundId(engine::Touch* touch) { return touch ? getBackgroundId(touch->getLocation()) : -1; }

int BgListBook::getBackgroundId(const engine::Vec2& location)
{
    std::vector<engine::Rect>& rects = hitRects();
    // Measured at rest only, as a turn shows other parts. The left half's four squares go in
    // before the right half's, which the index sum below relies on.
    if (rects.empty() && _halves[0] && _halves[1] && !isFlipping()) {
        for (int h = 0; h < 2; ++h) {
            AnimationPlayer* half = _halves[h]->getPlayer();
            for (int i = 1; i <= 4; ++i) {
                engine::Node* cell = half ? half->spriteOfPart(commonutil::partName("set_pmlist_bg_%d", i)) : nullptr;
                if (!cell)
                    continue;
                // Touch locations are in world space, so the cell's position is converted from its
                // parent's space.
                const engine::Vec2 at = cell->getParent() ? cell->getParent()->convertToWorldSpace(cell->getPosition())
                                                          : cell->getPosition();
                rects.emplace_back(at.x - CELL_HIT_SIZE / 2, at.y - CELL_HIT_SIZE / 2, CELL_HIT_SIZE, CELL_HIT_SIZE);
            }
        }
    }
    const auto& list = _wnd->getBgList();
    for (size_t k = 0; k < rects.size(); ++k) {
        if (!rects[k].containsPoint(location))
            continue;
        // With all eight cells measured, k = 5 on page 2 gives 2 * 8 + 5 = 21. An index past the
        // list belongs to a hidden cell and gives -1.
        const size_t index = static_cast<size_t>(_page * PAGE_ENTRIES) + k;
        return index < list.size() ? list[index]->getPomuId() : -1;
    }
    return -1;
}
