/*
 * Ranks the friends by laps and lets the player send them a clover or open a profile. init
 * prepares the panel, listens for profile and friend changes and asks for the ranking; updateList
 * then joins the friend map with the ranking into static rows of player ids for the data source.
 * Taps are locked while a clover is being sent, and _presentPending tells the friend listener
 * whether that lock is still its to release.
 */
#include "Dialog/BoardGame/SugorokuRankingDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/EventName.h"
#include "Data/EventInfo.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/SugorokuInfo.h"
#include "Dialog/BoardGame/SugorokuRankingDataSource.h"
#include "Dialog/Map/PresentBaseDialog.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "Http/HttpInfo.h"
#include "Master/EventMast.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

#include "engine/Label.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* PANEL = "dlg_eventranking";
// Names both the part and the label hung on it, so that updateList can find the label again.
constexpr const char* COUNT_LABEL = "systemfont_num_friend_pomupomu";

} // namespace

std::vector<std::string> SugorokuRankingDialog::s_rows;
// The index of my row as last drawn, -1 while it has not been.
ssize_t SugorokuRankingDialog::s_myRow = -1;

SugorokuRankingDialog* SugorokuRankingDialog::create()
{
    auto* dialog = new SugorokuRankingDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

SugorokuRankingDialog::~SugorokuRankingDialog()
{
    s_rows.clear();
    s_myRow = -1;
}

void SugorokuRankingDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
    // The foot button closes with a result of its own, so the opener can tell it from a plain
    // close.
    settings.push_back({PANEL, "button_all_foot_search_1", RESULT_FRIEND_LIST});
}

bool SugorokuRankingDialog::init()
{
    // Emptied before the base init makes the list, so that it starts without rows; they come with
    // the ranking's reply or a friend update.
    s_rows.clear();
    s_myRow = -1;
    if (!UiListBaseDialog::init())
        return false;
    AnimationPlayer* panel = settingPlayer(PANEL);
    if (panel) {
        // Left empty here; updateList writes the friend count into it.
        if (engine::Label* count =
                CommonUtil::MakeLabel("", engine::Vec2(1, 0.5f), 24, engine::Color3B(176, 122, 76)))
            panel->addChildNodeByName(COUNT_LABEL, count, 0, COUNT_LABEL);
        const std::string eventId = GameManager::getInstance()->getGameData()->getLastEventId();
        if (const EventMast* event = EventInfo::getInstance()->GetEventMast(eventId)) {
            const float size =
                CommonUtil::checkFontSize(panel, event->eventName, 21, "ui_dummy_systemfont_3", 10);
            if (engine::Label* title = CommonUtil::MakeLabel(event->eventName, engine::Vec2(0.5f, 0.5f), size,
                                                             engine::Color3B(163, 69, 0)))
                panel->addChildNodeByName("systemfont_event_title", title, 0, "systemfont_event_title");
        }
        updateMaxFriendCountUpVisible(panel, "ui_txt_friend_up_2");
        panel->setPartVisible("badge_icon_new", NoticeInfo::getInstance()->getBadgeCount(BADGE_FRIEND) > 0);
        const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
        // The badge needs all three: invites enabled, my player data present and the next share
        // due.
        panel->setPartVisible("badge_clover", GameManager::getInstance()->getInviteEnabled() && me &&
                                                  me->isNextShareEnable());
    }
    EventManager& events = getEventManager();
    // These three change the look of my own row but not the order, so that row is redrawn and the
    // list is not rebuilt.
    for (const char* name : {EventName::EVENT_UPDATE_PICTURE, EventName::EVENT_UPDATE_TITLE_ID,
                             EventName::EVENT_UPDATE_USER_NAME})
        events.addListener(name, [this](engine::EventCustom*) { redrawMyRow(); });
    // A friend list read anew replaces the records the rows show; a refused clover ends that way too.
    events.addListener(EventName::EVENT_UPDATE_FRIEND, [this](engine::EventCustom*) {
        updateList();
        if (_presentPending) {
            _presentPending = false;
            setTapable(true);
        }
    });
    // The reply can come after the dialog is gone; the weak handle is tested before any member is
    // touched.
    std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqGetSugorokuPointRanking([this, alive](HttpData*) {
        if (!alive.expired())
            updateList();
    });
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

void SugorokuRankingDialog::updateList()
{
    s_rows.clear();
    // Reset before the list is redrawn, because drawing my row sets it to its new place.
    s_myRow = -1;
    const SugorokuInfo* board = SugorokuInfo::getInstance();
    GameManager* manager = GameManager::getInstance();
    struct Ranked
    {
        std::string id;
        int rank;
        bool mine;
    };
    std::vector<Ranked> ranked;
    // A friend without a ranking entry gets no row, and neither does a ranked player missing from
    // the friend map. My own row comes from this map too.
    for (const auto& [id, summary] : FriendInfo::getInstance()->getFriendDataMap())
        if (const SugorokuPointRankingData* entry = board->getSugorokuPointRankingData(id))
            ranked.push_back({id, entry->getRank(), manager->isMyPlayerId(id)});
    // By rank; my own row first among equal ranks, friends in the friend map's order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        return a.mine && !b.mine;
    });
    for (const Ranked& row : ranked)
        s_rows.push_back(row.id);
    if (auto* list = dynamic_cast<ListLayer*>(_list))
        list->updateData();
    AnimationPlayer* panel = settingPlayer(PANEL);
    AnimationPartSprite* part = panel ? panel->spriteOfPart(COUNT_LABEL) : nullptr;
    if (auto* label = part ? dynamic_cast<engine::Label*>(part->getChildByName(COUNT_LABEL)) : nullptr) {
        // Two ints of up to 11 characters, the slash and the terminator take 24 bytes, so 32 hold
        // any values.
        char text[32];
        FriendInfo* friends = FriendInfo::getInstance();
        std::snprintf(text, sizeof text, "%d/%d", friends->getGameFriendCount(),
                      friends->getFriendMaxCount());
        label->setString(text);
    }
}

