/*
 * Runs the collection window: two list modes (character book and background book), the room with
 * its companion slots, the page slider, dialogs and tutorial steps. Lists are filtered and sorted
 * here, and the books draw from them, so a change goes through list, page count and book in that
 * order. Touches from book, slots and backgrounds share one press, owned by one finger, which
 * becomes a tap, a page flick or, after a delay, a drag. Slot edits change the player's own record
 * at once and set _changed; they reach the server when the window closes or before a garden dialog
 * opens. Delayed callbacks check the alive handle first.
 */
#include "Wnd/Collection/PomuListWnd.h"

#include "App/GameManager.h"
#include "App/MyPomuData.h"
#include "App/PlayerData.h"
#include "App/PlayerPomuData.h"
#include "App/PomuDeckData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/ResourcesManager.h"
#include "Core/TutorialManager.h"
#include "Core/UserDefaultKey.h"
#include "Data/GameInfo.h"
#include "Data/GardeningInfo.h"
#include "Data/PomuBackgroundData.h"
#include "Data/PomuInfo.h"
#include "Dialog/Collection/BgListSortDialog.h"
#include "Dialog/Collection/PmlistBgDetailDialog.h"
#include "Dialog/Collection/PmlistDetailDialog.h"
#include "Dialog/Collection/PmlistLevelUpConfirmDialog.h"
#include "Dialog/Collection/PmlistLevelUpDialog.h"
#include "Dialog/Collection/PmlistUnGainedDetailDialog.h"
#include "Dialog/Collection/PomuListSaveDataDialog.h"
#include "Dialog/Collection/PomuListSortDialog.h"
#include "Dialog/Collection/SaveConfirmLoadedDialog.h"
#include "Dialog/Collection/SaveConfirmSavedDialog.h"
#include "Dialog/Garden/GardenMainDialog.h"
#include "Dialog/Garden/GardenStrageDialog.h"
#include "Dialog/Profile/ProfileCardDialog.h"
#include "Game/Pomu/Pomu.h"
#include "Http/HttpInfo.h"
#include "Master/PomuMast.h"
#include "Master/TutorialMast.h"
#include "UI/BaseDialog.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"
#include "UI/Player/NumberSpriteCell.h"
#include "UI/UIManager.h"
#include "Wnd/Collection/BgListBook.h"
#include "Wnd/Collection/PmlistBook.h"

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Scheduler.h"
#include "engine/TextureCache.h"
#include "engine/Value.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int PAGE_NUMBER_STYLE = 6;
constexpr int SALE_KIND_SCORE_UP = 14;
constexpr int DRAG_GUIDE_Z = 100;
constexpr int SLOT_Z = 10;
const auto DRAG_ANIME = static_cast<PomuBase::EAnimeType>(50);
const engine::Color3B SORT_TEXT_COLOR(124, 97, 74);
constexpr float SORT_TEXT_SIZE = 18.0f;
const char* const DATA_KEY = "ui_pmlist";
const char* const SSBP = "ui/ui_pmlist.ssbp";
const char* const KNOB = "button_pmlist_page_page_1";

// Null when the player or the part is missing, so nested lookups can be chained without tests
// between them.
AnimationPlayer* nestedOf(AnimationPlayer* player, const std::string& part)
{
    return player && player->spriteOfPart(part) ? player->playerOfPart(part) : nullptr;
}

PlayerData* me() { return GameManager::getInstance()->getMyPlayerData(); }

// Rounds up, and an empty list still has one page so that page arithmetic has a valid first page:
// 16 entries give 2 pages, 17 give 3, 0 gives 1.
int pagesOf(size_t entries)
{
    return entries == 0 ? 1 : static_cast<int>((entries + PomuListWnd::PAGE_ENTRIES - 1) / PomuListWnd::PAGE_ENTRIES);
}

// A node's position is in its parent's space, so the parent converts it; a node without a parent
// is taken to be in world space already.
engine::Vec2 worldPositionOf(const engine::Node* node)
{
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

} // namespace

PomuListWnd::PomuListWnd()
{
    ResourcesManager::getInstance()->loadMedalTexture();
    ResourcesManager::getInstance()->loadProfilePictureTexture();
}

PomuListWnd* PomuListWnd::create() { return createWithCode(E_CREATE_DEFAULT); }

// A window that fails to initialise is deleted here, as it is not in the autorelease pool yet. On
// success the pool holds it until a parent does.
PomuListWnd* PomuListWnd::createWithCode(ECreateCode code)
{
    auto* wnd = new PomuListWnd();
    if (!wnd->initWithCode(code)) {
        delete wnd;
        return nullptr;
    }
    wnd->autorelease();
    return wnd;
}

PomuListWnd::~PomuListWnd()
{
    // The finger watch has a fixed priority and is bound to no node, so it does not go away with
    // the window and must be removed by hand.
    if (_fingerWatch)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_fingerWatch.get());
    // The holders go with the game manager, which may already be gone.
    if (PomuInfo* pomus = PomuInfo::getInstance()) {
        pomus->setEventBoostMode(false);
        pomus->setEventBoostPomuId(0);
    }
    if (ResourcesManager* resources = ResourcesManager::getInstance())
        resources->unloadAllRollingItemTexture();
}

// The order matters: the seen map and the sorted list come before the books, whose cells read
// both, and the slider comes after them. Buttons and listeners come last, and addListeners also
// builds the companion area, which badges the cells the book has registered.
bool PomuListWnd::initWithCode(ECreateCode code)
{
    if (!BasePurchaseWnd::initWithCode(code))
        return false;
    AnimationResourceManager* animations = AnimationResourceManager::getInstance();
    if (!animations->isDataKeyExists(DATA_KEY))
        animations->addData(SSBP);
    PlayerData* mine = me();
    if (mine) {
        // Takes a snapshot of which owned characters were shown before this visit. Book cells mark
        // characters as displayed while they are drawn, but the snapshot keeps the answer for the
        // whole visit.
        for (const auto& entry : mine->getPlayerPomuDataMap()) {
            const bool seen = UserDefaultKey::isAlreadyDisplayedPomu(entry.first);
            _pomuSeen[entry.first] = seen;
            if (!seen)
                _newFlags[1] = true;
        }
    }
    initPlayer(DATA_KEY, "anm_pmlist_main_2", "pmlist_main");
    if (!_mainPlayer)
        return false;

    _pomuList = PomuInfo::getInstance()->getPomuMastVec();
    _sortId = GameManager::getInstance()->getPomuListSortId();
    updateBackgroundDataList();
    sortList();

    if (mine) {
        // Keeps the slots as they are on opening for undo(); the background is kept in _bgAtOpen
        // for the same reason.
        const std::vector<int>& slots = mine->getMyPomuData().getSlots();
        for (size_t n = 0; n < slots.size() && n < _undoIds.size(); ++n)
            _undoIds[n] = slots[n];
    }
    _bgAtOpen = GardeningInfo::getInstance()->getSettingBackgroundId();

    // In place before the books and slots can start a press, so that the end of a finger's touch
    // is heard from the first press on.
    watchPressFinger();
    _pmlistPlayer = AnimationPlayer::create(DATA_KEY);
    _pmlistPlayer->play("anm_pmlist_main_inside/main_ch", 0, 0);
    _mainPlayer->addChildNode("inside", _pmlistPlayer, 0);
    _pmlistBook = PmlistBook::createWithPlayer(_pmlistPlayer->playerOfPart("set_pmlist_book_all"), this);
    if (_pmlistBook)
        addChild(_pmlistBook);
    _bgPlayer = AnimationPlayer::create(DATA_KEY);
    _bgPlayer->play("anm_pmlist_main_inside/main_bg", 0, 0);
    _mainPlayer->addChildNode("inside", _bgPlayer, 0);
    _bgListBook = BgListBook::createWithPlayer(_bgPlayer->playerOfPart("set_pmlist_book_bg"), this);
    if (_bgListBook)
        addChild(_bgListBook);
    _bgPlayer->setVisible(false);

    _pageCount[0] = pagesOf(_pomuList.size());
    _pageCount[1] = pagesOf(_bgList.size());
    // The book called setPage while it was being made, before there was a slider to show it; the
    // page is set again below once the slider exists.
    if (_mainPlayer->spriteOfPart("slider_page")) {
        _sliderPlayer = _mainPlayer->playerOfPart("slider_page");
        if (AnimationPlayer* knob = nestedOf(_sliderPlayer, KNOB))
            _pageCell = CommonUtil::SetNumberCellRight(nestedOf(knob, "num_set_right_num_page_1"), 1, PAGE_NUMBER_STYLE);
        std::weak_ptr<bool> alive = getAliveHandle();
        _mainPlayer->makeSlider("slider_page", KNOB, SLIDER_WIDTH, 0, [this, alive](float value, bool) {
            if (!alive.expired())
                onSliderChanged(value);
        });
    }
    _mainPlayer->setPartVisible("page_button_backup", false);
    // The book counts pages from 0, setPage and the slider from 1.
    const int stored = _pmlistBook ? _pmlistBook->getCurrentPage() : 0;
    setPage(stored + 1, true);
    setSliderValue(stored + 1);

    makeButtons();
    addListeners();
    return true;
}

