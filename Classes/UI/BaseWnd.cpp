/*
 * Runs the life of a window: it starts untappable, plays its opening labels, becomes tappable in
 * opened(), and close() plays the closing labels before finishClose() gives the opener the result
 * and removes the window. A dialog opened on top locks its opener until it closes, and shops are
 * stacked on the outermost window so that the windows beneath it share one list. On this base sit
 * the back key, the handling of purchase replies, the maintenance banner and ticker, and the
 * tutorial. The tutorial's focus and guide players live on the shared dialog layer and are found
 * there by name, not through a member.
 */
#include "UI/BaseWnd.h"
#include "App/PlayerData.h"
#include "Dialog/Friend/FriendDialog.h"
#include "Dialog/Shop/CloverBoughtEndlessDialog.h"
#include "Dialog/Shop/CloverShopDialog.h"
#include "Dialog/Shop/CoinShopDialog.h"
#include "Dialog/Shop/DinnerTicketBuyDialog.h"
#include "UI/MapHeaderUI.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/TutorialManager.h"
#include "Core/UserDefaultKey.h"
#include "Data/AnnounceData.h"
#include "Data/ConfigInfo.h"
#include "Data/GachaInfo.h"
#include "Data/GameInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/PurchaseProductInfo.h"
#include "Data/TutorialInfo.h"
#include "Dialog/Friend/FriendInviteDialog.h"
#include "Dialog/Profile/ProfileIconInitialDialog.h"
#include "Dialog/Profile/ProfileSetUserNameDialog.h"
#include "Dialog/Shop/RubyShopDialog.h"
#include "Dialog/Stage/StageInfoDialog.h"
#include "Dialog/Tutorial/TutorialPomugamiDialog.h"
#include "Http/HttpException.h"
#include "Http/HttpInfo.h"
#include "Master/GachaLineupMast.h"
#include "Master/TutorialMast.h"
#include "Master/TutorialTextMast.h"
#include "UI/BaseDialog.h"
#include "UI/CommonDialog.h"
#include "UI/GachaSaleEventChecker.h"
#include "UI/LoadModalWnd.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

constexpr const char* INFO_SSBP = "ui/ui_info.ssbp";
constexpr const char* INFO_DATA_KEY = "ui_info";
// Result codes of the talk dialog. onTalkDialogClosed takes any other code as a talk that was read
// to its end.
constexpr int TALK_SKIP = 115;
constexpr int TALK_SKIP_ALL = 116;
// Steps 10301 to 10305 are handled as one block: skipping a talk inside it leads to 10305, and an
// automatic skip at 10301 logs 10303 on the way there.
constexpr int FIRST_TUTORIAL_BEGIN = 10301;
constexpr int FIRST_TUTORIAL_SKIPPED_STEP = 10303;
constexpr int FIRST_TUTORIAL_END = 10305;
// Frames the guide character takes to slide to a new place.
constexpr int POMUGAMI_SLIDE_FRAMES = 10;
// The guide character's type whose animations are the large ones.
constexpr int POMUGAMI_BIG_TYPE = 11;

engine::Vec2 focusScale(BaseWnd::EFocusAnime anime)
{
    switch (anime) {
    case BaseWnd::FOCUS_ANIME_LARGE:
        return engine::Vec2(2.0f, 1.1f);
    case BaseWnd::FOCUS_ANIME_MIDDLE:
        return engine::Vec2(1.5f, 1.0f);
    case BaseWnd::FOCUS_ANIME_SMALL:
        return engine::Vec2(1.0f, 1.0f);
    }
    return engine::Vec2(0.0f, 0.0f);
}

// The visible area need not start at zero, so its origin is added: an origin of (0, 100) and a
// size of 640 by 960 give (320, 580).
engine::Vec2 screenCenter()
{
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size size = director->getVisibleSize();
    return engine::Vec2(origin.x + size.width / 2, origin.y + size.height / 2);
}

// The pattern must take exactly one int. Text beyond 127 characters is cut off by snprintf and
// does not overrun the buffer.
std::string format(const char* pattern, int value)
{
    char text[128];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Called before each player made from INFO_DATA_KEY, so the data is registered by the time the
// player looks it up.
void registerInfoFile()
{
    AnimationResourceManager::getInstance()->addData(INFO_SSBP);
}

// The server starts the beginner ruby sale when its setting is on; the answer is not needed.
void requestBeginnerRubySale()
{
    if (ConfigInfo::getInstance()->checkConfigON("BEGINNER_RUBY_SALE"))
        HttpInfo::getInstance()->reqBeginnerRubySale(nullptr);
}

} // namespace

BaseWnd* BaseWnd::create()
{
    return createWithCode(E_CREATE_DEFAULT);
}

// The window is returned autoreleased: the caller has to add it to a parent or hold a reference,
// or it goes when the pool is drained. A failed init deletes it here, before autorelease has taken
// it over.
BaseWnd* BaseWnd::createWithCode(ECreateCode code)
{
    auto* wnd = new BaseWnd();
    if (!wnd->initWithCode(code)) {
        delete wnd;
        return nullptr;
    }
    wnd->autorelease();
    return wnd;
}

BaseWnd::~BaseWnd()
{
    // Must run while the children are still attached: it recognises this window's ticker banners
    // by their parent, a link the base destructor would cut.
    forgetOwnAnnouncements();
    if (_keyListener)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_keyListener.get());
}

bool BaseWnd::init()
{
    return initWithCode(E_CREATE_DEFAULT);
}

bool BaseWnd::initWithCode(ECreateCode code)
{
    if (!UIBaseLayer::init())
        return false;
    // Locked until opened() runs, so touches during the opening animation do nothing.
    setTapable(false);
    _createCode = code;
    _keyListener = engine::EventListenerKeyboard::create();
    // The lambda holds a bare window pointer, which is why the destructor removes the listener.
    _keyListener->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) {
        if (key == engine::EventKeyboard::KeyCode::KEY_BACK ||
            key == engine::EventKeyboard::KeyCode::KEY_ESCAPE)
            onBackKey(event);
    };
    // Scene graph priority offers the key to the nodes in front first, so stopPropagation in
    // onBackKey can keep it from the windows behind.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        _keyListener.get(), this);
    return true;
}

// Calling this again replaces the main player. The animation name is joined from the two parts,
// "anm_x" and "main" giving "anm_x/main", and playEndCallback compares the player's animation with
// it.
void BaseWnd::initPlayer(const std::string& dataKey, const std::string& ssaeName,
                         const std::string& motionName)
{
    _dataKey = dataKey;
    _ssaeName = ssaeName;
    _motionName = motionName;
    _animationName = ssaeName + "/" + motionName;
    if (_mainPlayer)
        _mainPlayer->removeFromParentAndCleanup(true);
    _mainPlayer = AnimationPlayer::create(dataKey);
    // The window can live without a main player; playMainLabels then returns false and close()
    // finishes at once.
    if (!_mainPlayer)
        return;
    // Set before the play call, so the end of the opening labels cannot be missed.
    _mainPlayer->setPlayEndCallback([this](ss::Player* player) { playEndCallback(player); });
    _mainPlayer->play(_animationName, getOpenStartLabelName(), getOpenEndLabelName(), 1, false, false);
    addChild(_mainPlayer);
}

void BaseWnd::initPlayer(const std::string& dataKey, const std::string& ssaeName,
                         const std::string& motionName, const std::string& closeButtonPart)
{
    initPlayer(dataKey, ssaeName, motionName);
    if (closeButtonPart.empty() || !_mainPlayer)
        return;
    _mainPlayer->makeButton(
        closeButtonPart, [this](AnimationPartSprite*) { close(E_RESULT_OK); }, true, true);
}

// Only records who wants the result; the opening animation was already started by initPlayer.
void BaseWnd::open(const ResultCallback& callback)
{
    _resultCallback = callback;
    _open = true;
}

void BaseWnd::reOpen()
{
    reOpen(getOpenStartLabelName(), getOpenEndLabelName());
}

// The end label should lie on the frame of the normal open end label, since playEndCallback
// compares frames and calls opened() only there. A window that is already closing cannot be
// brought back.
void BaseWnd::reOpen(const std::string& startLabel, const std::string& endLabel)
{
    if (_closing)
        return;
    _open = true;
    playMainLabels(startLabel, endLabel);
}

