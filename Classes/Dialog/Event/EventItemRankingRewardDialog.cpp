/*
 * Shows which rewards each rank range of an event's item-use ranking earns. The rows come from
 * EventInfo's master data, so no request is sent. initWithEventId sorts them, puts a reward table
 * into the panel and matches each row to its gift slot and rank badges by building part names from
 * the row's numbers. Missing data or parts leave gaps but do not make the dialog fail.
 */
#include "Dialog/Event/EventItemRankingRewardDialog.h"

#include "Core/CommonUtil.h"
#include "Data/EventInfo.h"
#include "Dialog/Event/EventRankingParts.h"
#include "Master/EventItemUseRankingRewardMast.h"
#include "UI/Player/AnimationPlayer.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* PANEL = "dlg_itemrank_reward";

// Rank 4 looks for "set_itemrank_set_rank_4"; a rank for which the table has no such part is
// skipped.
void drawRankBadge(AnimationPlayer* table, int rank)
{
    const std::string part = "set_itemrank_set_rank_" + std::to_string(rank);
    if (table->spriteOfPart(part))
        EventRankingParts::setItemRank(table->playerOfPart(part), rank);
}

} // namespace

EventItemRankingRewardDialog* EventItemRankingRewardDialog::createWithEventId(const std::string& eventId)
{
    auto* dialog = new EventItemRankingRewardDialog();
    if (!dialog->initWithEventId(eventId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void EventItemRankingRewardDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

bool EventItemRankingRewardDialog::initWithEventId(const std::string& eventId)
{
    _eventId = eventId;
    if (!BaseDialog::init())
        return false;
    const auto* list = EventInfo::getInstance()->GetEventItemUseRankingRewardMast(eventId);
    if (!list || list->empty())
        return true;
    std::vector<const EventItemUseRankingRewardMast*> rows;
    for (const auto& row : *list)
        rows.push_back(row.get());
    // Orders by rank group, then by reward within the group: (2,1), (1,2), (1,1) become (1,1),
    // (1,2), (2,1). Rows with equal numbers keep the order of the master list.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const EventItemUseRankingRewardMast* a, const EventItemUseRankingRewardMast* b) {
                         if (a->rankDispOrder != b->rankDispOrder)
                             return a->rankDispOrder < b->rankDispOrder;
                         return a->rewardDispOrder < b->rewardDispOrder;
                     });
    AnimationPlayer* outer = settingPlayer(PANEL);
    // The same part name is used on two levels: the outer panel contains a part of that name, and
    // the table belongs in the inner one.
    AnimationPlayer* inner = outer && outer->spriteOfPart(PANEL) ? outer->playerOfPart(PANEL) : nullptr;
    if (!inner)
        return true;
    _table = AnimationPlayer::create(getDataKey());
    if (!_table)
        return true;
    // Playing comes before the part lookups below, because they search the animation that is being
    // played.
    _table->ss::Player::play("dlg_itemrank_reward_all/reward", 1);
    inner->addChild(_table);
    for (const EventItemUseRankingRewardMast* row : rows) {
        // Display orders 2 and 1 give "layout_set_gift_itemrank_2_1", so the position comes from
        // the row's own numbers and not from its index in the sorted list.
        const std::string part = "layout_set_gift_itemrank_" + std::to_string(row->rankDispOrder) + "_" +
                                 std::to_string(row->rewardDispOrder);
        if (_table->spriteOfPart(part))
            CommonUtil::changeGiftIcon(_table->playerOfPart(part), row->commodityId, row->amount, row->paramId);
        drawRankBadge(_table, row->dispRankFrom);
        // A range from 4 to 10 draws badges 4 and 10, while a single place such as 1 to 1 draws
        // just one. Several rewards of one range draw the same badges again with the same ranks.
        if (row->dispRankTo != row->dispRankFrom)
            drawRankBadge(_table, row->dispRankTo);
    }
    return true;
}