void PomuListWnd::makeButtons()
{
    auto tappable = [this] { return isTapable(); };
    makeButton(_mainPlayer, "button_pmlist_close", [this](AnimationPartSprite*) { closeProc(E_RESULT_OK); });
    makeButton(_mainPlayer, "button_pmlist_autoset", [this](AnimationPartSprite*) { setOmakase(); });
    _mainPlayer->setPartVisible("button_strage", true);
    // With unsent edits the set is sent first and the dialog opens from the completion; without
    // them it opens straight away.
    makeButton(_mainPlayer, "button_strage", [this, tappable](AnimationPartSprite*) {
        if (!tappable())
            return;
        auto open = [this] { openDialogToFront(GardenStrageDialog::create(), nullptr); };
        if (!_changed) {
            open();
            return;
        }
        _changed = false;
        setMyPomuDataToServer(open);
    });
    makeButton(_mainPlayer, "button_pmlist_save", [this](AnimationPartSprite*) { openSaveDialog(true); });
    makeButton(_mainPlayer, "button_pmlist_load", [this](AnimationPartSprite*) { openSaveDialog(false); });
    makeButton(_mainPlayer, "button_pmlist_return", [this, tappable](AnimationPartSprite*) {
        if (tappable())
            undo();
    });
    makeButton(_mainPlayer, "button_pmlist_card", [this](AnimationPartSprite*) {
        openDialogToFrontIfTapable([] { return ProfileCardDialog::create(); }, nullptr);
    });
    _mainPlayer->setPartVisible("badge_icon_event", ProfileCardDialog::isOpenEventBg());
    // The share dialog belongs to the map screens; the button is left without an action until it exists.
    makeButton(_mainPlayer, "button_pmlist_camera", [](AnimationPartSprite*) {});
    makeButton(_mainPlayer, "button_sort", [this](AnimationPartSprite*) { openSortDialog(); });
    _mainPlayer->setPartVisible("button_footer_main_gacha", false);
    setBadgeIconNew();
    setBadgeScoreUpSale();
    setPageNum();
    setSortText();

    std::weak_ptr<bool> alive = getAliveHandle();
    // The pair works as a switch between the lists: true selects the backgrounds (mode 1), false
    // the characters (mode 0).
    _mainPlayer->makeCheckButton("button_compendium_pmlist", "button_room_pmlist", false, [this, alive](bool value) {
        if (!alive.expired())
            changeListMode(value ? 1 : 0);
    });
    setButton(_mainPlayer->getButton("button_compendium_pmlist"));
    setButton(_mainPlayer->getButton("button_room_pmlist"));
}

// Shows one player and book and hides the other, then refreshes what depends on the mode: badges,
// page total, sort text and list. _listMode must be set first, as those helpers read it.
void PomuListWnd::changeListMode(int mode)
{
    _listMode = mode == 1 ? 1 : 0;
    TutorialManager* tutorial = TutorialManager::getInstance();
    // While a tutorial plays and the background one is not completed, the background list is
    // forced, whichever button was pressed.
    if (!GameManager::getInstance()->isCompletedTutorial(BG_TUTORIAL_ID) && tutorial->isPlaying())
        _listMode = 1;
    if (_pmlistPlayer)
        _pmlistPlayer->setVisible(_listMode == 0);
    if (_pmlistBook)
        _pmlistBook->setVisible(_listMode == 0);
    if (_bgPlayer)
        _bgPlayer->setVisible(_listMode == 1);
    if (_bgListBook)
        _bgListBook->setVisible(_listMode == 1);
    setBadgeIconNew();
    setBadgeScoreUpSale();
    setPageNum();
    setSortText();
    sortList();
    reloadList();
}

void PomuListWnd::addListeners()
{
    // Sent by the companion manager after it changed its slots. The player's record follows at
    // once so that a rebuild of the room shows the new set; the server is told later.
    _eventManager.addListener(EventName::EVENT_EDIT_PMLST_MY_POMU, [this](engine::EventCustom*) {
        if (PlayerData* mine = me())
            mine->setMyPomuData(_manager.getMyPomuIdList());
        _changed = true;
    });
    _eventManager.addPomuLevelUpButtonPushedEventListener([this](int pomuId) {
        if (isTapable())
            openPomuLevelUpConfirmDialog(pomuId);
    });
    _eventManager.addListener(EventName::EVENT_UPDATE_COIN, [this](engine::EventCustom*) { reloadWnd(); });
    _eventManager.addListener(EventName::EVENT_CLOSE_DIALOG_POMU_LEVEL_UP, [this](engine::EventCustom*) { reloadWnd(); });
    // The event's value is a background id. It lives on the sender's stack (see endBgPress), so it
    // must be read within the handler and not kept.
    _eventManager.addListener(EventName::EVENT_OPEN_BG_DETAIL, [this](engine::EventCustom* event) {
        if (isBgTutorialLock())
            return;
        const auto* value = event ? static_cast<const engine::Value*>(event->getUserData()) : nullptr;
        if (value)
            openBgDetailDialog(value->asInt(), 0);
    });
    // The server gets unsent slot edits before the garden dialog opens. The flag is cleared before
    // the send, so edits made while the request runs set it again.
    _eventManager.addOpenGardenMainEventListener([this](int pomuId, int lineNo, int stepNo) {
        if (!_changed) {
            openGardenMainDialog(pomuId, 0, lineNo, stepNo);
            return;
        }
        _changed = false;
        setMyPomuDataToServer([this, pomuId, lineNo, stepNo] { openGardenMainDialog(pomuId, 0, lineNo, stepNo); });
    });
    _eventManager.addListener(EventName::EVENT_UPDATE_BACKGROUND_DATA,
                              [this](engine::EventCustom*) { updateBackgroundDataList(); });
    _eventManager.addListener(EventName::EVENT_GARDENING_RESULT, [this](engine::EventCustom*) { reloadWnd(); });
    makeMapHeader(_mainPlayer);
    makeOtomoArea();
    // Completing this tutorial makes the garden buttons appear, and the cells pick that up when
    // they are rebuilt.
    _eventManager.addListener(EventManager::EVENT_TUTORIAL_COMPLETED, [this](engine::EventCustom* event) {
        const auto* value = event ? static_cast<const engine::Value*>(event->getUserData()) : nullptr;
        if (value && value->asInt() == 401)
            reloadWnd();
    });
    // A drag in progress ends as if the finger had lifted: the drop is carried out and the hidden
    // image comes back. Freeing the touch id lets the next finger start a press. Without a hidden
    // image there is nothing to restore here.
    _eventManager.addListener(EventName::EVENT_ENTER_BACKGROUND, [this](engine::EventCustom*) {
        if (!_pressedPomu)
            return;
        endPomuPress();
        _pressTouchId = NO_TOUCH;
    });
}

bool PomuListWnd::isBgTutorialLock() const
{
    return !GameManager::getInstance()->isCompletedTutorial(BG_TUTORIAL_ID) && TutorialManager::getInstance()->isPlaying();
}

// --- Closing and sending ---

