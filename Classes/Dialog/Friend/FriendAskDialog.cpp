/*
 * Lists the player's friends with a button on each row to ask for a clover or, with a map id other
 * than 0, for help unlocking that map. The mode and the rows live in file-level state that the
 * dialog fills and the two data sources read. updateList rebuilds, sorts and reloads the rows,
 * first from the friends already held and again on friend updates. A tap on an ask button locks
 * the dialog until the request is answered or a friend update arrives; after an answer, a notice
 * opens and its closing disables the row's button.
 */
#include "Dialog/Friend/FriendAskDialog.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventName.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/Platform/FirebaseManager.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "Dialog/Map/PresentBaseDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/_ListDataSource.h"

#include "engine/Label.h"

#include <algorithm>
#include <cstdio>

namespace {

// Part names in the row layouts. They are handed out by getBtnVec and compared with the touched
// name in tableCellTouched, so a renamed part has to change here.
constexpr const char* CLOVER_BUTTON = "button_all_ask_friend_2";
constexpr const char* BRIDGE_BUTTON = "button_all_ask_friend_3";
constexpr const char* PROFILE_BUTTON = "button_dummy_prof_icon";
const engine::Color3B COUNT_COLOR(176, 122, 76);

// Shared by the open dialog and its rows: 0 is clover mode, else the map whose key is asked for.
// A dialog released after the next one opened leaves them.
const FriendAskDialog* s_owner = nullptr;
int s_mapId = 0;
std::vector<FriendData> s_rows;

// Draws what both modes have in common; the subclasses add the row layout, the ask button and the
// test for whether a friend may be asked.
class _AskListDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView*) override { return static_cast<ssize_t>(s_rows.size()); }
    engine::Size cellSizeForTable(engine::ui::TableView*) override { return engine::Size(580, 120); }
    std::string getDataKey() override { return "ui_menu_friendask"; }
    void getBtnVec(std::vector<std::string>& parts) override
    {
        parts.push_back(getAskButton());
        parts.push_back(PROFILE_BUTTON);
    }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        if (!player || idx < 0 || static_cast<size_t>(idx) >= s_rows.size())
            return;
        const FriendData* row = &s_rows[static_cast<size_t>(idx)];
        CommonUtil::setPicture(player, row, nullptr);
        CommonUtil::setTitleName(player, row->getTitleId());
        CommonUtil::setUserName(player, row->getUserName(), engine::Vec2(0, 0.5f), 22);
        CommonUtil::setOtomoPomu(player, row->getMyPomuIdList(), "ch_dummy_l-%d");
        // A friend who may not be asked now stays listed, with the ask button disabled.
        if (!mayAsk(row->getPlayerId()))
            player->enabledButtonForce(getAskButton(), false);
    }

    /// The row's ask button.
    [[nodiscard]] virtual std::string getAskButton() const = 0;
    /// Whether the friend may still be asked.
    [[nodiscard]] virtual bool mayAsk(const std::string& playerId) const = 0;
};

class AskCloverListDataSource : public _AskListDataSource
{
  public:
    std::string getAnmName() override { return "set_user_6/set_user_6_clover"; }
    std::string getAskButton() const override { return CLOVER_BUTTON; }
    bool mayAsk(const std::string& playerId) const override
    {
        return FriendInfo::getInstance()->checkRequestClover(playerId);
    }
};

class AskBridgeListDataSource : public _AskListDataSource
{
  public:
    std::string getAnmName() override { return "set_user_6/set_user_6_bridge"; }
    std::string getAskButton() const override { return BRIDGE_BUTTON; }
    bool mayAsk(const std::string& playerId) const override
    {
        // The map id is read when the row is drawn, so s_mapId must keep the open dialog's value.
        return FriendInfo::getInstance()->checkRequestMapUnlock(playerId, s_mapId);
    }
};

// Makes the same choice as the two sources' mayAsk, for sorting. The two must change together, or
// rows with a disabled button would end up among those that can still be asked.
bool mayAsk(const FriendData& row)
{
    FriendInfo* friends = FriendInfo::getInstance();
    return s_mapId == 0 ? friends->checkRequestClover(row.getPlayerId())
                        : friends->checkRequestMapUnlock(row.getPlayerId(), s_mapId);
}

} // namespace

FriendAskDialog* FriendAskDialog::create()
{
    return createWithMapId(0);
}

