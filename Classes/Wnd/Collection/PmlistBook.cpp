/*
 * Builds the visible double page of the character book and rebuilds it whole on every change. The
 * book asks the window for its list and page count, drops the old page, opens a page player and
 * hands its parts to halves, which fill four cells by list index. A standing page has two halves
 * whose images take touches; a turning one has four without touch handlers. Image touches go
 * straight to the window, while the cell buttons dispatch events. Cells also register with the
 * window's companion manager, so the old badge records must be cleared before new cells are made.
 */
#include "Wnd/Collection/PmlistBook.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/EventManager.h"
#include "Core/UserDefaultKey.h"
#include "Data/EventInfo.h"
#include "Data/GardeningInfo.h"
#include "Data/PomuInfo.h"
#include "Game/Pomu/Pomu.h"
#include "Master/PomuMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "Wnd/Collection/PomuListWnd.h"

#include "engine/Event.h"

#include <cstdio>

namespace {

constexpr int SCORE_STYLE = 6;
constexpr float IMAGE_SCALE = 0.88f;
constexpr int GARDEN_TUTORIAL_ID = 401;
// Looks of a book image: the first for an owned character and for the placeholder of an unreleased
// one, the second for a character that is released but not owned.
const auto OWNED_ANIME = static_cast<PomuBase::EAnimeType>(48);
const auto UNOWNED_ANIME = static_cast<PomuBase::EAnimeType>(49);

// Asks for the sprite first, so a part missing from this layout gives null instead of a player. A
// null player passes through as null, which lets calls be chained.
AnimationPlayer* nestedOf(AnimationPlayer* player, const std::string& part)
{
    return player && player->spriteOfPart(part) ? player->playerOfPart(part) : nullptr;
}

void showScore(AnimationPlayer* cell, const std::string& part, int score)
{
    cell->setPartVisible(part, true);
    if (AnimationPlayer* number = nestedOf(cell, part))
        CommonUtil::SetNumberCellLeft(number, score, SCORE_STYLE);
}

} // namespace

constexpr int PmlistBookHalf::CELL_NUMBERS[4];

// Cell i shows list entry start + i, placed by CELL_NUMBERS: with start 8, i = 2 fills part
// set_pomu_set_pomu_5 with entry 10. A cell part that the layout lacks is skipped.
PmlistBookHalf::PmlistBookHalf(PomuListWnd* wnd, AnimationPlayer* half, int start, bool interactive)
    : _player(half), _wnd(wnd)
{
    if (!half || !wnd)
        return;
    // Must come before the cells: makeCell asks isFestScoreUpPomuId to pick the score badge.
    if (PlayerData* me = GameManager::getInstance()->getMyPlayerData())
        me->updateFestScoreUpPomuIdList();
    for (int i = 0; i < 4; ++i) {
        AnimationPlayer* cell = nestedOf(half, commonutil::partName("set_pomu_set_pomu_%d", CELL_NUMBERS[i]));
        if (cell)
            makeCell(cell, start + i, interactive);
    }
}

// The images hang in cells that belong to the page player, so dropping the references here would
// not take them off the screen; they are detached first.
PmlistBookHalf::~PmlistBookHalf()
{
    for (auto& image : _images)
        image->removeFromParent();
}