void PomuListWnd::closeProc(EResultCode code)
{
    if (!isTapable())
        return;
    // At least one companion is required: with no used slot a message opens and the window stays.
    if (_manager.getMyPomuIdList().empty()) {
        CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_HAVE_NO_POMU"),
                                        getLocalizedString("LS_TEXT_POMU_ILLUSTRATED"), CommonDialog::TYPE_CLOSE,
                                        nullptr);
        return;
    }
    // Blocks a second close and other gated actions while the request is on its way.
    setTapable(false);
    std::weak_ptr<bool> alive = getAliveHandle();
    // A refused send runs no completion: the window stays, my records untouched, under the client's error
    // dialog.
    setMyPomuDataToServer([this, alive, code] {
        if (!alive.expired())
            close(code);
    });
}

// Sends the slots and the room background together. done runs after the request completes and is
// dropped when the window is gone by then; it may be empty.
void PomuListWnd::setMyPomuDataToServer(const std::function<void()>& done)
{
    PlayerData* mine = me();
    if (!mine)
        return;
    // The request queue may outlive the window: the completion holds only the alive handle.
    std::weak_ptr<bool> alive = getAliveHandle();
    mine->setMyPomuDataToServer(_manager.getMyPomuIdList(), GardeningInfo::getInstance()->getSettingBackgroundId(),
                                [alive, done] {
                                    if (!alive.expired() && done)
                                        done();
                                },
                                true);
}

void PomuListWnd::onAndroidBackKeyReleased() { closeProc(E_RESULT_OK); }

bool PomuListWnd::checkHasWnd()
{
    return BaseWnd::checkHasWnd() || (_mainPlayer && checkHasWndInChildren(_mainPlayer));
}

// One below the header, so that dialogs opened at this order leave the header visible; without a
// header 2 is used.
int PomuListWnd::getZOrderForOpenShopDialog()
{
    engine::Node* header = _mainPlayer ? _mainPlayer->spriteOfPart("menu_header_menu_header_1") : nullptr;
    return header ? header->getLocalZOrder() - 1 : 2;
}

engine::Node* PomuListWnd::getDstForOpenShopDialog() { return _mainPlayer; }

// Runs one of several starts: the slot-unlock show, a running tutorial, or the jumps to the
// profile card or the boosted character. The unlock branch returns with input still closed, and
// finishOtomoExpand opens it.
void PomuListWnd::opened()
{
    scheduleUpdate();
    TutorialManager* tutorial = TutorialManager::getInstance();
    PlayerData* mine = me();
    if (tutorial->isPlayingMyPomuExpandTutorial() && mine && _formationPlayer) {
        const int n = mine->getMyPomuCount();
        std::weak_ptr<bool> alive = getAliveHandle();
        // A layout without the unlock effect goes straight to the finish; otherwise no end
        // callback would come and the window would stay closed to input.
        if (AnimationPlayer* unlock = nestedOf(_formationPlayer, commonutil::partName("eff_pomuunlock_%d", n))) {
            _formationPlayer->setPartVisible(commonutil::partName("eff_pomuunlock_%d", n), true);
            unlock->setPlayEndCallback([this, alive, n](ss::Player*) {
                if (!alive.expired())
                    finishOtomoExpand(n);
            });
            unlock->animeResume();
        } else {
            finishOtomoExpand(n);
        }
        AudioManager::getInstance()->playSE(101);
        _formationPlayer->setPartVisible(commonutil::partName("ui_otomolock_img_%d", n), false);
        return;
    }
    setTapable(true);
    if (tutorial->isPlaying()) {
        playTutorial(tutorial->getCurrentTutorial()->tutorialId);
        return;
    }
    if (GameManager::getInstance()->takeBeginnerMissionType() == BEGINNER_JUMP_PROFILE)
        openDialogToFront(ProfileCardDialog::create(), nullptr);
    PomuInfo* pomus = PomuInfo::getInstance();
    if (pomus->getEventBoostMode() && pomus->getEventBoostPomuId() != 0) {
        // Finds the boosted character in the sorted list and opens its page: index 19 is page 19 /
        // 8 = 2 counted from 0, shown as 3.
        size_t i = 0;
        while (i < _pomuList.size() && _pomuList[i]->pomuId != pomus->getEventBoostPomuId())
            ++i;
        int page = static_cast<int>(i / PAGE_ENTRIES);
        if (page >= _pageCount[0])
            page = 0;
        setPage(page + 1, false);
        gotoPageRapid(page);
    }
}

// Second half of the unlock show: the new slot's status box and effect, which makeOtomoArea kept
// hidden, appear, input opens and the tutorial goes on.
void PomuListWnd::finishOtomoExpand(int n)
{
    if (!_formationPlayer)
        return;
    const std::string status = commonutil::partName("set_status_%d", n);
    _formationPlayer->setPartVisible(status, true);
    if (AnimationPlayer* box = nestedOf(_formationPlayer, status)) {
        // The new slot is still empty, so its box must show neither score nor level-up button.
        for (const char* part : {"num_pomu_score_double", "num_pomu_score_mini", "badge_score_double", "button_score_up"})
            box->setPartVisible(part, false);
    }
    _formationPlayer->setPartVisible(commonutil::partName("eff_pomuset_%d", n), true);
    setTapable(true);
    if (const TutorialMast* step = TutorialManager::getInstance()->getCurrentTutorial())
        playTutorial(step->tutorialId);
}

// Sort order and page live on in the game manager: the next window reads the sort in initWithCode
// and its book the page in initWithPlayer. The owned-only filter is not kept.
void PomuListWnd::closed()
{
    GameManager::getInstance()->setPomuListSortId(_sortId);
    if (_pmlistBook)
        GameManager::getInstance()->setPomuListCurrentPage(_pmlistBook->getCurrentPage());
}

// Besides the buttons this opens or closes the three touch inputs: taps, character drags and
// background drags. A tutorial that closed them can open one again, as playDragGuide does.
void PomuListWnd::setEnabledAllButtonAction(bool enabled)
{
    BasePurchaseWnd::setEnabledAllButtonAction(enabled);
    for (AnimationPartSprite* button : _otomoButtons)
        button->setButtonActivate(enabled);
    _tapInput = _pomuDragInput = _bgDragInput = enabled;
    _manager.setBtnEnabled(enabled);
    if (_pmlistBook) {
        for (AnimationPartSprite* button : _pmlistBook->getButtonList())
            button->setEnabledButton(enabled);
        _pmlistBook->enabledLevelUpButton(enabled);
    }
}

// --- Lists ---

void PomuListWnd::reloadWnd()
{
    // Lists first, then the book that draws them, then the companion area, whose badges must land
    // on the newly made cells.
    updateBackgroundDataList();
    sortList();
    setBadgeIconNew();
    setBadgeScoreUpSale();
    reloadList();
    makeOtomoArea();
}

// Refills the list with plain pointers to entries owned by GardeningInfo, so it must run again
// when that data changes. The entries come in map order; callers that need the chosen order call
// sortList afterwards.
void PomuListWnd::updateBackgroundDataList()
{
    _bgList.clear();
    _bgSeen.clear();
    _newFlags[0] = false;
    for (const auto& entry : GardeningInfo::getInstance()->getPomuBackgroundDataMap()) {
        _bgList.push_back(entry.second.get());
        const bool seen = UserDefaultKey::isAlreadyDisplayedBg(entry.first);
        _bgSeen[entry.first] = seen;
        if (!seen)
            _newFlags[0] = true;
    }
    _pageCount[1] = pagesOf(_bgList.size());
    if (_bgListBook)
        _bgListBook->setPageNum();
}

void PomuListWnd::sortList()
{
    if (_listMode == 0)
        sortPomu(_sortId, _ownedOnly);
    else
        sortBg(_bgSortId);
}

