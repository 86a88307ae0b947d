// The gacha window's page changes, the banner strip above the pages with its
// flip and pager dots, and the smaller page widgets: the gacha-point counter and
// badges, the box board, the start gacha's pager and its completion check.

#include "Wnd/Gacha/GachaWnd.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/ResourcesManager.h"
#include "Core/UserDefaultKey.h"
#include "Data/CommodityInfo.h"
#include "Data/GachaBannerData.h"
#include "Data/GachaInfo.h"
#include "Data/GameInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/PomuInfo.h"
#include "Dialog/Collection/PmlistGachaAfterDetailDialog.h"
#include "Dialog/Collection/PmlistGachaUnGainedDetailDialog.h"
#include "Dialog/Gacha/GachaBannerFile.h"
#include "Master/BoxGachaLineupMast.h"
#include "Master/CommodityMast.h"
#include "Master/PomuMast.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "engine/Value.h"
#include "engine/ui/VideoPlayer.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

constexpr const char* PMLIST_DATA_KEY = "ui_pmlist";
constexpr int POINT_NUMBER_STYLE = 4;
constexpr int PAGE_NUMBER_STYLE = 6;
// An even number of pages is centred between two dots and an odd number on one dot, so each case
// has its own layout and its own dot total.
constexpr int EVEN_PAGER_DOTS = 14;
constexpr int ODD_PAGER_DOTS = 15;
// Listed from left to right: setGachaBanner puts the page before the asked one in entry 0, the
// page itself in entry 1 and the next page in entry 2, so the order matters.
const char* const BANNER_SLOTS[3] = {"news_s_not_selected_l", "layout_news_s", "news_s_not_selected_r"};

// The pattern must hold exactly one integer conversion. Text that would not fit the 96-byte buffer
// is cut off by snprintf rather than overrunning it.
std::string numbered(const char* pattern, int value)
{
    char text[96];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// A commodity without a master row costs 0, so callers can show or compare the result without a
// null check.
int commodityPrice(int commodityId)
{
    const CommodityMast* row = CommodityInfo::getInstance()->GetCommodityMast(commodityId);
    return row ? row->price : 0;
}

int myGachaPoints()
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return me ? me->getGachaPoint() : 0;
}

// Null means either that there is no player data or that the player has no record of this
// character; callers treat both as not owned.
const PlayerPomuData* ownedRecord(int pomuId)
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return me ? me->getPlayerPomuData(pomuId) : nullptr;
}

// Accepts a null player and returns null when the part is not there, so calls can be chained
// through several levels with one check at the end.
AnimationPlayer* nested(AnimationPlayer* player, const std::string& part)
{
    return player && player->spriteOfPart(part) ? player->playerOfPart(part) : nullptr;
}

} // namespace

// --- Page changes ---

