/*
 * Offers the two saves of a link reply and turns the tapped one into a forced link of the provider
 * account. initWithHttpData copies both summaries and the other save's key out of the reply, then
 * gives each button its own call of doConfirm. From there the path runs through confirmation and
 * request to onCompleteLinkProviderForce, which compares the answered key with the stored one to
 * choose between a return to the title and a plain close. The callbacks of those later steps test
 * a weak alive handle before they touch the dialog.
 */
#include "Dialog/Profile/ProfileSelectDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/JsonUtil.h"
#include "Core/LoadUserKeyError.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Dialog/Profile/ProfileSelectConfirmDialog.h"
#include "Http/HttpData.h"
#include "Http/HttpInfo.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPlayer.h"

#include <exception>

namespace {

// A member that is absent or no object yields a shared empty object, so callers read fields
// without a null check. The result is a reference: one into the reply must not be kept longer than
// the reply itself.
const rapidjson::Value& objectOr(const rapidjson::Value& reply, const char* key)
{
    static const rapidjson::Value EMPTY(rapidjson::kObjectType);
    const rapidjson::Value* found = JsonUtil::FindMember(reply, key);
    return found && found->IsObject() ? *found : EMPTY;
}

// A key that cannot be loaded counts as empty, which differs from any key the server answers, so
// onCompleteLinkProviderForce then stores the new one.
std::string storedUserKey()
{
    try {
        return GameManager::loadUserKey();
    } catch (const LoadUserKeyError&) {
        return "";
    }
}

} // namespace

ProfileSelectDialog* ProfileSelectDialog::createWithHttpData(HttpData* data)
{
    auto* dialog = new ProfileSelectDialog();
    if (!dialog->initWithHttpData(data)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// The name doubles as the test for a supported provider: initWithHttpData gives up when it is
// empty, and otherwise also uses it to find the layout part.
std::string ProfileSelectDialog::getMotionName()
{
    if (_connectType == PlayerData::CONNECT_GOOGLE)
        return "dlg_data_google";
    if (_connectType == PlayerData::CONNECT_APPLE)
        return "dlg_data_apple";
    return "";
}

void ProfileSelectDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

bool ProfileSelectDialog::initWithHttpData(HttpData* data)
{
    const PlayerData* me = myPlayer();
    // Set before anything else, because getMotionName reads it in the check below. Without a
    // player record the type matches neither provider and no dialog is made.
    _connectType = me ? me->getAccountLinkType() : PlayerData::CONNECT_NONE;
    if (!data || getMotionName().empty() || !init())
        return false;
    // The reply lives only for this call: what the choice needs is copied.
    const rapidjson::Value& reply = data->getResponseJson();
    const rapidjson::Value& old = objectOr(reply, "oldPlayerInfo");
    _oldUserKey = JsonUtil::ExtractString(old, "userKey", "");
    _oldSummary = readSummary(old);
    _currentSummary = readSummary(objectOr(reply, "playerInfo"));

    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(getMotionName()) : nullptr;
    if (!layout)
        return true;
    const bool apple = _connectType == PlayerData::CONNECT_APPLE;
    drawSummary(layout, apple ? "set_connect_data_4" : "set_connect_data_2", _oldSummary);
    makeButton(layout, apple ? "button_connect_data_apple" : "button_connect_data_google_1",
               [this](AnimationPartSprite*) {
                   // Asked at the moment of the tap: doConfirm turns it off while a forced link is
                   // under way, so a second choice cannot start then.
                   if (isTapable())
                       doConfirm(_oldUserKey, _oldSummary, true);
               });
    drawSummary(layout, "set_connect_data_1", _currentSummary);
    makeButton(layout, "button_connect_data_current_1", [this](AnimationPartSprite*) {
        // This device's key as stored at the moment of the choice.
        if (isTapable())
            doConfirm(storedUserKey(), _currentSummary, false);
    });
    return true;
}

void ProfileSelectDialog::doConfirm(const std::string& userKey, const ProfileData& summary, bool linked)
{
    const std::weak_ptr<bool> alive = getAliveHandle();
    openDialogToFront(ProfileSelectConfirmDialog::createWithProfile(summary, linked), [this, alive, userKey](EResultCode code) {
        // Any other answer leaves both saves open to choose, since nothing has been sent or locked
        // yet.
        if (alive.expired() || code != E_RESULT_OK)
            return;
        setTapable(false);
        // The key is captured by value, as the argument is only a reference and this runs long
        // after doConfirm has returned.
        HttpInfo::getInstance()->reqLinkProviderForce(userKey, [this, alive](HttpData* data) {
            AppsFlyerUtil::measureLoginConnectEvent();
            if (!alive.expired() && data)
                onCompleteLinkProviderForce(JsonUtil::ExtractString(data->getResponseJson(), "userKey", ""));
        });
    });
}

void ProfileSelectDialog::onCompleteLinkProviderForce(const std::string& userKey)
{
    setTapable(true);
    if (userKey.empty()) {
        // A reply without the save's key must not replace the key this device holds: the marker stays, and
        // the title cleans up after the message as after any server error.
        CommonDialog::showErrorMessage(getLocalizedString("LS_MSG_SERVER_ERROR"),
                                       getLocalizedString("LS_TEXT_SERVER_ERROR"));
        return;
    }
    const std::string title = getLocalizedString("LS_TEXT_DATA_LINK");
    // With "A" stored, an answer of "B" is saved and leads to the title, while an answer of "A"
    // writes nothing and just closes the dialog.
    if (userKey != storedUserKey()) {
        try {
            GameManager::saveUserKey(userKey);
        } catch (const std::exception&) {
            // Not stored: the marker stays for the title, as after a server error.
            CommonDialog::showErrorMessage(getLocalizedString("LS_MSG_SERVER_ERROR"),
                                           getLocalizedString("LS_TEXT_SERVER_ERROR"));
            return;
        }
        // Cleared only after the save went through; done earlier, a save that throws would leave
        // no marker behind.
        PlayerData::clearLinkingFlag();
        CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_OVERWRITE_DATA_LINK"), title,
                                        CommonDialog::TYPE_CLOSE,
                                        [](EResultCode) { GameManager::getInstance()->goToTitle(false); });
        return;
    }
    PlayerData::clearLinkingFlag();
    // Closing needs the dialog itself, so this callback holds the handle; the one that goes to the
    // title uses no member and needs none.
    const std::weak_ptr<bool> alive = getAliveHandle();
    CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_COMPLETE_DATA_LINK"), title, CommonDialog::TYPE_CLOSE,
                                    [this, alive](EResultCode) {
                                        if (!alive.expired())
                                            close(E_RESULT_OK);
                                    });
}
