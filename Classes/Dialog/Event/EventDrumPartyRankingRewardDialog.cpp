/*
 * Draws an event's reward rows into one ready-made picture instead of a scrolling list. Init sorts
 * the rows, puts the picture under the anchor part, hides the gift cells, and then lets each row
 * show its own cell and label its first and last rank. Part names are built from the rows'
 * numbers, so the data and the picture must agree on them. A missing panel, anchor or picture ends
 * the drawing early, but init still returns true.
 */
#include "Dialog/Event/EventDrumPartyRankingRewardDialog.h"

#include "Core/CommonUtil.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Dialog/Event/EventRankingParts.h"
#include "Master/EventDrumPartyRankingRewardMast.h"
#include "UI/Player/AnimationPlayer.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* CONTENT = "dlg_dramparty_ranking_reward";
constexpr int GIFT_INDEX_MAX = 8;

std::string giftPart(int group, int place)
{
    // Group 2, place 3 gives layout_set_gift_fes_set_gift_2_3.
    return "layout_set_gift_fes_set_gift_" + std::to_string(group) + "_" + std::to_string(place);
}

void drawRankLabel(AnimationPlayer* table, int rank)
{
    const std::string part = "set_rank_set_rank_" + std::to_string(rank);
    if (table->spriteOfPart(part))
        EventRankingParts::setDrumPartyRank(table->playerOfPart(part), rank);
}

} // namespace

EventDrumPartyRankingRewardDialog* EventDrumPartyRankingRewardDialog::createWithEventId(const std::string& eventId)
{
    auto* dialog = new EventDrumPartyRankingRewardDialog();
    if (!dialog->initWithEventId(eventId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void EventDrumPartyRankingRewardDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

bool EventDrumPartyRankingRewardDialog::initWithEventId(const std::string& eventId)
{
    _eventId = eventId;
    if (!BaseDialog::init())
        return false;
    EventInfo* events = EventInfo::getInstance();
    std::vector<const EventDrumPartyRankingRewardMast*> rows;
    // A null list leaves the rows empty, and the table then appears with its gift cells hidden.
    if (const auto* list = events->GetEventDrumPartyRankingRewardMast(eventId))
        for (const auto& row : *list)
            rows.push_back(row.get());
    // Sorts by group, then by place within it. Rows equal in both keep their list order, so the
    // later one is applied last to the cell they share.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const EventDrumPartyRankingRewardMast* a, const EventDrumPartyRankingRewardMast* b) {
                         if (a->rankDispOrder != b->rankDispOrder)
                             return a->rankDispOrder < b->rankDispOrder;
                         return a->rewardDispOrder < b->rewardDispOrder;
                     });
    AnimationPlayer* content = settingPlayer(CONTENT);
    if (!content)
        return true;
    if (const EventData* party = events->getActiveEventDrumPartyData(0))
        CommonUtil::setEndDateToDialog(content, party->getEndDate(), nullptr, 28);
    if (!content->spriteOfPart("anc_list_item"))
        return true;
    _table = AnimationPlayer::create(getDataKey());
    if (!_table)
        return true;
    // The qualified call picks the play of ss::Player itself, even if AnimationPlayer declares one
    // of its own.
    _table->ss::Player::play("dlg_dramparty_rankreward_all/rankreward", 1);
    _table->setPosition(290, -339);
    content->addChildNode("anc_list_item", _table, 0);
    // Every gift cell starts hidden; the rows show theirs.
    for (int first = 1; first <= GIFT_INDEX_MAX; ++first)
        for (int second = 1; second <= GIFT_INDEX_MAX; ++second)
            _table->setPartVisible(giftPart(first, second), false);
    for (const EventDrumPartyRankingRewardMast* row : rows) {
        const std::string part = giftPart(row->rankDispOrder, row->rewardDispOrder);
        // A row whose cell is not in the picture shows no gift, but its rank labels are still
        // tried.
        if (_table->spriteOfPart(part)) {
            CommonUtil::changeGiftIcon(_table->playerOfPart(part), row->commodityId, row->amount, row->paramId);
            _table->setPartVisible(part, true);
        }
        drawRankLabel(_table, row->dispRankFrom);
        // A group from 4 to 10 gets labels for 4 and 10; a group of rank 1 alone gets one.
        if (row->dispRankTo != row->dispRankFrom)
            drawRankLabel(_table, row->dispRankTo);
    }
    return true;
}