// False means that nothing is playing and no end callback will follow; close() relies on this to
// finish by itself.
bool BaseWnd::playMainLabels(const std::string& startLabel, const std::string& endLabel)
{
    if (!_mainPlayer)
        return false;
    return _mainPlayer->play(_animationName, startLabel, endLabel, 1, false, false);
}

// The first call wins: later ones return early, so neither the result code nor the closing
// animation changes once it has begun.
void BaseWnd::close(EResultCode code)
{
    if (_closing)
        return;
    _resultCode = code;
    _closing = true;
    _open = false;
    setTapable(false);
    // A window without an animation has nothing to play: it ends its close at once, so its opener
    // always hears the result.
    if (!_mainPlayer || !playMainLabels(getCloseStartLabelName(), getCloseEndLabelName()))
        finishClose();
}

// For requests that should count only while the window takes input; close() itself also works on a
// locked window.
void BaseWnd::closeIfTapable(EResultCode code)
{
    if (_tapable)
        close(code);
}

bool BaseWnd::checkHasWnd()
{
    return checkHasWndInChildren(this);
}

// Looks at direct children only, so a window nested deeper under a plain node is not found.
bool BaseWnd::checkHasWndInChildren(const engine::Node* node)
{
    if (!node)
        return false;
    const auto& children = node->getChildren();
    return std::any_of(children.begin(), children.end(),
                       [](engine::Node* child) { return dynamic_cast<BaseWnd*>(child) != nullptr; });
}

void BaseWnd::onAndroidBackKeyReleased()
{
    close(E_RESULT_CANCEL);
}

void BaseWnd::playEndCallback(ss::Player* player)
{
    // Ends of other players, or of another animation on the main player, say nothing about opening
    // or closing.
    if (!_mainPlayer || player != _mainPlayer || _mainPlayer->getPlayAnimeName() != _animationName)
        return;
    const int frame = _mainPlayer->getFrameNo();
    // The frame alone tells which label range has ended. The open end is tested first, so the two
    // end labels must lie on different frames.
    if (frame == _mainPlayer->getLabelToFrame(getOpenEndLabelName())) {
        opened();
        return;
    }
    if (_closing && frame == _mainPlayer->getLabelToFrame(getCloseEndLabelName()))
        finishClose();
}

// The order is the closed() hook, then the opener's callback, then the removal, so the opener gets
// the result while this window is still attached to its parent.
void BaseWnd::finishClose()
{
    // The callback may drop the last reference the opener held.
    engine::RefPtr<BaseWnd> keep(this);
    closed();
    wndCallback();
    removeFromParentAndCleanup(true);
}

// Also runs after a reOpen. A tutorial in progress is picked up again here, which relies on a
// playing tutorial having a current row.
void BaseWnd::opened()
{
    setTapable(true);
    TutorialManager* tutorial = TutorialManager::getInstance();
    if (tutorial->isPlaying())
        playTutorial(tutorial->getCurrentTutorial()->tutorialId);
}

void BaseWnd::wndCallback()
{
    // Taken out first: the callback runs once even when it closes or reopens something that calls back here.
    ResultCallback callback = std::move(_resultCallback);
    _resultCallback = nullptr;
    if (callback)
        callback(_resultCode);
}

// Reaches only buttons registered through setButton. The close button from initPlayer is made
// directly on the player and is not in this list.
void BaseWnd::setEnabledAllButton(bool enabled)
{
    for (const auto& button : _buttons)
        button->setEnabledButton(enabled);
}

// Changes only the action flag, over the same list as setEnabledAllButton. The tutorial uses it to
// silence a whole window and then lets a single button act again.
void BaseWnd::setEnabledAllButtonAction(bool enabled)
{
    for (const auto& button : _buttons)
        button->buttonActionEnabled = enabled;
}

// Makes the button on the player and also registers it, so the calls that switch all buttons reach
// it. The result is null without a player or when the player makes none.
AnimationPartSprite* BaseWnd::makeButton(AnimationPlayer* player, const std::string& part,
                                         const ButtonCallback& onTap, bool swallowTouches, bool oneShot,
                                         const ButtonCallback& onSelect, const ButtonCallback& onUnselect)
{
    if (!player)
        return nullptr;
    AnimationPartSprite* button =
        player->makeButton(part, onTap, swallowTouches, oneShot, onSelect, onUnselect);
    setButton(button);
    return button;
}

void BaseWnd::setButton(AnimationPartSprite* button)
{
    if (button)
        _buttons.emplace_back(button);
}

// Locks this window while the dialog is open. A null dialog changes nothing, and its callback is
// not run. The dialog goes under this window unless another parent is given.
void BaseWnd::openDialog(BaseWnd* dialog, const ResultCallback& callback, int zOrder, engine::Node* parent)
{
    if (!dialog)
        return;
    ++_openDialogCount;
    setTapable(false);
    engine::Node* target = parent ? parent : this;
    target->addChild(dialog, zOrder);
    CommonUtil::AdjustDialogYforIPhoneX(target, dialog);
    std::weak_ptr<bool> alive = _alive;
    dialog->open([this, alive, callback](EResultCode code) {
        // The dialog may sit under a node outside this window and outlive it.
        if (alive.expired())
            return;
        // A window that is closing stays untappable.
        if (!_closing)
            setTapable(true);
        // The window is unlocked before the callback, which may open a further dialog and lock it
        // again; the other order would leave the window tappable beneath that dialog.
        --_openDialogCount;
        if (callback)
            callback(code);
    });
}

// Places the dialog one above the highest child below FRONT_Z_LIMIT. With children at 0, 3 and
// FRONT_Z_LIMIT + 1 the dialog gets 4, so the last child stays in front. Without children, or with
// negative orders only, it gets 1.
void BaseWnd::openDialogToFront(BaseWnd* dialog, const ResultCallback& callback)
{
    int top = 0;
    for (engine::Node* child : getChildren()) {
        const int z = child->getLocalZOrder();
        if (z < FRONT_Z_LIMIT)
            top = std::max(top, z);
    }
    openDialog(dialog, callback, top + 1, nullptr);
}

// True means that a dialog was really opened. When the window is locked, the dialog passed in is
// left untouched.
bool BaseWnd::openDialogToFrontIfTapable(BaseWnd* dialog, const ResultCallback& callback)
{
    if (!_tapable)
        return false;
    openDialogToFront(dialog, callback);
    return dialog != nullptr;
}

// The factory runs only once the window is known to be tappable, so no dialog is built in vain. It
// must not be empty, because calling an empty std::function throws.
bool BaseWnd::openDialogToFrontIfTapable(const DialogFactory& factory, const ResultCallback& callback)
{
    if (!_tapable)
        return false;
    BaseDialog* dialog = factory();
    openDialogToFront(dialog, callback);
    return dialog != nullptr;
}

void BaseWnd::confirmAndApplicationEnd()
{
    CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_CONFIRM_END"),
                                    getLocalizedString("LS_TEXT_CONFIRM_END"), CommonDialog::TYPE_OK_CANCEL,
                                    [](EResultCode code) {
                                        if (code == E_RESULT_OK)
                                            engine::Director::getInstance()->end();
                                    });
}

// Several windows may be listening at once, so each one works out whether the key is meant for it:
// no blocking tutorial, in front, tappable, no window of its own on top, and not behind an open
// shop.
void BaseWnd::onBackKey(engine::Event* event)
{
    // What the key does may close this window at once (nothing to play), and its opener may hold it last.
    engine::RefPtr<BaseWnd> self(this);
    const bool tutorialBlock =
        TutorialManager::getInstance()->isPlaying() && !ignoreTutorialCheckOnAndroidBackKey();
    engine::Node* dialogLayer = BaseDialog::getDialogLayer();
    bool inFront = true;
    bool windowsOnLayer = false;
    if (dialogLayer) {
        // A window counts as in front when the dialog layer is empty or when it sits directly on
        // that layer.
        inFront = dialogLayer->getChildrenCount() == 0 || getParent() == dialogLayer;
        windowsOnLayer = checkHasWndInChildren(dialogLayer);
    }
    const bool hasChildWnd = checkHasWnd();
    bool shopOk = true;
    // While a shop is open, only the shop and the windows inside it may act. The walk starts at
    // this window, so the shop itself passes.
    if (BaseDialog* shop = getShopDialog()) {
        shopOk = false;
        for (engine::Node* node = this; node; node = node->getParent())
            if (node == shop)
                shopOk = true;
    }
    if (!tutorialBlock && inFront && _tapable && !hasChildWnd && shopOk && !getAndroidBackKeyDisable()) {
        onAndroidBackKeyReleased();
        if (!isRunning()) {
            // Closed at once, or gone with what it closed: nothing is left to rest. Playing its close labels it
            // would still stand over its opener or the window under the dialog layer and keep them from acting
            // on this key, so the key ends here.
            if (event)
                event->stopPropagation();
            return;
        }
    } else if (!hasChildWnd && shopOk && !(windowsOnLayer && !inFront) && enableToastOnAndroidBackKey()) {
        // Tells the player that the key is refused here, for example during a tutorial or an
        // opening animation. Windows with another one over them skip it, so the message is not
        // shown several times for one key.
        CommonPlatform::showToast(getLocalizedString("LS_MSG_INVALID_BACK_BUTTON"));
    }
    // A held or repeated key acts at most once per rest.
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->pauseEventListenersForTarget(this);
    CommonUtil::Delay(
        this,
        [this] {
            engine::Director::getInstance()->getEventDispatcher()->resumeEventListenersForTarget(this);
        },
        BACK_KEY_REST_SECONDS);
}

