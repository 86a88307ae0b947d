/*
 * Shows an event's item-use ranking, which is requested from the server while the dialog is being
 * set up. initWithEventId builds an empty list and the buttons, then sends the request; the reply
 * decides between the ranking and a notice, and may open the reward receipt on top. The list's
 * data source and the dialog share the rows through s_rows, so a change to the rows must be
 * followed by a reload of the list.
 */
#include "Dialog/Event/EventItemRankingDialog.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Data/EventInfo.h"
#include "Data/FriendData.h"
#include "Data/UseItemCntRankingData.h"
#include "Dialog/Banner/EventDetailDialog.h"
#include "Dialog/Event/EventItemRankingRewardDialog.h"
#include "Dialog/Event/EventItemRankingRewardGetDialog.h"
#include "Dialog/Event/EventRankingParts.h"
#include "Http/HttpInfo.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

#include <algorithm>

namespace {

constexpr const char* LAYOUT = "dlg_itemrank_ranking";
constexpr const char* DATA_KEY = "ui_menu_itemrank";

// Borrowed pointers into EventInfo's ranking list: they are valid only as long as it keeps those
// entries. updateList refills them and the destructor drops them.
std::vector<const UseItemCntRankingData*> s_rows;

// Null for an index outside the rows: with three rows, -1 and 3 both give null. Callers test for
// it before they use the entry.
const UseItemCntRankingData* rowAt(ssize_t idx)
{
    return idx >= 0 && static_cast<size_t>(idx) < s_rows.size() ? s_rows[static_cast<size_t>(idx)] : nullptr;
}

/// The explanation of the item-use ranking: one page of the ranking's own file.
class EventItemRankingDetailDialog : public EventDetailDialog
{
  public:
    static EventItemRankingDetailDialog* create()
    {
        auto* dialog = new EventItemRankingDetailDialog();
        if (!dialog->initWithPage(DATA_KEY, "set_itemrank_tuto/set_itemrank_tuto")) {
            delete dialog;
            return nullptr;
        }
        dialog->autorelease();
        return dialog;
    }
};

class EventItemRankingDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(s_rows.size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(580, 120); }
    std::string getDataKey() override { return DATA_KEY; }
    // The player's own row gets a different cell animation; an index without an entry falls back
    // to the ordinary one.
    std::string getAnmName(ssize_t idx) override
    {
        const UseItemCntRankingData* entry = rowAt(idx);
        return entry && GameManager::getInstance()->isMyPlayerId(entry->getPlayerId())
                   ? "set_user_item-rank/set_user_cnt-rank_own_scroll"
                   : "set_user_item-rank/set_user_cnt-rank";
    }
    void getBtnVec(std::vector<std::string>& parts) override
    {
        // tableCellTouched compares the touched button with this same name, so the two must stay
        // in step.
        parts.emplace_back(EventItemRankingDialog::PROFILE_BUTTON);
    }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        const UseItemCntRankingData* entry = rowAt(idx);
        if (!player || !entry)
            return;
        EventRankingParts::setMember(player, EventInfo::getInstance()->getItemCntRankingFriendData(entry->getPlayerId()));
        // A player who used nothing has no place, whatever the server sent.
        const int shown = entry->getUseItemCnt() <= 0 ? 0 : std::min(entry->getRank(), EventRankingParts::MAX_SHOWN_RANK);
        // A player with 5 items used and rank 1200 is shown as 999; one with 0 items gets place 0
        // even if the entry says rank 1. Place 0 borrows the badge of place 10 with a dash in its
        // number. That badge is switched on after setItemRank, so this setting has the last word.
        if (AnimationPlayer* badges = player->spriteOfPart("set_itemrank") ? player->playerOfPart("set_itemrank") : nullptr) {
            EventRankingParts::setItemRank(badges, shown);
            if (shown == 0) {
                badges->setPartVisible("ui_badge_rank_item_10", true);
                if (badges->spriteOfPart("num_rank_item"))
                    EventRankingParts::showDash(badges->playerOfPart("num_rank_item"));
            }
        }
        if (player->spriteOfPart("num_set_right_num_5digit_1"))
            CommonUtil::SetNumberCellRight(player->playerOfPart("num_set_right_num_5digit_1"), entry->getUseItemCnt(), 4);
    }
};

} // namespace