void GachaWnd::changeGacha(EGachaType kind, int gachaId, const std::string& outLabel, bool closeFirst)
{
    if (_isChangingPage || !_mainPlayer)
        return;
    // The old id, kind and page player have to be read before _currentIndex moves below, because
    // the getters answer for the current page.
    const int oldId = getGachaId();
    const EGachaType oldKind = getGachaType();
    const auto target = std::find_if(_gachaDataList.begin(), _gachaDataList.end(), [&](const auto& page) {
        return page->gachaType == kind && page->gachaId == gachaId;
    });
    if (target == _gachaDataList.end())
        return;
    AnimationPlayer* oldPage = getCurrentGachaPlayer();
    _currentIndex = (*target)->index;
    // Set before the animation starts and cleared at the end of finish(), so further page changes
    // are turned away in between.
    _isChangingPage = true;

    engine::RefPtr<AnimationPlayer> transition(AnimationPlayer::create(PMLIST_DATA_KEY));
    bool playing = false;
    if (transition) {
        _mainPlayer->addChildNode("inside", transition.get(), 0);
        // An empty label, or one the player cannot play, leaves playing false, and the change then
        // completes without an animation.
        if (!outLabel.empty() && transition->ss::Player::play(outLabel, 1, 0)) {
            // The transition stands in for the page that is leaving, so it is laid out with the
            // old id and kind, not the new ones.
            setLayout(transition.get(), oldId, oldKind);
            playing = closeFirst ? transition->play(outLabel, "close", "closed", 1) : transition->play(1);
        }
    }
    _mainPlayer->setPartVisible("ui_txt_pomu_attention", kind != GACHA_TYPE_START && kind != GACHA_TYPE_BOX);
    // The old page is hidden at once because the transition now shows it. Its pickup loop is
    // paused so that it does not keep running behind the new page.
    if (oldPage) {
        oldPage->setVisible(false);
        if (oldPage->spriteOfPart("anm_gacha_pickup_wait_1"))
            oldPage->pauseInstanceAnime("anm_gacha_pickup_wait_1");
    }

    // The end callback can arrive after the window is gone. The weak handle lets finish() notice
    // that before it touches any member.
    std::weak_ptr<bool> alive = getAliveHandle();
    AnimationPlayer* held = transition.get();
    auto finish = [this, alive, held] {
        if (alive.expired())
            return;
        // _currentIndex has already moved, so the kind, id and player read from here on belong to
        // the new page.
        const EGachaType current = getGachaType();
        updateGachaSaleShowing(getCurrentGachaPlayer(), current, getGachaId());
        NoticeInfo::getInstance()->makeGachaBannerLoopData(current, getIsCoinGachaOpenSaleEvent(),
                                                           getIsRubyGachaOpenSaleEvent());
        engine::Value value(getGachaId());
        EventManager::dispatch(EventName::EVENT_UPDATE_PICKUP, &value);
        playPickupLoop();
        if (AnimationPlayer* page = getCurrentGachaPlayer())
            page->setVisible(true);
        if (held)
            held->removeFromParentAndCleanup(true);
        // Records that this box gacha has been displayed, and writes the record only if it is not
        // there yet.
        if (current == GACHA_TYPE_BOX) {
            const int boxId = GachaInfo::getInstance()->getBoxGachaId();
            if (!UserDefaultKey::isNewlyDisplayBoxGacha(boxId))
                UserDefaultKey::displayNewlyDisplayBoxGacha(boxId);
        }
        // Cleared last, so that a page change asked for during the steps above is still refused.
        _isChangingPage = false;
    };
    if (!playing) {
        // Without the out animation the change ends at once rather than never.
        finish();
        return;
    }
    transition->setPlayEndCallback([finish](ss::Player* player) {
        // finish() takes this player out of its parent, so a reference is held here until the
        // callback returns.
        engine::RefPtr<ss::Player> keep(player);
        player->setPlayEndCallback(nullptr);
        finish();
    });
}

// Picks the direction from the index, which decides the flip and the out animation. A negative
// index counts as left and so ends up as one step back: -1 on page 3 goes to page 2.
void GachaWnd::changeGacha(int index)
{
    if (index == _currentIndex)
        return;
    if (index < _currentIndex)
        changeLeftGacha(index);
    else
        changeRightGacha(index);
}

// Matches on the id alone, whatever the page's kind. An id that is on no page does nothing.
void GachaWnd::changeGachaByGachaList(int gachaId)
{
    for (const auto& page : _gachaDataList)
        if (page->gachaId == gachaId)
            changeGacha(page->index);
}

namespace {

// The gacha id a page change asks for: the spotlight gacha of the page's slot, the event page's own, or
// the open gacha of the kind.
int targetGachaId(const GachaWnd::stGachaData& page)
{
    GachaInfo* gacha = GachaInfo::getInstance();
    if (page.gachaType == GACHA_TYPE_SPOTLIGHT)
        return gacha->getSpotlightGachaId(page.slot);
    if (page.gachaType == GACHA_TYPE_EVENT)
        return page.gachaId;
    return gacha->getActiveGachaID(page.gachaType);
}

} // namespace

