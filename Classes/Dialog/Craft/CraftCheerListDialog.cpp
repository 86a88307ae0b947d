/*
 * Shows the team as rows and sends cheers to one member or to all. The rows are copies of the
 * CraftInfo members kept in statics, which the data source reads while it draws and the dialog
 * refills and resets. A tap on a row goes through tableCellTouched to memberCheer or to
 * CraftMemberActions. The video path runs through onVideoButton, playVideo, afterPlayVideo and
 * sendAllCheer, with dialogs or a delay between the steps. Replies and answers that come later
 * check the alive handle before they touch the dialog.
 */
#include "Dialog/Craft/CraftCheerListDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/Platform/FirebaseManager.h"
#include "Core/Platform/IronSourceManager.h"
#include "Data/CraftInfo.h"
#include "Data/NoticeInfo.h"
#include "Dialog/Craft/CraftAllCheerCheckDialog.h"
#include "Dialog/Craft/CraftAllCheerDialog.h"
#include "Dialog/Craft/CraftMemberActions.h"
#include "Dialog/Craft/CraftParts.h"
#include "Dialog/Craft/CraftTutorialPageDialog.h"
#include "Dialog/Friend/FriendBaseDialog.h"
#include "Dialog/Friend/FriendListTab.h"
#include "Dialog/Friend/MaintenanceBeforeDialog.h"
#include "Http/HttpInfo.h"
#include "UI/CommonDialog.h"
#include "UI/ListLayer.h"
#include "UI/LoadModalWnd.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

#include "engine/Value.h"

#include <algorithm>

using commonutil::partName;
using craftparts::partPlayer;

namespace {

constexpr const char* PANEL_PART = "dlg_craft_cheer_dlg_craft_chee_1";
constexpr int BONUS_STEPS = 5;
constexpr float VIDEO_DELAY_SECONDS = 0.5f;
constexpr float NAME_SIZE = 22.0f;
constexpr float COUNT_SIZE = 50.0f;
constexpr int CHEER_ANIME_Z = 10000;
constexpr int CHEER_ANIME_TAG = 99999;
constexpr AudioManager::SE SE_CHEER = 158;
const engine::Color3B COUNT_COLOR(118, 90, 67);

int64_t now()
{
    return GameManager::getInstance()->getRealCurrentTimeInMillisec();
}

const std::string& eventId()
{
    return GameManager::getInstance()->getGameData()->getLastEventId();
}

// Draws from the dialog's statics, so it holds no pointer to the dialog; whoever changes those
// statics has to reload the list before the rows follow.
class _CraftCheerListDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView*) override
    {
        return static_cast<ssize_t>(CraftCheerListDialog::getMembers().size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView*) override { return engine::Size(580, 120); }
    std::string getDataKey() override { return "ui_menu_craft_wnd"; }
    std::string getAnmName() override { return "set_user_craft_cheer/set_craft_cheer_mnb"; }
    void getBtnVec(std::vector<std::string>& parts) override
    {
        parts.push_back(CraftCheerListDialog::PROFILE_BUTTON);
        parts.push_back(CraftCheerListDialog::APPLY_BUTTON);
        parts.push_back(CraftCheerListDialog::CHEER_BUTTON);
    }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        const auto& members = CraftCheerListDialog::getMembers();
        // An index outside the members leaves the row as it is instead of reading past the vector.
        if (!player || idx < 0 || static_cast<size_t>(idx) >= members.size())
            return;
        const CraftTeamPlayerData& member = members[static_cast<size_t>(idx)];
        const bool mine = CraftMemberActions::markMyRow(player, member);
        // My index is learned while my row is drawn and stays -1 until then; the listener set in
        // init uses it to redraw this one row.
        if (mine)
            CraftCheerListDialog::setMyIndex(idx);
        CommonUtil::setPicture(player, &member, nullptr);
        CommonUtil::setUserName(player, member.getUserName(), engine::Vec2(0, 0.5f), NAME_SIZE);
        CommonUtil::setTitleName(player, member.getTitleId());
        // With the limit of 3,600,000 ms, a member cheered 59 minutes ago (3,540,000 ms) shows the
        // mark, and one cheered exactly an hour ago no longer does.
        const bool cheeredLately = now() - member.getLastHelpReceiveTime() < CraftCheerListDialog::CHEER_MARK_MS;
        player->setPartVisible("ui_craft_wnd_cheer_base", cheeredLately);
        player->setPartVisible("ui_craft_wnd_txt_cheer", cheeredLately);

        CraftMemberActions::showFriendButton(player, member, CraftCheerListDialog::APPLY_BUTTON);
        // On the other rows the button stays visible but is disabled while the member's recovery
        // time lies ahead, or once the all cheer has been sent.
        player->setPartVisible(CraftCheerListDialog::CHEER_BUTTON, !mine);
        if (!mine)
            player->enabledButtonForce(CraftCheerListDialog::CHEER_BUTTON,
                                       !CraftCheerListDialog::isAllCheered() &&
                                           member.getNextHelpRecoveryTime() <= now());
    }
};

} // namespace

