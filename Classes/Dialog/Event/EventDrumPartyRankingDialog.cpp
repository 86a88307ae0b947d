/*
 * Fetches an event's ranking and shows it as a scrolling list. The rows live in one file-wide
 * vector that the dialog fills and the list's data source reads, so entries reach the cells only
 * through updateList. Init picks the layout, builds the list and buttons, then sends the request;
 * the reply sets the title, refills the list, switches the no-data text and opens the reward
 * receipt. The vector holds plain pointers to entries kept by EventInfo, and it is emptied both
 * when a dialog is set up and when one is destroyed.
 */
#include "Dialog/Event/EventDrumPartyRankingDialog.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Data/DrumPartyRankingData.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/FriendData.h"
#include "Dialog/Event/EventDrumPartyDetailDialog.h"
#include "Dialog/Event/EventDrumPartyRankingRewardDialog.h"
#include "Dialog/Event/EventDrumPartyRewardGetDialog.h"
#include "Dialog/Event/EventRankingParts.h"
#include "Http/HttpInfo.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

#include <algorithm>

namespace {

constexpr int DRUM_PARTY_EVENT_TYPE = 34;

std::vector<const DrumPartyRankingData*> s_rows;

const DrumPartyRankingData* rowAt(ssize_t idx)
{
    // The sign test comes before the cast, since a negative index cast to size_t would turn into a
    // huge number. Callers get null for an index outside the rows.
    return idx >= 0 && static_cast<size_t>(idx) < s_rows.size() ? s_rows[static_cast<size_t>(idx)] : nullptr;
}

bool isMine(const DrumPartyRankingData* entry)
{
    return entry && GameManager::getInstance()->isMyPlayerId(entry->getPlayerId());
}

class EventDrumPartyRankingDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(s_rows.size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(580, 120); }
    std::string getDataKey() override { return "ui_menu_dramparty"; }
    std::string getAnmName(ssize_t idx) override
    {
        // The player's own row uses a different animation. rowAt may give null here, which isMine
        // answers with false.
        return isMine(rowAt(idx)) ? "set_user_dramparty/set_user_cnt-rank_own_scroll"
                                  : "set_user_dramparty/set_user_cnt-rank";
    }
    void getBtnVec(std::vector<std::string>& parts) override
    {
        parts.emplace_back(EventDrumPartyRankingDialog::PROFILE_BUTTON);
    }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        const DrumPartyRankingData* entry = rowAt(idx);
        if (!player || !entry)
            return;
        EventRankingParts::setMember(player,
                                     EventInfo::getInstance()->getDrumPartyRankingFriendData(entry->getPlayerId()));
        const int rank = entry->getRank();
        AnimationPlayer* badges = player->spriteOfPart("set_itemrank") ? player->playerOfPart("set_itemrank") : nullptr;
        // Places above the limit are drawn as the limit, while place 0 passes through unchanged
        // and is handled below as unranked.
        EventRankingParts::setDrumPartyRank(badges, std::min(rank, EventRankingParts::MAX_SHOWN_RANK));
        // Without a place the two rank effects are hidden and the number becomes a dash, if the
        // badge has a number part.
        if (rank == 0) {
            player->setPartVisible("eff_craft_rank", false);
            player->setPartVisible("eff_flare_rot_itemrank", false);
            if (badges && badges->spriteOfPart("num_rank_fes"))
                EventRankingParts::showDash(badges->playerOfPart("num_rank_fes"));
        }
        // A negative score is drawn as 0, and a layout without this part skips it.
        if (player->spriteOfPart("num_set_right_num_5digit_1"))
            CommonUtil::SetNumberCellRight(player->playerOfPart("num_set_right_num_5digit_1"),
                                           std::max(entry->getPoint(), 0), 4);
    }
};

} // namespace