// A negative index means the page before the current one, and on the first page it does nothing.
// The running-change check stands here as well as in changeGacha because the banner flip below
// would otherwise start on its own.
void GachaWnd::changeLeftGacha(int index)
{
    if (_isChangingPage)
        return;
    if (index < 0) {
        if (_currentIndex < 1)
            return;
        index = _currentIndex - 1;
    }
    if (index >= static_cast<int>(_gachaDataList.size()) || index == _currentIndex)
        return;
    const stGachaData* current = getCurrentGachaData();
    const stGachaData& target = *_gachaDataList[static_cast<size_t>(index)];
    // The flip must come before changeGacha: it takes _currentIndex as the banner that leaves, and
    // changeGacha overwrites that index.
    changeLeftGachaBanner(index);
    // Going left, the old page leaves to the right, hence the rightOut label. Without current page
    // data the label is empty and the change ends at once.
    changeGacha(target.gachaType, targetGachaId(target), current ? current->rightOutAnimeName : "", false);
}

// The mirror of changeLeftGacha. A negative index means the next page; on the last page that
// equals the list size and is stopped by the range check.
void GachaWnd::changeRightGacha(int index)
{
    if (_isChangingPage)
        return;
    if (index < 0)
        index = _currentIndex + 1;
    if (index >= static_cast<int>(_gachaDataList.size()) || index == _currentIndex)
        return;
    const stGachaData* current = getCurrentGachaData();
    const stGachaData& target = *_gachaDataList[static_cast<size_t>(index)];
    changeRightGachaBanner(index);
    changeGacha(target.gachaType, targetGachaId(target), current ? current->leftOutAnimeName : "", false);
}

// The neighbouring pages are held back until the gacha tutorial is done, even when the list has
// several pages.
bool GachaWnd::hasPrevPage() const
{
    return getIsCompletedGachaTutorial() && _currentIndex > 0;
}

bool GachaWnd::hasNextPage() const
{
    return getIsCompletedGachaTutorial() && _currentIndex + 1 < static_cast<int>(_gachaDataList.size());
}

// --- Banner strip ---

void GachaWnd::changeLeftGachaBanner(int index)
{
    if (index < 0) {
        if (_currentIndex < 1)
            return;
        index = _currentIndex - 1;
    }
    changeGachaBanner(index, _currentIndex, "anm_news_main_inside/flip_news_right_out",
                      "anm_news_main_inside/flip_news_left_in");
}

void GachaWnd::changeRightGachaBanner(int index)
{
    if (index < 0) {
        if (_currentIndex + 1 >= static_cast<int>(_gachaDataList.size()))
            return;
        index = _currentIndex + 1;
    }
    changeGachaBanner(index, _currentIndex, "anm_news_main_inside/flip_news_left_out",
                      "anm_news_main_inside/flip_news_right_in");
}

void GachaWnd::changeGachaBanner(int index)
{
    if (index == _currentIndex)
        return;
    if (index < _currentIndex)
        changeLeftGachaBanner(index);
    else
        changeRightGachaBanner(index);
}