EventItemRankingDialog* EventItemRankingDialog::createWithEventId(const std::string& eventId)
{
    auto* dialog = new EventItemRankingDialog();
    if (!dialog->initWithEventId(eventId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

EventItemRankingDialog::~EventItemRankingDialog()
{
    // The rows outlive the dialog because they are static, so they are emptied here rather than
    // left pointing at entries that EventInfo may replace.
    s_rows.clear();
}

const std::vector<const UseItemCntRankingData*>& EventItemRankingDialog::getRows()
{
    return s_rows;
}

void EventItemRankingDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

// Id and rows are set before the base init, so a list built during it starts without entries left
// from an earlier dialog. The return value tells only whether the dialog was built, not whether
// the ranking arrived.
bool EventItemRankingDialog::initWithEventId(const std::string& eventId)
{
    _eventId = eventId;
    s_rows.clear();
    if (!UiListBaseDialog::init())
        return false;
    // makeListLayer returns null when the layout is missing, and then there is nothing for a
    // scroll bar to follow.
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    if (AnimationPlayer* layout = settingPlayer(LAYOUT)) {
        makeButton(layout, "button_all_event_tuto_2", [this](AnimationPartSprite*) {
            openDialogToFrontIfTapable([] { return EventItemRankingDetailDialog::create(); }, nullptr);
        });
        makeButton(layout, "button_itemrank_reward", [this](AnimationPartSprite*) {
            openDialogToFrontIfTapable([this] { return EventItemRankingRewardDialog::createWithEventId(_eventId); },
                                       nullptr);
        });
    }
    // The reply can arrive after the dialog is gone. The handle expires with the dialog, so the
    // check must stay ahead of any use of a member in the callback.
    std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqEventItemUseRanking(
        [this, alive](HttpData*) {
            if (alive.expired())
                return;
            const EventInfo* events = EventInfo::getInstance();
            // Set before the two calls that depend on it: setResultTitle and openRewardGetDialog
            // both do nothing while it is false.
            _hasRewards = !events->getUseItemCntRankingRewardList().empty();
            setResultTitle();
            // updateList does the filling inside the condition, so it runs only when aggregation
            // is over. During aggregation the rows stay empty and the notice takes their place.
            if (events->isUseItemCntRankingAggregateTime())
                setMessage(MESSAGE_AGGREGATING);
            else if (updateList() == 0)
                setMessage(MESSAGE_NO_RANKING);
            // Runs after each of the outcomes above, so a receipt can also open over a notice.
            openRewardGetDialog();
        },
        _eventId);
    return true;
}

engine::ui::TableView* EventItemRankingDialog::makeListLayer()
{
    AnimationPlayer* layout = settingPlayer(LAYOUT);
    if (!layout)
        return nullptr;
    ListLayer* list =
        createListLayer(this, new EventItemRankingDataSource(), engine::ui::ScrollView::Direction::VERTICAL, layout);
    if (list)
        list->setBounceable(false);
    return list;
}

// The order matters: the rows are filled first, the list reloads from them, and the scroll bar is
// refreshed last to match the new content.
int EventItemRankingDialog::updateList()
{
    s_rows.clear();
    for (const auto& entry : EventInfo::getInstance()->getUseItemCntRankingList())
        s_rows.push_back(entry.get());
    if (auto* list = dynamic_cast<ListLayer*>(_list))
        list->updateData();
    if (_scrollBar)
        _scrollBar->refresh();
    return static_cast<int>(s_rows.size());
}

// Plays the notice's animation in a new player and hangs it on the holder part. An unknown kind
// leaves the animation null and changes nothing, as does a missing layout or part.
void EventItemRankingDialog::setMessage(int kind)
{
    const char* animation = kind == MESSAGE_AGGREGATING  ? "dlg_itemrank_tab_ranking/tab_ranking_aggregate"
                            : kind == MESSAGE_NO_RANKING ? "dlg_itemrank_tab_ranking/tab_matching"
                                                         : nullptr;
    AnimationPlayer* layout = settingPlayer(LAYOUT);
    if (!animation || !layout || !layout->spriteOfPart("dlg_itemrank_reward"))
        return;
    AnimationPlayer* holder = layout->playerOfPart("dlg_itemrank_reward");
    AnimationPlayer* notice = holder ? AnimationPlayer::create(DATA_KEY) : nullptr;
    if (!notice)
        return;
    notice->ss::Player::play(animation, 1);
    holder->addChild(notice);
    // The holder keeps the notice alive as its child; this pointer is only for looking it up.
    _message = notice;
}

// When the reply brought rewards, the title picture is exchanged for another cell of the same
// layout.
void EventItemRankingDialog::setResultTitle()
{
    if (!_hasRewards)
        return;
    if (AnimationPlayer* layout = settingPlayer(LAYOUT))
        layout->setPartCell("ui_itemrank_txt_title_ranking", "ui_item_rank_txt", "ui_itemrank_txt_title_rankcon");
}

void EventItemRankingDialog::openRewardGetDialog()
{
    if (!_hasRewards)
        return;
    openDialogToFront(EventItemRankingRewardGetDialog::create(), nullptr);
    // Cleared only when a receipt was opened, so that these rewards are not announced again the
    // next time.
    EventInfo::getInstance()->clearUseItemCntRankingRewardNoticeFlag(_eventId);
}

void EventItemRankingDialog::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* cell)
{
    auto* row = dynamic_cast<ListViewCell*>(cell);
    if (!row)
        return;
    // The name is read and reset before the checks below, so a later touch on the same row cannot
    // be mistaken for another press of the button.
    const std::string touched = row->getTouchedButton();
    row->setTouchedButton("");
    const UseItemCntRankingData* entry = rowAt(cell->getIdx());
    if (touched != PROFILE_BUTTON || !entry)
        return;
    EventRankingParts::openProfile(this, entry->getPlayerId(),
                                   EventInfo::getInstance()->getItemCntRankingFriendData(entry->getPlayerId()));
}