EventDrumPartyRankingDialog* EventDrumPartyRankingDialog::createWithEventId(const std::string& eventId)
{
    auto* dialog = new EventDrumPartyRankingDialog();
    if (!dialog->initWithEventId(eventId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

EventDrumPartyRankingDialog::~EventDrumPartyRankingDialog()
{
    s_rows.clear();
}

const std::vector<const DrumPartyRankingData*>& EventDrumPartyRankingDialog::getRows()
{
    return s_rows;
}

void EventDrumPartyRankingDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

bool EventDrumPartyRankingDialog::initWithEventId(const std::string& eventId)
{
    _eventId = eventId;
    s_rows.clear();
    // The motion depends on the aggregation state, so it is chosen before the base builds the dialog.
    if (EventInfo::getInstance()->isDrumPartyRankingAggregateTime()) {
        _motion = "ranking_3_totalling";
        // makeListLayer looks up this part too, so it must match the motion set above.
        _layoutPart = "dlg_dramparty_ranking_3";
    }
    if (!UiListBaseDialog::init())
        return false;
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    AnimationPlayer* panel = settingPlayer(_layoutPart.c_str());
    if (panel) {
        if (const EventData* party = EventInfo::getInstance()->getActiveEventData(DRUM_PARTY_EVENT_TYPE, true))
            CommonUtil::setEndDateToDialog(panel, party->getEndDate(), nullptr, 28);
        makeButton(panel, "button_all_event_tuto", [this](AnimationPartSprite*) {
            openDialogToFrontIfTapable(
                [this] { return EventDrumPartyDetailDialog::createWithPage(getDataKey(), "set_dramparty_tuto/dramparty"); },
                nullptr);
        });
        makeButton(panel, "button_reward", [this](AnimationPartSprite*) {
            openDialogToFrontIfTapable(
                [this] { return EventDrumPartyRankingRewardDialog::createWithEventId(_eventId); }, nullptr);
        });
    }
    // Hides the no-data text while the request is pending, so the list is not reported as empty
    // before the reply.
    setMessage(1);
    // The reply can arrive after the dialog is gone. The handle lets the callback notice this
    // before it touches any member.
    std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqEventDrumPartyRanking(
        [this, alive](HttpData*) {
            if (alive.expired())
                return;
            // The flag is set first because setResultTitle and openRewardGetDialog both return at
            // once without it.
            _hasRewards = !EventInfo::getInstance()->getDrumPartyRankingRewardList().empty();
            setResultTitle();
            // No rows can mean an empty ranking or one still being totalled; both show the text.
            if (updateList() == 0)
                setMessage(0);
            openRewardGetDialog();
        },
        _eventId);
    return true;
}

engine::ui::TableView* EventDrumPartyRankingDialog::makeListLayer()
{
    AnimationPlayer* panel = settingPlayer(_layoutPart.c_str());
    if (!panel)
        return nullptr;
    ListLayer* list = createListLayer(this, new EventDrumPartyRankingDataSource(),
                                      engine::ui::ScrollView::Direction::VERTICAL, panel);
    if (list)
        list->setBounceable(false);
    return list;
}

int EventDrumPartyRankingDialog::updateList()
{
    s_rows.clear();
    const EventInfo* events = EventInfo::getInstance();
    if (!events->isDrumPartyRankingAggregateTime()) {
        for (const auto& entry : events->getDrumPartyRankingList())
            s_rows.push_back(entry.get());
        // Ranked players by place, my row first among equal places; unranked players (place 0) last.
        std::stable_sort(s_rows.begin(), s_rows.end(), [](const DrumPartyRankingData* a, const DrumPartyRankingData* b) {
            // Place 0 would come before place 1 by plain number, so unranked rows are split off
            // first. Places 2, 0, 1 end up as 1, 2, 0.
            const bool aRanked = a->getRank() != 0;
            const bool bRanked = b->getRank() != 0;
            if (aRanked != bRanked)
                return aRanked;
            if (a->getRank() != b->getRank())
                return a->getRank() < b->getRank();
            // Both sides are tested because a row must never sort before itself, which isMine(a)
            // alone would claim for my row. Two rows of other players count as equal and keep
            // their order from the ranking list.
            return isMine(a) && !isMine(b);
        });
    }
    // The rows must be complete before this reload, since the data source takes the row count and
    // the cell contents from them.
    if (auto* list = dynamic_cast<ListLayer*>(_list))
        list->updateData();
    if (_scrollBar)
        _scrollBar->refresh();
    return static_cast<int>(s_rows.size());
}

void EventDrumPartyRankingDialog::setMessage(int kind)
{
    if (AnimationPlayer* panel = settingPlayer(_layoutPart.c_str()))
        panel->setPartVisible(NO_DATA_TEXT, kind == 0);
}

void EventDrumPartyRankingDialog::setResultTitle()
{
    if (!_hasRewards)
        return;
    if (AnimationPlayer* panel = settingPlayer(_layoutPart.c_str()))
        panel->setPartCell("ui_dramparty_txt_ranking_1", "ui_dramparty_txt", "ui_dramparty_txt_ranking_2");
}

void EventDrumPartyRankingDialog::openRewardGetDialog()
{
    if (!_hasRewards)
        return;
    openDialogToFront(EventDrumPartyRewardGetDialog::create(), nullptr);
    EventInfo::getInstance()->clearDrumPartyRankingRewardNoticeFlag(_eventId);
}

void EventDrumPartyRankingDialog::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* cell)
{
    auto* row = dynamic_cast<ListViewCell*>(cell);
    if (!row)
        return;
    const std::string touched = row->getTouchedButton();
    // The button name is taken and then blanked, so that a later touch elsewhere on the cell is
    // not mistaken for the profile button.
    row->setTouchedButton("");
    const DrumPartyRankingData* entry = rowAt(cell->getIdx());
    if (touched != PROFILE_BUTTON || !entry)
        return;
    EventRankingParts::openProfile(this, entry->getPlayerId(),
                                   EventInfo::getInstance()->getDrumPartyRankingFriendData(entry->getPlayerId()));
}