// Flips with two temporary players, one showing the banners around the old page and one those
// around the new page, while the standing strip is hidden. When the out animation ends, the
// standing strip is refilled for the target and shown again; the temporary players go once both
// have finished.
void GachaWnd::changeGachaBanner(int targetIndex, int currentIndex, const std::string& outLabel,
                                 const std::string& inLabel)
{
    AnimationPlayer* news = nested(_mainPlayer, "layout_news");
    if (!news)
        return;
    AnimationPlayer* inside = nested(news, "anm_news_main_inside");
    engine::RefPtr<AnimationPlayer> leaving(AnimationPlayer::create(PMLIST_DATA_KEY));
    engine::RefPtr<AnimationPlayer> coming(AnimationPlayer::create(PMLIST_DATA_KEY));
    if (!leaving || !coming)
        return;
    news->addChildNode("anm_news_scroll", leaving.get(), 0);
    news->addChildNode("anm_news_scroll", coming.get(), 0);
    // The banners are set only after a successful play, because the slots they go into are parts
    // of the animation being played.
    const bool leavingPlays = leaving->ss::Player::play(outLabel, 1, 0);
    if (leavingPlays)
        setGachaBanner(leaving.get(), currentIndex, false);
    const bool comingPlays = coming->ss::Player::play(inLabel, 1, 0);
    if (comingPlays)
        setGachaBanner(coming.get(), targetIndex, false);
    if (inside)
        inside->setVisible(false);

    std::weak_ptr<bool> alive = getAliveHandle();
    // Both flip players go once both have ended (at once for one that could not play).
    auto ended = std::make_shared<int>((leavingPlays ? 0 : 1) + (comingPlays ? 0 : 1));
    AnimationPlayer* a = leaving.get();
    AnimationPlayer* b = coming.get();
    auto removeBoth = [ended, a, b] {
        if (++*ended < 2)
            return;
        a->removeFromParentAndCleanup(true);
        b->removeFromParentAndCleanup(true);
    };
    // Depends on the out animation only, not on the incoming one. It touches the window, so it
    // checks the handle first, whereas removeBoth uses nothing but the two players.
    auto outDone = [this, alive, targetIndex, inside] {
        if (alive.expired())
            return;
        updateGachaBanner(targetIndex, false);
        if (inside)
            inside->setVisible(true);
        updateGachaButton();
        updateGachaBannerPager();
    };
    // With no out animation there will be no end callback, so the standing strip has to be brought
    // back right here or it would stay hidden.
    if (!leavingPlays) {
        outDone();
    } else {
        a->setPlayEndCallback([outDone, removeBoth](ss::Player* player) {
            engine::RefPtr<ss::Player> keep(player);
            player->setPlayEndCallback(nullptr);
            outDone();
            removeBoth();
        });
    }
    if (!comingPlays) {
        // Reached with a count of 2 only when neither player started. If the out animation is
        // running, its own callback raises the count from 1 to 2 and removes both.
        if (*ended >= 2) {
            a->removeFromParentAndCleanup(true);
            b->removeFromParentAndCleanup(true);
        }
        return;
    }
    b->setPlayEndCallback([removeBoth](ss::Player* player) {
        engine::RefPtr<ss::Player> keep(player);
        player->setPlayEndCallback(nullptr);
        removeBoth();
    });
}

// Only the banners follow index; the arrows and dots are worked out from _currentIndex, so the two
// should agree when this is called. playOpen runs the opening animation, otherwise the strip is
// put straight into its opened state.
void GachaWnd::updateGachaBanner(int index, bool playOpen)
{
    if (!_mainPlayer)
        return;
    _mainPlayer->setPartVisible("ui_banner_shop_dummy", true);
    _mainPlayer->setPartVisible("layout_news", true);
    AnimationPlayer* news = nested(_mainPlayer, "layout_news");
    if (!news)
        return;
    news->setPartVisible("button_page_news_left", hasPrevPage());
    news->setPartVisible("button_page_news_right", hasNextPage());
    if (AnimationPlayer* inside = nested(news, "anm_news_main_inside")) {
        // The open label is spelled "opne" in the strip's animation.
        if (playOpen)
            inside->play("opne", "opened", 1, true);
        else
            inside->animePause("opened");
        setGachaBanner(inside, index, true);
    }
    updateGachaButton();
    updateGachaBannerPager();
}

// Fills the three slots with the pages around index. For index 0 the left slot asks for page -1,
// which is out of range, and is hidden; the centre shows page 0 and the right page 1, if there is
// one. Pass showParts as true for a strip that is reused, since an earlier call may have hidden a
// slot that now has a banner.
void GachaWnd::setGachaBanner(AnimationPlayer* strip, int index, bool showParts)
{
    if (!strip)
        return;
    NoticeInfo* notices = NoticeInfo::getInstance();
    for (int i = 0; i < 3; ++i) {
        const int pageIndex = index - 1 + i;
        const char* slot = BANNER_SLOTS[i];
        const GachaBannerData* banner = nullptr;
        if (pageIndex >= 0 && pageIndex < static_cast<int>(_gachaDataList.size()))
            banner = notices->getGachaBannerDataFromGachaId(
                _gachaDataList[static_cast<size_t>(pageIndex)]->gachaId);
        // A banner whose picture has no file of its own shows nothing.
        const std::string path = banner ? GachaBannerFile::localPath(*banner) : std::string();
        if (path.empty()) {
            strip->setPartVisible(slot, false);
            continue;
        }
        if (showParts)
            strip->setPartVisible(slot, true);
        // The last argument is true for the two side slots and false for the centre one.
        if (AnimationPlayer* player = nested(strip, slot))
            CommonUtil::setShopBanner(player, banner->getBannerUrl(), path, "ui_dummy_systemfont_3", i != 1);
    }
}