// --- Currency header ---

void BaseWnd::makeMapHeader(AnimationPlayer* player)
{
    MapHeaderUI* header = MapHeaderUI::createWithPlayer(player);
    if (!header)
        return;
    _mapHeader = header;
    addChild(header, 3);
    // The tutorial check is made at the moment of the tap, not when the listener is added.
    auto whileNoTutorial = [](std::function<void()> action) {
        return [action](engine::EventCustom*) {
            if (!TutorialManager::getInstance()->isPlaying())
                action();
        };
    };
    // Keeps only the pointer to the event name, so it must be given string literals, which outlive
    // the callback.
    auto dispatchLater = [](const char* event) {
        return [event](EResultCode) { EventManager::dispatch(event); };
    };
    _eventManager.addListener("event_PlusCloverBtnTapped", whileNoTutorial([this, dispatchLater] {
                                  const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
                                  // With unlimited clover another dialog takes the shop's place,
                                  // but the same close event is sent, so its listeners need not
                                  // tell the two apart.
                                  if (me && me->isCloverUnlimited()) {
                                      openDialogToFront(CloverBoughtEndlessDialog::create(),
                                                        dispatchLater("event_CloverShopClose"));
                                      return;
                                  }
                                  openShopDialog([]() -> BaseDialog* { return CloverShopDialog::create(); },
                                                 [this, dispatchLater](EResultCode code) {
                                                     // This code asks for the friends dialog instead of
                                                     // ending the visit, so the close event waits until
                                                     // that dialog is closed too.
                                                     if (code == CLOVER_SHOP_TO_FRIENDS) {
                                                         openDialogToFront(
                                                             FriendDialog::create(),
                                                             dispatchLater("event_CloverShopClose"));
                                                         return;
                                                     }
                                                     EventManager::dispatch("event_CloverShopClose");
                                                 },
                                                 false);
                              }));
    _eventManager.addListener("event_PlusDinnerTicketBtnTapped", whileNoTutorial([this] {
                                  // One handler serves both callbacks, so the close event is sent
                                  // whichever of them is run.
                                  auto closed = [] { EventManager::dispatch("event_DinnerTicketShopClose"); };
                                  DinnerTicketBuyDialog::buyDinnerTicket(this, closed, closed);
                              }));
    _eventManager.addListener("event_PlusCoinBtnTapped", whileNoTutorial([this, dispatchLater] {
                                  openShopDialog([]() -> BaseDialog* { return CoinShopDialog::create(); },
                                                 dispatchLater("event_CoinShopClose"), false);
                              }));
    // Passes true for stacking, unlike the clover and coin shops, so rubies can be bought on top
    // of another open shop.
    _eventManager.addListener("event_PlusRubyBtnTapped", whileNoTutorial([this, dispatchLater] {
                                  openShopDialog([]() -> BaseDialog* { return getRubyShopDialog(); },
                                                 dispatchLater("event_RubyShopClose"), true);
                              }));
}

void BaseWnd::makeMapHeader()
{
    MapHeaderUI* header = MapHeaderUI::create();
    if (!header)
        return;
    _mapHeader = header;
    // Above FRONT_Z_LIMIT, so openDialogToFront ignores the header when it looks for the top and
    // places dialogs beneath it.
    addChild(header, FRONT_Z_LIMIT + 1);
}

void BaseWnd::removeMapHeader()
{
    if (!_mapHeader)
        return;
    _mapHeader->removeFromParent();
    _mapHeader = nullptr;
}

// --- Shops ---

BaseWnd* BaseWnd::getRootWnd()
{
    // The walk goes on to the very top and skips nodes that are not windows, so the outermost
    // window is returned, or this one if no window lies above it.
    BaseWnd* root = this;
    for (engine::Node* node = getParent(); node; node = node->getParent())
        if (auto* wnd = dynamic_cast<BaseWnd*>(node))
            root = wnd;
    return root;
}

// The stack lives on the root window, so a window deep in the tree sees the same open shop as its
// opener. The last entry is the shop on top.
BaseDialog* BaseWnd::getShopDialog()
{
    BaseWnd* root = getRootWnd();
    return root->_shopDialogs.empty() ? nullptr : root->_shopDialogs.back().get();
}

void BaseWnd::addShopDialog(BaseDialog* dialog)
{
    if (dialog)
        getRootWnd()->_shopDialogs.emplace_back(dialog);
}

// A ruby shop on top refuses any further shop; another shop on top refuses it unless stacking is
// allowed. With the coin shop open, a ruby request passing true is stacked, and the next request
// of any kind is then turned away.
void BaseWnd::openShopDialog(const DialogFactory& factory, const ResultCallback& callback,
                             bool stackingAllowed)
{
    if (BaseDialog* top = getShopDialog()) {
        if (dynamic_cast<RubyShopDialog*>(top) || !stackingAllowed)
            return;
    }
    if (!_shopOpeningAllowed || !factory)
        return;
    BaseDialog* dialog = factory();
    if (!dialog)
        return;
    // Recorded before it opens, so getShopDialog already reports it to the back key check and to
    // further shop requests.
    addShopDialog(dialog);
    // The root window holds the dialog, so the dialog's callback must not hold the window.
    std::weak_ptr<bool> alive = _alive;
    openDialog(
        dialog,
        [this, alive, factory, callback, stackingAllowed](EResultCode code) {
            if (alive.expired())
                return;
            // Removed before a possible reopen, because openShopDialog would otherwise still find
            // the closing shop on the stack and could refuse the new one. The last entry is taken,
            // so shops have to close from the top down.
            auto& stack = getRootWnd()->_shopDialogs;
            if (!stack.empty())
                stack.pop_back();
            // The factory builds a fresh dialog with the same settings. The caller's callback is
            // not told of the reopening; it hears the code with which the last of them closes.
            if (code == E_RESULT_REOPEN) {
                openShopDialog(factory, callback, stackingAllowed);
                return;
            }
            if (callback)
                callback(code);
        },
        getZOrderForOpenShopDialog(), getDstForOpenShopDialog());
}

// Picks out the codes that stop a purchase and hands everything else to onSuccess. Despite its
// name, onSuccess also gets null replies, counted as -1, and replies with other codes, so it has
// to check what it receives.
void BaseWnd::receiveBuyAnyHandler(HttpData* reply, const std::function<void(HttpData*)>& onSuccess,
                                   const std::function<void()>& onCancel)
{
    const int code = reply ? reply->systemResultCode : -1;
    // The window is closed only after the message is dismissed, so a counted reference keeps it
    // alive until then.
    engine::RefPtr<BaseWnd> self(this);
    switch (code) {
    // These five codes share one message and sell nothing. What follows is left to onCancel, which
    // the callers here use to close the window for a reopening.
    case 10015:
    case 10016:
    case 10017:
    case 10028:
    case 10029:
        GachaSaleEventChecker::showUpdateMessageDialog([onCancel] {
            if (onCancel)
                onCancel();
        });
        return;
    // A suspended shop sold nothing: the window closes with a code no opener takes for a purchase.
    case 10027:
        GachaSaleEventChecker::showSuspendRubyMessageDialog(
            [self] { self->close(self->getSuspendedResultCode()); });
        return;
    // Differs from the case above only in its message; the window closes with the same code.
    case 10030:
        GachaSaleEventChecker::showSuspendPackMessageDialog(
            [self] { self->close(self->getSuspendedResultCode()); });
        return;
    default:
        if (onSuccess)
            onSuccess(reply);
    }
}