// Starts again from the full master list, so that turning the filter off brings the removed rows
// back. The page counts follow the filtered size before sorting, and a sort id outside 0 to 3
// keeps the master order.
void PomuListWnd::sortPomu(int sortId, bool ownedOnly)
{
    PomuInfo* pomus = PomuInfo::getInstance();
    PlayerData* mine = me();
    _pomuList = pomus->getPomuMastVec();
    if (ownedOnly) {
        _pomuList.erase(std::remove_if(_pomuList.begin(), _pomuList.end(),
                                       [mine](const PomuMast* row) { return !mine || !mine->getPlayerPomuData(row->pomuId); }),
                        _pomuList.end());
    }
    _pageCount[0] = pagesOf(_pomuList.size());
    if (_pmlistBook)
        _pmlistBook->setPageNum();
    if (sortId < 0 || sortId > 3)
        return;
    auto score = [mine](const PomuMast* row) { return mine ? mine->getPomuScore(row->pomuId, false) : 50; };
    // Released characters come before unreleased ones under each sort id. Then 1 puts high scores
    // first, 2 low scores first and 3 groups by pomuGroupId. Ties, and sort id 0, fall back to
    // dispOrder: under id 1, scores 300 and 300 with orders 7 and 4 put 4 first.
    std::sort(_pomuList.begin(), _pomuList.end(), [&](const PomuMast* a, const PomuMast* b) {
        const bool da = pomus->isDelivered(a->pomuId);
        const bool db = pomus->isDelivered(b->pomuId);
        if (da != db)
            return da;
        if (sortId == 1 || sortId == 2) {
            const int sa = score(a);
            const int sb = score(b);
            if (sa != sb)
                return sortId == 1 ? sa > sb : sa < sb;
        } else if (sortId == 3 && a->pomuGroupId != b->pomuGroupId) {
            return a->pomuGroupId < b->pomuGroupId;
        }
        return a->dispOrder < b->dispOrder;
    });
}

// Id 0 puts backgrounds without a character (id 0) first, then those of released characters, then
// display order. Id 1 puts the latest date first. The stable sort keeps ties in map order, and
// other ids change nothing.
void PomuListWnd::sortBg(int sortId)
{
    PomuInfo* pomus = PomuInfo::getInstance();
    if (sortId == 0) {
        auto order = [pomus](const PomuBackgroundData* d) {
            const PomuMast* row = pomus->GetPomuMast(d->getPomuId());
            return row ? row->dispOrder : 0;
        };
        std::stable_sort(_bgList.begin(), _bgList.end(), [&](const PomuBackgroundData* a, const PomuBackgroundData* b) {
            if ((a->getPomuId() == 0) != (b->getPomuId() == 0))
                return a->getPomuId() == 0;
            const bool da = pomus->isDelivered(a->getPomuId());
            const bool db = pomus->isDelivered(b->getPomuId());
            if (da != db)
                return da;
            return order(a) < order(b);
        });
    } else if (sortId == 1) {
        std::stable_sort(_bgList.begin(), _bgList.end(), [](const PomuBackgroundData* a, const PomuBackgroundData* b) {
            return a->getGetDate() > b->getGetDate();
        });
    }
}

// Rebuilds the book of the current mode; the hidden one is left as it is and gets rebuilt when
// changeListMode switches to it.
void PomuListWnd::reloadList()
{
    if (_listMode == 0 && _pmlistBook)
        _pmlistBook->make();
    else if (_listMode == 1 && _bgListBook)
        _bgListBook->make();
}

// Characters missing from the snapshot count as seen. So one gained during this visit gets no new
// mark until the window is opened again.
bool PomuListWnd::isPomuSeen(int pomuId) const
{
    auto it = _pomuSeen.find(pomuId);
    return it == _pomuSeen.end() || it->second;
}

// As with characters, an id that is not in the map counts as seen.
bool PomuListWnd::isBgSeen(int backgroundId) const
{
    auto it = _bgSeen.find(backgroundId);
    return it == _bgSeen.end() || it->second;
}

// --- Page slider ---

void PomuListWnd::setPage(int page, bool moveKnob)
{
    // page counts from 1. moveKnob is false when the knob itself caused the change, as moving it
    // then would pull it from under the finger.
    _shownPage = page;
    if (_pageCell)
        _pageCell->setNumber(page);
    if (!moveKnob || !_sliderPlayer)
        return;
    // Spreads the pages evenly over the track, first page at 0 and last at the full width: page 3
    // of 5 on a 596 track is 2 * 596 / 4 = 298. With fewer than two pages the division by pages -
    // 1 is skipped.
    const int pages = _pageCount[_listMode];
    const float x = pages < 2 ? 0.0f : static_cast<float>(page - 1) * SLIDER_WIDTH / static_cast<float>(pages - 1);
    _sliderPlayer->movePart(KNOB, x, 0);
}

// Gives the slider its own value for the page, with the same spacing as the knob in setPage, so
// that the two agree.
void PomuListWnd::setSliderValue(int page)
{
    if (!_sliderPlayer)
        return;
    const int pages = _pageCount[_listMode];
    _sliderPlayer->setSliderValue(pages < 2 ? 0.0f
                                            : static_cast<float>(page - 1) * SLIDER_WIDTH / static_cast<float>(pages - 1));
}

void PomuListWnd::onSliderChanged(float value)
{
    // Rounds to the nearest page: with 5 pages a step is 596 / 4 = 149, so a value of 0.6 is 357.6
    // / 149 = 2.4, plus 0.5 and cut to 2, which is page 3.
    const int pages = _pageCount[_listMode];
    if (pages < 1) {
        setPage(0, false);
        return;
    }
    // One page has nowhere to slide: page 1 whatever the knob (the step 596 / (n - 1) would divide by zero).
    const int page = pages == 1 ? 1
                                : static_cast<int>(value * SLIDER_WIDTH / (SLIDER_WIDTH / static_cast<float>(pages - 1)) +
                                                   0.5f) +
                                      1;
    setPage(page, false);
    // The book counts from 0, hence the minus one.
    gotoPageRapid(page - 1);
}

void PomuListWnd::gotoPageRapid(int page)
{
    if (_listMode == 0 && _pmlistBook)
        _pmlistBook->gotoPageRapid(page);
    else if (_listMode == 1 && _bgListBook)
        _bgListBook->gotoPageRapid(page);
}

// Writes the total next to the page number; the current page is written by setPage. It must follow
// a change of mode or of list size.
void PomuListWnd::setPageNum()
{
    AnimationPlayer* knob = nestedOf(_sliderPlayer, KNOB);
    if (knob)
        CommonUtil::SetNumberCellRight(nestedOf(knob, "num_set_right_num_page_2"), _pageCount[_listMode], PAGE_NUMBER_STYLE);
}

// The text key is built from mode and sort id: sort 2 in the character list reads
// LS_TEXT_POMU_SORT_2.
void PomuListWnd::setSortText()
{
    AnimationPlayer* button = nestedOf(_mainPlayer, "button_sort");
    if (!button)
        return;
    const std::string key = commonutil::partName(_listMode == 0 ? "LS_TEXT_POMU_SORT_%d" : "LS_TEXT_BG_SORT_%d",
                                     _listMode == 0 ? _sortId : _bgSortId);
    button->setSystemText("ui_systemfont_sort", getLocalizedString(key.c_str()), SORT_TEXT_SIZE, SORT_TEXT_COLOR);
}

void PomuListWnd::setBadgeIconNew()
{
    // The mark points to the list that is not open: in the character list it tells of unseen
    // backgrounds (flag 0), in the background list of unseen characters (flag 1).
    if (_mainPlayer)
        _mainPlayer->setPartVisible("badge_icon_new", _listMode == 0 ? _newFlags[0] : _newFlags[1]);
}

void PomuListWnd::setBadgeScoreUpSale()
{
    if (_mainPlayer)
        _mainPlayer->setPartVisible("badge_icon_coin_half_2",
                                    GameInfo::getInstance()->getOpenSaleEventData(SALE_KIND_SCORE_UP) != nullptr);
}

// --- Dialogs ---

