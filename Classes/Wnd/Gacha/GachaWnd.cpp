/*
 * Shows the open gachas as a row of pages that the player flicks through. Init builds the page
 * list from GachaInfo, picks the first page and sets up the main player; onEnter then opens that
 * page, fetches banner images and starts the tilt sensor. _currentIndex ties it together: type,
 * id, data and player of the current page are all derived from it. An update-pickup event refills
 * the list of featured characters, which playPickupLoop cycles through one animation at a time.
 * The movie stops while a shop is open, and the scene's gravity follows the device until the
 * window exits.
 */
#include "Wnd/Gacha/GachaWnd.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/ResourcesManager.h"
#include "Core/TutorialManager.h"
#include "Core/UserDefaultKey.h"
#include "Data/GachaBannerData.h"
#include "Data/GachaInfo.h"
#include "Data/GameInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/PomuInfo.h"
#include "Dialog/Gacha/GachaBannerFile.h"
#include "Dialog/Gacha/GachaListDialog.h"
#include "Master/GachaLineupMast.h"
#include "Master/GachaMast.h"
#include "Master/PomuMast.h"
#include "Master/SpotlightGachaLineupMast.h"
#include "Master/TutorialMast.h"
#include "UI/BaseDialog.h"
#include "UI/CommonDialog.h"
#include "UI/LoadModalWnd.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"
#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/PhysicsWorld.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "engine/ui/VideoPlayer.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

constexpr const char* PMLIST_SSBP = "ui/ui_pmlist.ssbp";
constexpr const char* PMLIST_DATA_KEY = "ui_pmlist";
constexpr const char* FLICK_AREA = "button_pmlist_gacha_area_flick_1";
constexpr int BEGINNER_RUBY_SALE_TARGET = 100;

// The fixed part of one page of the list, in list order.
struct PageTemplate
{
    // Besides being copied to the page, the kind is what chooseFirstPage matches when it looks for
    // the page to open.
    EGachaType kind;
    const char* mainAnime;
    const char* infoButton;
    const char* leftOut;
    const char* leftIn;
    const char* rightOut;
    const char* rightIn;
};

const PageTemplate COIN_PAGE = {GACHA_TYPE_COIN,
                                "anm_gacha_main_inside/main_tapioca",
                                "button_chara_all_event_tapioka",
                                "anm_gacha_main_inside/flip_tapioca_left_out",
                                "",
                                "",
                                "anm_gacha_main_inside/flip_tapioca_right_in"};
const PageTemplate RUBY_PAGE = {GACHA_TYPE_RUBY,
                                "anm_gacha_main_inside/main_pomugami",
                                "button_chara_all_event_pomugami",
                                "anm_gacha_main_inside/flip_pomugami_left_out",
                                "anm_gacha_main_inside/flip_pomugami_left_in",
                                "anm_gacha_main_inside/flip_pomugami_right_out",
                                "anm_gacha_main_inside/flip_pomugami_right_in"};
const PageTemplate START_PAGE = {GACHA_TYPE_START,
                                 "anm_gacha_main_inside_beginner/main_beginner_2",
                                 "button_chara_all_event_a",
                                 "anm_gacha_main_inside_beginner/flip_beginner_2_left_out",
                                 "anm_gacha_main_inside_beginner/flip_beginner_2_left_in",
                                 "anm_gacha_main_inside_beginner/flip_beginner_2_right_out",
                                 "anm_gacha_main_inside_beginner/flip_beginner_2_right_in"};
// Spotlight and event pages: "%c" is the page's letter.
const PageTemplate SPOTLIGHT_PAGE = {GACHA_TYPE_SPOTLIGHT,
                                     "anm_gacha_main_inside/main_spotlight_%c",
                                     "button_chara_all_event_about",
                                     "anm_gacha_main_inside/flip_spotlight_%c_left_out",
                                     "anm_gacha_main_inside/flip_spotlight_%c_left_in",
                                     "anm_gacha_main_inside/flip_spotlight_%c_right_out",
                                     "anm_gacha_main_inside/flip_spotlight_%c_right_in"};
// Here the info button carries the letter too, while the spotlight pages share one button name.
const PageTemplate EVENT_PAGE = {GACHA_TYPE_EVENT,
                                 "anm_gacha_main_inside/main_event_%c",
                                 "button_chara_all_event_%c",
                                 "anm_gacha_main_inside/flip_event_%c_left_out",
                                 "anm_gacha_main_inside/flip_event_%c_left_in",
                                 "anm_gacha_main_inside/flip_event_%c_right_out",
                                 "anm_gacha_main_inside/flip_event_%c_right_in"};
const PageTemplate BOX_PAGE = {GACHA_TYPE_BOX,
                               "anm_gacha_main_inside_box/main_box",
                               "",
                               "",
                               "anm_gacha_main_inside_box/flip_box_left_in",
                               "anm_gacha_main_inside_box/flip_box_right_out",
                               ""};

