/*
 * Lists the friends overtaken on the last stage and lets me send a brag to the ticked ones for
 * coins. init takes the count and the ticks from the brag notices; each tick then updates the
 * badge and the share button, and onShare passes the ticked ids and their coin sum to the share
 * dialog. _ticked runs parallel to the notice list, which is read afresh each time, so the list
 * must stay unchanged until closed clears it.
 */
#include "Dialog/Map/OvertakeStageDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/Platform/FirebaseManager.h"
#include "Data/FriendInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/StageInfo.h"
#include "Dialog/Map/ShareFriendDialog.h"
#include "Dialog/Map/ShareFriendDoneDialog.h"
#include "Master/StageMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"

using commonutil::partName;

namespace {

constexpr AudioManager::SE SE_RECORD = 52;
constexpr int STAGE_NUMBER_COLOUR_TYPE = 5;
constexpr float OWN_NAME_SIZE = 30.0f;
constexpr float FRIEND_NAME_SIZE = 16.0f;
constexpr const char* SHARE_BUTTON = "button_share_friends";

} // namespace

OvertakeStageDialog* OvertakeStageDialog::create()
{
    auto* dialog = new OvertakeStageDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool OvertakeStageDialog::init()
{
    const NoticeInfo::StageOvertakeDataList& records = NoticeInfo::getInstance()->getStageOvertakeBragDataList();
    // Set before the base init, because getMotionName builds its name from the count: three
    // records give overtake_stage_3.
    _bragCount = static_cast<int>(records.size());
    // Every record starts ticked, matching the check buttons below, which are also made in the
    // ticked state.
    _ticked.assign(records.size(), true);
    _bragSent = false;
    if (!OvertakeBaseDialog::init())
        return false;
    AudioManager::getInstance()->playSE(SE_RECORD);
    if (!_mainPlayer)
        return true;

    _coinCell = setCoinBadge(_mainPlayer->playerOfPart("badge_share_gift_badge_share_c_1"), tickedCoins());
    setPlayerSummary(_mainPlayer->playerOfPart("set_user_stage_own"), getMySummary(), OWN_NAME_SIZE);
    const StageMast* stage =
        StageInfo::getInstance()->GetStageMast(GameManager::getInstance()->getGameData()->getLastStageId());
    CommonUtil::SetNumberCellCenter(_mainPlayer->playerOfPart("num_set_center_num_world_score_1"),
                                    stage ? stage->stageNumber : 0, STAGE_NUMBER_COLOUR_TYPE);

    AnimationPlayer* friends = _mainPlayer->playerOfPart(partName("set_user_stage_friend_%d", _bragCount));
    FriendInfo* friendInfo = FriendInfo::getInstance();
    // A single friend gets the large name and no check box, so its tick stays set. Several friends
    // get small slots with a box each.
    if (_bragCount == 1 && records.front()) {
        setPlayerSummary(friends, friendInfo->getFriendData(records.front()->getPlayerId()), OWN_NAME_SIZE);
    } else if (friends) {
        // Part names count from 1 and _ticked from 0, hence the i - 1 in the callback. A record
        // without a slot gets no box and keeps its tick.
        for (int i = 1; i <= _bragCount; ++i) {
            const StageOvertakeData* record = records[static_cast<size_t>(i - 1)].get();
            AnimationPlayer* slot = friends->playerOfPart(partName("set_user_friend_%d", i));
            if (!slot || !record)
                continue;
            setPlayerSummary(slot, friendInfo->getFriendData(record->getPlayerId()), FRIEND_NAME_SIZE);
            slot->makeCheckButton("button_common_check_1", "button_common_check_empty_1", true,
                                  [this, i](bool ticked) { onCheck(i - 1, ticked); });
        }
    }

    makeButton(_mainPlayer, SHARE_BUTTON, [this](AnimationPartSprite*) { onShare(); });
    updateShareButton();
    return true;
}

std::string OvertakeStageDialog::getMotionName()
{
    return partName("overtake_stage_%d", _bragCount);
}

// With coins 10, 20 and 30 and the second box cleared, the sum is 40. Null records add nothing.
int OvertakeStageDialog::tickedCoins() const
{
    const NoticeInfo::StageOvertakeDataList& records = NoticeInfo::getInstance()->getStageOvertakeBragDataList();
    int sum = 0;
    for (size_t i = 0; i < records.size() && i < _ticked.size(); ++i)
        if (_ticked[i] && records[i])
            sum += records[i]->getRewardCoin();
    return sum;
}

void OvertakeStageDialog::onCheck(int index, bool ticked)
{
    if (index < 0 || static_cast<size_t>(index) >= _ticked.size())
        return;
    // The new tick must be stored first, since both the badge and the button work from
    // tickedCoins.
    _ticked[static_cast<size_t>(index)] = ticked;
    if (_coinCell)
        _coinCell->setCountNumber(tickedCoins());
    updateShareButton();
}

void OvertakeStageDialog::updateShareButton()
{
    if (_mainPlayer)
        _mainPlayer->enabledButton(SHARE_BUTTON, tickedCoins() != 0 && !_bragSent);
}

void OvertakeStageDialog::onShare()
{
    if (_bragSent || !isTapable())
        return;
    const NoticeInfo::StageOvertakeDataList& records = NoticeInfo::getInstance()->getStageOvertakeBragDataList();
    std::vector<std::string> ids;
    // Uses the same test as tickedCoins, so the ids and the coin sum describe the same records.
    for (size_t i = 0; i < records.size() && i < _ticked.size(); ++i)
        if (_ticked[i] && records[i])
            ids.push_back(records[i]->getPlayerId());
    const int stageId = GameManager::getInstance()->getGameData()->getLastStageId();
    openDialogToFrontIfTapable(ShareFriendDialog::createWithData(tickedCoins(), stageId, ids),
                               [this](EResultCode code) {
                                   // Any other code leaves _bragSent false, so the player can
                                   // change the ticks and try again. Only an OK result is tracked,
                                   // locks the button and opens the done dialog.
                                   if (code != E_RESULT_OK)
                                       return;
                                   AppsFlyerUtil::measureShareByStageEvent();
                                   FirebaseManager::getInstance()->shareByStageEvent();
                                   _bragSent = true;
                                   updateShareButton();
                                   openDialogToFront(ShareFriendDoneDialog::create(), nullptr);
                               });
}

void OvertakeStageDialog::closed()
{
    // Cleared only here, because the ticks and the share button read these records as long as the
    // dialog is open.
    NoticeInfo::getInstance()->clearStageOverTakeBragData();
    OvertakeBaseDialog::closed();
}