bool BaseWnd::isPurchased(const HttpData* reply)
{
    return reply != nullptr && reply->systemResultCode == 0;
}

// Chooses the text by code and runs `then` once, whether or not the notice can be shown. Two
// situations have their own texts, and any other code gets the general server error.
void BaseWnd::showRefusalMessage(int resultCode, const std::function<void()>& then)
{
    BaseDialog* notice = nullptr;
    if (resultCode == StageInfoDialog::RESULT_FEST_BAN) {
        notice = CommonDialog::createWithMessage(getLocalizedString("LS_MSG_FES_BAN"),
                                                 getLocalizedString("LS_TEXT_FES_BAN"), CommonDialog::TYPE_CLOSE);
    } else if (resultCode == StageInfoDialog::RESULT_FEST_TERM_END ||
               resultCode == StageInfoDialog::RESULT_FEST_TERM_END_2) {
        notice = CommonDialog::createWithMessage(getLocalizedString("LS_MSG_FEST_TERM_END"),
                                                 getLocalizedString("LS_TEXT_FEST_TERM_END"), CommonDialog::TYPE_CLOSE);
    } else {
        // The numbers go on a second line: for result code 10050 it reads "(K-10050)", where K is
        // the number of ErrCode::RESULT_CODE.
        const int kind = static_cast<int>(HttpException::ErrCode::RESULT_CODE);
        const std::string message = std::string(getLocalizedString("LS_MSG_SERVER_ERROR")) + "\n(" +
                                    std::to_string(kind) + "-" + std::to_string(resultCode) + ")";
        notice = CommonDialog::createWithMessage(message, getLocalizedString("LS_TEXT_SERVER_ERROR"),
                                                 CommonDialog::TYPE_CLOSE);
    }
    // A notice that cannot open still lets the purchase end.
    if (!BaseDialog::openDialog(notice, [then](EResultCode) {
            if (then)
                then();
        }, 0) && then)
        then();
}

// The form for windows opened as shops: E_RESULT_REOPEN makes openShopDialog build the shop again
// with current data. It closes a loading overlay itself, so the caller must still have one open
// when the reply arrives.
void BaseWnd::receiveBuyAnyHandler(HttpData* reply, const std::function<void(HttpData*)>& onSuccess)
{
    engine::RefPtr<BaseWnd> self(this);
    receiveBuyAnyHandler(reply, onSuccess, [self] {
        LoadModalWnd::close();
        self->close(E_RESULT_REOPEN);
    });
}

// --- Maintenance notices and the announcement ticker ---

namespace {

constexpr float NOTICE_CHECK_SECONDS = 1.0f;
const engine::Color3B MAINTENANCE_TEXT_COLOR(124, 97, 74);
const engine::Color3B MAINTENANCE_MINUTES_COLOR(255, 81, 142);
// A ticker banner on screen lets the next one start once it has passed this frame.
constexpr int ANNOUNCE_NEXT_FRAME = 49;
constexpr int ANNOUNCE_MAX_SHOWN = 4;
constexpr float ANNOUNCE_LINE_HEIGHT = 60.0f;
constexpr int HOUR_MS = 3600000;

/// The format with its first "%d" or "%s" replaced by the value; a text without one is kept as it is, so a
/// broken text file can never make the formatting read what is not there.
std::string fillFirst(const std::string& format, const std::string& value)
{
    // "%d" is looked for in the whole text before "%s" is tried, wherever the two stand. "In %d
    // min" with "5" becomes "In 5 min"; the + 2 skips the two characters of the mark.
    for (const char* mark : {"%d", "%s"}) {
        const size_t at = format.find(mark);
        if (at != std::string::npos)
            return format.substr(0, at) + value + format.substr(at + 2);
    }
    return format;
}

/// 3, 2 or 1 for the ten-minute windows ending five minutes after the whole hour before an end; 0 outside.
int saleHoursLeft(int64_t remainingMs)
{
    // For two hours the window runs from 6900001 to 7499999 ms, so 7400000 gives 2 while 9000000,
    // two and a half hours, gives 0. The windows are under ten minutes long and an hour apart, so
    // they cannot overlap.
    for (int hours = 3; hours >= 1; --hours) {
        const int64_t low = int64_t(hours) * HOUR_MS - 299999;
        const int64_t high = int64_t(hours) * HOUR_MS + 299999;
        if (remainingMs >= low && remainingMs <= high)
            return hours;
    }
    return 0;
}

} // namespace

void BaseWnd::update(float dt)
{
    // Frame times are added up until a second is full, and the surplus is dropped: with frames of
    // 0.4 s the check runs on the third one, at 1.2 s.
    _noticeTimer += dt;
    if (_noticeTimer < NOTICE_CHECK_SECONDS)
        return;
    _noticeTimer = 0;
    checkMaintenanceNotice();
}

void BaseWnd::checkMaintenanceNotice()
{
    NoticeInfo* notice = NoticeInfo::getInstance();
    // A window can outlive the game manager for a frame (the manager is deleted first at shutdown).
    if (!notice)
        return;
    // Zero or less stands for no announced maintenance.
    const int64_t start = notice->getMaintenanceNoticeTime();
    if (start <= 0)
        return;
    const int64_t remaining = start - GameManager::getInstance()->getRealCurrentTimeInMillisec();
    // For just under ten minutes after the start the time is kept but nothing is shown; after that
    // it is cleared and later checks end early.
    if (remaining < -599999) {
        notice->clearMaintenanceNoticeTime();
        return;
    }
    if (remaining <= 0)
        return;
    // Picks the smallest step that covers the time left. The short steps pass 0, which makes the
    // banner show the step itself; the 30 and 60 steps pass the real time, so that a first banner
    // can name the exact minutes. Beyond an hour nothing is shown.
    if (remaining <= 60000)
        playMaintenanceNotice(1, 0);
    else if (remaining <= 180000)
        playMaintenanceNotice(3, 0);
    else if (remaining <= 300000)
        playMaintenanceNotice(5, 0);
    else if (remaining <= 1800000)
        playMaintenanceNotice(30, remaining);
    else if (remaining <= 3600000)
        playMaintenanceNotice(60, remaining);
}

void BaseWnd::playMaintenanceNotice(int minutes, int64_t remainingMs)
{
    // Returns before the step is recorded, so a locked window or a banner still on screen only
    // postpones it to the next check.
    if (!_tapable || _noticePlayer)
        return;
    NoticeInfo* notice = NoticeInfo::getInstance();
    // The smallest number of minutes shown so far, or -1 before the first banner. First noticed at
    // 45 minutes, it shows and records 45; at 30 minutes 45 is above 30, so the next banner comes,
    // and then nothing until the step of 5.
    const int last = notice->getMaintenanceNoticeDispMin();
    if (last == -1 && remainingMs > 0) {
        // The minute part of the time left; a whole hour has none and keeps its step value of 60, so the
        // later steps still count as below it.
        const int seen = static_cast<int>((remainingMs / 60000) % 60);
        if (seen > 0)
            minutes = seen;
    } else if (last != -1 && last <= minutes)
        return;
    notice->setMaintenanceNoticeDispMin(minutes);

    _noticePlayer = AnimationPlayer::create("ui_announce");
    if (!_noticePlayer)
        return;
    _noticePlayer->setPlayEndCallback([this](ss::Player* player) {
        player->setPlayEndCallback(nullptr);
        // Forgetting the finished player lets the next step put up its banner.
        if (player == _noticePlayer)
            _noticePlayer = nullptr;
        player->removeFromParentAndCleanup(true);
    });
    _noticePlayer->ss::Player::play("anm_maintenance/maintenance", 1, 0);
    addChild(_noticePlayer);
    // Filled in two stages, so the minutes can be found again in the finished message. With texts
    // such as "%d min" and "Starts in %s", 5 gives "5 min" and then "Starts in 5 min".
    const std::string minutesText =
        fillFirst(getLocalizedString("LS_TEXT_NOTICE_MAINTENANCE_MIN"), std::to_string(minutes));
    const std::string message = fillFirst(getLocalizedString("LS_TEXT_NOTICE_MAINTENANCE"), minutesText);
    AnimationPlayer* banner = _noticePlayer->playerOfPart("notice_maintenance");
    engine::Label* label =
        CommonUtil::MakeLabel(message, engine::Vec2(0.5f, 0.5f), 30, MAINTENANCE_TEXT_COLOR);
    if (!banner || !label)
        return;
    banner->addChildNode("systemfont_maintennance", label, 0);
    // The minutes stand out inside the message (their first occurrence, letter by letter).
    const size_t at = minutesText.empty() ? std::string::npos : message.find(minutesText);
    if (at == std::string::npos)
        return;
    // Label letters are counted in characters while find() works in bytes, so both lengths are
    // converted. In "Starts in 5 min" the prefix has 10 characters and the minutes 5, so letters
    // 10 to 14 are coloured.
    const int first = CommonUtil::getCountUTF8String(message.substr(0, at));
    const int count = CommonUtil::getCountUTF8String(minutesText);
    for (int i = first; i < first + count; ++i)
        label->setLetterColor(i, MAINTENANCE_MINUTES_COLOR);
}

