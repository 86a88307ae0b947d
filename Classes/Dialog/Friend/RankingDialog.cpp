#include "Dialog/Friend/RankingDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/Platform/FirebaseManager.h"
#include "Core/Platform/IronSourceManager.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/FriendInfo.h"
#include "Data/NoticeInfo.h"
#include "Dialog/Friend/CloverAllVideoDialog.h"
#include "Dialog/Friend/EventUnreachedDialog.h"
#include "Dialog/Friend/MaintenanceBeforeDialog.h"
#include "Dialog/Map/PresentBaseDialog.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "Http/HttpInfo.h"
#include "Master/EventCollabPomuMast.h"
#include "Master/EventMast.h"
#include "Master/EventNpcMast.h"
#include "UI/CommonDialog.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/LoadModalWnd.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Value.h"

#include <algorithm>
#include <cstdio>

namespace {

const engine::Color3B LABEL_COLOR(176, 122, 76);
constexpr float COUNT_SIZE = 24.0f;
constexpr float NAME_SIZE = 22.0f;
constexpr float LOGIN_SIZE = 14.0f;
constexpr float DAYS_SIZE_EN = 12.0f;
constexpr float DAYS_SIZE = 14.0f;
constexpr float EVENT_NAME_SIZE = 16.0f;
constexpr int NUMBER_TYPE = 4;
constexpr int BADGE_FRIENDS = 2;
constexpr float VIDEO_DELAY_SECONDS = 0.5f;
// "/tapjoy/cloverAllPresent" movie statuses.
constexpr int MOVIE_PRESENT = 0;
constexpr int MOVIE_OPENED = 1;
constexpr int MOVIE_NO_REWARD = 2;
// Guest event kinds whose row leads to that event.
constexpr int GUEST_TO_EVENT = 1;
constexpr int GUEST_TO_FEST = 11;

// Shared by the open ranking and its rows; a ranking released after the next one opened leaves them.
const RankingDialog* s_owner = nullptr;
std::vector<FriendData> s_rows;
std::string s_guestEventName;
bool s_guestLeadsToEvent = false;
ssize_t s_myRowIndex = -1;

const FriendData* rowAt(ssize_t idx)
{
    return idx >= 0 && static_cast<size_t>(idx) < s_rows.size() ? &s_rows[static_cast<size_t>(idx)] : nullptr;
}

bool isGuest(const FriendData& row)
{
    return row.getPictureIdFlg() == RankingDialog::GUEST_PICTURE_FLG;
}

void putLabel(AnimationPlayer* row, const std::string& part, const std::string& text, float size)
{
    if (row && row->spriteOfPart(part))
        row->addChildNode(part, CommonUtil::MakeLabel(text, engine::Vec2(1, 0.5f), size, LABEL_COLOR), 0);
}

void setRank(AnimationPlayer* row, int recordRank)
{
    for (int badge = 1; badge <= 3; ++badge)
        row->setPartVisible("ui_badge_rank_" + std::to_string(badge), false);
    const int rank = std::min(recordRank, RankingDialog::RANK_CAP);
    if (rank >= 1 && rank <= 3) {
        row->setPartVisible("ui_badge_rank_none", false);
        row->setPartVisible("num_set_center_num_rank_1", false);
        row->setPartVisible("ui_badge_rank_" + std::to_string(rank), true);
        return;
    }
    if (rank >= 4)
        CommonUtil::SetNumberCellCenter(row->playerOfPart("num_set_center_num_rank_1"), rank, NUMBER_TYPE);
}

class RankingDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(s_rows.size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(500, 120); }
    std::string getDataKey() override { return "ui_menu_friendranking"; }
    std::string getAnmName(ssize_t idx) override
    {
        const FriendData* row = rowAt(idx);
        return row && isGuest(*row) ? "set_user_2/set_npc" : "set_user_2/set_user_ranking";
    }
    void getBtnVec(std::vector<std::string>& parts) override
    {
        parts.push_back(RankingDialog::CLOVER_BUTTON);
        parts.push_back(RankingDialog::PROFILE_BUTTON);
        if (s_guestLeadsToEvent)
            parts.push_back(RankingDialog::EVENT_BUTTON);
    }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        const FriendData* row = rowAt(idx);
        if (!player || !row)
            return;
        const bool mine = GameManager::getInstance()->isMyPlayerId(row->getPlayerId());
        if (mine)
            s_myRowIndex = idx;
        player->setPartVisible(mine ? "set_usericon_usericon_2" : "set_usericon_usericon_1", false);
        CommonUtil::setPicture(player, row, nullptr);
        if (isGuest(*row)) {
            player->setSystemText("systemfont_eventname", s_guestEventName, EVENT_NAME_SIZE,
                                  engine::Color3B(255, 255, 255), 1, 1);
            player->setPartVisible(RankingDialog::EVENT_BUTTON, s_guestLeadsToEvent);
        }
        CommonUtil::setUserName(player, row->getUserName(), engine::Vec2(0, 0.5f), NAME_SIZE);
        CommonUtil::setTitleName(player, row->getTitleId());
        CommonUtil::setOtomoPomu(player, row->getMyPomuIdList());
        setRank(player, row->getRank());
        RankingDialog::setFlagCounts(player, row->getStageFlagCount(), row->getStageGreatFlagCount(),
                                     row->getStageRainbowFlagCount());
        if (mine) {
            player->setPartVisible(RankingDialog::CLOVER_BUTTON, false);
            return;
        }
        putLabel(player, "systemfont_login", getLocalizedString("LS_TEXT_FRIEND_LOGIN"), LOGIN_SIZE);
        int days = 0;
        CommonUtil::TimeDecode(GameManager::getInstance()->getRealCurrentTimeInMillisec() - row->getLastActiveDate(),
                               [&days](int d, int, int, int) { days = d; });
        const bool english =
            LocalizedManager::getInstance()->getCurrentLanguage() == engine::LanguageType::ENGLISH;
        putLabel(player, "systemfont_days", getLocalizedString(RankingDialog::lastActiveTextKey(days)),
                 english ? DAYS_SIZE_EN : DAYS_SIZE);
        if (!FriendInfo::getInstance()->checkPresentClover(row->getPlayerId()))
            player->enabledButtonForce(RankingDialog::CLOVER_BUTTON, false);
    }
};

} // namespace