// Replaces the first "%c" only: "main_event_%c" with 'b' gives "main_event_b". A pattern without
// the mark comes back unchanged, which is why the single pages can pass 0 as their letter.
std::string withLetter(const char* pattern, char letter)
{
    std::string text = pattern;
    const size_t at = text.find("%c");
    if (at != std::string::npos)
        text.replace(at, 2, 1, letter);
    return text;
}

// Fills only what the template and id determine. The slot, the event ordinal, the pickup ids and
// the index are set by makeGachaDataList.
std::unique_ptr<GachaWnd::stGachaData> makePage(const PageTemplate& page, int gachaId, char letter)
{
    auto data = std::make_unique<GachaWnd::stGachaData>();
    data->gachaType = page.kind;
    data->gachaId = gachaId;
    data->mainAnimeName = withLetter(page.mainAnime, letter);
    data->infoButtonName = withLetter(page.infoButton, letter);
    data->leftOutAnimeName = withLetter(page.leftOut, letter);
    data->leftInAnimeName = withLetter(page.leftIn, letter);
    data->rightOutAnimeName = withLetter(page.rightOut, letter);
    data->rightInAnimeName = withLetter(page.rightIn, letter);
    return data;
}

int gachaKindOf(int gachaId)
{
    const GachaMast* master = GachaInfo::getInstance()->GetGachaMast(gachaId);
    // Gives 0 for an id without a master row, which then matches none of the kinds compared
    // against it.
    return master ? master->gachaType : 0;
}

int pomuGradeOf(int pomuId)
{
    const PomuMast* pomu = PomuInfo::getInstance()->GetPomuMast(pomuId);
    // An unknown character counts as grade 0, so it sorts behind the graded ones.
    return pomu ? pomu->pomuGrade : 0;
}

// A full copy lets the pickup loop own its rows, apart from the lineup lists held by GachaInfo.
std::unique_ptr<GachaLineupMast> copyOf(const GachaLineupMast& row)
{
    auto copy = std::make_unique<GachaLineupMast>();
    copy->set(row.gachaId, row.pomuId, row.outOfLineupDate, row.weight, row.badgeFlg, row.rate, row.order);
    return copy;
}

int64_t nowMs()
{
    return GameManager::getInstance()->getRealCurrentTimeInMillisec();
}

} // namespace

GachaWnd* GachaWnd::create()
{
    return createWithCode(E_CREATE_DEFAULT);
}

GachaWnd* GachaWnd::createWithCode(ECreateCode code)
{
    // As long as init has not succeeded the window belongs to this function; afterwards the
    // autorelease pool holds it and the caller must attach or retain it.
    auto* wnd = new GachaWnd();
    if (!wnd->initWithCode(code)) {
        delete wnd;
        return nullptr;
    }
    wnd->autorelease();
    return wnd;
}

GachaWnd::~GachaWnd()
{
    // The listener's callback captures this window, so it has to leave the dispatcher before the
    // object is gone.
    if (_accelerationListener)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(
            _accelerationListener.get());
    // The holders go with the game manager, which may already be gone.
    if (PomuInfo* pomus = PomuInfo::getInstance()) {
        // chooseFirstPage reads the boost mode to pick its page. Resetting it here keeps the next
        // opening from jumping to the same character again.
        pomus->setEventBoostMode(false);
        pomus->setEventBoostPomuId(0);
    }
    GachaInfo* gacha = GachaInfo::getInstance();
    // The box id was stored by prepareBoxGacha; -1 means that no box gacha was open, so there is
    // no texture to unload.
    if (gacha && gacha->getBoxGachaId() != -1)
        ResourcesManager::getInstance()->unloadBoxGachaTexture();
    if (NoticeInfo* notices = NoticeInfo::getInstance())
        notices->clearGachaBannerLoopData();
}

// --- Creation step ---

bool GachaWnd::initWithCode(ECreateCode code)
{
    if (!BasePurchaseWnd::initWithCode(code))
        return false;
    AnimationResourceManager* animations = AnimationResourceManager::getInstance();
    // The list's animation data is shared by key, so it is loaded only when no one has added it
    // yet.
    if (!animations->isDataKeyExists(PMLIST_DATA_KEY))
        animations->addData(PMLIST_SSBP);
    // The order matters: the first page is chosen from the finished list, and the main player's
    // setup reads _currentIndex and _firstGachaType from that choice.
    prepareBoxGacha();
    makeGachaDataList();
    chooseFirstPage();
    initMainPlayer();
    return true;
}

void GachaWnd::prepareBoxGacha()
{
    GachaInfo* gacha = GachaInfo::getInstance();
    const int boxId = gacha->getActiveGachaID(GACHA_TYPE_BOX);
    // Stored even when it is -1, since the destructor reads it back to decide about the texture.
    gacha->setBoxGachaId(boxId);
    // Box contents are made only when the list is still empty, so a box already in play keeps its
    // state.
    if (boxId != -1 && gacha->getBoxGachaDataList(boxId).empty())
        gacha->makePlayBoxGacha(boxId);
}