// Moves the ticker on by at most one banner per call. It needs to be called repeatedly, since a
// banner that has to wait is tried again only on the next call.
void BaseWnd::controllShowAnnounce()
{
    if (!_tapable)
        return;
    NoticeInfo* notice = NoticeInfo::getInstance();
    // The front entry is only looked at until its player exists and is taken off the queue
    // afterwards, so an announcement that cannot be played stays waiting.
    auto startFront = [this, notice]() {
        AnnounceData* front = notice->getFrontAnnouncData();
        if (!front)
            return;
        AnimationPlayer* player = playAnnounce(front);
        if (!player)
            return;
        std::unique_ptr<AnnounceData> record = notice->popAnnouncData();
        // The player is attached before the entry joins the shown list, because the spacing, the
        // line shifts and the clean-up all find the banner through it.
        record->setPlayer(player);
        notice->addAnnouncement(std::move(record));
    };
    // This is a copy, so it has to be fetched again below once a new banner has joined.
    std::vector<AnnounceData> shown = notice->getAnnouncementDataList();
    if (shown.empty()) {
        startFront();
        return;
    }
    if (shown.size() >= static_cast<size_t>(ANNOUNCE_MAX_SHOWN))
        return;
    AnimationPlayer* newest = shown.back().getPlayer();
    // The newest banner must have moved past frame 49 before another starts, so that the two do
    // not overlap.
    if (!newest || newest->getFrameNo() <= ANNOUNCE_NEXT_FRAME)
        return;
    startFront();
    shown = notice->getAnnouncementDataList();
    // Position 0 is the newest entry, at the back of the list. With three banners the shifts are
    // 0, -60 and -120, so each older one moves a line further from the newest.
    for (size_t position = 0; position < shown.size(); ++position) {
        const AnnounceData& entry = shown[shown.size() - 1 - position];
        AnimationPlayer* player = entry.getPlayer();
        if (!player)
            continue;
        player->movePart(entry.getAnmName(), 0, -ANNOUNCE_LINE_HEIGHT * static_cast<float>(position));
        // When the ticker is full, the oldest of the four is dimmed.
        if (shown.size() == static_cast<size_t>(ANNOUNCE_MAX_SHOWN) && position == 3)
            player->setInstanceAnimeAlpha(entry.getAnmName(), 150);
    }
}

AnimationPlayer* BaseWnd::playAnnounce(AnnounceData* announcement)
{
    if (!_tapable || !announcement)
        return nullptr;
    static const char* const NAMES[] = {"anm_announce_mission", "anm_announce_sale", "anm_announce_news"};
    const int type = announcement->getType();
    // The type is used as an index into the three names, so anything outside 0 to 2 is refused
    // first.
    if (type < 0 || type > 2)
        return nullptr;
    const std::string name = NAMES[type];
    AnimationPlayer* player = AnimationPlayer::create("ui_announce");
    if (!player)
        return nullptr;
    player->setPlayEndCallback([](ss::Player* p) {
        p->setPlayEndCallback(nullptr);
        // The call does not say which banner has ended, so the entries are expected to leave in
        // the order in which their banners started.
        NoticeInfo::getInstance()->removeAnnouncement();
        p->removeFromParentAndCleanup(true);
    });
    player->ss::Player::play("anm_announce/" + name, 1, 0);
    addChild(player);
    // Tells the destructor that this window may have entries to take out of the shared list.
    _showsAnnouncements = true;
    // The name is needed later by movePart and setInstanceAnimeAlpha, which address the banner by
    // its part. A name set earlier is kept.
    if (announcement->getAnmName().empty())
        announcement->setAnmName(name);
    AnimationPlayer* banner = player->playerOfPart(name);
    if (banner) {
        banner->setPosition(0, 637);
        const float size =
            LocalizedManager::getInstance()->getCurrentLanguage() == LanguageType::ENGLISH ? 18 : 20;
        if (engine::Label* label = CommonUtil::MakeLabel(announcement->getMessage(), engine::Vec2(0, 0.5f),
                                                         size, engine::Color3B(255, 255, 255)))
            banner->addChildNode("systemfont_announce", label, 0);
    }
    return player;
}

// Goes through sale events, pack sales and gacha line-ups and queues a text for each one about 3,
// 2 or 1 hours from its end. It only fills the queue; controllShowAnnounce puts the banners on
// screen.
void BaseWnd::checkSaleAnnounce()
{
    NoticeInfo* notice = NoticeInfo::getInstance();
    const int64_t now = GameManager::getInstance()->getRealCurrentTimeInMillisec();
    for (int target = 1; target <= 10; ++target) {
        const SaleEventData* sale = GameInfo::getInstance()->getOpenSaleEventData(target);
        if (!sale)
            continue;
        // Outside the time windows saleHoursLeft gives 0, so the condition fails and nothing is
        // queued.
        if (const int hours = saleHoursLeft(sale->getEndDate() - now)) {
            const std::string text = NoticeInfo::getAnnounceSaleText(target, sale->getCampaignType(), hours);
            if (!text.empty())
                notice->addAnnouncData(AnnounceData::TYPE_SALE, text);
        }
    }
    for (const auto& pack : PurchaseProductInfo::getInstance()->getPackSaleDataList()) {
        if (const int hours = saleHoursLeft(pack->getEndDate() - now)) {
            const std::string text = NoticeInfo::getAnnouncePackSaleText(pack->getPackSaleId(), hours);
            if (!text.empty())
                notice->addAnnouncData(AnnounceData::TYPE_SALE, text);
        }
    }
    for (const auto& gacha : GachaInfo::getInstance()->getGachaLineupDataList()) {
        for (const auto& row : gacha->getLineupList()) {
            // Zero or less means that the row has no date for leaving the line-up.
            if (row->outOfLineupDate <= 0)
                continue;
            if (const int hours = saleHoursLeft(row->outOfLineupDate - now)) {
                const std::string text = NoticeInfo::getAnnounceLimitSaleText(hours);
                if (!text.empty())
                    notice->addAnnouncData(AnnounceData::TYPE_SALE, text);
            }
        }
    }
}

void BaseWnd::forgetOwnAnnouncements()
{
    // Only a window that showed ticker banners has entries to drop (and only it may reach the holders while
    // the game manager itself goes away).
    if (!_showsAnnouncements)
        return;
    // Ticker banners go with this window; their entries must not outlive them.
    GameManager* manager = GameManager::getExistingInstance();
    NoticeInfo* notice = manager ? manager->getNoticeInfo() : nullptr;
    if (!notice)
        return;
    std::vector<AnnounceData> shown = notice->getAnnouncementDataList();
    const size_t before = shown.size();
    shown.erase(std::remove_if(shown.begin(), shown.end(),
                               [this](const AnnounceData& entry) {
                                   return entry.getPlayer() && entry.getPlayer()->getParent() == this;
                               }),
                shown.end());
    // The list is written back only if an entry was dropped, which leaves the shared data
    // untouched in the other case.
    if (shown.size() != before)
        notice->setAnnouncementDataList(shown);
}

// --- Tutorial hooks ---

AnimationPartSprite* BaseWnd::getButtonForTutorial(int kind)
{
    // The focus size is filled in by reference and not needed here. A focus part that is not a
    // button gives null through the cast, and enabledButtonForTutorial then does nothing.
    EFocusAnime anime = FOCUS_ANIME_SMALL;
    return dynamic_cast<AnimationPartSprite*>(getTutorialFocusPart(kind, anime));
}

