/*
 * Fills a stage's challenge board from two sources: the master rows give text and reward, and the
 * player's record decides how each bar looks. setLayout sorts the rows by id and assigns them to
 * numbered places, each of which has an item bar and a coin bar of which at most one is shown.
 * isAchieved is static and can be asked without a board.
 */
#include "Dialog/Dinner/DinnerChallengeDialog.h"

#include "Core/CommonUtil.h"
#include "Data/DinnerInfo.h"
#include "Master/DinnerStageStarChallengeMast.h"
#include "UI/Player/AnimationPlayer.h"

#include <algorithm>

namespace {

constexpr const char* CONTENT = "dlg_dinner_challenge_board";
constexpr int COMMODITY_COIN = 511;
constexpr int COMMODITY_PAID_RUBY = 502;
constexpr int COMMODITY_FREE_RUBY = 512;
const engine::Color3B TEXT_COLOR(118, 90, 67);

// Tests that the part exists before asking for its player. A null player gives null back, so a
// result can be passed straight in again.
AnimationPlayer* nestedOf(AnimationPlayer* player, const std::string& part)
{
    return player && player->spriteOfPart(part) ? player->playerOfPart(part) : nullptr;
}

} // namespace

DinnerChallengeDialog* DinnerChallengeDialog::createWithStageId(int stageId)
{
    auto* dialog = new DinnerChallengeDialog();
    if (!dialog->initWithStageId(stageId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool DinnerChallengeDialog::initWithStageId(int stageId)
{
    // Stored before anything else because setLayout reads the stage id from the member.
    _stageId = stageId;
    if (!BaseDialog::init())
        return false;
    setLayout();
    return true;
}

// The record lists what is still open, so achieved means absent from it: with 12 open, 11 counts
// as achieved and 12 does not.
bool DinnerChallengeDialog::isAchieved(int stageId, int challengeId)
{
    const DinnerInfo* dinner = DinnerInfo::getInstance();
    // This test must come first: a stage without player data would otherwise look fully achieved
    // if it had no open list either.
    if (!dinner->getPlayerStageData(stageId))
        return false;
    const std::vector<int>* open = dinner->getStageStarChallengeMissionProgress(stageId);
    // No list at all means that nothing is open any more.
    return !open || std::find(open->begin(), open->end(), challengeId) == open->end();
}

void DinnerChallengeDialog::setLayout()
{
    AnimationPlayer* content = nestedOf(_mainPlayer, CONTENT);
    if (!content)
        return;
    // Borrowed pointers for sorting; the master list itself keeps its order. Null entries are left
    // out because the comparison reads through both pointers.
    std::vector<const DinnerStageStarChallengeMast*> rows;
    if (const DinnerInfo::DinnerStageStarChallengeList* all =
            DinnerInfo::getInstance()->GetDinnerStageStarChallengeMast(_stageId))
        for (const auto& row : *all)
            if (row)
                rows.push_back(row.get());
    // With more than three rows the lowest ids win: 4, 2, 1, 3 shows 1, 2 and 3.
    std::stable_sort(rows.begin(), rows.end(), [](const DinnerStageStarChallengeMast* a,
                                                  const DinnerStageStarChallengeMast* b) {
        return a->challengeId < b->challengeId;
    });
    for (int k = 1; k <= MAX_CHALLENGES; ++k) {
        const std::string itemName = "dlg_challenge_bar_" + std::to_string(k);
        const std::string coinName = "dlg_challenge_bar_coin_" + std::to_string(k);
        // Places count from 1, rows from 0. With two rows, place 3 gets null and so commodity 0,
        // which matches neither kind and hides both bars.
        const DinnerStageStarChallengeMast* row = k <= static_cast<int>(rows.size()) ? rows[k - 1] : nullptr;
        const int commodity = row ? row->rewardCommodityId : 0;
        // Paid and free ruby share the item bar; only the coin has another.
        const bool item = commodity == COMMODITY_PAID_RUBY || commodity == COMMODITY_FREE_RUBY;
        const bool coin = commodity == COMMODITY_COIN;
        content->setPartVisible(itemName, item);
        content->setPartVisible(coinName, coin);
        // Past this point row is not null, since a missing row has commodity 0 and always leaves
        // here. The code below relies on that.
        if (!item && !coin)
            continue;
        AnimationPlayer* bar = nestedOf(content, item ? itemName : coinName);
        const char* number = item ? "num_set_right_num_2digit_1" : "num_set_right_num_4digit_1";
        if (bar) {
            if (AnimationPlayer* digits = nestedOf(bar, number))
                CommonUtil::SetNumberCellRight(digits, row->rewardAmount, 4);
            bar->setPartVisible(number, true);
            bar->setPartVisible("ui_gifticon", true);
            // The achieved state is shown by the choice of motion, "act" for achieved and "normal"
            // for open.
            bar->animePause(isAchieved(_stageId, row->challengeId) ? "act" : "normal");
        }
        content->setSystemText("ui_systemfont_challenge_" + std::to_string(k), row->challengeText, 25, TEXT_COLOR);
    }
}

void DinnerChallengeDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}