// The order of the add calls is the order of the pages on screen. A gacha that is not open leaves
// no gap.
void GachaWnd::makeGachaDataList()
{
    GachaInfo* gacha = GachaInfo::getInstance();
    _gachaDataList.clear();
    // Takes ownership of the page; one with id -1 is dropped and freed here.
    auto add = [this](std::unique_ptr<stGachaData> page) {
        if (page->gachaId != -1)
            _gachaDataList.push_back(std::move(page));
    };
    add(makePage(COIN_PAGE, gacha->getActiveGachaID(GACHA_TYPE_COIN), 0));
    add(makePage(RUBY_PAGE, gacha->getActiveGachaID(GACHA_TYPE_RUBY), 0));
    add(makePage(START_PAGE, gacha->getActiveGachaID(GACHA_TYPE_START), 0));
    for (int slot = GachaInfo::SPOTLIGHT_GACHA_FIRST; slot <= GachaInfo::SPOTLIGHT_GACHA_SECOND; ++slot) {
        auto page = makePage(SPOTLIGHT_PAGE, gacha->getSpotlightGachaId(slot),
                             slot == GachaInfo::SPOTLIGHT_GACHA_FIRST ? 'a' : 'b');
        page->slot = slot;
        add(std::move(page));
    }
    // Event gachas fill their ordinals from 0 without gaps, so the first -1 ends the search.
    // EVENT_PAGE_MAX bounds it otherwise.
    for (int n = 0; n < EVENT_PAGE_MAX; ++n) {
        const int gachaId = gacha->getEventGachaId(n);
        if (gachaId == -1)
            break;
        // There are three sets of event animations, used in turn: ordinals 0, 1 and 2 take a, b
        // and c, and ordinal 3 starts again at a. Slot repeats in the same way, while eventOrdinal
        // keeps the running number.
        auto page = makePage(EVENT_PAGE, gachaId, static_cast<char>('a' + n % 3));
        page->slot = n % 3;
        page->eventOrdinal = n;
        for (const auto& lineup : gacha->getGachaLineupDataList()) {
            // Only the lineup of this very event gacha supplies pickups; the kind is checked along
            // with the id.
            if (gachaKindOf(lineup->getGachaId()) != GACHA_TYPE_EVENT || lineup->getGachaId() != gachaId)
                continue;
            for (const auto& row : lineup->getLineupList())
                if (row->badgeFlg == 2)
                    page->pickupPomuIds.push_back(row->pomuId);
        }
        // Highest grade first, and the larger id first within a grade. Ids 10 (grade 2), 20 (grade
        // 3) and 30 (grade 3) end up as 30, 20, 10.
        std::stable_sort(page->pickupPomuIds.begin(), page->pickupPomuIds.end(), [](int a, int b) {
            const int ga = pomuGradeOf(a);
            const int gb = pomuGradeOf(b);
            if (ga != gb)
                return ga > gb;
            return a > b;
        });
        add(std::move(page));
    }
    // The box page comes last and is the one page here that gets a separate box info button.
    auto box = makePage(BOX_PAGE, gacha->getActiveGachaID(GACHA_TYPE_BOX), 0);
    box->boxInfoButtonName = "button_chara_all_event_about";
    add(std::move(box));
    // Numbered only after closed gachas were dropped, so that index equals the position in the
    // list. getCurrentGachaData and the flick limits depend on that.
    for (size_t i = 0; i < _gachaDataList.size(); ++i)
        _gachaDataList[i]->index = static_cast<int>(i);
}

