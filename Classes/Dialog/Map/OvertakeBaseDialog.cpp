/*
 * Fills the parts overtake dialogs have in common: a coin badge, a player's name and picture, and
 * a close button that gives E_RESULT_OK.
 */
#include "Dialog/Map/OvertakeBaseDialog.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Data/FriendInfo.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Types.h"

namespace {

constexpr int COIN_COLOUR_TYPE = 4;
constexpr int MAX_TWO_DIGIT_COINS = 99;

} // namespace

NumberSpriteCell* OvertakeBaseDialog::setCoinBadge(AnimationPlayer* badge, int coins)
{
    if (!badge)
        return nullptr;
    // 99 coins use the two-digit part and 100 the three-digit one. Both parts are set on each
    // call, so a badge can be filled again after its count crosses that line.
    const bool three = coins > MAX_TWO_DIGIT_COINS;
    const char* used = three ? "num_set_right_num_3digit_1" : "num_set_right_num_2digit_1";
    const char* other = three ? "num_set_right_num_2digit_1" : "num_set_right_num_3digit_1";
    badge->setPartVisible(other, false);
    badge->setPartVisible(used, true);
    return CommonUtil::SetNumberCellRight(badge->playerOfPart(used), coins, COIN_COLOUR_TYPE);
}

void OvertakeBaseDialog::setPlayerSummary(AnimationPlayer* player, const SimplePlayerData* summary, float nameSize)
{
    if (!player || !summary)
        return;
    CommonUtil::setUserName(player, summary->getUserName(), engine::Vec2(0.5f, 0.5f), nameSize);
    CommonUtil::setPicture(player, summary, nullptr);
}

const SimplePlayerData* OvertakeBaseDialog::getMySummary()
{
    // My own entry is looked up in the friend data by my player id, which lets setPlayerSummary
    // treat me like a friend.
    return FriendInfo::getInstance()->getFriendData(GameManager::getInstance()->getMyPlayerId());
}

void OvertakeBaseDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}