// Starts from a cell with its optional parts hidden and shows again what this character needs, so
// a cell past the end of the list stays blank.
void PmlistBookHalf::makeCell(AnimationPlayer* cell, int index, bool interactive)
{
    for (const char* part :
         {"ui_badge_attendant", "ch_dummy_r_glow", "badge_score_double", "ui_badge_new_2", "button_score_up",
          "num_pomu_score", "num_pomu_score_mini", "num_pomu_score_double", "num_pomu_score_double_4digit",
          "badge_score_150", "num_pomu_score_150", "num_pomu_score_150_4digit"})
        cell->setPartVisible(part, false);
    CommonUtil::ChangeRefEmpty(cell, "ch_dummy", "ui_dummy_common");
    for (const char* part : {"ui_pmlist_scorebase_1", "ui_txt_score", "button_garden_s", "button_garden_s_check",
                             "ui_pmlist_pomubase_eventboost"})
        cell->setPartVisible(part, false);

    const auto& list = _wnd->getPomuList();
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        return;
    const int id = list[static_cast<size_t>(index)]->pomuId;
    PomuInfo* pomus = PomuInfo::getInstance();
    PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (pomus->getEventBoostMode() && EventInfo::getInstance()->getEventAreaBoostPomuMast(static_cast<const int&>(id)))
        cell->setPartVisible("ui_pmlist_pomubase_eventboost", true);

    Pomu* image = makePomuImg(id, interactive);
    if (image) {
        cell->addChild(image, 2);
        _wnd->getMyPomuManager().addPomu(image, cell);
        // The first page is made before the window fills its slots, so nothing is found here then;
        // makeOtomoArea sets those badges later. On a rebuild the slots exist and the badge is set
        // at once.
        if (_wnd->getMyPomuManager().getMyPomu(id))
            _wnd->getMyPomuManager().setMyPomuBadge(id);
    }
    const bool owned = me && me->getPlayerPomuData(id);
    // The window's seen map stays as it was: the mark shows again on every rebuild of this visit.
    if (owned && !_wnd->isPomuSeen(id)) {
        cell->setPartVisible("ui_badge_new_2", true);
        UserDefaultKey::displayNewlyPomu(id);
    }
    // Score, level-up and garden parts belong to released characters; for the others they stay
    // hidden as set above.
    if (pomus->isDelivered(id) && me) {
        cell->setPartVisible("ui_pmlist_scorebase_1", true);
        cell->setPartVisible("ui_txt_score", true);
        const int score = me->getPomuScore(id, false);
        if (me->isScoreUpPomuId(id) || me->isSugorokuScoreUpPomuId(id) || me->isFestScoreUpPomuId(id)) {
            cell->setPartVisible("badge_score_double", true);
            // The doubled score has two number parts by width: 999 goes to num_pomu_score_double,
            // 1000 to the 4digit one. The unused part is hidden so the two never overlap.
            const bool wide = score > 999;
            cell->setPartVisible(wide ? "num_pomu_score_double" : "num_pomu_score_double_4digit", false);
            showScore(cell, wide ? "num_pomu_score_double_4digit" : "num_pomu_score_double", score);
        } else {
            showScore(cell, "num_pomu_score", score);
        }
        if (AnimationPartSprite* up = cell->makeButton(
                "button_score_up", [id](AnimationPartSprite*) { EventManager::dispatchPomuLevelUpButtonPushedEvent(id); }))
            _buttons.push_back(up);
        cell->setPartVisible("button_score_up", me->isPomuLevelupAbleAtCurrentCoin(id));
        // Both looks of the garden button open the same dialog, and which one is visible is chosen
        // below. Until the garden tutorial is completed neither shows; the window reloads when it
        // completes.
        for (const char* garden : {"button_garden_s", "button_garden_s_check"}) {
            if (AnimationPartSprite* button = cell->makeButton(
                    garden, [id](AnimationPartSprite*) { EventManager::dispatchOpenGardenMainEvent(id, 0, 0); }))
                _buttons.push_back(button);
        }
        if (GameManager::getInstance()->isCompletedTutorial(GARDEN_TUTORIAL_ID)) {
            const bool can = owned && GardeningInfo::getInstance()->canGardening(id);
            cell->setPartVisible(can ? "button_garden_s_check" : "button_garden_s", true);
        }
    }
    if (image)
        _images.emplace_back(image);
}

// An unreleased character gets the invalid id's image and no tap handler. It still hears touches,
// so a flick that starts on it can turn the page, while the window's ownership check keeps it from
// being dragged.
Pomu* PmlistBookHalf::makePomuImg(int pomuId, bool interactive)
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    const bool released = PomuInfo::getInstance()->isDelivered(pomuId);
    const bool owned = me && me->getPlayerPomuData(pomuId);
    Pomu* image = Pomu::createWithPomuIdForImageOnly(released ? pomuId : PomuInfo::POMU_ID_INVALID);
    if (!image)
        return nullptr;
    image->setScale(IMAGE_SCALE);
    if (interactive) {
        PomuListWnd* wnd = _wnd;
        // Handlers test this handle before touching the window, since an image may outlive it.
        std::weak_ptr<bool> alive = wnd->getAliveHandle();
        // The id stays with the handlers: an unreleased image shows the placeholder.
        if (released)
            image->setOnTapped([wnd, alive, pomuId](PomuBase* pomu) {
                if (!alive.expired())
                    wnd->onPomuTapped(pomuId, pomu, true, false);
            });
        image->setOnTouchBegan([wnd, alive, image](engine::Touch* touch, engine::Event*) {
            if (!alive.expired())
                wnd->onPomuTouchBegan(image, touch);
        });
        image->setOnTouchMoved([wnd, alive, image, pomuId](engine::Touch* touch, engine::Event*) {
            if (!alive.expired())
                wnd->onPomuTouchMoved(image, pomuId, touch);
        });
        image->setOnTouchEnded([wnd, alive](engine::Touch* touch, engine::Event*) {
            if (!alive.expired())
                wnd->onPomuTouchEnded(touch);
        });
    }
    image->playPmlistAnime(owned || !released ? OWNED_ANIME : UNOWNED_ANIME, true, nullptr);
    return image;
}