// Tries its reasons in falling priority: the unfinished tutorial, a beginner mission, the boosted
// character, a new start gacha, the newer of event and spotlight, then ruby. It works with either
// a kind or an exact gacha id; both at 0 means that nothing has been decided yet.
void GachaWnd::chooseFirstPage()
{
    GachaInfo* gacha = GachaInfo::getInstance();
    int kind = 0;
    int gachaId = 0;
    if (!getIsCompletedGachaTutorial()) {
        kind = GACHA_TYPE_COIN;
    } else {
        const int jump = GameManager::getInstance()->takeBeginnerMissionType();
        // The two mission types lead to the coin page and the ruby page; any other value goes on
        // to the boost check.
        if (jump == 1201) {
            kind = GACHA_TYPE_COIN;
        } else if (jump == 1202) {
            kind = GACHA_TYPE_RUBY;
        } else {
            PomuInfo* pomus = PomuInfo::getInstance();
            if (pomus->getEventBoostMode() && pomus->getEventBoostPomuId() != 0) {
                // Looks for a lineup in its valid period that contains the boosted character. The
                // search does not stop at a hit, so with several matches the last one counts.
                for (const auto& lineup : gacha->getGachaLineupDataList()) {
                    if (!CommonUtil::isValidPeriod(lineup->getBeginDate(), lineup->getEndDate()))
                        continue;
                    for (const auto& row : lineup->getLineupList())
                        if (row->pomuId == pomus->getEventBoostPomuId())
                            gachaId = row->gachaId;
                }
            }
        }
    }
    if (kind == 0 && gachaId == 0) {
        const int startId = gacha->getActiveGachaID(GACHA_TYPE_START);
        const GachaLineupData* start = startId != -1 ? gacha->getGachaLineupData(startId) : nullptr;
        // A new start gacha is shown first once.
        if (start && start->getBeginDate() != UserDefaultKey::getStartGachaBeginDate()) {
            // Storing the begin date marks this start gacha as seen. One with a different begin
            // date counts as new and is put first again.
            UserDefaultKey::setStartGachaBeginDate(start->getBeginDate());
            kind = GACHA_TYPE_START;
        }
    }
    if (kind == 0 && gachaId == 0) {
        const int spotlight = gacha->getSpotlightGachaId(GachaInfo::SPOTLIGHT_GACHA_FIRST);
        const int event = gacha->getEventGachaId(0);
        // The larger id is taken as the newer gacha: event 210 beats spotlight 205, while event
        // 200 loses to it. A closed spotlight has -1, so an open event wins.
        if (event != -1 && event > spotlight)
            kind = GACHA_TYPE_EVENT;
        else if (spotlight != -1)
            kind = GACHA_TYPE_SPOTLIGHT;
    }
    if (kind == 0 && gachaId == 0)
        kind = GACHA_TYPE_RUBY;

    // The first page is the fallback when the chosen kind has no page in the list.
    _currentIndex = 0;
    // Of several pages of one kind, such as the event pages, the first in list order is taken.
    for (const auto& page : _gachaDataList) {
        if (page->gachaType == kind) {
            _currentIndex = page->index;
            break;
        }
    }
    // An exact id outranks the kind and replaces the index found above. If its page is not in the
    // list, that index stays.
    if (gachaId != 0) {
        for (const auto& page : _gachaDataList) {
            if (page->gachaId == gachaId) {
                _currentIndex = page->index;
                break;
            }
        }
    }
    // With an empty list there is no first page and _firstGachaType keeps its earlier value;
    // onEnter deals with that case.
    if (const stGachaData* first = getCurrentGachaData())
        _firstGachaType = first->gachaType;
}

void GachaWnd::initMainPlayer()
{
    initPlayer(PMLIST_DATA_KEY, "anm_gacha_main", "main_gacha");
    if (!_mainPlayer)
        return;
    // The list stays shut during a tutorial, so the player cannot leave the page the tutorial is
    // using.
    makeButton(_mainPlayer, "button_pmlist_gacha_list_1", [this](AnimationPartSprite*) {
        if (!isTapable() || TutorialManager::getInstance()->isPlaying())
            return;
        // A gacha can end while the list dialog is open, so the chosen id is checked once more
        // before the page changes.
        openDialog(GachaListDialog::createWithCallback([this](int gachaId) {
                       if (GachaInfo::getInstance()->isGachaActive(gachaId))
                           changeGachaByGachaList(gachaId);
                   }),
                   nullptr, 0, nullptr);
    });
    _mainPlayer->setPartVisible("ui_txt_pomu_attention",
                                _firstGachaType != GACHA_TYPE_START && _firstGachaType != GACHA_TYPE_BOX);
    if (_mainPlayer->spriteOfPart(FLICK_AREA)) {
        // The area has no tap action. It is made a button for its touch hooks, which feed the
        // flick handling.
        if (AnimationPartSprite* area = makeButton(_mainPlayer, FLICK_AREA, nullptr)) {
            area->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { onFlickBegan(touch); };
            area->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { onFlickMoved(touch); };
        }
    }
    initGachaBanner();
}

// Expects _mainPlayer to exist; initMainPlayer has returned before this call when it does not.
void GachaWnd::initGachaBanner()
{
    if (AnimationPlayer* news = _mainPlayer->playerOfPart("layout_news")) {
        makeButton(news, "button_page_news_left", [this](AnimationPartSprite*) {
            // The arrows are ignored while a page change is running, as the flick is, so two
            // changes cannot overlap.
            if (isTapable() && !_isChangingPage)
                changeLeftGacha(-1);
        });
        makeButton(news, "button_page_news_right", [this](AnimationPartSprite*) {
            if (isTapable() && !_isChangingPage)
                changeRightGacha(-1);
        });
    }
    updateGachaBanner(_currentIndex, true);
}

void GachaWnd::onFlickBegan(engine::Touch* touch)
{
    _isFlicking = true;
    // The travel in onFlickMoved is measured from this x, which the strip paging moves along
    // during the touch.
    _flickStartX = touch->getStartLocation().x;
}