RankingDialog* RankingDialog::create()
{
    auto* dialog = new RankingDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

RankingDialog::~RankingDialog()
{
    if (s_owner != this)
        return;
    s_owner = nullptr;
    s_rows.clear();
    s_guestEventName.clear();
    s_guestLeadsToEvent = false;
    s_myRowIndex = -1;
}

const std::vector<FriendData>& RankingDialog::getRows()
{
    return s_rows;
}

void RankingDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
    settings.push_back({LIST_PART, "button_all_foot_search_1", static_cast<EResultCode>(SEARCH_CODE)});
}

AnimationPlayer* RankingDialog::getListPlayer() const
{
    return _mainPlayer ? _mainPlayer->playerOfPart(LIST_PART) : nullptr;
}

bool RankingDialog::init()
{
    s_owner = this;
    s_rows.clear();
    s_guestEventName.clear();
    s_myRowIndex = -1;
    if (!UiListBaseDialog::init())
        return false;
    s_guestLeadsToEvent = false;
    makeGuest();

    AnimationPlayer* list = getListPlayer();
    if (list && list->spriteOfPart("systemfont_num_friend_pomupomu")) {
        _friendCountLabel = CommonUtil::MakeLabel("", engine::Vec2(1, 0.5f), COUNT_SIZE, LABEL_COLOR);
        list->addChildNode("systemfont_num_friend_pomupomu", _friendCountLabel, 0);
    }
    updateMaxFriendCountUpVisible(list, "ui_txt_friend_up_2");

    _eventManager.addListener(EventName::EVENT_UPDATE_FRIEND, [this](engine::EventCustom*) {
        updateList();
        _present.endRequest(this);
    });
    for (const char* name :
         {EventName::EVENT_UPDATE_PICTURE, EventName::EVENT_UPDATE_TITLE_ID, EventName::EVENT_UPDATE_USER_NAME})
        _eventManager.addListener(name, [this](engine::EventCustom*) { updateMyRow(); });

    // The rows stay empty until the reply refills the holder; they are copies, so nothing open beneath
    // is left pointing into the records dropped here.
    FriendInfo::getInstance()->clearFriendDataMap();
    FriendInfo::getInstance()->reqFriendList([](HttpData*) {});

    if (_mainPlayer) {
        makeButton(_mainPlayer, VIDEO_BUTTON, [this](AnimationPartSprite*) { onVideoButton(); });
        _mainPlayer->setPartVisible(VIDEO_BUTTON, isVideoButtonVisible());
    }
    if (list) {
        list->setPartVisible("badge_icon_new", NoticeInfo::getInstance()->getBadgeCount(BADGE_FRIENDS) > 0);
        const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
        list->setPartVisible("badge_clover",
                             GameManager::getInstance()->getInviteEnabled() && me && me->isNextShareEnable());
    }
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

void RankingDialog::makeGuest()
{
    if (!GameManager::getInstance()->isValidSplitDownload())
        return;
    EventInfo* events = EventInfo::getInstance();
    const EventData* event = events->getActiveEventData(GUEST_EVENT_TYPE, false);
    if (!event)
        return;
    const std::string eventId = event->getEventId();
    const EventInfo::EventNpcList* guests = events->GetEventNpcMast(eventId);
    if (!guests || guests->empty())
        return;
    if (const EventMast* row = events->GetEventMast(eventId))
        s_guestEventName = row->eventName;
    _guest = std::make_unique<FriendData>();
    _guest->setPictureIdFlg(GUEST_PICTURE_FLG);
    const EventNpcMast* guest = (*guests)[static_cast<size_t>(engine::random()) % guests->size()].get();
    _guest->setPictureId(guest->npcId);
    _guest->setUserName(guest->npcName);
    _guestTargetEventId = guest->targetEventId;
    _guestEventType = guest->eventType;
    s_guestLeadsToEvent = _guestEventType == GUEST_TO_EVENT || _guestEventType == GUEST_TO_FEST;
    if (const EventInfo::EventCollabPomuList* characters = events->GetEventCollabPomuMast(eventId))
        for (const auto& character : *characters)
            _guest->addPomuId(character->pomuId);
}

void RankingDialog::updateList()
{
    const GameManager* manager = GameManager::getInstance();
    s_rows.clear();
    for (const auto& entry : FriendInfo::getInstance()->getFriendDataMap())
        if (entry.second)
            s_rows.push_back(*entry.second);
    std::sort(s_rows.begin(), s_rows.end(), [manager](const FriendData& a, const FriendData& b) {
        if (a.getRank() != b.getRank())
            return a.getRank() < b.getRank();
        return manager->isMyPlayerId(a.getPlayerId()) && !manager->isMyPlayerId(b.getPlayerId());
    });
    if (_guest)
        s_rows.insert(s_rows.begin(), *_guest);
    s_myRowIndex = -1;
    for (size_t i = 0; i < s_rows.size(); ++i)
        if (manager->isMyPlayerId(s_rows[i].getPlayerId()))
            s_myRowIndex = static_cast<ssize_t>(i);
    if (_list)
        _list->reloadData();
    if (_scrollBar)
        _scrollBar->refresh();
    if (_friendCountLabel) {
        const FriendInfo* friends = FriendInfo::getInstance();
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", friends->getGameFriendCount(), friends->getFriendMaxCount());
        _friendCountLabel->setString(text);
    }
    if (_mainPlayer)
        _mainPlayer->setPartVisible(VIDEO_BUTTON, isVideoButtonVisible());
}

bool RankingDialog::isVideoButtonVisible() const
{
    return IronSourceManager::getInstance()->isRewardVideoCloverAll() &&
           FriendInfo::getInstance()->checkPresentCloverAll();
}

engine::ui::TableView* RankingDialog::makeListLayer()
{
    AnimationPlayer* list = getListPlayer();
    if (!list)
        return nullptr;
    return createListLayer(this, new RankingDataSource(), engine::ui::ScrollView::Direction::VERTICAL, list);
}

void RankingDialog::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* cell)
{
    auto* listCell = dynamic_cast<ListViewCell*>(cell);
    if (!listCell)
        return;
    const std::string touched = listCell->getTouchedButton();
    listCell->setTouchedButton("");
    const FriendData* row = rowAt(listCell->getIdx());
    if (!row || !isTapable())
        return;
    if (touched == CLOVER_BUTTON) {
        // A guest is nobody to send to.
        if (!row->getPlayerId().empty())
            _present.send(this, s_rows, row->getPlayerId(), CLOVER_BUTTON);
        return;
    }
    if (touched == PROFILE_BUTTON) {
        openProfile(*row);
        return;
    }
    if (touched == EVENT_BUTTON && isGuest(*row))
        leaveForGuestEvent();
}