void PomuListWnd::openSortDialog()
{
    if (!isTapable())
        return;
    std::weak_ptr<bool> alive = getAliveHandle();
    if (_listMode == 0) {
        // The close handler holds a reference to the dialog, because it reads the chosen sort and
        // filter from it after the dialog has closed.
        engine::RefPtr<PomuListSortDialog> dialog(PomuListSortDialog::createWithSortId(_sortId, _ownedOnly));
        if (!dialog)
            return;
        openDialogToFront(dialog.get(), [this, alive, dialog](EResultCode code) {
            if (alive.expired() || code != E_RESULT_OK)
                return;
            // OK without a change skips the sort and the rebuild of the page.
            if (dialog->getSortId() == _sortId && dialog->getFilter() == _ownedOnly)
                return;
            const bool filterChanged = dialog->getFilter() != _ownedOnly;
            _sortId = dialog->getSortId();
            _ownedOnly = dialog->getFilter();
            setSortText();
            sortList();
            if (filterChanged && _pmlistBook) {
                // The filtered list has its own pages: back to the first one.
                _pmlistBook->gotoPageRapid(0);
                setPage(1, true);
                setSliderValue(1);
            }
            setPageNum();
            reloadList();
        });
        return;
    }
    engine::RefPtr<BgListSortDialog> dialog(BgListSortDialog::createWithSortId(_bgSortId));
    if (!dialog)
        return;
    openDialogToFront(dialog.get(), [this, alive, dialog](EResultCode code) {
        if (alive.expired() || code != E_RESULT_OK)
            return;
        _bgSortId = dialog->getSortId();
        setSortText();
        sortList();
        reloadList();
    });
}

// Finds the neighbour of a character in the current sort order and hands it to open: code 104
// looks forward with mode 2, otherwise backward with mode 1. Unreleased entries are skipped, and
// at either end, or when the filter dropped the character, nothing opens.
void PomuListWnd::stepDetail(int pomuId, EResultCode code, const std::function<void(int, int)>& open)
{
    PomuInfo* pomus = PomuInfo::getInstance();
    auto at = std::find_if(_pomuList.begin(), _pomuList.end(), [pomuId](const PomuMast* row) { return row->pomuId == pomuId; });
    if (at == _pomuList.end())
        return;
    if (code == static_cast<EResultCode>(104)) {
        for (auto it = at + 1; it != _pomuList.end(); ++it) {
            if (pomus->isDelivered((*it)->pomuId)) {
                open((*it)->pomuId, 2);
                return;
            }
        }
        return;
    }
    // Steps back before reading, so the starting entry is not tested and the first entry still is.
    for (auto it = at; it != _pomuList.begin();) {
        --it;
        if (pomus->isDelivered((*it)->pomuId)) {
            open((*it)->pomuId, 1);
            return;
        }
    }
}

// Owned characters get the full dialog, others the one for characters not gained. Codes 103 and
// 104 ask for the previous or next entry, which opens through this method again and so picks the
// right dialog for it.
void PomuListWnd::openPomuDetailDialog(int pomuId, int pageMode)
{
    const PlayerData* mine = me();
    BaseWnd* dialog = mine && mine->getPlayerPomuData(pomuId)
                          ? static_cast<BaseWnd*>(PmlistDetailDialog::createWithPomuId(pomuId, pageMode))
                          : static_cast<BaseWnd*>(PmlistUnGainedDetailDialog::createWithPomuId(pomuId, pageMode));
    std::weak_ptr<bool> alive = getAliveHandle();
    openDialog(
        dialog,
        [this, alive, pomuId](EResultCode code) {
            if (alive.expired())
                return;
            if (code == static_cast<EResultCode>(103) || code == static_cast<EResultCode>(104)) {
                stepDetail(pomuId, code, [this](int id, int mode) { openPomuDetailDialog(id, mode); });
                return;
            }
            setBadgeScoreUpSale();
        },
        getZOrderForOpenShopDialog(), getDstForOpenShopDialog());
}

// Steps through the background list like the character dialogs, but without skipping entries. The
// position is looked up after the dialog closes, because the list may have been refilled and
// sorted meanwhile.
void PomuListWnd::openBgDetailDialog(int backgroundId, int pageMode)
{
    std::weak_ptr<bool> alive = getAliveHandle();
    openDialogToFront(PmlistBgDetailDialog::createWithPomuId(backgroundId, pageMode), [this, alive, backgroundId](EResultCode code) {
        if (alive.expired())
            return;
        auto at = std::find_if(_bgList.begin(), _bgList.end(),
                               [backgroundId](const PomuBackgroundData* d) { return d->getPomuId() == backgroundId; });
        if (at == _bgList.end())
            return;
        if (code == static_cast<EResultCode>(104) && at + 1 != _bgList.end())
            openBgDetailDialog((*(at + 1))->getPomuId(), 2);
        else if (code == static_cast<EResultCode>(103) && at != _bgList.begin())
            openBgDetailDialog((*(at - 1))->getPomuId(), 1);
    });
}

// A direction other than 0 comes from stepping between characters and selects the other create
// call; then lineNo and stepNo are not used. A first opening passes 0 with its line and step.
void PomuListWnd::openGardenMainDialog(int pomuId, int direction, int lineNo, int stepNo)
{
    GardenMainDialog* dialog = direction != 0 ? GardenMainDialog::createWithPomuId(pomuId, direction)
                                              : GardenMainDialog::createWithPomuId(pomuId, lineNo, stepNo);
    std::weak_ptr<bool> alive = getAliveHandle();
    openDialogToFront(dialog, [this, alive, pomuId](EResultCode code) {
        if (alive.expired())
            return;
        if (code == static_cast<EResultCode>(103) || code == static_cast<EResultCode>(104)) {
            stepDetail(pomuId, code, [this](int id, int mode) { openGardenMainDialog(id, mode, 0, 0); });
            return;
        }
        if (const TutorialMast* step = TutorialManager::getInstance()->getCurrentTutorial())
            playTutorial(step->tutorialId);
    });
}

// Loops as long as it can: confirm, level-up dialog, then confirm again if the character can still
// gain a level. Cancelling the confirmation ends the chain.
void PomuListWnd::openPomuLevelUpConfirmDialog(int pomuId)
{
    std::weak_ptr<bool> alive = getAliveHandle();
    openDialogToFront(PmlistLevelUpConfirmDialog::createWithPomuId(pomuId), [this, alive, pomuId](EResultCode code) {
        if (alive.expired() || code != E_RESULT_OK)
            return;
        openDialogToFront(PmlistLevelUpDialog::createWithPomuId(pomuId), [this, alive, pomuId](EResultCode) {
            const PlayerData* mine = me();
            if (!alive.expired() && mine && mine->isPomuLevelupAble(pomuId))
                openPomuLevelUpConfirmDialog(pomuId);
        });
        // Runs while the level-up dialog is open, so the new score and buttons are already in
        // place behind it.
        reloadWnd();
    });
}

// --- Save slots ---

void PomuListWnd::openSaveDialog(bool save)
{
    if (!isTapable())
        return;
    engine::RefPtr<PomuListSaveDataDialog> dialog(PomuListSaveDataDialog::createWithSave(save));
    if (!dialog)
        return;
    std::weak_ptr<bool> alive = getAliveHandle();
    openDialogToFront(dialog.get(), [this, alive, dialog, save](EResultCode code) {
        if (alive.expired() || code != E_RESULT_OK)
            return;
        if (save)
            saveDeck(dialog->getSelectedSlot());
        else
            loadDeck(dialog->getSelectedSlot());
    });
}

void PomuListWnd::saveDeck(int slot)
{
    if (slot < 1 || slot > PomuListSaveDataDialog::SLOT_NUM)
        return;
    std::weak_ptr<bool> alive = getAliveHandle();
    // Slot n is kept as deck n - 1, the number the server's deck rows carry, so it reads back in the same slot.
    HttpInfo::getInstance()->reqPomuDeckSave(
        [this, alive](HttpData* data) {
            if (!data || alive.expired())
                return;
            openDialogToFront(SaveConfirmSavedDialog::create(), nullptr);
        },
        slot - 1, _manager.getMyPomuIdList(), GardeningInfo::getInstance()->getSettingBackgroundId());
}