// Shared by the dialog and its data source. Being static, they serve one open list at a time.
std::vector<CraftTeamPlayerData> CraftCheerListDialog::s_members;
bool CraftCheerListDialog::s_allCheered = false;
ssize_t CraftCheerListDialog::s_myIndex = -1;

CraftCheerListDialog* CraftCheerListDialog::create()
{
    auto* dialog = new CraftCheerListDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// The statics outlive the dialog, so they are emptied here; otherwise getMembers and isAllCheered
// would still answer for a closed list.
CraftCheerListDialog::~CraftCheerListDialog()
{
    s_members.clear();
    s_myIndex = -1;
    s_allCheered = false;
}

void CraftCheerListDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

// Copies the members by value, so the rows stay valid when CraftInfo replaces its own; null
// entries are left out. It runs at opening and again after the reply to a single cheer. A row
// index taken before a rebuild may point to another member afterwards, so memberCheer finds its
// row again with rowOf.
void CraftCheerListDialog::rebuildMembers()
{
    s_members.clear();
    for (const auto& [playerId, member] : CraftInfo::getInstance()->getCraftTeamPlayerMap())
        if (member)
            s_members.push_back(*member);
    // The most recently cheered first; equal times by player id, the same every time.
    std::sort(s_members.begin(), s_members.end(), [](const CraftTeamPlayerData& a, const CraftTeamPlayerData& b) {
        if (a.getLastHelpReceiveTime() != b.getLastHelpReceiveTime())
            return a.getLastHelpReceiveTime() > b.getLastHelpReceiveTime();
        return a.getPlayerId() < b.getPlayerId();
    });
}

ssize_t CraftCheerListDialog::rowOf(const std::string& playerId)
{
    for (size_t i = 0; i < s_members.size(); ++i)
        if (s_members[i].getPlayerId() == playerId)
            return static_cast<ssize_t>(i);
    return -1;
}

AnimationPlayer* CraftCheerListDialog::panel() const
{
    return partPlayer(_mainPlayer, PANEL_PART);
}

bool CraftCheerListDialog::init()
{
    // The statics are set before the base init because the data source reads them and drawing my
    // row writes s_myIndex; a reset after the drawing would lose that index.
    rebuildMembers();
    s_myIndex = -1;
    s_allCheered = false;
    if (!UiListBaseDialog::init())
        return false;
    AnimationPlayer* counts = panel();
    if (counts)
        counts->setPartVisible("anc_list_item", true);
    if (_list) {
        _list->setBounceable(false);
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    }
    updateData();

    // The count comes from CraftInfo and not from the rows, so it need not equal the length of the
    // list.
    const int count = CraftInfo::getInstance()->getHelpPlayerCount();
    if (AnimationPartSprite* member = counts ? counts->spriteOfPart("systemfont_member") : nullptr)
        if (engine::Label* label = CommonUtil::MakeLabel(std::to_string(count), engine::Vec2(0.7f, 0.5f), COUNT_SIZE,
                                                         COUNT_COLOR))
            member->addChild(label);
    setCraftCheerBoost(counts, count);
    makeButton(counts, "button_common_info_1", [this](AnimationPartSprite*) {
        if (_tapable)
            openDialogToFront(CraftTutorialPageDialog::createWithPage(1), nullptr);
    });
    // Decided once, at opening: a member whose recovery time passes later does not bring the
    // button. _videoButton then stays null, which is why sendAllCheer checks it.
    if (isHelpPossible())
        _videoButton = makeButton(_mainPlayer, CHEER_BUTTON, [this](AnimationPartSprite*) {
            if (_tapable && !s_allCheered)
                onVideoButton();
        });

    // My row alone is redrawn when my picture, title or name changes; at -1 it has not been drawn
    // yet and there is nothing to update.
    CraftMemberActions::listenAsTeamList(this, _eventManager, [this] {
        if (_list && s_myIndex >= 0)
            _list->updateCellAtIndex(s_myIndex);
    });
    return true;
}

// Without the panel there is no place for the list, so null is returned before a data source is
// made.
engine::ui::TableView* CraftCheerListDialog::makeListLayer()
{
    AnimationPlayer* list = panel();
    if (!list)
        return nullptr;
    return createListLayer(this, new _CraftCheerListDataSource(), engine::ui::ScrollView::Direction::VERTICAL, list);
}

// A ready video is not enough: with me alone in the team, or with all the others still recovering,
// any_of finds no one and the answer is false. The time is read once, so the members are measured
// against the same moment.
bool CraftCheerListDialog::isHelpPossible() const
{
    if (s_allCheered || !IronSourceManager::getInstance()->isRewardVideoCraftCheer())
        return false;
    const int64_t time = now();
    return std::any_of(s_members.begin(), s_members.end(), [time](const CraftTeamPlayerData& member) {
        return !GameManager::getInstance()->isMyPlayerId(member.getPlayerId()) &&
               member.getNextHelpRecoveryTime() <= time;
    });
}

void CraftCheerListDialog::setCraftCheerBoost(AnimationPlayer* player, int count)
{
    if (!player)
        return;
    // The steps are hidden first, so a second call with another count leaves no old step showing.
    // A count of 20 shows step 2, 21 shows step 3, and 100 leaves step at 0 with nothing shown.
    CommonUtil::HideParts(player, "ui_craft_bonus_num_%d", 1, BONUS_STEPS);
    int step = 0;
    if (count >= 1 && count <= 10)
        step = 1;
    else if (count >= 11 && count <= 20)
        step = 2;
    else if (count >= 21 && count <= 50)
        step = 3;
    else if (count >= 51 && count <= 80)
        step = 4;
    else if (count >= 81 && count <= 99)
        step = 5;
    if (step > 0)
        player->setPartVisible(partName("ui_craft_bonus_num_%d", step), true);
}

void CraftCheerListDialog::updateData()
{
    if (_list)
        _list->reloadData();
    // Refreshed after the reload, so the bar follows the list as it now stands.
    if (_scrollBar)
        _scrollBar->refresh();
}

void CraftCheerListDialog::afterPlayVideoCallBack()
{
    updateData();
}

void CraftCheerListDialog::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell* cell)
{
    const std::string button = FriendListTab::takeTouchedButton(cell);
    const ssize_t idx = cell ? cell->getIdx() : -1;
    // A tap that names no button, or a cell without a valid row, is ignored.
    if (button.empty() || idx < 0 || static_cast<size_t>(idx) >= s_members.size())
        return;
    // A copy, since a reference into s_members would dangle after a rebuild.
    const CraftTeamPlayerData member = s_members[static_cast<size_t>(idx)];
    if (button == CHEER_BUTTON) {
        memberCheer(member, idx);
        return;
    }
    CraftMemberActions::answerRowButton(this, button, member,
                                        [this, idx](const CraftTeamPlayerData& asked) { friendOffer(asked, idx); });
}