void RankingDialog::openProfile(const FriendData& row)
{
    if (row.getPlayerId().empty())
        return;
    if (GameManager::getInstance()->isMyPlayerId(row.getPlayerId())) {
        openDialogToFrontIfTapable([] { return ProfileDialog::create(); }, nullptr);
        return;
    }
    const FriendData copy = row;
    openDialogToFrontIfTapable([copy] { return ProfileFriendDialog::createWithFriendData(&copy); }, nullptr);
}

void RankingDialog::leaveForGuestEvent()
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (!me || me->getLastUnlockedNormalMapId() <= 1) {
        openDialogToFront(EventUnreachedDialog::create(), nullptr);
        return;
    }
    if (_guestEventType == GUEST_TO_FEST)
        EventManager::dispatchMapWndCloseAndOpenEvent(CLOSE_FEST_MAP, _guestTargetEventId);
    else if (_guestEventType == GUEST_TO_EVENT)
        EventManager::dispatchMapWndCloseAndOpenEvent(CLOSE_EVENT_MAP, _guestTargetEventId);
}

void RankingDialog::updateMyRow()
{
    const FriendData* mine = FriendInfo::getInstance()->getMyFriendData();
    if (!mine || s_myRowIndex < 0 || static_cast<size_t>(s_myRowIndex) >= s_rows.size())
        return;
    s_rows[static_cast<size_t>(s_myRowIndex)] = *mine;
    if (_list)
        _list->updateCellAtIndex(s_myRowIndex);
}