// Decides during the drag, without waiting for the release. Once the travel passes the threshold,
// it either changes the gacha page or, on the start page's character strip, pages the strip.
void GachaWnd::onFlickMoved(engine::Touch* touch)
{
    if (_isChangingPage || !_isFlicking)
        return;
    const engine::Vec2 at = touch->getLocation();
    // Positive when the finger has moved left: from x 400 to x 300 the travel is 100, which leads
    // to the page on the right.
    const float travel = _flickStartX - at.x;
    float threshold = FLICK_THRESHOLD;
    bool stripFlick = false;
    // The strip is a horizontal band around _pickupStripPos, and only the start page has it. A
    // touch inside the band uses the strip's own threshold.
    if (getGachaType() == GACHA_TYPE_START && at.y > _pickupStripPos.y - STRIP_BAND_BELOW &&
        at.y < _pickupStripPos.y + STRIP_BAND_ABOVE) {
        stripFlick = true;
        threshold = STRIP_FLICK_THRESHOLD;
    }
    const bool completed = getIsCompletedGachaTutorial();
    // Paging needs the finished gacha tutorial and a neighbour on that side. With 5 pages, index 4
    // has none to the right.
    if (travel > threshold && completed && _currentIndex + 1 < static_cast<int>(_gachaDataList.size())) {
        if (stripFlick) {
            pagePomuRight(getCurrentGachaPlayer(), getCurrentGachaData());
            // Restarting the measurement here lets one long drag page the strip several times.
            _flickStartX = at.x;
            return;
        }
        changeRightGacha(-1);
        // Ends the flick, so a single touch changes the gacha page at most once, however far it
        // goes on.
        _isFlicking = false;
        return;
    }
    // The mirror case: the finger moved right, and the first page has nothing to its left.
    if (travel < -threshold && completed && _currentIndex > 0) {
        if (stripFlick) {
            pagePomuLeft(getCurrentGachaPlayer(), getCurrentGachaData());
            _flickStartX = at.x;
            return;
        }
        changeLeftGacha(-1);
        _isFlicking = false;
    }
}

// --- Enter step ---

void GachaWnd::onEnter()
{
    BasePurchaseWnd::onEnter();
    if (_mainPlayer)
        _mainPlayer->setPartVisible("ui_banner_shop_dummy", false);
    if (_gachaDataList.empty()) {
        // Nothing is open (every gacha ended since the map): say so and go back.
        engine::RefPtr<GachaWnd> self(this);
        // The callback holds a counted reference to the window, so it is still there to be closed
        // when the player answers the message.
        CommonDialog::showMessageDialog(
            getLocalizedString("LS_MSG_NOT_GACHA_TERM"), getLocalizedString("LS_TEXT_NOT_GACHA_TERM"),
            CommonDialog::TYPE_CLOSE, [self](EResultCode) { self->close(E_RESULT_OK); });
        return;
    }
    // onEnter can run again for the same window. Players in the map mean that the pages are built,
    // and the setup below must not be repeated.
    if (!_gachaPlayerMap.empty())
        return;
    // The page is opened first, because the download step below works on the current page's
    // player.
    openGacha();
    NoticeInfo::getInstance()->makeGachaBannerLoopData(getGachaType(), getIsCoinGachaOpenSaleEvent(),
                                                       getIsRubyGachaOpenSaleEvent());
    startBannerDownloads();
    showBeginnerRubySaleInfo();
    startAccelerometer();
    addListeners();
}

// Collects the missing banner files, loads them behind the modal window, then redraws the sale
// display and the banner.
void GachaWnd::startBannerDownloads()
{
    GachaInfo* gacha = GachaInfo::getInstance();
    // Keyed by address, so a banner used by several entries is fetched once.
    std::map<std::string, std::string> files;
    for (const GachaBannerData* banner : NoticeInfo::getInstance()->getGachaBannerDataList()) {
        const std::string path = GachaBannerFile::localPath(*banner);
        if (!path.empty())
            files[banner->getBannerUrl()] = path;
    }
    const std::pair<bool, int> sales[] = {{getIsCoinGachaOpenSaleEvent(), SALE_TARGET_COIN_GACHA},
                                          {getIsRubyGachaOpenSaleEvent(), SALE_TARGET_RUBY_GACHA}};
    for (const auto& [open, target] : sales) {
        if (!open)
            continue;
        const SaleEventData* sale = GameInfo::getInstance()->getOpenSaleEventData(target);
        // The sale's parameter is a gacha id; a sale for a gacha that is no longer active needs no
        // banner.
        if (!sale || !gacha->isGachaActive(sale->getParamId()))
            continue;
        const std::string path = GachaBannerFile::localPathOfUrl(sale->getBannerUrl());
        if (!path.empty())
            files[sale->getBannerUrl()] = path;
    }
    // With nothing to fetch, the sale display is updated directly and no modal window appears.
    if (files.empty()) {
        updateGachaSaleShowing(getCurrentGachaPlayer(), getGachaType(), getGachaId());
        return;
    }
    LoadModalWnd::open();
    std::weak_ptr<bool> alive = getAliveHandle();
    CommonUtil::downloadFile(
        files,
        [this, alive](bool) {
            // The window may be gone when the download finishes, so its display is touched only
            // while the handle lives. The result flag is ignored, and the display is refreshed
            // either way.
            if (!alive.expired()) {
                updateGachaSaleShowing(getCurrentGachaPlayer(), getGachaType(), getGachaId());
                updateGachaBanner(_currentIndex, true);
            }
            // Outside the alive check on purpose: the modal window would otherwise stay open after
            // this window has gone.
            LoadModalWnd::close();
        },
        true);
}