// The sound plays at once; everything else waits for the reply. The id is copied because the reply
// comes after the caller's member is gone, and the row is looked up by it again: a member tapped
// in row 4 may stand in row 0 after the rebuild, as the latest cheer sorts first.
void CraftCheerListDialog::memberCheer(const CraftTeamPlayerData& member, ssize_t /*rowIndex*/)
{
    AudioManager::getInstance()->playSE(SE_CHEER);
    const std::string playerId = member.getPlayerId();
    std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqSendCraftHelp(
        [this, alive, playerId](HttpData*) {
            if (alive.expired())
                return;
            // The reply has replaced the members: the cheered one may sit elsewhere now.
            rebuildMembers();
            if (auto* list = dynamic_cast<ListLayer*>(_list))
                list->updateData();
            const ssize_t row = rowOf(playerId);
            // This follows the list update, as drawing the row again would set the button's state
            // anew. With no row or no player for it, the flowers are left out and the cheer still
            // counts.
            if (AnimationPlayer* cell = row >= 0 ? getDataSourcePlayer(row) : nullptr) {
                playCheerAnime(cell);
                cell->enabledButtonForce(CHEER_BUTTON, false);
            }
        },
        eventId(), playerId);
}

void CraftCheerListDialog::playCheerAnime(AnimationPlayer* row)
{
    AnimationPlayer* flowers = AnimationPlayer::create("ui_menu_craft_wnd");
    AnimationPartSprite* part = row ? row->spriteOfPart("eff_paperflower_cheer_craft_1") : nullptr;
    if (!flowers || !part)
        return;
    flowers->setPlayEndCallback([flowers](ss::Player*) {
        // The flowers end inside their own play: they stay alive until the frame is over.
        flowers->retain();
        flowers->autorelease();
        flowers->removeFromParentAndCleanup(true);
    });
    // Plays once (1) from frame 0. A loop count of 0 would repeat without end, and the end
    // callback set above, which removes the flowers, would not come.
    flowers->ss::Player::play("eff_paperflower_cheer_craft/eff_flare_rot_craft", 1, 0);
    part->addChild(flowers, CHEER_ANIME_Z, CHEER_ANIME_TAG);
}

void CraftCheerListDialog::friendOffer(const CraftTeamPlayerData& member, ssize_t rowIndex)
{
    CraftMemberActions::sendFriendOffer(this, member, rowIndex, APPLY_BUTTON);
}