// The stored set replaces the player's record and the room background. Both must be in place
// before reloadWnd, since makeOtomoArea fills the slots and picks the room from them. The deck
// counts as an unsent edit and reaches the server later.
void PomuListWnd::loadDeck(int slot)
{
    PlayerData* mine = me();
    const PomuDeckData* deck = mine ? mine->getPomuDeckData(slot - 1) : nullptr;
    if (!deck)
        return;
    // Slot n takes my record of the deck's n-th id: an id with no record (0, or a character I do not own)
    // leaves that slot empty, and the slots past a short deck's end are empty.
    mine->setMyPomuData(deck->pomuIdList);
    GardeningInfo::getInstance()->setSettingBackgroundId(deck->backgroundId);
    reloadWnd();
    openDialogToFront(SaveConfirmLoadedDialog::create(), nullptr);
    _changed = true;
}

// Goes back to the set and background from the opening of the window, not to the last step. The
// result is marked as an edit because a garden dialog may have sent the newer set already.
void PomuListWnd::undo()
{
    PlayerData* mine = me();
    if (!mine)
        return;
    mine->setMyPomuData(_undoIds);
    GardeningInfo::getInstance()->setSettingBackgroundId(_bgAtOpen);
    reloadWnd();
    _changed = true;
}

void PomuListWnd::setOmakase()
{
    if (!isTapable())
        return;
    _manager.setOmakase();
    _changed = true;
}

// --- The room and its companions ---

void PomuListWnd::changeRoomBg()
{
    if (!_formationPlayer)
        return;
    // The id is padded to four digits: background 12 loads room/ro_0012.png. Without a texture the
    // room keeps its present picture.
    const std::string path = commonutil::partName("room/ro_%04d.png", GardeningInfo::getInstance()->getSettingBackgroundId());
    _roomTexture = engine::TextureCache::getInstance()->addImage(path);
    if (_roomTexture)
        _formationPlayer->changeCellMapTexture("ui_dummy_ro", _roomTexture);
}

// Rebuilds the room from the player's record. The old boxes are cleared first, then come the
// formation for the background, the locks, an empty box for each open slot, and last the
// characters and their book badges. Edits that are not in the record yet would be lost here.
void PomuListWnd::makeOtomoArea()
{
    if (!_mainPlayer)
        return;
    _manager.clearMyPomu();
    _otomoButtons.clear();
    const int background = GardeningInfo::getInstance()->getSettingBackgroundId();
    _formationPlayer = UIManager::getOtomoFormationPlayer(_mainPlayer, background);
    if (!_formationPlayer)
        return;
    _formationId = PomuInfo::getInstance()->getFormationId(background);
    _manager.setFormationId(_formationId);
    changeRoomBg();
    CommonUtil::HideParts(_formationPlayer, "wait_1_l_%d", 1, 3);
    CommonUtil::HideParts(_formationPlayer, "wait_1_r_%d", 1, 3);
    CommonUtil::HideParts(_formationPlayer, "wait_2_r_%d", 2, 3);
    CommonUtil::HideParts(_formationPlayer, "eff_pomuunlock_%d", 2, 3);
    PlayerData* mine = me();
    // Without player data one slot is open; a count above SLOT_NUM is cut to it.
    const int capacity = std::min(mine ? mine->getMyPomuCount() : 1, MyPomuData::SLOT_NUM);
    // During the unlock tutorial the newest slot still looks locked: with capacity 3 shown is 2,
    // so lock 3 is visible and slot 3's box hidden until opened() plays the unlock. Its box is
    // made all the same.
    const int shown = capacity - (TutorialManager::getInstance()->isPlayingMyPomuExpandTutorial() ? 1 : 0);
    _formationPlayer->setPartVisible("ui_otomolock_img_2", shown < 2);
    _formationPlayer->setPartVisible("ui_otomolock_img_3", shown < 3);
    for (int i = shown + 1; i <= 3; ++i) {
        _formationPlayer->setPartVisible(commonutil::partName("eff_pomuset_%d", i), false);
        _formationPlayer->setPartVisible(commonutil::partName("set_status_%d", i), false);
    }
    for (int i = 1; i <= capacity; ++i) {
        // Each slot begins with the invalid character; addMyPomu further down puts the real ones
        // in.
        Pomu* node = makeMyPomuImg(PomuInfo::POMU_ID_INVALID);
        _formationPlayer->addChildNode(commonutil::partName("scale_%d", i), node, SLOT_Z);
        _manager.addMyPomuBox(node, _formationPlayer->playerOfPart(commonutil::partName("scale_%d", i)),
                              _formationPlayer->playerOfPart(commonutil::partName("set_status_%d", i)),
                              _formationPlayer->playerOfPart(commonutil::partName("eff_pomuset_%d", i)));
    }
    // Clears old marks before setting those of the record, so a character that left the set loses
    // its badge in the book.
    _manager.clearMyPomuBadge();
    if (mine) {
        for (int id : mine->getMyPomuData().getMyPomuIdList()) {
            _manager.addMyPomu(id);
            _manager.setMyPomuBadge(id);
        }
    }
    _manager.playMyPomuWait();
    _formationPlayer->setPartVisible("button_pmlist_view_on", false);
    _formationPlayer->setPartVisible("button_pmlist_view_off", false);
}

// The handlers get the node and not the id, because a slot's node stays while its character
// changes; the id is read at the moment of the touch.
Pomu* PomuListWnd::makeMyPomuImg(int pomuId)
{
    Pomu* node = Pomu::createWithPomuIdForImageOnly(pomuId);
    if (!node)
        return nullptr;
    std::weak_ptr<bool> alive = getAliveHandle();
    node->setOnTapped([this, alive, node](PomuBase*) {
        if (!alive.expired())
            onMyPomuTapped(node);
    });
    node->setOnTouchBegan([this, alive, node](engine::Touch* touch, engine::Event*) {
        if (!alive.expired())
            onMyPomuTouchBegan(node, touch);
    });
    node->setOnTouchMoved([this, alive, node](engine::Touch* touch, engine::Event*) {
        if (!alive.expired())
            onMyPomuTouchMoved(node, touch);
    });
    node->setOnTouchEnded([this, alive](engine::Touch* touch, engine::Event*) {
        if (!alive.expired())
            onPomuTouchEnded(touch);
    });
    return node;
}

// The copy that follows the finger. It has no handlers: the touch stays with the image where the
// press began.
Pomu* PomuListWnd::makePomuImg(int pomuId)
{
    Pomu* image = Pomu::createWithPomuIdForImageOnly(pomuId);
    if (image)
        image->playPmlistAnime(DRAG_ANIME, false, nullptr);
    return image;
}

// The finger's place is in world space, so it is converted to the space of the node's parent.
// Without a parent nothing moves.
void PomuListWnd::moveUnderFinger(engine::Node* node, engine::Touch* touch)
{
    if (node && touch && node->getParent())
        node->setPosition(node->getParent()->convertToNodeSpace(touch->getLocation()));
}

// --- Touches ---

void PomuListWnd::onPomuTapped(int pomuId, PomuBase* pomu, bool allowed, bool fromSlot)
{
    (void)pomu;
    // The press's own finger has ended its press before its tap comes: this lift is another finger's.
    if (_pressTouchId != NO_TOUCH)
        return;
    const bool detailTutorial = TutorialManager::getInstance()->isPlayingPomuDetailTutorial();
    // In the detail tutorial a tap on a slot passes even while the window is closed to input.
    // Other taps need an open window and open tap input.
    const bool gate = (isTapable() && (_tapInput || (detailTutorial && fromSlot))) ||
                      (!isTapable() && detailTutorial && fromSlot);
    // A finger that moved beyond the tap radius was flicking or dragging, so its lift opens
    // nothing. The tutorial and the background list skip this test.
    const bool how = detailTutorial || (!_moved && allowed) || _listMode != 0;
    if (gate && how)
        openPomuDetailDialog(pomuId, 0);
}

// Records the start of a possible drag; tap, flick or drag is decided later by movement and time.
// takePress comes last in the condition because it claims the finger, which must not happen for a
// press that is refused.
void PomuListWnd::onPomuTouchBegan(Pomu* image, engine::Touch* touch)
{
    (void)image;
    if (_listMode != 0 || !isTapable() || !_pomuDragInput || !touch || !takePress(touch))
        return;
    _touchStartTime = GameManager::getInstance()->getRealCurrentTimeInMillisec();
    _touchStart = touch->getLocation();
    _moved = false;
    _dragPending = true;
    // Reads the drag image when it runs, not now: a press that never became a drag has none, and
    // the manager is then not called.
    _dragEnd = [this] {
        if (_dragImage)
            _manager.onPomuTouchEnded(_dragImage->getPomuId());
    };
}