void GachaWnd::showBeginnerRubySaleInfo()
{
    if (!GameInfo::getInstance()->getOpenSaleEventData(BEGINNER_RUBY_SALE_TARGET) ||
        TutorialManager::getInstance()->isPlaying())
        return;
    // The stored value is in seconds and the clock in milliseconds, hence the division. A stored
    // 2000 still blocks the dialog at 1,999,500 ms, which is second 1999.
    const int64_t shownUntil = UserDefaultKey::getNumberForKey(UserDefaultKey::BEGINNER_RUBY_SALE_INFO_DATE);
    if (shownUntil >= nowMs() / 1000)
        return;
    BaseDialog* dialog = makeBeginnerRubySaleInfoDialog();
    if (!dialog)
        return;
    // Written only after the dialog was made, so a failed creation does not use up the day's
    // notice.
    engine::UserDefault::getInstance()->setStringForKey(UserDefaultKey::BEGINNER_RUBY_SALE_INFO_DATE,
                                                        UserDefaultKey::getTomorrowStringInSec());
    // The movie is stopped while the notice is open and started again by the close callback.
    stopMovie();
    openDialogToFront(dialog, [this](EResultCode) { visibleMovie(true); });
}

void GachaWnd::startAccelerometer()
{
    // Kept off until the delayed step below, so no reading arrives before the resting gravity is
    // set.
    engine::Device::setAccelerometerEnabled(false);
    // Created once and kept, because the destructor needs the same object to unregister it.
    if (!_accelerationListener) {
        _accelerationListener = engine::EventListenerAcceleration::create(
            [this](engine::Acceleration* acceleration, engine::Event* event) {
                onAcceleration(acceleration, event);
            });
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            _accelerationListener.get(), this);
    }
    engine::Device::setAccelerometerInterval(ACCELEROMETER_INTERVAL);
    CommonUtil::Delay(
        this,
        [this] {
            // The resting gravity applies until the first sensor reading replaces it.
            setPhysicsGravity(engine::Vec2(RESTING_GRAVITY_X, RESTING_GRAVITY_Y));
            engine::Device::setAccelerometerEnabled(true);
        },
        ACCELEROMETER_INTERVAL);
}

// Pauses the sensor while the app is inactive, and the movie while one of the four shops is open.
// The names come in matching pairs, so a shop added to the first list needs its close event in the
// second.
void GachaWnd::addListeners()
{
    for (const char* name : {EventName::EVENT_RESIGN_ACTIVE, EventName::EVENT_ENTER_BACKGROUND})
        _eventManager.addListener(
            name, [](engine::EventCustom*) { engine::Device::setAccelerometerEnabled(false); });
    for (const char* name : {EventName::EVENT_BECOME_ACTIVE, EventName::EVENT_ENTER_FOREGROUND})
        _eventManager.addListener(
            name, [](engine::EventCustom*) { engine::Device::setAccelerometerEnabled(true); });
    for (const char* name :
         {EventName::EVENT_PLUS_CLOVER_BTN_TAPPED, EventName::EVENT_PLUS_DINNER_TICKET_BTN_TAPPED,
          EventName::EVENT_PLUS_COIN_BTN_TAPPED, EventName::EVENT_PLUS_RUBY_BTN_TAPPED})
        _eventManager.addListener(name, [this](engine::EventCustom*) { stopMovie(); });
    for (const char* name : {EventName::EVENT_CLOVER_SHOP_CLOSE, EventName::EVENT_DINNER_TICKET_SHOP_CLOSE,
                             EventName::EVENT_COIN_SHOP_CLOSE, EventName::EVENT_RUBY_SHOP_CLOSE})
        _eventManager.addListener(name, [this](engine::EventCustom*) { visibleMovie(true); });
}

// --- Opened, pickup loop ---

void GachaWnd::opened()
{
    // The loop starts from the front, with no character left over from an earlier opening.
    _pickupLoopIndex = 0;
    _pickupPomuMast = nullptr;
    // opened may run more than once; the check prevents a second listener that would refill the
    // list twice per event.
    if (!_updatePickupListener) {
        _updatePickupListener =
            _eventManager.addListener(EventName::EVENT_UPDATE_PICKUP, [this](engine::EventCustom* event) {
                const auto* value = event ? static_cast<const engine::Value*>(event->getUserData()) : nullptr;
                // An event without a value gives -1. No page has that id, so the handler only
                // clears the list.
                onUpdatePickup(value ? value->asInt() : -1);
            });
    }
    if (!_gachaDataList.empty()) {
        engine::Value current(getGachaId());
        // Goes before playPickupLoop, which returns at once on an empty list; the handler of this
        // event is what fills it.
        EventManager::dispatch(EventName::EVENT_UPDATE_PICKUP, &current);
        playPickupLoop();
    }
    setTapable(true);
    TutorialManager* tutorial = TutorialManager::getInstance();
    if (tutorial->isPlaying() && tutorial->getCurrentTutorial())
        playTutorial(tutorial->getCurrentTutorial()->tutorialId);
    scheduleUpdate();
}