// Maintenance close at hand ends the path before any question is asked. Otherwise the video
// question and the tracking check follow one another, and the dialog may be gone by the time
// either is answered, so the handle is checked after both.
void CraftCheerListDialog::onVideoButton()
{
    if (NoticeInfo::getInstance()->isMaintenanceWithin3min()) {
        openDialogToFront(MaintenanceBeforeDialog::create(), nullptr);
        return;
    }
    std::weak_ptr<bool> alive = getAliveHandle();
    openDialogToFront(CraftAllCheerCheckDialog::create(), [this, alive](EResultCode code) {
        if (code != E_RESULT_OK || alive.expired())
            return;
        CommonUtil::openTrackingCheckDialog(this, [this, alive] {
            if (!alive.expired())
                playVideo();
        });
    });
}

void CraftCheerListDialog::playVideo()
{
    IronSourceManager* videos = IronSourceManager::getInstance();
    // Asked again, because the video may no longer be ready once the questions have been answered.
    if (!videos->isRewardVideoCraftCheer()) {
        updateData();
        return;
    }
    LoadModalWnd::open();
    AudioManager::getInstance()->beforePlayVideo("CraftCheerListDialog");
    // Both listeners are set before the video starts below, so neither its opening nor its end is
    // missed. An event without a value counts as a video that did not play.
    _eventManager.addOneTimeListener(IronSourceManager::EVENT_ON_CONTENT_DISMISS, [this](engine::EventCustom* event) {
        const auto* value = static_cast<const engine::Value*>(event ? event->getUserData() : nullptr);
        afterPlayVideo(value && value->asBool());
    });
    _eventManager.addOneTimeListener(IronSourceManager::EVENT_ON_VIDEO_OPEN, [](engine::EventCustom*) {
        HttpInfo::getInstance()->reqAllSendCraftHelp(nullptr, MOVIE_OPENED, eventId());
    });
    AppsFlyerUtil::measureWatchVideoEvent();
    FirebaseManager::getInstance()->watchVideoEvent();
    // The start comes 0.5 s later, with the loading window already up; that window stays until
    // afterPlayVideo closes it.
    CommonUtil::Delay(
        this, [] { IronSourceManager::getInstance()->rewardVideoCraftCheer(); }, VIDEO_DELAY_SECONDS);
}

// The reward flag is read after the delay and not at the dismissal, so a reward reported within
// that half second still counts. Played with a reward cheers everyone; played without one shows a
// message and sends status 2; not played shows an error, and closing it cheers everyone.
void CraftCheerListDialog::afterPlayVideo(bool played)
{
    std::weak_ptr<bool> alive = getAliveHandle();
    CommonUtil::Delay(
        this,
        [this, alive, played] {
            LoadModalWnd::close();
            if (played && IronSourceManager::getInstance()->getIsVideoReceiveReward()) {
                sendAllCheer();
            } else if (played) {
                CommonDialog::showMessageDialog(getLocalizedString("LS_TEXT_RECIEVE_VIDEO_REWARD_FAILED"),
                                                getLocalizedString("LS_TEXT_ERROR_MOVIE_TOO_SHORT_INTERVAL"),
                                                CommonDialog::TYPE_CLOSE, nullptr);
                HttpInfo::getInstance()->reqAllSendCraftHelp(nullptr, MOVIE_NO_REWARD, eventId());
            } else {
                // A video that failed to play still cheers everyone once its error is read.
                CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_VIDEO_AD_ERROR"),
                                                getLocalizedString("LS_TEXT_VIDEO_AD_ERROR"), CommonDialog::TYPE_CLOSE,
                                                [this, alive](EResultCode) {
                                                    if (!alive.expired())
                                                        sendAllCheer();
                                                });
            }
            // Runs on all three outcomes as the counterpart of beforePlayVideo in playVideo,
            // without waiting for an open message to be closed.
            AudioManager::getInstance()->afterPlayVideo();
        },
        VIDEO_DELAY_SECONDS);
}

void CraftCheerListDialog::sendAllCheer()
{
    std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqAllSendCraftHelp(
        [this, alive](HttpData*) {
            if (!alive.expired())
                afterPlayVideoCallBack();
        },
        MOVIE_CHEER, eventId());
    // The notice opens without waiting for the reply, which merely reloads the list.
    openDialogToFront(CraftAllCheerDialog::create(), nullptr);
    // Set before the rows are redrawn below, because playerSetting reads it to disable the cheer
    // buttons; in the other order they would be drawn with the old state.
    s_allCheered = true;
    if (_videoButton)
        _videoButton->setEnabledButton(false);
    // No row offers a cheer from now on.
    if (auto* list = dynamic_cast<ListLayer*>(_list))
        list->updateData();
}
