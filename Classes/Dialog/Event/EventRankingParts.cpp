/*
 * Draws places, members and rewards onto animation players handed in by the caller, by showing,
 * hiding and filling their named parts. Nothing is kept between calls: the badge setters write
 * each badge of their set as shown or hidden, so a row drawn earlier for another place drops its
 * old badge. Both pass places from 4 on to one number helper, and the dash works on the same minus
 * parts. A reward's animation and its content are chosen by the same commodity test, so the two
 * have to change together.
 */
#include "Dialog/Event/EventRankingParts.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Data/SimplePlayerData.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "Data/RewardData.h"
#include "Game/Pomu/Pomu.h"
#include "UI/BaseWnd.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Sprite.h"

#include <string>
#include <vector>

namespace {

constexpr int COMMODITY_POMU = 801;
// showNumber hides these and showDash shows them, so a number part can go from a dash to a place.
constexpr const char* MINUS_PARTS[] = {"ui_num_28_b_minus", "ui_num_28_w_minus"};

struct Band
{
    // Highest place of the band, inclusive. The lowest is one above the previous entry's, so the
    // table must stay in ascending order.
    int last;
    const char* badge;
};
constexpr Band DRUM_PARTY_BANDS[] = {{10, "ui_badge_rank_fes_10"}, {20, "ui_badge_rank_fes_20"},
                                     {30, "ui_badge_rank_fes_30"}, {40, "ui_badge_rank_fes_40"},
                                     {50, "ui_badge_rank_fes_50"}};

void showNumber(AnimationPlayer* player, const char* numberPart, int rank)
{
    // The part is looked up as a sprite first; a layout without it draws no number.
    AnimationPlayer* number = player->spriteOfPart(numberPart) ? player->playerOfPart(numberPart) : nullptr;
    if (!number)
        return;
    CommonUtil::SetNumberCellCenter(number, rank, 4);
    for (const char* part : MINUS_PARTS)
        number->setPartVisible(part, false);
}

} // namespace

void EventRankingParts::setDrumPartyRank(AnimationPlayer* player, int rank)
{
    if (!player)
        return;
    for (int place = 1; place <= 3; ++place)
        player->setPartVisible("ui_badge_rank_dramparty_" + std::to_string(place), rank == place);
    int first = 4;
    // Place 23 is past the bands 4 to 10 and 11 to 20 and shows only "ui_badge_rank_fes_30", which
    // covers 21 to 30.
    for (const Band& band : DRUM_PARTY_BANDS) {
        player->setPartVisible(band.badge, rank >= first && rank <= band.last);
        first = band.last + 1;
    }
    // The place is drawn as passed, MAX_SHOWN_RANK not being applied here; past 50 it stands
    // without a badge.
    if (rank > 3)
        showNumber(player, "num_rank_fes", rank);
}

void EventRankingParts::setItemRank(AnimationPlayer* player, int rank)
{
    if (!player)
        return;
    for (int place = 1; place <= 3; ++place)
        player->setPartVisible("ui_badge_rank_item_" + std::to_string(place), rank == place);
    player->setPartVisible("ui_badge_rank_item_10", rank > 3);
    if (rank > 3)
        showNumber(player, "num_rank_item", rank);
}

void EventRankingParts::showDash(AnimationPlayer* number)
{
    if (!number)
        return;
    for (const char* part : {"ui_num_b_1digit_1", "ui_num_w_1digit_1", "ui_num_b_2digit_1", "ui_num_w_2digit_1",
                             "ui_num_b_2digit_2", "ui_num_w_2digit_2"})
        number->setPartVisible(part, false);
    for (const char* part : MINUS_PARTS)
        number->setPartVisible(part, true);
}

std::string EventRankingParts::rewardRowAnimation(int commodityId)
{
    return commodityId == COMMODITY_POMU ? "set_get_item/set_get_pomu" : "set_get_item/set_get_item";
}

void EventRankingParts::setRewardRow(AnimationPlayer* player, const RewardData& reward)
{
    if (!player)
        return;
    if (reward.getCommodityId() == COMMODITY_POMU) {
        player->changeNullPart("ch_0000_r");
        if (engine::Sprite* pomu = Pomu::makePomuSprite("ch_0000_r", reward.getParamId()))
            player->addChildNode("ch_0000_r", pomu, 0);
    } else {
        CommonUtil::changeItemIcon(player, "ui_gifticon_coin", reward.getCommodityId(), reward.getParamId(), true,
                                   false, false);
    }
    if (player->spriteOfPart("num_set_right_num_6digit_1"))
        CommonUtil::SetNumberCellRight(player->playerOfPart("num_set_right_num_6digit_1"), reward.getAmount(), 4);
}

void EventRankingParts::setMember(AnimationPlayer* row, const SimplePlayerData* summary)
{
    if (!row)
        return;
    // These defaults reach the setters below even without a summary.
    std::string name;
    int titleId = 0;
    std::vector<int> companions;
    if (summary) {
        // Only the name changes for a deleted account; title, companions and picture still come
        // from the summary.
        name = summary->getDeleteAccountFlag() ? getLocalizedString("LS_TEXT_NO_RELEVANT_ACCOUNTS")
                                               : summary->getUserName();
        titleId = summary->getTitleId();
        companions = summary->getMyPomuIdList();
        CommonUtil::setPicture(row, summary, nullptr);
    }
    CommonUtil::setUserName(row, name, engine::Vec2(0, 0.5f), 22);
    CommonUtil::setTitleName(row, titleId);
    CommonUtil::setOtomoPomu(row, companions);
}

void EventRankingParts::openProfile(BaseWnd* ranking, const std::string& playerId, const SimplePlayerData* summary)
{
    if (!ranking)
        return;
    // Tested before the summary, so my row opens my profile even when it has none.
    if (GameManager::getInstance()->isMyPlayerId(playerId)) {
        ranking->openDialogToFrontIfTapable([] { return ProfileDialog::create(); }, nullptr);
        return;
    }
    // The function holds the bare pointer, so the summary has to stay alive until it has run.
    if (summary && !summary->getDeleteAccountFlag())
        ranking->openDialogToFrontIfTapable([summary] { return ProfileFriendDialog::createWithFriendData(summary); },
                                            nullptr);
}
