/*
 * Lists the challenges the last play has just achieved, one bar for each. createWithStageId runs
 * the base init first, since setLayout needs the main player, and then setLayout walks the results
 * stored in the dinner info. Each achieved result gets its own animation player, placed on a
 * numbered part of the content and remembered in the slot list.
 */
#include "Dialog/Dinner/DinnerChallengeClearDialog.h"

#include "Core/CommonUtil.h"
#include "Data/DinnerInfo.h"
#include "Master/DinnerStageStarChallengeMast.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr const char* CONTENT = "dlg_dinner_challenge_clear";
constexpr const char* DATA_KEY = "ui_menu_stage_05_dinner";
constexpr int COMMODITY_COIN = 511;

} // namespace

DinnerChallengeClearDialog* DinnerChallengeClearDialog::createWithStageId(int stageId)
{
    auto* dialog = new DinnerChallengeClearDialog();
    dialog->_stageId = stageId;
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->setLayout();
    dialog->autorelease();
    return dialog;
}

void DinnerChallengeClearDialog::setLayout()
{
    _slots.clear();
    AnimationPlayer* content = _mainPlayer && _mainPlayer->spriteOfPart(CONTENT) ? settingPlayer(CONTENT) : nullptr;
    if (!content)
        return;
    const DinnerInfo* dinner = DinnerInfo::getInstance();
    int used = 0;
    for (const auto& result : dinner->getStageChallengeMissionResultList()) {
        // Skipped results use up no slot: if only the second and third are just achieved, they
        // take slots 1 and 2.
        if (!result || !result->getIsJustAchieved())
            continue;
        if (used == MAX_SLOTS)
            break;
        // Each just-achieved result takes its slot, also one the layout lacks: the next goes to the next.
        AnimationPartSprite* place = content->spriteOfPart("challenge_clear_" + std::to_string(++used));
        AnimationPlayer* slot = place ? AnimationPlayer::create(DATA_KEY) : nullptr;
        // The slot number has already moved on, so a missing place leaves a gap on screen and the
        // slot list one entry shorter.
        if (!slot)
            continue;
        place->addChild(slot);
        _slots.push_back(slot);
        // Only the coin has its own test; every other commodity gets the ruby bar and the
        // two-digit number part.
        const bool coin = result->getRewardCommodityId() == COMMODITY_COIN;
        // The qualified name calls the base player's play directly, not one that AnimationPlayer
        // declares itself.
        slot->ss::Player::play(coin ? "dlg_dinner_board_clear_bar/challenge_bar_coin"
                                    : "dlg_dinner_board_clear_bar/challenge_bar_ruby",
                               1);
        const char* number = coin ? "num_set_right_num_4digit_1" : "num_set_right_num_2digit_1";
        if (slot->spriteOfPart(number))
            CommonUtil::SetNumberCellRight(slot->playerOfPart(number), result->getRewardAmount(), 4);
        // The item's icon lives on the dialog, not on the bar: the last item reward shows there.
        if (!coin)
            CommonUtil::changeItemIcon(content, "ui_gifticon", result->getRewardCommodityId(), 0, false, false, true);
        // The text comes from the master row of the stage the results belong to, not from the
        // dialog's stage id. Without a row the bar keeps its reward but gets no text.
        if (const DinnerStageStarChallengeMast* row = dinner->getDinnerStageStarChallengeMast(
                dinner->getStageChallengeMissionResultStageId(), result->getChallengeId()))
            slot->setSystemText("ui_systemfont_challenge", row->challengeText, 25, engine::Color3B(118, 90, 67));
    }
}

void DinnerChallengeClearDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    // The button is looked for within the content part, so the part name goes along with it.
    settings.push_back({CONTENT, "button_common_ok_1", E_RESULT_OK});
}
