/*
 * Fills my own score card from my entry in the friend info and the score in the game data, then
 * puts the fixed share reward on the gift badge. Card and badge are filled independently, so one
 * can be missing without affecting the other.
 */
#include "Dialog/Stage/OvertakeHighScoreDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Data/FriendInfo.h"
#include "UI/Player/AnimationPlayer.h"

OvertakeHighScoreDialog* OvertakeHighScoreDialog::create()
{
    auto* dialog = new OvertakeHighScoreDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool OvertakeHighScoreDialog::init()
{
    if (!BaseDialog::init())
        return false;
    GameManager* manager = GameManager::getInstance();
    // My own entry is found by my player id; without it the card stays as the animation draws it
    // and init still succeeds.
    const FriendData* own = FriendInfo::getInstance()->getFriendData(manager->getMyPlayerId());
    AnimationPlayer* card = _mainPlayer ? _mainPlayer->playerOfPart("set_user_score_own") : nullptr;
    if (card && own) {
        CommonUtil::setPicture(card, own, nullptr);
        CommonUtil::setUserName(card, own->getUserName(), engine::Vec2(0.5f, 0.5f), 30);
        CommonUtil::setTitleName(card, own->getTitleId());
        // The score comes from the game data, not from the friend entry, which supplies the
        // picture, name and title.
        CommonUtil::SetNumberCellRight(card->playerOfPart("num_set_right_num_ranking_scor_1"),
                                       manager->getGameData()->getScore(), 4);
    }
    setReward(_mainPlayer ? _mainPlayer->playerOfPart("badge_share_gift_badge_share_coin_2") : nullptr, SHARE_REWARD);
    return true;
}

void OvertakeHighScoreDialog::setReward(AnimationPlayer* player, int amount)
{
    if (!player)
        return;
    // The badge has a part for each width: 99 uses the two-digit part and 100 the three-digit one,
    // with the other hidden so the two don't overlap.
    const bool three = amount > 99;
    player->setPartVisible(three ? "num_set_right_num_2digit_1" : "num_set_right_num_3digit_1", false);
    CommonUtil::SetNumberCellRight(player->playerOfPart(three ? "num_set_right_num_3digit_1" : "num_set_right_num_2digit_1"),
                                   amount, 4);
}

void OvertakeHighScoreDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}