void GachaWnd::updateGachaButton()
{
    AnimationPlayer* news = nested(_mainPlayer, "layout_news");
    if (!news)
        return;
    news->setPartVisible("button_page_news_left", hasPrevPage());
    news->setPartVisible("button_page_news_right", hasNextPage());
}

// Hides every dot in both layouts, then shows one per page in the layout that fits the page count:
// the on version for the current page and the off version for the others.
void GachaWnd::updateGachaBannerPager()
{
    AnimationPlayer* news = nested(_mainPlayer, "layout_news");
    if (!news)
        return;
    AnimationPlayer* even = nested(news, "layout_news_pager_even_14");
    AnimationPlayer* odd = nested(news, "layout_news_pager_odd_15");
    for (const auto& [layout, dots] :
         {std::make_pair(even, EVEN_PAGER_DOTS), std::make_pair(odd, ODD_PAGER_DOTS)}) {
        if (!layout)
            continue;
        CommonUtil::HideParts(layout, "button_page_news_pager_off_%d", 1, dots);
        CommonUtil::HideParts(layout, "button_page_news_pager_on_%d", 1, dots);
    }
    const int pages = static_cast<int>(_gachaDataList.size());
    const bool isEven = pages % 2 == 0;
    AnimationPlayer* layout = isEven ? even : odd;
    const int dots = isEven ? EVEN_PAGER_DOTS : ODD_PAGER_DOTS;
    if (!layout)
        return;
    // Centres the dots. With 6 pages the first is 8 - 3 = 5, so dots 5 to 10 of 14 are used; with
    // 5 pages it is 8 - 2 = 6, so dots 6 to 10 of 15, around dot 8.
    const int first = 8 - pages / 2;
    // The page list never changes, so the dots' buttons are made once.
    const bool makeButtons = !_pagerButtonsMade;
    _pagerButtonsMade = true;
    for (int j = first; j < first + pages; ++j) {
        // With more pages than dots the outer dots fall outside the layout.
        if (j < 1 || j > dots)
            continue;
        const std::string on = numbered("button_page_news_pager_on_%d", j);
        const std::string off = numbered("button_page_news_pager_off_%d", j);
        const bool current = j == first + _currentIndex;
        layout->setPartVisible(current ? on : off, true);
        // Both versions of a dot get their button in this first pass, though only one is visible,
        // because later passes only switch visibility. The on dot has no action since its page is
        // already open.
        if (makeButtons) {
            const int page = j - first;
            makeButton(layout, off, [this, page](AnimationPartSprite*) {
                if (isTapable())
                    changeGacha(page);
            });
            makeButton(layout, on, nullptr);
        }
    }
}

// Only event and spotlight pages have such a type; other kinds give 0.
int GachaWnd::getEventGachaType() const
{
    GachaInfo* gacha = GachaInfo::getInstance();
    switch (getGachaType()) {
    case GACHA_TYPE_EVENT:
        return gacha->getEventGachaType(getGachaId());
    case GACHA_TYPE_SPOTLIGHT:
        return gacha->getSpotlightGachaType(getGachaId());
    default:
        return 0;
    }
}

// The slot matters only for spotlight and event pages. Event pages are asked for one higher than
// they are stored: a page with slot 0 is found with slot 1.
bool GachaWnd::existGachaType(EGachaType kind, int slot) const
{
    return std::any_of(_gachaDataList.begin(), _gachaDataList.end(), [kind, slot](const auto& page) {
        if (page->gachaType != kind)
            return false;
        if (kind == GACHA_TYPE_SPOTLIGHT)
            return page->slot == slot;
        if (kind == GACHA_TYPE_EVENT)
            return page->slot + 1 == slot;
        return true;
    });
}

// --- Page parts and the gacha-point widgets ---

void GachaWnd::setPartVisible(AnimationPlayer* page, stGachaData* data)
{
    if (!page)
        return;
    static const char* const INFO_BUTTONS[] = {
        "button_chara_all_event_tapioka", "button_chara_all_event_pomugami", "button_chara_all_event_a",
        "button_chara_all_event_about",   "button_chara_all_event_b",        "button_chara_all_event_c"};
    for (const char* part : INFO_BUTTONS) {
        if (data && (data->infoButtonName == part || data->boxInfoButtonName == part))
            continue;
        page->setPartVisible(part, false);
    }
    CommonUtil::HideParts(page, "badge_icon_event_%d", 3, 12);
    page->setPartVisible("badge_icon_new", false);
}