// Rebuilds the loop list for one gacha, first detaching the running animation. It does not start
// the loop, which the caller has to do.
void GachaWnd::onUpdatePickup(int gachaId)
{
    // The old animation's end callback would continue the loop with the new list, so it is removed
    // before the list changes.
    if (AnimationPlayer* page = getCurrentGachaPlayer())
        if (page->spriteOfPart("anm_gacha_pickup_wait_1"))
            if (AnimationPlayer* pickup = page->playerOfPart("anm_gacha_pickup_wait_1"))
                pickup->setPlayEndCallback(nullptr);
    clearPickupLoopList();
    _pickupLoopIndex = 0;
    const stGachaData* page = getGachaData(gachaId);
    if (!page)
        return;
    GachaInfo* gacha = GachaInfo::getInstance();
    // Spotlight characters come from their own master table and only the limited ones are shown.
    // The rows built here carry badge 2. None of the fallbacks below apply, so without limited
    // rows the list stays empty.
    if (page->gachaType == GACHA_TYPE_SPOTLIGHT) {
        if (const auto* rows = gacha->GetSpotlightGachaLineupMast(gachaId)) {
            for (const auto& row : *rows) {
                if (row->limitedFlg != 1)
                    continue;
                auto entry = std::make_unique<GachaLineupMast>();
                entry->set(gachaId, row->pomuId, 0, 0, 2, "", 0);
                _pickupLoopList.push_back(std::move(entry));
            }
        }
        return;
    }
    // Appends copies of this gacha's matching rows and keeps the lineup order within each call.
    auto appendWhere = [this, gacha, gachaId](const std::function<bool(const GachaLineupMast&)>& keep) {
        for (const auto& lineup : gacha->getGachaLineupDataList())
            for (const auto& row : lineup->getLineupList())
                if (row->gachaId == gachaId && keep(*row))
                    _pickupLoopList.push_back(copyOf(*row));
    };
    // Three passes put badge 3 first, then 2, then 1. Rows with badges 1, 3, 2 are therefore shown
    // as 3, 2, 1.
    appendWhere([](const GachaLineupMast& row) { return row.badgeFlg == 3; });
    appendWhere([](const GachaLineupMast& row) { return row.badgeFlg == 2; });
    appendWhere([](const GachaLineupMast& row) { return row.badgeFlg == 1; });
    // Without any badge the loop falls back to the grade 3 characters, and if there are none of
    // those either, to the whole lineup.
    if (_pickupLoopList.empty())
        appendWhere([](const GachaLineupMast& row) { return pomuGradeOf(row.pomuId) == 3; });
    if (_pickupLoopList.empty())
        appendWhere([](const GachaLineupMast&) { return true; });
}

// Plays one character and calls itself from the animation's end callback, so the loop goes on
// until the callback is detached or the window dies. Start, event and box pages do not use it.
void GachaWnd::playPickupLoop()
{
    const EGachaType kind = getGachaType();
    if ((kind != GACHA_TYPE_RUBY && kind != GACHA_TYPE_COIN && kind != GACHA_TYPE_SPOTLIGHT) ||
        _pickupLoopList.empty())
        return;
    // The list may have become shorter since the last step; an index outside it starts over.
    if (_pickupLoopIndex < 0 || _pickupLoopIndex >= static_cast<int>(_pickupLoopList.size()))
        _pickupLoopIndex = 0;
    // Points into _pickupLoopList, so it is valid only until clearPickupLoopList runs.
    _pickupLineupMast = _pickupLoopList[static_cast<size_t>(_pickupLoopIndex)].get();
    if (!_pickupLineupMast)
        return;
    _pickupPomuMast = PomuInfo::getInstance()->GetPomuMast(_pickupLineupMast->pomuId);
    // Advanced before playing, so the callback finds the next entry. Three entries go 0, 1, 2 and
    // back to 0.
    _pickupLoopIndex = (_pickupLoopIndex + 1) % static_cast<int>(_pickupLoopList.size());
    std::weak_ptr<bool> alive = getAliveHandle();
    playPickup(getCurrentGachaPlayer(), "anm_gacha_pickup/fadein", 0, 14, 1, [this, alive] {
        if (!alive.expired())
            playPickupLoop();
    });
}

void GachaWnd::clearPickupLoopList()
{
    _pickupLoopList.clear();
    // Cleared together with the list, since it would otherwise point to a freed row.
    _pickupLineupMast = nullptr;
}