void BaseWnd::buttonTutorialCallback(int /*kind*/)
{
    TutorialManager::getInstance()->advanceTutorial();
}

// A shortcut for callers that want the part and not the size of its focus.
engine::Node* BaseWnd::getTutorialFocusPart(int kind)
{
    EFocusAnime anime = FOCUS_ANIME_SMALL;
    return getTutorialFocusPart(kind, anime);
}

// Announces and starts the step, then either plays it or skips it when it is marked for automatic
// skipping.
void BaseWnd::startTutorial(int step)
{
    engine::Value payload(step);
    EventManager::dispatch("event_TutorialStart", &payload);
    TutorialManager* tutorial = TutorialManager::getInstance();
    tutorial->startTutorial(step);
    if (!tutorial->isAutoSkipTutorial(step)) {
        playTutorial(step);
        return;
    }
    // Any step but the first block's start is simply skipped. That block still needs its log
    // entry, the badge update and its closing step, which follow below.
    if (step != FIRST_TUTORIAL_BEGIN) {
        tutorial->skipTutorial(true);
        return;
    }
    GameManager::getInstance()->getTutorialInfo()->reqSetTutorialLog(FIRST_TUTORIAL_SKIPPED_STEP);
    engine::Value badge(1);
    EventManager::dispatch("event_UpdateBadgeCount", &badge);
    tutorial->skipTutorial(false);
    // Calls itself with the block's last step. This goes one level deep at most, because 10305 is
    // not 10301 and an automatic skip would return above.
    startTutorial(FIRST_TUTORIAL_END);
}

// Gives the buttons back when the tutorial ends, however it ends, then removes itself. The member
// also tells playTutorial that a listener is already waiting.
void BaseWnd::listenTutorialEndOnce()
{
    _tutorialEndListener =
        _eventManager.addListener(EventManager::EVENT_TUTORIAL_END, [this](engine::EventCustom*) {
            setEnabledAllButtonAction(true);
            // The member is cleared before the removal, so it does not point to a removed
            // listener.
            engine::EventListenerCustom* listener = _tutorialEndListener;
            _tutorialEndListener = nullptr;
            _eventManager.removeListener(listener);
        });
}

// Sorts a step by its type: board guides for 1, 2, 3 and 11, talk for 201, drag guides for 301 and
// 303, the profile dialogs for 401, the review guide for 901, and button guides from 1001 on.
// Other types do nothing.
void BaseWnd::playTutorial(int step)
{
    // A next id of 0 ends the chain of steps.
    if (step == 0)
        return;
    CommonPlatform::setCrashlyticsLog("tutorialId", step);
    const TutorialMast* row = GameManager::getInstance()->getTutorialMast(step);
    if (!row)
        return;
    const int type = row->type;
    // Copied out of the row, so the callbacks carry a plain number and need no lookup later.
    const int nextId = row->nextId;
    if (type == 1 || type == 2 || type == 3 || type == 11) {
        setEnabledAllButtonAction(false);
        // The tutorial may end before the step's tap does (the tap cleared the stage): the buttons return then.
        if (!_tutorialEndListener)
            listenTutorialEndOnce();
        playMatrixGuide(step);
        // Type 11 waits for its own selection event, the others for the end of a tap.
        _eventManager.addOneTimeListener(type == 11 ? "event_TutorialOnSelectedPomu" : "event_TapEnd",
                                         [this, step, nextId](engine::EventCustom*) {
                                             TutorialManager* tutorial = TutorialManager::getInstance();
                                             // A step the tutorial has already left leads nowhere.
                                             const TutorialMast* current = tutorial->getCurrentTutorial();
                                             if (current == nullptr || current->tutorialId != step)
                                                 return;
                                             // The buttons are released before the next step
                                             // begins, as that step may lock them again.
                                             setEnabledAllButtonAction(true);
                                             tutorial->advanceTutorial();
                                             playTutorial(nextId);
                                         });
        return;
    }
    if (type == 201) {
        playTalkTutorial(step);
        return;
    }
    if (type == 301 || type == 303) {
        setEnabledAllButtonAction(false);
        listenTutorialEndOnce();
        playDragGuide(type);
        return;
    }
    if (type == 401) {
        // The dialogs are this window's children: their callbacks run only while it exists.
        auto advance = [this, nextId] {
            TutorialManager::getInstance()->advanceTutorial();
            playTutorial(nextId);
        };
        // The dialogs follow one another through their callbacks, and `advance` is handed to the
        // last one, so the tutorial moves on only after name, icon and invitation are done.
        openDialogToFront(ProfileSetUserNameDialog::create(), [this, advance](EResultCode) {
            openDialogToFront(ProfileIconInitialDialog::create(), [this, advance](EResultCode) {
                requestBeginnerRubySale();
                FriendInviteDialog::dispFriendInvitedMeDialog(this, advance);
            });
        });
        return;
    }
    if (type == 901) {
        // The review guide is not a child of this window, so its callback holds a reference to
        // keep the window alive until it answers.
        engine::RefPtr<BaseWnd> self(this);
        CommonPlatform::openReviewGuide([self, nextId] {
            TutorialManager::getInstance()->advanceTutorial();
            self->playTutorial(nextId);
        });
        return;
    }
    if (type >= 1001) {
        setEnabledAllButtonAction(false);
        if (!_tutorialEndListener)
            listenTutorialEndOnce();
        // From 1001 on the type itself says which button is meant and is passed on as the kind.
        playButtonGuide(type);
    }
}

void BaseWnd::playTalkTutorial(int step)
{
    const TutorialMast* row = GameManager::getInstance()->getTutorialMast(step);
    if (!row)
        return;
    // A listener left from an earlier talk is removed first; with two of them each line would be
    // played twice.
    if (_tutorialPlayListener)
        _eventManager.removeListener(_tutorialPlayListener);
    _tutorialPlayListener = _eventManager.addPlayTutorialEventListener(
        [this](int id, int seq) { playPomugamiTutorial(id, seq); });
    setTapable(false);
    // The talk lives on the dialog layer and may outlive this window: its callbacks hold the window
    // and leave a window that is gone alone.
    engine::RefPtr<BaseWnd> self(this);
    TutorialPomugamiDialog* dialog = TutorialPomugamiDialog::createWithTutorialId(step, [self] {
        if (self->getParent())
            self->stopPomugamiTutorial();
    });
    BaseDialog::openDialog(
        dialog,
        [self, step](EResultCode code) {
            if (self->getParent())
                self->onTalkDialogClosed(step, code);
        },
        -2);
    // The first line, seq 0, is played by hand; the later ones come through the listener added
    // above.
    playPomugamiTutorial(row->tutorialId, 0);
}

// Moves the tutorial on after a talk. Read to the end, it goes to the next step; skipped, it goes
// to the first block's last step or ends the tutorial, depending on where it was.
void BaseWnd::onTalkDialogClosed(int step, EResultCode code)
{
    setTapable(true);
    const TutorialMast* row = GameManager::getInstance()->getTutorialMast(step);
    TutorialManager* tutorial = TutorialManager::getInstance();
    if (code != TALK_SKIP && code != TALK_SKIP_ALL) {
        tutorial->advanceTutorial();
        if (row)
            playTutorial(row->nextId);
        return;
    }
    if (code == TALK_SKIP_ALL)
        UserDefaultKey::setTutorialSkipAll();
    // Falls back to the step passed in when the row cannot be found, so the range check still
    // works.
    const int id = row ? row->tutorialId : step;
    // A skip at 10302, for example, is forced on to 10305 and does not end the tutorial there.
    if (id >= FIRST_TUTORIAL_BEGIN && id <= FIRST_TUTORIAL_END) {
        tutorial->forcedTutorial();
        playTutorial(FIRST_TUTORIAL_END);
        return;
    }
    tutorial->skipTutorial(true);
}