void GachaWnd::setPartVisible_GachaTypeBeginner(AnimationPlayer* page, stGachaData* data)
{
    setPartVisible(page, data);
}

// Clears all six badges first, so that one from an earlier sale does not remain, then picks one
// pair. The triple sale is asked first and therefore wins if a double sale is open too.
void GachaWnd::setPartVisible_GachaPointBadge(AnimationPlayer* page, stGachaData* data)
{
    if (!page)
        return;
    for (const char* part :
         {"anm_badge_pointget_1", "anm_badge_pointget_1-double", "anm_badge_pointget_1_triple",
          "anm_badge_pointget_10", "anm_badge_pointget_10-double", "anm_badge_pointget_10_triple"})
        page->setPartVisible(part, false);
    const int id = data ? data->gachaId : -1;
    GameInfo* game = GameInfo::getInstance();
    const char* single = "anm_badge_pointget_1";
    const char* serial = "anm_badge_pointget_10";
    if (game->getOpenGachaSaleEventData(SALE_TARGET_GACHA_POINT_TRIPLE, id)) {
        single = "anm_badge_pointget_1_triple";
        serial = "anm_badge_pointget_10_triple";
    } else if (game->getOpenGachaSaleEventData(SALE_TARGET_GACHA_POINT_GACHA, id)) {
        single = "anm_badge_pointget_1-double";
        serial = "anm_badge_pointget_10-double";
    }
    // The single badge is shown only while the player has fewer points than the point commodity
    // costs: with a price of 200, 199 points show it and 200 hide it. The serial badge does not
    // depend on points.
    page->setPartVisible(single, myGachaPoints() < commodityPrice(GACHA_POINT_COMMODITY_ID));
    page->setPartVisible(serial, true);
}

void GachaWnd::updateGachaPoint(AnimationPlayer* counter)
{
    if (!counter)
        return;
    // The count is capped at GACHA_POINT_SHOWN_MAX for display only; the player's real total is
    // not changed.
    CommonUtil::SetNumberCellRight(nested(counter, "num_set_right_num_3digit_1"),
                                   std::min(myGachaPoints(), GACHA_POINT_SHOWN_MAX), POINT_NUMBER_STYLE);
    CommonUtil::SetNumberCellRight(nested(counter, "num_set_right_num_2digit_1"),
                                   commodityPrice(GACHA_POINT_COMMODITY_ID), POINT_NUMBER_STYLE);
}

// Shows ten times the commodity's price, so a price of 30 reads 300, and 0 if the gacha has no
// commodity row.
void GachaWnd::initBeginnerButton(AnimationPlayer* page, const std::string& part, int gachaId)
{
    const CommodityMast* row = CommodityInfo::getInstance()->getGachaCommodityMast(gachaId, false);
    CommonUtil::SetNumberCellRight(nested(nested(page, part), "num_set_right_num_3digit_1"),
                                   row ? row->price * 10 : 0, POINT_NUMBER_STYLE);
}

// --- Box board ---

const std::string& GachaWnd::getBoxAnimeLabel(BOX_ANIME state)
{
    static const std::map<BOX_ANIME, std::string> LABELS = {{BOX_ANIME_ACT, "set_box_pomu/box_pomu_act"},
                                                            {BOX_ANIME_GOT, "set_box_pomu/box_pomu_got"},
                                                            {BOX_ANIME_WAIT, "set_box_pomu/box_pomu_wait"}};
    static const std::string NONE;
    const auto it = LABELS.find(state);
    return it == LABELS.end() ? NONE : it->second;
}

// Rebuilds every box in the lineup. A box with no player record, or with status 0, is waiting; any
// other status is got. The act state is never chosen here.
void GachaWnd::setBoxIcon(AnimationPlayer* board)
{
    if (!board)
        return;
    GachaInfo* gacha = GachaInfo::getInstance();
    const int boxId = gacha->getBoxGachaId();
    const auto* rows = gacha->GetBoxGachaLineupMast(boxId);
    if (!rows)
        return;
    for (const auto& row : *rows) {
        const BoxGachaPlayerData* slot = gacha->getBoxGachaData(boxId, row->order);
        updateBoxPomu(board, row->pomuId, row->order,
                      slot && slot->getStatus() != 0 ? BOX_ANIME_GOT : BOX_ANIME_WAIT);
    }
}