// Covers the score-up and garden buttons collected by makeCell; the flick area belongs to the
// book's own list.
void PmlistBookHalf::setButtonsEnabled(bool enabled)
{
    for (AnimationPartSprite* button : _buttons)
        button->setEnabledButton(enabled);
}

PmlistBook* PmlistBook::createWithPlayer(AnimationPlayer* target, PomuListWnd* wnd)
{
    auto* book = new PmlistBook();
    if (!book->initWithPlayer(target, wnd)) {
        delete book;
        return nullptr;
    }
    book->autorelease();
    return book;
}

PmlistBook::~PmlistBook() { dropPage(); }

bool PmlistBook::initWithPlayer(AnimationPlayer* target, PomuListWnd* wnd)
{
    if (!target || !wnd || !engine::Node::init())
        return false;
    setData(target->getDataKey());
    _target = target;
    _wnd = wnd;
    setPageNum();
    // The page count is read first because the remembered page is clamped to it: page 9 remembered
    // with 5 pages opens page 4, the last one counting from 0.
    _page = std::min(std::max(GameManager::getInstance()->getPomuListCurrentPage(), 0), _pageCount - 1);
    make();
    return true;
}

void PmlistBook::make() { make(_page, _page, "set_pmlist_book_ch/book_ch", nullptr); }

// With a equal to b the page stands still. Otherwise halves 0 and 1 show page b and halves 2 and 3
// page a, the two sides of the turn. A filled half 2 is what isFlipping tests, so a standing page
// must leave it empty.
void PmlistBook::make(int a, int b, const std::string& animation, const std::function<void()>& fn)
{
    // The manager's badge records refer to the images and cells of the old page, so they go before
    // that page does.
    _wnd->getMyPomuManager().clearManageData();
    dropPage();
    if (!openPagePlayer(animation, fn))
        return;
    std::weak_ptr<bool> alive = _wnd->getAliveHandle();
    int shown = a + 1;
    // A page covers PAGE_ENTRIES list entries, four to the left half and four to the right: page 2
    // starts at 16 on the left and 20 on the right.
    if (a == b) {
        _halves[0] = std::make_unique<PmlistBookHalf>(_wnd, _pagePlayer->playerOfPart("set_pmlist_book_half_book_l"),
                                                      a * PAGE_ENTRIES, true);
        _halves[1] = std::make_unique<PmlistBookHalf>(_wnd, _pagePlayer->playerOfPart("set_pmlist_book_half_book_r"),
                                                      a * PAGE_ENTRIES + 4, true);
    } else {
        _halves[0] = std::make_unique<PmlistBookHalf>(_wnd, _pagePlayer->playerOfPart("set_pmlist_book_l_2"),
                                                      b * PAGE_ENTRIES, false);
        _halves[1] = std::make_unique<PmlistBookHalf>(_wnd, _pagePlayer->playerOfPart("set_pmlist_book_r_2"),
                                                      b * PAGE_ENTRIES + 4, false);
        _halves[2] = std::make_unique<PmlistBookHalf>(_wnd, _pagePlayer->playerOfPart("set_pmlist_book_l_1"),
                                                      a * PAGE_ENTRIES, false);
        _halves[3] = std::make_unique<PmlistBookHalf>(_wnd, _pagePlayer->playerOfPart("set_pmlist_book_r_1"),
                                                      a * PAGE_ENTRIES + 4, false);
        blankTurnNumbers();
        // The slider already shows the page being turned to, the one of a and b that is not _page:
        // with _page 3, make(4, 3) shows 5, counted from 1.
        shown = b == _page ? a + 1 : b + 1;
    }
    _wnd->setPage(shown, true);
    if (AnimationPartSprite* flick = _pagePlayer->makeButton("button_pmlist_book_area_flick_1", nullptr)) {
        // The flick area catches moves that start beside the images; moves on an image reach
        // flipPage through the window.
        flick->onTouchMoved = [this, alive](engine::Touch* touch, engine::Event*) {
            if (!alive.expired())
                flipPage(touch);
        };
        _buttons.push_back(flick);
    }
    makePageArrows(alive);
    _pagePlayer->animeResume();
}

void PmlistBook::setPageNum() { _pageCount = _wnd->getPageCount(0); }

// Destroying the halves takes their images out of the cells and leaves isFlipping false.
void PmlistBook::clear()
{
    for (auto& half : _halves)
        half.reset();
}

void PmlistBook::enabledLevelUpButton(bool enabled)
{
    for (auto& half : _halves) {
        if (half)
            half->setButtonsEnabled(enabled);
    }
}