// playTutorial has silenced the registered buttons by now; this prepares the window, lets the one
// button of the step act again and points at it.
void BaseWnd::playButtonGuide(int kind)
{
    setUpButtonTutorial(kind);
    enabledButtonForTutorial(kind);
    // The talk before may have left its focus on the button. It is kept, and only the tapping
    // finger is added, without the usual wait.
    if (isPlayingFocus()) {
        playFocusGuide(FOCUS_GUIDE_TAP, 0);
        return;
    }
    EFocusAnime anime = FOCUS_ANIME_SMALL;
    engine::Node* part = getTutorialFocusPart(kind, anime);
    engine::Vec2 position = part ? part->convertToWorldSpace(engine::Vec2(0, 0)) : engine::Vec2(0, 0);
    const engine::Vec2 center = screenCenter();
    // Turns a world position into one measured from the screen centre, as the focus is placed on
    // the dialog layer. With the centre at (320, 568), a part at (500, 700) ends at (180, 132),
    // provided y is shifted as well.
    position.x -= center.x;
    if (CommonUtil::DeepCheckCenterY(this))
        position.y -= center.y;
    const int guide =
        (kind == 2009 || kind == 2011 || kind == 4631) ? FOCUS_GUIDE_TAP_MIRRORED : FOCUS_GUIDE_TAP;
    const engine::Vec2 scale = focusScale(anime);
    playFocus(position, scale.x, scale.y, guide);
    // The first tap on the button takes the focus away; being one-time, the listener does not
    // touch the focus of a later step.
    _eventManager.addOneTimeListener("event_ButtonTapCallback",
                                     [this](engine::EventCustom*) { stopFocus(); });
}

void BaseWnd::enabledButtonForTutorial(int kind)
{
    AnimationPartSprite* button = getButtonForTutorial(kind);
    if (!button)
        return;
    button->tapEventEnabled = true;
    button->buttonActionEnabled = true;
    // The event may come after the button has left the screen, so the listener keeps it alive.
    engine::RefPtr<AnimationPartSprite> held(button);
    _eventManager.addOneTimeListener("event_ButtonTapCallback", [this, held](engine::EventCustom*) {
        // Switched off at once, so that a second tap cannot advance the tutorial again.
        held->tapEventEnabled = false;
        // Read at the time of the tap, since the tutorial may have moved on since the button was
        // prepared.
        const TutorialMast* row = TutorialManager::getInstance()->getCurrentTutorial();
        buttonTutorialCallback(row ? row->type : 0);
    });
}

// Shows one focus at a time on the dialog layer, with an optional finger. The position is relative
// to that layer, and the two scales set the width and height of the hole.
void BaseWnd::playFocus(const engine::Vec2& position, float scaleX, float scaleY, int guide)
{
    stopFocus();
    engine::Node* layer = BaseDialog::getDialogLayer();
    if (!layer)
        return;
    registerInfoFile();
    AnimationPlayer* player = AnimationPlayer::create(INFO_DATA_KEY);
    if (!player)
        return;
    player->setPosition(position);
    // Order -3 puts it behind the guide character, which is added at -1. The name is what
    // stopFocus and isPlayingFocus look for.
    layer->addChild(player, -3, FOCUS_PLAYER_NAME);
    player->ss::Player::play("anm_info_focus/info_focus", 1);
    if (guide != FOCUS_GUIDE_NONE)
        playFocusGuide(guide, 30);
    // Without this part the focus animation still plays, only without the darkened surroundings.
    AnimationPartSprite* hole = player->getNullPartSprite("ui_info_focus");
    if (!hole)
        return;
    // The screen darkens everywhere except a hole at the focus.
    engine::ClippingNode* clip = engine::ClippingNode::create();
    // Inverted clipping draws where the stencil is not. The alpha threshold leaves the mask's
    // transparent pixels out of the stencil, so the hole takes the shape of the picture and not of
    // its rectangle.
    clip->setInverted(true);
    clip->setAlphaThreshold(0.5f);
    clip->setCascadeOpacityEnabled(true);
    // Scaled up to cover the whole screen from a small picture.
    if (engine::Sprite* black = AnimationPlayer::createSprite(INFO_DATA_KEY, "ui_info", "ui_common_black")) {
        black->setScale(44.0f, 80.0f);
        clip->addChild(black);
    }
    if (engine::Sprite* mask =
            AnimationPlayer::createSprite(INFO_DATA_KEY, "ui_info_img", "ui_info_focus_mask")) {
        mask->setScale(scaleX, scaleY);
        clip->setStencil(mask);
    }
    hole->addChild(clip);
}

// Adds the finger as a child of the focus, so stopFocus removes both together. Without a focus on
// the layer there is nothing to point at, and nothing happens.
void BaseWnd::playFocusGuide(int guide, int waitFrames)
{
    engine::Node* layer = BaseDialog::getDialogLayer();
    engine::Node* focus = layer ? layer->getChildByName(FOCUS_PLAYER_NAME) : nullptr;
    if (!focus)
        return;
    const char* appear = nullptr;
    const char* wait = nullptr;
    switch (guide) {
    case FOCUS_GUIDE_TAP:
        appear = "anm_info_tap/info_tap_appear";
        wait = "anm_info_tap/info_tap_wait";
        break;
    case FOCUS_GUIDE_TAP_MIRRORED:
        appear = "anm_info_tap/info_tap_appear_r";
        wait = "anm_info_tap/info_tap_wait_r";
        break;
    case FOCUS_GUIDE_HOLD:
        appear = "anm_info_tap/info_hold_appear";
        wait = "anm_info_tap/info_hold_wait";
        break;
    // FOCUS_GUIDE_NONE and unknown values show no finger.
    default:
        return;
    }
    registerInfoFile();
    AnimationPlayer* finger = AnimationPlayer::create(INFO_DATA_KEY);
    if (!finger)
        return;
    focus->addChild(finger, 1);
    finger->setWaitFrameNum(static_cast<float>(waitFrames));
    finger->ss::Player::play(appear, 1);
    const std::string loop = wait;
    // The finger appears once and then repeats its waiting animation until the focus is removed.
    // The callback carries its own copy of the name and does not need this window.
    finger->setPlayEndCallback([loop](ss::Player* player) {
        player->setPlayEndCallback(nullptr);
        player->play(loop, 0);
    });
}

// Works by name on the shared layer, so it also removes a focus that another window put there.
void BaseWnd::stopFocus()
{
    if (engine::Node* layer = BaseDialog::getDialogLayer())
        layer->removeChildByName(FOCUS_PLAYER_NAME);
}

bool BaseWnd::isPlayingFocus() const
{
    engine::Node* layer = BaseDialog::getDialogLayer();
    return layer && layer->getChildByName(FOCUS_PLAYER_NAME);
}

