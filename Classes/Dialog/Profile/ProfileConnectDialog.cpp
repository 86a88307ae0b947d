/*
 * Runs the linking and unlinking of a sign-in provider as a chain of asynchronous steps. A connect
 * tap goes through checkLogin, then checkAndConnectDataOnLogined, then the provider's sign-in, and
 * its token leads to onSucceedConnect and the link request. A disconnect tap asks first and then
 * sends the unlink request. Each step starts the next from its callback, and callbacks that can
 * outlive the screen test the alive handle before they touch it. The buttons are always redrawn
 * from the link kind held by connectState, so that has to be settled before refreshParts.
 */
#include "Dialog/Profile/ProfileConnectDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Core/JsonUtil.h"
#include "Core/LoadUserKeyError.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/Platform/OAuthManager.h"
#include "Dialog/Profile/ProfileConnectAttentionDialog.h"
#include "Dialog/Profile/ProfileSelectDialog.h"
#include "Http/HttpData.h"
#include "Http/HttpInfo.h"
#include "UI/CommonDialog.h"
#include "UI/LoadModalWnd.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Event.h"
#include "engine/Value.h"

namespace {

// "/login/linkProvider" results.
constexpr int LINKED = 1;
// The provider account already belongs to another save, so the player has to choose between the
// two.
constexpr int OTHER_SAVE = 2;

void message(const char* messageKey, const char* titleKey, const CommonDialog::Callback& then = nullptr)
{
    CommonDialog::showMessageDialog(getLocalizedString(messageKey), getLocalizedString(titleKey),
                                    CommonDialog::TYPE_CLOSE, then);
}

} // namespace

