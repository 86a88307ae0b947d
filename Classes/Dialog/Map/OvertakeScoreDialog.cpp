/*
 * Fills a dialog that sets my score beside that of an overtaken friend and shows the reward coins.
 * init reads the score-overtake notice for the badge and the friend's side, and closed clears it,
 * so the notice must last until then.
 */
#include "Dialog/Map/OvertakeScoreDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/Platform/FirebaseManager.h"
#include "Data/FriendInfo.h"
#include "Data/NoticeInfo.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr AudioManager::SE SE_RECORD = 52;
constexpr int SCORE_COLOUR_TYPE = 4;
constexpr float NAME_SIZE = 30.0f;

} // namespace

OvertakeScoreDialog* OvertakeScoreDialog::create()
{
    auto* dialog = new OvertakeScoreDialog();
    // A failed dialog is deleted directly because it has not been handed to the autorelease pool
    // yet.
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool OvertakeScoreDialog::init()
{
    if (!OvertakeBaseDialog::init())
        return false;
    AudioManager::getInstance()->playSE(SE_RECORD);
    const ScoreOvertakeData* record = NoticeInfo::getInstance()->getScoreOvertakeData();
    // Without a main player, init still succeeds and leaves the dialog without contents.
    if (!_mainPlayer)
        return true;
    setCoinBadge(_mainPlayer->playerOfPart("badge_share_gift_badge_share_coin_2"),
                 record ? record->getRewardCoin() : 0);

    if (AnimationPlayer* own = _mainPlayer->playerOfPart("set_user_score_own")) {
        setPlayerSummary(own, getMySummary(), NAME_SIZE);
        CommonUtil::SetNumberCellRight(own->playerOfPart("num_set_right_num_ranking_scor_1"),
                                       GameManager::getInstance()->getGameData()->getScore(), SCORE_COLOUR_TYPE);
    }
    if (AnimationPlayer* other = _mainPlayer->playerOfPart("set_user_score_friend")) {
        // With no notice the friend's name and picture are not set, and the score and badge show
        // 0.
        if (record)
            setPlayerSummary(other, FriendInfo::getInstance()->getFriendData(record->getPlayerId()), NAME_SIZE);
        CommonUtil::SetNumberCellRight(other->playerOfPart("num_set_right_num_ranking_scor_1"),
                                       record ? record->getScore() : 0, SCORE_COLOUR_TYPE);
    }
    makeButton(_mainPlayer, "button_common_close2_1", [this](AnimationPartSprite*) {
        // The check stands before the tracking calls, so a tap the dialog does not accept is not
        // counted as a share.
        if (!isTapable())
            return;
        AppsFlyerUtil::measureShareByScoreEvent();
        FirebaseManager::getInstance()->shareByScoreEvent();
        close(E_RESULT_OK);
    });
    return true;
}

void OvertakeScoreDialog::closed()
{
    NoticeInfo::getInstance()->clearScoreOverTakeData();
    OvertakeBaseDialog::closed();
}