// Shows the guide character for one line of a talk: it works out where the line wants it, moves
// the focus if needed, then slides the character there and changes its look. The last line shown
// is remembered, and the next call is compared with it.
void BaseWnd::playPomugamiTutorial(int tutorialId, int seq)
{
    GameManager* manager = GameManager::getInstance();
    GameData* game = manager->getGameData();
    // On these two maps only their own tutorials, 601 and 701, may show the guide.
    if (game && game->isDojoMap() && tutorialId != 601)
        return;
    if (game && game->isCraftMap() && tutorialId != 701)
        return;
    char logText[64];
    std::snprintf(logText, sizeof logText, "%d_%d", tutorialId, seq);
    CommonPlatform::setCrashlyticsLog("tutorialId_seq", std::string(logText));
    const TutorialTextMast* row = manager->getTutorialTextMast(tutorialId, seq);
    if (!row)
        return;
    const TutorialTextMast* previous = _tutorialTextRow;
    const bool moved = !previous || previous->type != row->type ||
                       previous->pomugamiPositionX != row->pomugamiPositionX ||
                       previous->pomugamiPositionY != row->pomugamiPositionY;
    // Same place and same look: only the row is remembered, because onClosePomugamiTutorial
    // continues from its seq.
    if (!moved && previous->pomugamiType == row->pomugamiType) {
        _tutorialTextRow = row;
        return;
    }
    engine::Node* layer = BaseDialog::getDialogLayer();
    if (!layer)
        return;
    auto* guide = dynamic_cast<AnimationPlayer*>(layer->getChildByName(POMUGAMI_PLAYER_NAME));
    if (guide && seq == 0) {
        guide->removeFromParentAndCleanup(true);
        guide = nullptr;
        previous = nullptr;
    }
    const bool first = guide == nullptr;
    if (!guide) {
        registerInfoFile();
        guide = AnimationPlayer::create(INFO_DATA_KEY);
        if (!guide)
            return;
        layer->addChild(guide, -1, POMUGAMI_PLAYER_NAME);
    }

    // Starts from where the guide stands now, so a line that moves nothing keeps it there.
    engine::Vec2 target = guide->getPosition();
    if (row->type == 0) {
        stopFocus();
        target = engine::Vec2(0, engine::Director::getInstance()->getVisibleOrigin().y + 850);
    } else if (row->type == 1) {
        stopFocus();
        engine::Size size;
        // Fills in the target by reference. The size is not used here, since this type shows no
        // focus.
        setUpMatrixGuide(tutorialId, target, size, row->type);
        target += engine::Vec2(static_cast<float>(row->pomugamiPositionX),
                               static_cast<float>(row->pomugamiPositionY));
    } else if (moved) {
        // Types below 10001 stand for a part of the window, the others for an area of the board.
        // For a board area the size found is used as the scale of the hole.
        if (row->type < 10001) {
            EFocusAnime anime = FOCUS_ANIME_SMALL;
            engine::Node* part = getTutorialFocusPart(row->type, anime);
            target = part ? part->convertToWorldSpace(engine::Vec2(0, 0)) : engine::Vec2(0, 0);
            const engine::Vec2 center = screenCenter();
            target.x -= center.x;
            if (CommonUtil::DeepCheckCenterY(this))
                target.y -= center.y;
            // Adds half the size to reach the middle of the part: one of 100 by 60 moves the
            // target by (50, 30).
            if (part)
                target += engine::Vec2(part->getContentSize().width / 2, part->getContentSize().height / 2);
            playFocus(target, row->focusScaleX, row->focusScaleY, FOCUS_GUIDE_NONE);
        } else {
            engine::Size size;
            setUpMatrixGuide(tutorialId, target, size, row->type);
            playFocus(target, size.width, size.height, FOCUS_GUIDE_NONE);
        }
        // Added after the focus has been placed, so the hole stays on the part while the guide
        // stands beside it.
        target += engine::Vec2(static_cast<float>(row->pomugamiPositionX),
                               static_cast<float>(row->pomugamiPositionY));
    }

    const float slide = CommonUtil::FrameToSec(POMUGAMI_SLIDE_FRAMES);
    auto slideTo = [guide, target, slide](float delay) {
        // The slide's frame count also serves as its tag. A slide still running is stopped first,
        // or two moves would pull the guide to different places.
        guide->stopActionByTag(POMUGAMI_SLIDE_FRAMES);
        engine::Action* move = engine::Sequence::create(engine::DelayTime::create(delay),
                                                        engine::MoveTo::create(slide, target), nullptr);
        move->setTag(POMUGAMI_SLIDE_FRAMES);
        guide->runAction(move);
    };
    const int newType = row->pomugamiType;
    const std::string waitNew = format("anm_pomugami_info/wait_mini_%d", newType);
    // With no earlier line to move from, the guide appears directly at its place: the big one
    // fades in, a small one starts with its waiting loop.
    if (first || !previous) {
        guide->stopActionByTag(POMUGAMI_SLIDE_FRAMES);
        guide->setPosition(target);
        if (newType == POMUGAMI_BIG_TYPE)
            guide->play("anm_pomugami_fade/pomugami_fade_big", "open", "opened", 1);
        else
            guide->ss::Player::play(waitNew, 0);
    } else if (previous->pomugamiType == newType) {
        // The look stays the same, so only the place changes.
        slideTo(0);
    } else if (previous->pomugamiType == POMUGAMI_BIG_TYPE) {
        // Look changes go through the form numbered 0. From the big type to type 3 the chain is
        // change_scaledown, change_0to3 and then wait_mini_3.
        const std::vector<std::string> chain = {"anm_pomugami_info/change_scaledown",
                                                format("anm_pomugami_info/change_0to%d", newType), waitNew};
        playChain(guide, chain);
        slideTo(0);
    } else if (newType == POMUGAMI_BIG_TYPE) {
        const std::vector<std::string> chain = {
            format("anm_pomugami_info/change_%dto0", previous->pomugamiType),
            "anm_pomugami_info/change_scaleup", "anm_pomugami_info/wait_normal"};
        playChain(guide, chain);
        const int fps = std::max(guide->getFps(), 1);
        // playChain has just started the first animation, so this is its length in seconds: 30
        // frames at 30 per second delay the slide by 1 s. The lower bound of 1 above avoids a
        // division by zero.
        slideTo(static_cast<float>(guide->getMaxFrame()) / static_cast<float>(fps));
    } else {
        // Between two small types, for example from 2 to 5, the chain is change_2to0, change_0to5
        // and wait_mini_5.
        const std::vector<std::string> chain = {
            format("anm_pomugami_info/change_%dto0", previous->pomugamiType),
            format("anm_pomugami_info/change_0to%d", newType), waitNew};
        playChain(guide, chain);
        slideTo(0);
    }
    _tutorialTextRow = row;
}

// Plays the first name and leaves the rest to the end callback, which calls this again with a
// shorter list. The list is passed by value, so each link owns what remains and the chain does not
// depend on the window.
void BaseWnd::playChain(AnimationPlayer* player, std::vector<std::string> animations)
{
    if (!player || animations.empty())
        return;
    const std::string current = animations.front();
    animations.erase(animations.begin());
    if (animations.empty()) {
        // The last one loops.
        player->setPlayEndCallback(nullptr);
        player->ss::Player::play(current, 0);
        return;
    }
    player->ss::Player::play(current, 1);
    // Replaces the callback of the previous link, so each animation leads to the next one only.
    player->setPlayEndCallback(
        [animations](ss::Player* p) { playChain(static_cast<AnimationPlayer*>(p), animations); });
}

// Ends the guide for good: no more lines are heard, the character leaves, and the focus goes with
// it. It can be called when nothing is showing.
void BaseWnd::stopPomugamiTutorial()
{
    if (_tutorialPlayListener) {
        _eventManager.removeListener(_tutorialPlayListener);
        _tutorialPlayListener = nullptr;
    }
    engine::Node* layer = BaseDialog::getDialogLayer();
    auto* guide =
        layer ? dynamic_cast<AnimationPlayer*>(layer->getChildByName(POMUGAMI_PLAYER_NAME)) : nullptr;
    if (guide) {
        // The big guide fades out if its closing labels can be played; otherwise, and for the
        // small ones, it is removed at once.
        if (_tutorialTextRow && _tutorialTextRow->pomugamiType == POMUGAMI_BIG_TYPE &&
            guide->play("anm_pomugami_fade/pomugami_fade_big", "close", "closed", 1)) {
            // Without its name the fading guide is no longer found on the layer, so a new talk
            // creates its own and does not take over one that is about to vanish.
            guide->setName("");
            guide->setPlayEndCallback([](ss::Player* p) { p->removeFromParentAndCleanup(true); });
        } else {
            guide->removeFromParentAndCleanup(true);
        }
    }
    _tutorialTextRow = nullptr;
    stopFocus();
}

// Decides whether the guide stays after the last line. It looks ahead to the next step and, if
// that one needs a tap on the board or on the focused button, leaves the guide standing until the
// tap.
void BaseWnd::onClosePomugamiTutorial()
{
    GameManager* manager = GameManager::getInstance();
    const TutorialTextMast* text = _tutorialTextRow;
    const TutorialMast* row = text ? manager->getTutorialMast(text->tutorialId) : nullptr;
    const TutorialMast* next = row ? manager->getTutorialMast(row->nextId) : nullptr;
    if (!next) {
        stopPomugamiTutorial();
        return;
    }
    // Looks for the first later line of the same talk that belongs to the board, type 1, or to the
    // next step's own target. Playing it moves the guide there before the step begins.
    if (const TutorialInfo::TextList* list =
            manager->getTutorialInfo()->GetTutorialTextMast(text->tutorialId)) {
        for (const auto& candidate : *list) {
            if (candidate->seq > text->seq && (candidate->type == 1 || candidate->type == next->type)) {
                playPomugamiTutorial(candidate->tutorialId, candidate->seq);
                break;
            }
        }
    }
    // The next step is played on the board, so the guide goes when the player first touches it.
    if (next->type >= 1 && next->type <= 3) {
        _eventManager.addOneTimeListener("event_MatrixTapBegin",
                                         [this](engine::EventCustom*) { stopPomugamiTutorial(); });
        return;
    }
    // The member is read again, as the line played above may have replaced it. The guide stays
    // only if it already stands at the next step's target with the focus showing.
    if (_tutorialTextRow && _tutorialTextRow->type == next->type && isPlayingFocus()) {
        _eventManager.addOneTimeListener("event_ButtonTapCallback",
                                         [this](engine::EventCustom*) { stopPomugamiTutorial(); });
        return;
    }
    stopPomugamiTutorial();
}