// Until autorelease the new object belongs to nobody else, so a failed init has to delete it by
// hand.
ProfileConnectDialog* ProfileConnectDialog::create()
{
    auto* dialog = new ProfileConnectDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void ProfileConnectDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

// Null while the main player or the part is missing; callers test for that.
AnimationPlayer* ProfileConnectDialog::layout() const
{
    return _mainPlayer ? _mainPlayer->playerOfPart(LAYOUT) : nullptr;
}

PlayerData* ProfileConnectDialog::connectState()
{
    if (PlayerData* me = myPlayer())
        return me;
    if (!_standIn)
        _standIn = std::make_unique<PlayerData>();
    return _standIn.get();
}

bool ProfileConnectDialog::init()
{
    if (!ProfileConnectBaseDialog::init())
        return false;
    try {
        // Set only here, so a screen opened without a key counts as a new player's until it
        // closes.
        _newOrErrCandidate = GameManager::loadUserKey().empty();
    } catch (const LoadUserKeyError&) {
        // A key is stored, only unreadable: the login tells the player.
        _newOrErrCandidate = false;
    }
    if (AnimationPlayer* buttons = layout()) {
        const bool apple = CommonPlatform::isNeedAppleSignIn();
        makeButton(buttons, CONNECT_GOOGLE, [this](AnimationPartSprite*) { onConnectTapped(false); });
        makeButton(buttons, CONNECT_APPLE, [this](AnimationPartSprite*) { onConnectTapped(true); });
        makeButton(buttons, UNCONNECT_GOOGLE, [this](AnimationPartSprite*) { onDisconnectBtnTapped(); });
        makeButton(buttons, UNCONNECT_APPLE, [this](AnimationPartSprite*) { onDisconnectBtnTapped(); });
        // The Apple connect button gets its visibility only here; refreshParts merely enables or
        // disables it.
        buttons->setPartVisible(CONNECT_APPLE, apple);
        buttons->setPartVisible(UNCONNECT_APPLE, apple);
    }
    // The kind is checked before the redraw, which reads it.
    connectState()->checkConnectState();
    refreshParts();
    return true;
}

void ProfileConnectDialog::opened()
{
    // Unlike the plain notices, the link screen takes part in a running tutorial.
    BaseWnd::opened();
}

void ProfileConnectDialog::refreshParts()
{
    AnimationPlayer* buttons = layout();
    if (!buttons)
        return;
    // With Google linked, for example, the Google connect button is disabled and its disconnect
    // button shown, while Apple's connect button stays enabled and its disconnect button hidden.
    // With no link both connect buttons are enabled and both disconnect buttons hidden.
    const int kind = connectState()->getAccountLinkType();
    const bool apple = CommonPlatform::isNeedAppleSignIn();
    buttons->enabledButton(CONNECT_GOOGLE, kind != PlayerData::CONNECT_GOOGLE);
    buttons->enabledButton(CONNECT_APPLE, kind != PlayerData::CONNECT_APPLE);
    buttons->setPartVisible(UNCONNECT_GOOGLE, kind == PlayerData::CONNECT_GOOGLE);
    buttons->setPartVisible(UNCONNECT_APPLE, apple && kind == PlayerData::CONNECT_APPLE);
}

// The sign-out comes first, since the redraw reads the link kind.
void ProfileConnectDialog::logoutAndRefreshParts()
{
    connectState()->logoutAllConnect();
    refreshParts();
    setTapable(true);
}

bool ProfileConnectDialog::isNewOrErrPlayer() const
{
    return _newOrErrCandidate || GameManager::getInstance()->isLoginResultErrConnect();
}

// The login's result is not looked at: next runs after it either way, as long as the screen is
// alive. The loading window is closed even when the screen has gone, or it would stay over
// whatever follows. Since next is called only on a living screen, it may use the dialog at once
// without a test of its own.
void ProfileConnectDialog::checkLogin(const std::function<void()>& next)
{
    const std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqHandshake(
        [this, alive, next](HttpData*) {
            if (alive.expired())
                return;
            if (GameManager::getInstance()->hasToken() || isNewOrErrPlayer()) {
                next();
                return;
            }
            LoadModalWnd::open();
            GameManager::getInstance()->reqCheckMasterAndLogin([alive, next](bool) {
                if (!alive.expired())
                    next();
                LoadModalWnd::close();
            });
        },
        false, true);
}

void ProfileConnectDialog::onConnectTapped(bool apple)
{
    if (!isTapable())
        return;
    // Taken off before the first request, so a second tap cannot start another flow beside this
    // one.
    setTapable(false);
    checkLogin([this, apple] {
        checkAndConnectDataOnLogined([this, apple] {
            if (apple)
                doAppleConnect();
            else
                doGoogleConnect();
        });
    });
}

// Ends an existing link before next may start a new sign-in. If the warning is not answered with
// OK, the old link stays and next is not called.
void ProfileConnectDialog::checkAndConnectDataOnLogined(const std::function<void()>& next)
{
    // The login may have made my player data only now (a screen opened at the title): it learns the kind.
    if (connectState()->checkConnectState() == PlayerData::CONNECT_NONE) {
        next();
        return;
    }
    const std::weak_ptr<bool> alive = getAliveHandle();
    openDialogToFront(ProfileConnectAttentionDialog::create(), [this, alive, next](EResultCode code) {
        if (alive.expired() || code != E_RESULT_OK)
            return;
        // For such a player signing out on the device is enough. For others the server is asked to
        // unlink first, and the sign-out and next wait for its reply.
        if (isNewOrErrPlayer()) {
            logoutAndRefreshParts();
            next();
            return;
        }
        setTapable(false);
        HttpInfo::getInstance()->reqUnlinkProvider([this, alive, next](HttpData*) {
            if (alive.expired())
                return;
            logoutAndRefreshParts();
            next();
        });
    });
}

void ProfileConnectDialog::doGoogleConnect()
{
    // Needed even though the tap already turned taps off: logoutAndRefreshParts turns them on
    // again just before this step when an old link was ended.
    setTapable(false);
    // The listener is in place before login starts, so even an immediate answer is caught.
    _eventManager.addOneTimeListener(EventManager::EVENT_OAUTH_LOGIN_COMPLETED, [this](engine::EventCustom* event) {
        // The cast is unchecked: whoever sends this event must pass a ValueMap as user data. A
        // missing event, map or "accessToken" entry all become an empty token, which counts as a
        // failed sign-in.
        const auto* payload = event ? static_cast<const engine::ValueMap*>(event->getUserData()) : nullptr;
        const auto token = payload ? payload->find("accessToken") : engine::ValueMap::const_iterator();
        onCompleteGoogleConnect(payload && token != payload->end() ? token->second.asString() : std::string());
    });
    PlayerData::setLinkingFlag();
    OAuthManager::login();
}

void ProfileConnectDialog::doAppleConnect()
{
    setTapable(false);
    PlayerData::setLinkingFlag();
    const std::weak_ptr<bool> alive = getAliveHandle();
    CommonPlatform::appleSignIn([this, alive](const std::string& token) {
        if (!alive.expired())
            onCompleteAppleConnect(token);
    });
}

// The token only tells success from failure here; it is not passed on.
void ProfileConnectDialog::onCompleteGoogleConnect(const std::string& token)
{
    if (token.empty()) {
        endLink();
        return;
    }
    onSucceedConnect();
}

void ProfileConnectDialog::onCompleteAppleConnect(const std::string& token)
{
    if (token.empty()) {
        endLink();
        return;
    }
    // Unlike Google's, this token is handed to the game manager. It and the Apple marker are set
    // before onSucceedConnect, which may send the link request straight away.
    GameManager::getInstance()->setAppleToken(token);
    PlayerData::setApplelinkingFlag();
    onSucceedConnect();
}

// Any sign-out has to happen before this call, because the redraw shows the kind as it is now.
void ProfileConnectDialog::endLink()
{
    PlayerData::clearLinkingFlag();
    refreshParts();
    setTapable(true);
}

void ProfileConnectDialog::onSucceedConnect()
{
    // Picks up the provider just signed in to, so that the redraw in endLink shows it.
    connectState()->checkConnectState();
    if (isNewOrErrPlayer()) {
        // The next login sends the provider.
        AppsFlyerUtil::measureLoginConnectEvent();
        endLink();
        return;
    }
    setTapable(false);
    const std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqLinkProvider([this, alive](HttpData* data) {
        if (!alive.expired())
            onCompleteLinkProvider(data);
    });
}

// A null reply or a missing "linkResult" counts as 0. 1 ends the flow, 2 opens the choice of
// saves, and any other value returns with the "linking" marker still set.
void ProfileConnectDialog::onCompleteLinkProvider(HttpData* data)
{
    const int result = data ? JsonUtil::ExtractInt(data->getResponseJson(), "linkResult", 0) : 0;
    if (result == LINKED) {
        AppsFlyerUtil::measureLoginConnectEvent();
        endLink();
        return;
    }
    if (result != OTHER_SAVE)
        return;
    ProfileSelectDialog* choice = ProfileSelectDialog::createWithHttpData(data);
    if (!choice) {
        // Without a choice to show, the flow ends as if the player had cancelled, which also signs
        // out of the provider.
        onCloseLinkSelectDialog(E_RESULT_CANCEL);
        return;
    }
    const std::weak_ptr<bool> alive = getAliveHandle();
    openDialogToFront(choice, [this, alive](EResultCode code) {
        if (!alive.expired())
            onCloseLinkSelectDialog(code);
    });
}

// Only a cancel gives up the new sign-in; with any other code it is kept. Both ways finish through
// endLink.
void ProfileConnectDialog::onCloseLinkSelectDialog(EResultCode code)
{
    if (code == E_RESULT_CANCEL)
        connectState()->logoutCurrentConnect();
    endLink();
}

void ProfileConnectDialog::showDisconnected()
{
    message("LS_MSG_DISCONNECT_DATA", "LS_TEXT_CAUTION_DISCONNECT_DATA");
}

void ProfileConnectDialog::onDisconnectBtnTapped()
{
    if (!isTapable())
        return;
    setTapable(false);
    const std::weak_ptr<bool> alive = getAliveHandle();
    // The code is ignored, so closing this notice carries on with the disconnect.
    message("LS_MSG_CAUTION_DISCONNECT_DATA", "LS_TEXT_CAUTION_DISCONNECT_DATA", [this, alive](EResultCode) {
        if (alive.expired())
            return;
        if (isNewOrErrPlayer()) {
            logoutAndRefreshParts();
            showDisconnected();
            return;
        }
        checkLogin([this, alive] {
            // Set only after checkLogin has come through, so a flow that stops before the unlink
            // request leaves no marker.
            PlayerData::setUnlinkingFlag();
            HttpInfo::getInstance()->reqUnlinkProvider([this, alive](HttpData*) {
                if (alive.expired())
                    return;
                // The sign-out comes before the marker is cleared, so the marker covers both the
                // request and the local sign-out.
                logoutAndRefreshParts();
                PlayerData::clearUnlinkingFlag();
                showDisconnected();
            });
        });
    });
}