// Time decides what a move means: before DRAG_DELAY_MS it goes to the page flick, after it a drag
// starts once. The drag begins on a move, so a finger held quite still starts none.
void PomuListWnd::onPomuTouchMoved(Pomu* image, int pomuId, engine::Touch* touch)
{
    if (_listMode != 0 || !isTapable() || !_pomuDragInput || !ownsPress(touch))
        return;
    const PlayerData* mine = me();
    // The character must be owned and not yet in a slot, so a drag from the book cannot put it in
    // twice.
    const bool dragAllowed = mine && mine->getPlayerPomuData(pomuId) && !_manager.isMyPomu(pomuId);
    if (touch->getLocation().distance(_touchStart) > TAP_RADIUS)
        _moved = true;
    const int64_t age = GameManager::getInstance()->getRealCurrentTimeInMillisec() - _touchStartTime;
    if (dragAllowed && _dragPending && age >= DRAG_DELAY_MS) {
        _dragPending = false;
        // The pressed image is hidden while its copy follows the finger; endPomuPress shows it
        // again.
        _pressedPomu = image;
        _dragImage = makePomuImg(pomuId);
        if (_dragImage)
            addChild(_dragImage, DRAG_IMAGE_Z);
        if (image)
            image->setVisible(false);
        _manager.onPomuTouchBegan();
    }
    if (_dragImage) {
        moveUnderFinger(_dragImage, touch);
        _manager.onPomuTouchMoved(touch, _dragImage);
    }
    if (isTapable() && _pomuDragInput && !TutorialManager::getInstance()->isPlaying() && age < DRAG_DELAY_MS &&
        _pmlistBook)
        _pmlistBook->flipPage(touch);
}

void PomuListWnd::onPomuTouchEnded(engine::Touch* touch)
{
    if (!ownsPress(touch))
        return;
    endPomuPress();
    _pressTouchId = NO_TOUCH;
}

// Shared end for lifts, lost touches and going to the background. The drop runs first because it
// takes the id from the drag image, then the image goes and the pressed one reappears. With no
// drag running it does little, so calling it twice does no harm.
void PomuListWnd::endPomuPress()
{
    if (_listMode == 0 && _dragImage && _pomuDragInput && _dragEnd) {
        // The handler is moved out and the member emptied before the call, so a drop that leads
        // back here cannot run it a second time.
        std::function<void()> end = std::move(_dragEnd);
        _dragEnd = nullptr;
        end();
    }
    if (_dragImage) {
        _dragImage->removeFromParent();
        _dragImage = nullptr;
    }
    if (_pressedPomu)
        _pressedPomu->setVisible(true);
    _pressedPomu = nullptr;
}

void PomuListWnd::onMyPomuTapped(Pomu* node)
{
    if (!node)
        return;
    // Used slots come first, so an index below the count is used: with 2 of 3 slots filled, index
    // 2 is empty. An unknown node gives the capacity, which is not below the count either.
    const bool used = _manager.getMyPomuIndex(static_cast<const engine::Node*>(node)) < _manager.getMyPomuCount();
    onPomuTapped(node->getPomuId(), node, used, true);
}

// The same press as in the book, but the end goes to the manager's slot handler, which remembers
// the dragged slot itself and needs no id.
void PomuListWnd::onMyPomuTouchBegan(Pomu* node, engine::Touch* touch)
{
    if (_listMode != 0 || !isTapable() || !_pomuDragInput || !touch || !takePress(touch))
        return;
    _touchStartTime = GameManager::getInstance()->getRealCurrentTimeInMillisec();
    _touchStart = touch->getLocation();
    _moved = false;
    _dragPending = true;
    _dragEnd = [this] { _manager.onMyPomuTouchEnded(); };
    (void)node;
}

void PomuListWnd::onMyPomuTouchMoved(Pomu* node, engine::Touch* touch)
{
    if (_listMode != 0 || !isTapable() || !_pomuDragInput || !ownsPress(touch) || !node)
        return;
    const bool used = _manager.getMyPomuIndex(static_cast<const engine::Node*>(node)) < _manager.getMyPomuCount();
    if (touch->getLocation().distance(_touchStart) > TAP_RADIUS)
        _moved = true;
    const int64_t age = GameManager::getInstance()->getRealCurrentTimeInMillisec() - _touchStartTime;
    // An empty slot cannot be dragged. As in the book, the pending flag keeps a press from
    // starting a second drag.
    if (used && _dragPending && age >= DRAG_DELAY_MS) {
        _dragPending = false;
        _pressedPomu = node;
        _dragImage = makePomuImg(node->getPomuId());
        if (_dragImage)
            addChild(_dragImage, DRAG_IMAGE_Z);
        node->setVisible(false);
        _manager.onMyPomuTouchBegan(node);
    }
    // Slot moves are not passed to the page flick, unlike those from the book.
    if (_dragImage) {
        moveUnderFinger(_dragImage, touch);
        _manager.onMyPomuTouchMoved(touch);
    }
}

// Background presses share the finger, start time and moved flag with character presses; the list
// mode keeps the two kinds apart. _pressedBgId is -1 while no background is pressed.
void PomuListWnd::onBgTouchBegan(int backgroundId, engine::Touch* touch)
{
    if (_listMode != 1 || !isTapable() || !_bgDragInput || !touch || !takePress(touch))
        return;
    _touchStartTime = GameManager::getInstance()->getRealCurrentTimeInMillisec();
    _touchStart = touch->getLocation();
    _moved = false;
    _dragPending = true;
    _pressedBgId = backgroundId;
}

void PomuListWnd::onBgTouchMoved(int backgroundId, engine::Touch* touch)
{
    (void)backgroundId;
    if (_listMode != 1 || !isTapable() || !_bgDragInput || !ownsPress(touch) || _pressedBgId == -1)
        return;
    if (touch->getLocation().distance(_touchStart) > TAP_RADIUS)
        _moved = true;
    const int64_t age = GameManager::getInstance()->getRealCurrentTimeInMillisec() - _touchStartTime;
    if (_dragPending && age >= DRAG_DELAY_MS && !_bgDragIcon) {
        // Cleared before the texture is loaded, so a room picture that cannot be had is not asked
        // for again on each move; the press then goes on without an icon.
        _dragPending = false;
        if (engine::Texture2D* room = ResourcesManager::getInstance()->loadRoomBgTexture(_pressedBgId)) {
            _bgDragIcon = AnimationPlayer::create(DATA_KEY);
            _bgDragIcon->play("pmlist_icon_room/icon_room", 0, 0);
            _bgDragIcon->changeCellMapTexture("ui_dummy_ro", room);
            addChild(_bgDragIcon, DRAG_IMAGE_Z);
        }
    }
    if (_bgDragIcon)
        moveUnderFinger(_bgDragIcon, touch);
    if (isTapable() && !TutorialManager::getInstance()->isPlaying() && age < DRAG_DELAY_MS && _bgListBook)
        _bgListBook->flipPage(touch);
}

void PomuListWnd::onBgTouchEnded(int backgroundId, engine::Touch* touch)
{
    (void)backgroundId;
    if (!ownsPress(touch))
        return;
    endBgPress(touch);
    _pressTouchId = NO_TOUCH;
}

// Ends a background press. With a touch the place of the lift decides what happens; with null the
// press is given up and only the icon and the id are cleared.
void PomuListWnd::endBgPress(engine::Touch* touch)
{
    if (_pressedBgId != -1 && touch) {
        const int pressed = _pressedBgId;
        // Lifting over the background where the press began opens its details, through the event
        // that addListeners handles.
        if (_bgListBook && _bgListBook->getBackgroundId(touch) == pressed) {
            engine::Value value(pressed);
            EventManager::dispatch(EventName::EVENT_OPEN_BG_DETAIL, &value);
        }
        engine::Node* inside = _mainPlayer ? _mainPlayer->spriteOfPart("inside") : nullptr;
        // Lifting above the line, ROOM_LINE_MARGIN below the inside part, makes it the room
        // background. The setting must come before the reload, which builds the room from it; the
        // event then also lets a waiting drag guide go on.
        if (inside && touch->getLocation().y > worldPositionOf(inside).y - ROOM_LINE_MARGIN) {
            GardeningInfo::getInstance()->setSettingBackgroundId(pressed);
            reloadWnd();
            EventManager::dispatch(EventName::EVENT_CHANGE_MY_BG);
        }
    }
    if (_bgDragIcon) {
        _bgDragIcon->removeFromParent();
        _bgDragIcon = nullptr;
    }
    _pressedBgId = -1;
}