void GachaWnd::update(float /*dt*/) {}

// --- Movie ---

void GachaWnd::visibleMovie(bool on)
{
    // Remembered even when no player exists yet, so the wish to show the movie is not lost.
    _isMovieOn = on;
    if (!_moviePlayer)
        return;
    if (on) {
        // The path is set again on each start, because _moviePath may have changed while the movie
        // was off.
        _moviePlayer->setFileName(_moviePath);
        _moviePlayer->play();
    } else {
        _moviePlayer->stop();
        // Resetting the skill id records that no skill's movie is playing any more.
        _movieSkillId = 0;
    }
    _moviePlayer->setVisible(on);
}

// Keeps the player for a later visibleMovie(true); removeMovie is the one that gives it up.
void GachaWnd::stopMovie()
{
    _isMovieOn = false;
    if (!_moviePlayer)
        return;
    _moviePlayer->stop();
    _movieSkillId = 0;
    _moviePlayer->setVisible(false);
}

void GachaWnd::removeMovie()
{
    if (_moviePlayer) {
        _moviePlayer->stop();
        _moviePlayer->removeFromParent();
        // The parent's reference is gone after the removal, so the pointer must not be used again.
        _moviePlayer = nullptr;
    }
    _movieSkillId = 0;
}

// --- Accelerometer and exit ---

void GachaWnd::onAcceleration(engine::Acceleration* acceleration, engine::Event* /*event*/)
{
    if (!acceleration)
        return;
    // The readings are in g; the products are taken in double and stored as floats.
    setPhysicsGravity(engine::Vec2(static_cast<float>(acceleration->x * TILT_GRAVITY_SCALE),
                                   static_cast<float>(acceleration->y * TILT_GRAVITY_SCALE)));
}

void GachaWnd::setPhysicsGravity(const engine::Vec2& gravity)
{
    // Without a scene, or in one that has no physics world, the request is dropped.
    engine::Scene* scene = getScene();
    if (scene && scene->getPhysicsWorld())
        scene->getPhysicsWorld()->setGravity(gravity);
}

void GachaWnd::onExit()
{
    BasePurchaseWnd::onExit();
    engine::Device::setAccelerometerEnabled(false);
    // Gravity belongs to the scene's physics world and not to this window, so the last tilt is
    // taken back on leaving.
    setPhysicsGravity(engine::Vec2(0, 0));
}

// --- Window framework hooks ---

bool GachaWnd::checkHasWnd()
{
    // Shop dialogs are attached to the main player, as getDstForOpenShopDialog tells the base, so
    // its children have to be searched as well.
    return checkHasWndInChildren(this) || checkHasWndInChildren(_mainPlayer);
}

int GachaWnd::getZOrderForOpenShopDialog()
{
    AnimationPartSprite* header =
        _mainPlayer ? _mainPlayer->spriteOfPart("menu_header_menu_header_1") : nullptr;
    // One level below the header, which therefore stays visible above a shop dialog: a header at
    // 50 gives 49. Without a header part the base's value is used.
    return header ? header->getLocalZOrder() - 1 : BasePurchaseWnd::getZOrderForOpenShopDialog();
}

engine::Node* GachaWnd::getDstForOpenShopDialog()
{
    return _mainPlayer;
}

void GachaWnd::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) {}

void GachaWnd::scrollViewDidScroll(engine::ui::ScrollView* /*view*/) {}

// --- Current page ---

GachaWnd::stGachaData* GachaWnd::getCurrentGachaData() const
{
    // Also covers the empty list, where index 0 is already out of range. Callers have to expect
    // null.
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(_gachaDataList.size()))
        return nullptr;
    return _gachaDataList[static_cast<size_t>(_currentIndex)].get();
}

EGachaType GachaWnd::getGachaType() const
{
    const stGachaData* page = getCurrentGachaData();
    // 0 is not a page kind; it means that there is no current page.
    return page ? page->gachaType : static_cast<EGachaType>(0);
}

int GachaWnd::getGachaId() const
{
    const stGachaData* page = getCurrentGachaData();
    // -1 is the same value GachaInfo gives for a gacha that is not open, and no page in the list
    // has it.
    return page ? page->gachaId : -1;
}

// Only looks up players already in the map; a page without one gives null, and none is created.
AnimationPlayer* GachaWnd::getGachaPlayer(int gachaId) const
{
    const auto it = _gachaPlayerMap.find(gachaId);
    return it == _gachaPlayerMap.end() ? nullptr : it->second;
}

AnimationPlayer* GachaWnd::getCurrentGachaPlayer() const
{
    return getGachaPlayer(getGachaId());
}

// Returns a pointer owned by the list, so it becomes invalid when makeGachaDataList rebuilds the
// pages.
GachaWnd::stGachaData* GachaWnd::getGachaData(int gachaId) const
{
    for (const auto& page : _gachaDataList)
        if (page->gachaId == gachaId)
            return page.get();
    return nullptr;
}
