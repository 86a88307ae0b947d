/*
 * Asks before bragging to friends and sends the request itself. Cancel is an ordinary result
 * button, while OK has its own handler, because the dialog must stay open until the server
 * replies.
 */
#include "Dialog/Map/ShareFriendDialog.h"

#include "Http/HttpInfo.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include <memory>

namespace {

constexpr const char* LAYOUT = "dlg_share_friend";

} // namespace

ShareFriendDialog* ShareFriendDialog::createWithData(int coins, int stageId, const std::vector<std::string>& friendIds)
{
    auto* dialog = new ShareFriendDialog();
    if (!dialog->initWithData(coins, stageId, friendIds)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool ShareFriendDialog::initWithData(int coins, int stageId, const std::vector<std::string>& friendIds)
{
    _stageId = stageId;
    _friendIds = friendIds;
    if (!init())
        return false;
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(LAYOUT) : nullptr;
    if (!layout)
        return true;
    // The coins are only displayed; the request carries just the stage and the friend ids.
    setCoinBadge(layout->playerOfPart("badge_share_coin"), coins);
    makeButton(layout, "button_common_ok_1", [this](AnimationPartSprite*) {
        if (!isTapable())
            return;
        // Blocks taps while the request runs, so a second tap on OK cannot send the brag twice.
        setTapable(false);
        HttpInfo::getInstance()->reqStageOverTakeBrag(
            [this, alive = std::weak_ptr<bool>(getAliveHandle())](HttpData*) {
                // The reply may come after the dialog is gone, so the handle is checked before
                // this is touched. The reply's content is not looked at.
                if (!alive.expired())
                    close(E_RESULT_OK);
            },
            _stageId, _friendIds);
    });
    return true;
}

void ShareFriendDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({LAYOUT, "button_common_cancel", E_RESULT_CANCEL});
}