FriendAskDialog* FriendAskDialog::createWithMapId(int mapId)
{
    auto* dialog = new FriendAskDialog();
    if (!dialog->initWithMapId(mapId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool FriendAskDialog::init()
{
    return initWithMapId(0);
}

int FriendAskDialog::getMapId() const
{
    return s_mapId;
}

FriendAskDialog::~FriendAskDialog()
{
    // If dialog B was initialised after A, s_owner is B; A's destruction then returns here and B's
    // rows survive. Without the check, A would empty the list that B is showing.
    if (s_owner != this)
        return;
    s_owner = nullptr;
    s_rows.clear();
}

const std::vector<FriendData>& FriendAskDialog::getRows()
{
    return s_rows;
}

void FriendAskDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
    // The search button closes with a code of this class, outside the named results, so the opener
    // has to compare with SEARCH_CODE.
    settings.push_back({LIST_PART, "button_all_foot_search_1", static_cast<EResultCode>(SEARCH_CODE)});
}

AnimationPlayer* FriendAskDialog::getListPlayer()
{
    return _mainPlayer ? _mainPlayer->playerOfPart(LIST_PART) : nullptr;
}

bool FriendAskDialog::initWithMapId(int mapId)
{
    // The shared state is set before the base init, because makeListLayer chooses the data source
    // by s_mapId. Ownership is taken first, so that a dialog whose init fails also clears the rows
    // when it is deleted.
    s_owner = this;
    s_mapId = mapId;
    s_rows.clear();
    if (!UiListBaseDialog::init())
        return false;
    AnimationPlayer* list = getListPlayer();
    if (AnimationPartSprite* holder = list ? list->spriteOfPart("systemfont_num_friend_pomupomu") : nullptr) {
        _friendCountLabel = CommonUtil::MakeLabel("", engine::Vec2(1, 0.5f), 24, COUNT_COLOR);
        holder->addChild(_friendCountLabel);
    }
    updateMaxFriendCountUpVisible(list, "ui_txt_friend_up_2");
    updateList();
    // The listener is registered before the friend list is requested below, so an update raised by
    // the reply finds it in place. Such an update also ends a request under way.
    _eventManager.addListener(EventName::EVENT_UPDATE_FRIEND, [this](engine::EventCustom*) {
        updateList();
        endRequest();
    });
    FriendInfo::getInstance()->reqFriendList([](HttpData*) {});
    return true;
}

void FriendAskDialog::updateList()
{
    s_rows.clear();
    GameManager* manager = GameManager::getInstance();
    // Rows are copies, so they do not depend on the holder's map staying as it is. Empty records
    // and my own entry are left out.
    for (const auto& [playerId, record] : FriendInfo::getInstance()->getFriendDataMap())
        if (record && !manager->isMyPlayerId(playerId))
            s_rows.push_back(*record);
    if (AnimationPlayer* list = getListPlayer())
        list->setPartVisible("ui_txt_friend_nobody", s_rows.empty());
    // Friends who can still be asked come first, and within each group the most recently active.
    // Given A (askable, active on day 1), B (not askable, day 5) and C (askable, day 3), the order
    // is C, A, B.
    std::sort(s_rows.begin(), s_rows.end(), [](const FriendData& a, const FriendData& b) {
        const bool askA = mayAsk(a);
        const bool askB = mayAsk(b);
        if (askA != askB)
            return askA;
        return a.getLastActiveDate() > b.getLastActiveDate();
    });
    if (_list)
        _list->reloadData();
    // The label exists only if its holder part was found in initWithMapId. With 12 friends of at
    // most 50 it reads "12/50".
    if (_friendCountLabel) {
        const FriendInfo* friends = FriendInfo::getInstance();
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", friends->getGameFriendCount(), friends->getFriendMaxCount());
        _friendCountLabel->setString(text);
    }
}

engine::ui::TableView* FriendAskDialog::makeListLayer()
{
    _ListDataSource* source = s_mapId == 0 ? static_cast<_ListDataSource*>(new AskCloverListDataSource())
                                           : new AskBridgeListDataSource();
    return createListLayer(this, source, engine::ui::ScrollView::Direction::VERTICAL, getListPlayer());
}

void FriendAskDialog::endRequest()
{
    // Friend updates also arrive when nothing was asked. Without this check they would make the
    // dialog tappable while something else keeps it locked.
    if (!_requesting)
        return;
    _requesting = false;
    setTapable(true);
}

void FriendAskDialog::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* cell)
{
    auto* row = dynamic_cast<ListViewCell*>(cell);
    if (!row)
        return;
    // The name is taken and cleared before any early return, so that a later touch of the same row
    // does not act on an old button.
    const std::string touched = row->getTouchedButton();
    row->setTouchedButton("");
    const ssize_t idx = row->getIdx();
    if (!isTapable() || idx < 0 || static_cast<size_t>(idx) >= s_rows.size())
        return;
    // Copied because updateList rebuilds s_rows, which would leave a reference into it dangling.
    const FriendData record = s_rows[static_cast<size_t>(idx)];
    const std::string playerId = record.getPlayerId();
    // A reply may come after the dialog is gone. The callbacks capture this, so they test the
    // handle before touching any member.
    const std::weak_ptr<bool> alive = getAliveHandle();
    // The done dialog opened in front makes the list tappable again when it closes.
    auto done = [this, alive, idx](BaseDialog* notice, const char* button) {
        if (alive.expired())
            return;
        // Cleared before the notice opens, so that a friend update arriving meanwhile does not
        // make the list tappable behind it.
        _requesting = false;
        openDialogToFront(notice, [this, alive, idx, button](EResultCode) {
            // Tested again, as this part runs when the notice closes, long after the first test.
            if (alive.expired())
                return;
            if (AnimationPlayer* player = getDataSourcePlayer(idx))
                player->enabledButtonForce(button, false);
        });
        // Without a notice there is no closing to wait for, so taps are given back at once.
        if (!notice)
            setTapable(true);
    };
    // The mode is checked along with the button, so a clover request is not sent from a map
    // dialog, nor a map request from a clover one. Taps are locked before sending, which keeps a
    // second tap from repeating the request.
    if (touched == CLOVER_BUTTON && s_mapId == 0) {
        setTapable(false);
        _requesting = true;
        // The share is measured when the request is sent, not when it is answered, and for clover
        // requests alone.
        AppsFlyerUtil::measureShareByEnergyEvent();
        FirebaseManager::getInstance()->shareByEnergyEvent();
        FriendInfo::getInstance()->reqRequestClover(
            playerId, [done] { done(CloverRequestDoneDialog::create(), CLOVER_BUTTON); });
        return;
    }
    if (touched == BRIDGE_BUTTON && s_mapId != 0) {
        setTapable(false);
        _requesting = true;
        FriendInfo::getInstance()->reqRequestMapUnlock(
            playerId, s_mapId, [done] { done(MapUnlockRequestDoneDialog::create(), BRIDGE_BUTTON); });
        return;
    }
    if (touched == PROFILE_BUTTON)
        openDialogToFrontIfTapable([&record] { return ProfileFriendDialog::createWithFriendData(&record); }, nullptr);
}