// Builds a fresh player for one box each time. The old one is found by its name and removed first,
// so repeated calls replace the box instead of stacking players on the same part.
void GachaWnd::updateBoxPomu(AnimationPlayer* board, int pomuId, int order, BOX_ANIME state)
{
    if (!board)
        return;
    const std::string part = numbered("set_box_pomu_%d", order);
    const std::string name = numbered("pomu_%d", order);
    board->removeChildNodeByName(part, name);
    AnimationPlayer* slot = AnimationPlayer::create(PMLIST_DATA_KEY);
    if (!slot)
        return;
    // The act animation plays once, while the other states use loop count 0, which repeats without
    // end.
    slot->ss::Player::play(getBoxAnimeLabel(state), state == BOX_ANIME_ACT ? 1 : 0, 0);
    if (engine::Texture2D* texture = ResourcesManager::getInstance()->getBoxGachaTexture())
        slot->changeCellMapTexture("ui_dummy_bx", texture);
    slot->makeButton("button_dummy_chara", [this, pomuId](AnimationPartSprite*) {
        if (!isTapable())
            return;
        // Ownership is looked up when the box is tapped, not when it is built, so a character
        // gained in the meantime opens the owned dialog.
        BaseDialog* dialog =
            ownedRecord(pomuId)
                ? static_cast<BaseDialog*>(PmlistGachaAfterDetailDialog::createWithPomuId(pomuId))
                : PmlistGachaUnGainedDetailDialog::createWithPomuId(pomuId, 0);
        openDialog(dialog, nullptr, getZOrderForOpenShopDialog(), getDstForOpenShopDialog());
    });
    if (slot->spriteOfPart("num_box_kuji_1"))
        CommonUtil::SetNumberCellCenter(slot->playerOfPart("num_box_kuji_1"), order, 5);
    CommonUtil::changePomuCell(slot, pomuId);
    // The event badge is set only on waiting boxes, and a character without a master row does not
    // show it.
    if (state == BOX_ANIME_WAIT) {
        const PomuMast* pomu = PomuInfo::getInstance()->GetPomuMast(pomuId);
        slot->setPartVisible("badge_icon_event", pomu && pomu->eventStatus != 0);
    }
    board->addChildNodeByName(part, slot, 0, name);
    // The flare goes on its own part of the board, numbered by the same order, and not inside the
    // box's player.
    if (state == BOX_ANIME_ACT) {
        if (AnimationPlayer* flare = AnimationPlayer::create(PMLIST_DATA_KEY)) {
            flare->ss::Player::play("eff_flare_get_box/eff_flare_get_box", 1, 0);
            board->addChildNode(numbered("eff_flare_get_box_%d", order), flare, 0);
        }
    }
}

// --- Start gacha pager ---

void GachaWnd::setSelectedPomuIndex(int index)
{
    stGachaData* data = startGachaData();
    if (!data || index < 0 || index >= static_cast<int>(data->pickupPomuIds.size()))
        return;
    data->selectedIndex = index;
    data->selectedPomuId = data->pickupPomuIds[static_cast<size_t>(index)];
}

int GachaWnd::sliderIndex(float value, int listSize)
{
    // One character (or none) has no other place; the spacing would divide by zero.
    if (listSize <= 1)
        return 0;
    const float spacing = START_SLIDER_WIDTH / static_cast<float>(listSize - 1);
    const int index = static_cast<int>(value * START_SLIDER_WIDTH / spacing + 0.5f);
    return std::clamp(index, 0, listSize - 1);
}