// The first finger owns the press and others are refused until it ends. The serial number grows
// with each new press, so a delayed ending can tell whether its own press is still running.
bool PomuListWnd::takePress(const engine::Touch* touch)
{
    if (_pressTouchId != NO_TOUCH) {
        if (touch->getID() != _pressTouchId)
            return false;
        // The same finger is down again: the end of its last touch was lost.
        endLostPress();
    }
    _pressTouchId = touch->getID();
    ++_pressSerial;
    return true;
}

// Guards the move and end handlers, so a second finger can neither move nor drop the first one's
// image.
bool PomuListWnd::ownsPress(const engine::Touch* touch) const
{
    return touch && _pressTouchId != NO_TOUCH && touch->getID() == _pressTouchId;
}

// Ends whichever kind of press is running. A character drag still performs its drop, while a
// background press gets a null touch and so changes nothing.
void PomuListWnd::endLostPress()
{
    if (_pressTouchId == NO_TOUCH)
        return;
    endPomuPress();
    endBgPress(nullptr);
    _pressTouchId = NO_TOUCH;
}

// A second ear on every touch, so that a press ends even if the pressed node is gone. It swallows
// nothing, so buttons and images still get their touches.
void PomuListWnd::watchPressFinger()
{
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    _fingerWatch = engine::EventListenerTouchOneByOne::create();
    _fingerWatch->setSwallowTouches(false);
    // Must return true: a listener that declines the beginning of a touch is not told of its end.
    _fingerWatch->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    const std::weak_ptr<bool> alive = getAliveHandle();
    const auto lifted = [this, alive](engine::Touch* touch, engine::Event*) {
        if (alive.expired() || !ownsPress(touch))
            return;
        // Heard before the character's own handlers, which end the press in this same dispatch; a touch that
        // their node no longer hears (cancelled, or the node rebuilt away) leaves the press to end here.
        const uint64_t press = _pressSerial;
        engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([this, alive, press] {
            if (!alive.expired() && _pressSerial == press)
                endLostPress();
        });
    };
    _fingerWatch->onTouchEnded = lifted;
    _fingerWatch->onTouchCancelled = lifted;
    // Ahead of every node's listener, so no swallowing one keeps the finger's end from it.
    dispatcher->addEventListenerWithFixedPriority(_fingerWatch.get(), -1);
}

// --- Tutorials ---

AnimationPartSprite* PomuListWnd::getButtonForTutorial(int kind)
{
    switch (kind) {
    case 1001:
        return _mainPlayer ? _mainPlayer->getButton("button_pmlist_close") : nullptr;
    // The first slot's own sprite is the button here; without a box or a character there is none.
    case 4301: {
        _PomuBoxData* box = _manager.getBox(0);
        return box && box->pomu ? box->pomu->getButtonSprite() : nullptr;
    }
    case 4621:
        return _mainPlayer ? _mainPlayer->getButton("button_room_pmlist") : nullptr;
    case 4631:
        return _mainPlayer ? _mainPlayer->getButton("button_pmlist_card") : nullptr;
    default:
        return BasePurchaseWnd::getButtonForTutorial(kind);
    }
}

// Gives the node to highlight and, for most kinds, the size of the focus. Kind 4201 and unknown
// kinds leave focusAnime as the caller set it.
engine::Node* PomuListWnd::getTutorialFocusPart(int kind, EFocusAnime& focusAnime)
{
    switch (kind) {
    case 1001:
    case 4621:
    case 4631:
        focusAnime = FOCUS_ANIME_SMALL;
        return getButtonForTutorial(kind);
    case 4201:
        return _formationPlayer ? _formationPlayer->spriteOfPart("set_status_1") : nullptr;
    case 4301:
        focusAnime = FOCUS_ANIME_MIDDLE;
        return getButtonForTutorial(kind);
    default:
        return nullptr;
    }
}

void PomuListWnd::buttonTutorialCallback(int kind)
{
    TutorialManager* tutorial = TutorialManager::getInstance();
    tutorial->advanceTutorial();
    // After the switch to the background list the next step starts at once. Kind 4301 opens a
    // dialog instead, and its next step waits for the close event set up below.
    if (kind == 4621 && tutorial->getCurrentTutorial())
        playTutorial(tutorial->getCurrentTutorial()->tutorialId);
}

void PomuListWnd::setUpButtonTutorial(int kind)
{
    if (kind != 4301)
        return;
    std::weak_ptr<bool> alive = getAliveHandle();
    _eventManager.addOneTimeListener(EventName::EVENT_CLOSE_DIALOG_POMU_DETAIL, [this, alive](engine::EventCustom*) {
        if (alive.expired())
            return;
        if (const TutorialMast* step = TutorialManager::getInstance()->getCurrentTutorial())
            playTutorial(step->tutorialId);
    });
}

// Shows the hand for the drag steps: 301 for a character, 303 for a background. It opens the one
// drag input that the step needs and waits for the matching change event before the tutorial goes
// on.
void PomuListWnd::playDragGuide(int kind)
{
    if (kind != 301 && kind != 303)
        return;
    AnimationResourceManager* animations = AnimationResourceManager::getInstance();
    if (!animations->isDataKeyExists("ui_info"))
        animations->addData("ui/ui_info.ssbp");
    engine::RefPtr<AnimationPlayer> guide(AnimationPlayer::create("ui_info"));
    if (!guide)
        return;
    std::string animation = "anm_info_drag/pmlist_drag_room";
    const char* event = EventName::EVENT_CHANGE_MY_BG;
    if (kind == 301) {
        const PlayerData* mine = me();
        int i = 1;
        while (i <= 8 && !(mine && mine->getPlayerPomuData(i)))
            ++i;
        // The guide has an animation for each cell, four left and four right: an owned id 3 plays
        // l_3, an owned id 6 plays r_2.
        animation = i > 4 ? commonutil::partName("anm_info_drag/pmlist_drag_r_%d", i - 4) : commonutil::partName("anm_info_drag/pmlist_drag_l_%d", i);
        _pomuDragInput = true;
        event = EventName::EVENT_CHANGE_MY_POMU;
    } else {
        _bgDragInput = true;
    }
    guide->play(animation, "open", "opened", 1);
    guide->playInstanceAnime("anm_info_drag__info_drag_appea_1", 0);
    addChild(guide, DRAG_GUIDE_Z);
    std::weak_ptr<bool> alive = getAliveHandle();
    // Heard once, so later changes do not advance the tutorial again. The listener holds a
    // reference to the guide, which keeps it valid until the step is done.
    _eventManager.addOneTimeListener(event, [this, alive, guide](engine::EventCustom*) {
        if (alive.expired())
            return;
        TutorialManager* tutorial = TutorialManager::getInstance();
        tutorial->advanceTutorial();
        if (tutorial->getCurrentTutorial())
            playTutorial(tutorial->getCurrentTutorial()->tutorialId);
        onDragGuideDone(guide.get());
    });
}

// Plays the closing part of the guide's current animation and then takes it off the window. The
// end callback is set before play, so a short closing cannot finish unheard.
void PomuListWnd::onDragGuideDone(AnimationPlayer* guide)
{
    engine::RefPtr<AnimationPlayer> held(guide);
    // The guide is still inside its own end callback here, so its removal is queued on the
    // scheduler; the captured reference keeps it alive until then.
    guide->setPlayEndCallback([held](ss::Player*) {
        engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([held] { held->removeFromParent(); });
    });
    guide->play(guide->getPlayAnimeName(), "close", "closed", 1);
}