// --- the clover-to-everyone video ---

void RankingDialog::onVideoButton()
{
    if (!isTapable())
        return;
    if (NoticeInfo::getInstance()->isMaintenanceWithin3min()) {
        openDialogToFront(MaintenanceBeforeDialog::create(), nullptr);
        return;
    }
    const std::weak_ptr<bool> alive = getAliveHandle();
    openDialogToFrontIfTapable(CloverAllVideoDialog::create(), [this, alive](EResultCode code) {
        if (!alive.expired() && code == E_RESULT_OK)
            playVideo();
    });
}

void RankingDialog::playVideo()
{
    LoadModalWnd::open();
    AudioManager::getInstance()->beforePlayVideo("RankingDialog");
    _eventManager.addOneTimeListener(IronSourceManager::EVENT_ON_CONTENT_DISMISS, [this](engine::EventCustom* event) {
        const auto* value = static_cast<const engine::Value*>(event ? event->getUserData() : nullptr);
        afterPlayVideo(value && value->asInt() != 0);
    });
    // The button goes for this video; the presents themselves are recorded only from an accepted reply,
    // so a video without its reward leaves every clover button as it was.
    if (_mainPlayer)
        _mainPlayer->setPartVisible(VIDEO_BUTTON, false);
    _eventManager.addOneTimeListener(IronSourceManager::EVENT_ON_VIDEO_OPEN, [](engine::EventCustom*) {
        HttpInfo::getInstance()->reqCloverAllPresent(MOVIE_OPENED, nullptr);
    });
    AppsFlyerUtil::measureWatchVideoEvent();
    FirebaseManager::getInstance()->watchVideoEvent();
    CommonUtil::Delay(
        this, [] { IronSourceManager::getInstance()->rewardVideoCloverAll(); }, VIDEO_DELAY_SECONDS);
}