// pageNumber counts from 1, unlike selectedIndex. The number cell is updated even if the slider
// cannot be found; moveKnob decides whether the knob follows.
void GachaWnd::setPage(int pageNumber, bool moveKnob)
{
    if (_pageNumberCell)
        _pageNumberCell->setNumber(pageNumber);
    const stGachaData* data = startGachaData();
    AnimationPlayer* strip = nested(startGachaPlayer(), "layout_pmlist_h_scroll");
    AnimationPlayer* slider = nested(strip, "slider_page");
    if (!data || !slider)
        return;
    const int size = static_cast<int>(data->pickupPomuIds.size());
    // Spreads the pages evenly over the slider's width: page 3 of 5 lands at 2/4, the middle. A
    // list of one stays at 0, which also avoids dividing by zero.
    const float x =
        size <= 1 ? 0.0f
                  : static_cast<float>(pageNumber - 1) * START_SLIDER_WIDTH / static_cast<float>(size - 1);
    if (!moveKnob)
        return;
    slider->setSliderValue(x);
    slider->movePart("button_pmlist_page_page_1", x, 0);
}

void GachaWnd::setPageNum()
{
    const stGachaData* data = startGachaData();
    AnimationPlayer* knob =
        nested(nested(nested(startGachaPlayer(), "layout_pmlist_h_scroll"), "slider_page"),
               "button_pmlist_page_page_1");
    if (!data || !knob)
        return;
    CommonUtil::SetNumberCellRight(nested(knob, "num_set_right_num_page_2"),
                                   static_cast<int>(data->pickupPomuIds.size()), PAGE_NUMBER_STYLE);
}

// The selection moves first because the calls after it draw from it. data must be the start
// gacha's own record: setSelectedPomuIndex writes to that one, and selectedIndex is read back here
// through data. From index 3 it goes to 2, shown as page 3.
void GachaWnd::pagePomuLeft(AnimationPlayer* page, stGachaData* data)
{
    if (!data || data->selectedIndex <= 0)
        return;
    setSelectedPomuIndex(data->selectedIndex - 1);
    setPage(data->selectedIndex + 1, true);
    setStartGachaPickupPomu(page);
    setStartGachaPickupPmlist(page, data->selectedIndex);
    setVisibleButtonPagePomu(nested(page, "anm_gacha_pickup_wait_beginner_1"), data);
}

// Stops at the last character: with 5 in the list, index 4 goes no further and does not wrap
// round.
void GachaWnd::pagePomuRight(AnimationPlayer* page, stGachaData* data)
{
    if (!data || data->selectedIndex + 1 >= static_cast<int>(data->pickupPomuIds.size()))
        return;
    setSelectedPomuIndex(data->selectedIndex + 1);
    setPage(data->selectedIndex + 1, true);
    setStartGachaPickupPomu(page);
    setStartGachaPickupPmlist(page, data->selectedIndex);
    setVisibleButtonPagePomu(nested(page, "anm_gacha_pickup_wait_beginner_1"), data);
}

// True only while the start gacha is the current page and counts as complete. The first time that
// is found, the flag is set, the button is disabled and the message is shown; later calls return
// early, so the message is not repeated.
bool GachaWnd::checkCompleteStartGacha()
{
    if (getGachaType() != GACHA_TYPE_START)
        return false;
    if (_isStartGachaComplete)
        return true;
    const stGachaData* data = getCurrentGachaData();
    int lacking = 0;
    for (int pomuId : data->pickupPomuIds) {
        const PlayerPomuData* mine = ownedRecord(pomuId);
        // A character is lacking if it is not owned or if either its active skill or its map skill
        // is below the maximum.
        if (!mine || !mine->isActiveSkillMax() || !mine->isMapSkillMax())
            ++lacking;
    }
    // A single piece still lacking already counts as complete.
    if (lacking >= 2)
        return false;
    _isStartGachaComplete = true;
    if (AnimationPlayer* page = getCurrentGachaPlayer())
        page->enabledButton("button_gacha_beginner_1", false);
    // The movie is stopped while the message is up and shown again when the dialog reports its
    // result, provided the window still exists by then.
    stopMovie();
    std::weak_ptr<bool> alive = getAliveHandle();
    CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_COMPLETE_GACHA"),
                                    getLocalizedString("LS_TEXT_MAINTENANCE"), CommonDialog::TYPE_CLOSE,
                                    [this, alive](EResultCode) {
                                        if (!alive.expired())
                                            visibleMovie(true);
                                    });
    return true;
}
