/*
 * Draws the rows of one mission list from the state that FestRankingMissionDialog holds in static
 * storage; only the list number is kept here. Rows, completion and claims are asked for at each
 * draw, so the dialog must rebuild its rows before it reloads the list. playerSetting fills the
 * reward and the numbers, reduces the row to one RowState, and partsOf turns that state into the
 * visibility of each part.
 */
#include "Dialog/Fest/FestRankingMissionDataSource.h"

#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Data/EventRewardData.h"
#include "Dialog/Fest/FestRankingMissionDialog.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr int COMMODITY_POMU = 801;
constexpr const char* GIFT_POMU = "layout_set_gift_set_gift_pomu_1";
constexpr const char* GIFT_OTHER = "layout_set_gift_set_gift_3";

// What a row shows, in the order its cases are tried.
enum class RowState { CLAIMED_NOW, RECEIVED_EARLIER, FAILED, RUNNING, CLAIMABLE };

// The initializers in partsOf are positional, so a new or moved field here means changing each of
// them.
struct StateParts
{
    // 1 shown, 0 hidden, -1 left as it is.
    int button, badge, effect, subbase, none, done, failed;
};

StateParts partsOf(RowState state)
{
    switch (state) {
    case RowState::CLAIMED_NOW:
        return {0, 1, 0, 0, 0, 1, 0};
    case RowState::RECEIVED_EARLIER:
        return {0, 1, 0, -1, 0, 1, 0};
    case RowState::FAILED:
        return {0, 0, 0, 0, 0, 0, 1};
    case RowState::RUNNING:
        return {0, 0, 0, 0, -1, 0, 0};
    case RowState::CLAIMABLE:
        break;
    }
    // CLAIMABLE leaves the switch by break and gets its parts here: the button is shown, the
    // effect keeps what the layout has, and the rest is hidden.
    return {1, 0, -1, 0, 0, 0, 0};
}

void show(AnimationPlayer* row, const char* part, int state)
{
    if (state >= 0)
        row->setPartVisible(part, state == 1);
}

} // namespace

ssize_t FestRankingMissionDataSource::numberOfCellsInTableView(engine::ui::TableView*)
{
    return static_cast<ssize_t>(FestRankingMissionDialog::getRows(_listNumber).size());
}

// The dialog puts a placeholder at index 0 of a complete list, so 5 received missions make 6 rows
// and the missions start at index 1.
bool FestRankingMissionDataSource::isCompletionRow(ssize_t idx) const
{
    return idx == 0 && FestRankingMissionDialog::isComplete(_listNumber);
}

engine::Size FestRankingMissionDataSource::tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx)
{
    return isCompletionRow(idx) ? engine::Size(580, 120) : cellSizeForTable(table);
}

std::string FestRankingMissionDataSource::getAnmName(ssize_t idx)
{
    return isCompletionRow(idx) ? "set_fes_mission_complete/set_fes_mission_complete" : "set_fes_mission/set_fes_mission";
}

void FestRankingMissionDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    // The completion row is stored as null and returns here, so it keeps the look of its own
    // layout.
    const EventRewardData* row = FestRankingMissionDialog::getRow(_listNumber, idx);
    if (!player || !row)
        return;
    const bool pomu = row->getRewardCommodityId() == COMMODITY_POMU;
    // The pomu commodity has a gift part of its own; the part this row does not use is hidden.
    player->setPartVisible(pomu ? GIFT_OTHER : GIFT_POMU, false);
    const char* gift = pomu ? GIFT_POMU : GIFT_OTHER;
    if (AnimationPlayer* cell = player->spriteOfPart(gift) ? player->playerOfPart(gift) : nullptr) {
        CommonUtil::changeGiftIcon(cell, row->getRewardCommodityId(), row->getRewardAmount(), row->getRewardParamId());
        cell->animeResume();
    }
    // With 100 points needed and 70 reached the text names 30. At 0 or below the goal is met and
    // the text is not set.
    const int missing = row->getCount() - row->getCurrentCount();
    if (missing > 0)
        player->setSystemText("ui_systemfont_1",
                              CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_FEST_RANKING_ACHIEVEMENT"),
                                                     {missing}),
                              22, engine::Color3B(124, 97, 74));
    if (player->spriteOfPart("num_set_right_num_6digit_1"))
        CommonUtil::SetNumberCellRight(player->playerOfPart("num_set_right_num_6digit_1"), row->getCount(), 4);

    // The order of the tests matters. A row claimed in this opening also counts as received after
    // the rebuild, so it must be tested first to get its own look. A reached but unclaimed row
    // passes all the tests and stays claimable even after the end, since FAILED needs an unreached
    // goal.
    const bool claimedNow = FestRankingMissionDialog::isClaimedWhileOpen(*row);
    const bool achieved = row->getCurrentCount() >= row->getCount();
    RowState state = RowState::CLAIMABLE;
    if (claimedNow)
        state = RowState::CLAIMED_NOW;
    else if (row->getReceivedReward())
        state = RowState::RECEIVED_EARLIER;
    else if (!achieved && FestRankingMissionDialog::isExpired())
        state = RowState::FAILED;
    else if (!achieved)
        state = RowState::RUNNING;
    const StateParts parts = partsOf(state);
    show(player, CLAIM_BUTTON, parts.button);
    show(player, "ui_badge_clear", parts.badge);
    show(player, "clear_eff", parts.effect);
    show(player, "ui_dialog_subbase_black", parts.subbase);
    show(player, "ui_mission_img_none", parts.none);
    show(player, "ui_mission_img_done", parts.done);
    show(player, "ui_mission_img_failed", parts.failed);
}