void RankingDialog::afterPlayVideo(bool shown)
{
    CommonUtil::Delay(
        this,
        [this, shown] {
            LoadModalWnd::close();
            if (shown && IronSourceManager::getInstance()->getIsVideoReceiveReward()) {
                presentCloverAll();
            } else if (shown) {
                CommonDialog::showMessageDialog(getLocalizedString("LS_TEXT_RECIEVE_VIDEO_REWARD_FAILED"),
                                                getLocalizedString("LS_TEXT_ERROR_MOVIE_TOO_SHORT_INTERVAL"),
                                                CommonDialog::TYPE_CLOSE, nullptr);
                HttpInfo::getInstance()->reqCloverAllPresent(MOVIE_NO_REWARD, nullptr);
            } else {
                // A video that could not show still presents the clovers once its message is read.
                const std::weak_ptr<bool> alive = getAliveHandle();
                CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_VIDEO_AD_ERROR"),
                                                getLocalizedString("LS_TEXT_VIDEO_AD_ERROR"), CommonDialog::TYPE_CLOSE,
                                                [this, alive](EResultCode) {
                                                    if (!alive.expired())
                                                        presentCloverAll();
                                                });
            }
            AudioManager::getInstance()->afterPlayVideo();
        },
        VIDEO_DELAY_SECONDS);
}

void RankingDialog::presentCloverAll()
{
    const std::weak_ptr<bool> alive = getAliveHandle();
    FriendInfo::getInstance()->reqPresentCloverAll(MOVIE_PRESENT, [this, alive] {
        if (alive.expired())
            return;
        if (auto* list = dynamic_cast<ListLayer*>(_list))
            list->updateData();
        openDialogToFront(CloverPresentDoneDialog::create(), nullptr);
    });
}

// --- shared row parts ---

void RankingDialog::setFlagCounts(AnimationPlayer* row, int flags, int greatFlags, int rainbowFlags)
{
    if (!row)
        return;
    CommonUtil::SetNumberCellRight(row->playerOfPart("num_set_right_num_4digit_1"), flags, NUMBER_TYPE);
    if (greatFlags < 1) {
        for (const char* part : {"ui_dialog_blank_5", "num_set_right_num_4digit_2", "ui_icon_star_s_on_1"})
            row->setPartVisible(part, false);
    } else {
        CommonUtil::SetNumberCellRight(row->playerOfPart("num_set_right_num_4digit_2"), greatFlags, NUMBER_TYPE);
    }
    if (rainbowFlags < 1) {
        for (const char* part : {"ui_dialog_blank_6", "num_set_right_num_4digit_3", "ui_icon_star_s_on_2"})
            row->setPartVisible(part, false);
    } else {
        CommonUtil::SetNumberCellRight(row->playerOfPart("num_set_right_num_4digit_3"), rainbowFlags, NUMBER_TYPE);
    }
}

const char* RankingDialog::lastActiveTextKey(int days)
{
    if (days < 1)
        return "LS_TEXT_FRIEND_WITHIN_1DAY";
    if (days < 3)
        return "LS_TEXT_FRIEND_WITHIN_3DAYS";
    if (days < 7)
        return "LS_TEXT_FRIEND_WITHIN_7DAYS";
    if (days < 14)
        return "LS_TEXT_FRIEND_WITHIN_14DAYS";
    return "LS_TEXT_FRIEND_MORE_15DAYS";
}