engine::ui::TableView* SugorokuRankingDialog::makeListLayer()
{
    AnimationPlayer* panel = settingPlayer(PANEL);
    if (!panel)
        return nullptr;
    return createListLayer(this, new SugorokuRankingDataSource(), engine::ui::ScrollView::Direction::VERTICAL,
                           panel);
}

// Redraws my row in place, without moving the list or asking for the ranking again.
void SugorokuRankingDialog::redrawMyRow()
{
    if (s_myRow < 0 || !_list)
        return;
    // A temporary source will do, as playerSetting works from the static rows and the holders and
    // keeps nothing in the source itself.
    if (AnimationPlayer* row = getDataSourcePlayer(s_myRow))
        SugorokuRankingDataSource().playerSetting(row, s_myRow);
}

void SugorokuRankingDialog::tableCellTouched(engine::ui::TableView* /*table*/,
                                             engine::ui::TableViewCell* cell)
{
    auto* row = dynamic_cast<ListViewCell*>(cell);
    if (!row)
        return;
    const std::string touched = row->getTouchedButton();
    row->setTouchedButton("");
    const ssize_t idx = cell->getIdx();
    if (idx < 0 || static_cast<size_t>(idx) >= s_rows.size())
        return;
    // Copied, since a friend update empties s_rows and would leave a reference dangling while the
    // clover request is under way.
    const std::string playerId = s_rows[static_cast<size_t>(idx)];
    const bool mine = GameManager::getInstance()->isMyPlayerId(playerId);
    if (touched == CLOVER_BUTTON) {
        // Checked again at the tap, since the button's state dates from when the row was drawn.
        if (_tapable && !mine && FriendInfo::getInstance()->checkPresentClover(playerId))
            presentClover(playerId, idx);
        return;
    }
    if (touched != PROFILE_BUTTON)
        return;
    if (mine) {
        openDialogToFrontIfTapable([] { return ProfileDialog::create(); }, nullptr);
        return;
    }
    if (const FriendData* summary = FriendInfo::getInstance()->getFriendData(playerId))
        openDialogToFrontIfTapable([summary] { return ProfileFriendDialog::createWithFriendData(summary); },
                                   nullptr);
}

// Taps are locked before the request goes out, so a second clover can't be started meanwhile. If
// it is refused, the friend update finds _presentPending still set and unlocks them.
void SugorokuRankingDialog::presentClover(const std::string& playerId, ssize_t row)
{
    setTapable(false);
    _presentPending = true;
    std::weak_ptr<bool> alive = getAliveHandle();
    // Only an accepted present reaches here; the notice and the spent button follow it.
    FriendInfo::getInstance()->reqPresentClover(playerId, [this, alive, row] {
        if (alive.expired())
            return;
        // Cleared before the notice opens, so that a friend update arriving while it is up leaves
        // the tap state alone.
        _presentPending = false;
        openDialogToFront(CloverPresentDoneDialog::create(), [this, row](EResultCode) {
            // The button is disabled once the notice has closed, and skipped if the row has no
            // player then.
            if (AnimationPlayer* player = getDataSourcePlayer(row))
                player->enabledButtonForce(CLOVER_BUTTON, false);
        });
    });
}
