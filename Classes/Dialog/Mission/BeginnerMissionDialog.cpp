/*
 * Shows the beginner missions grouped into rows, claims their rewards and leads from a mission's
 * guide page to the place where it is played. setListData builds the file-level rows from the
 * progress map; the row source and the touch handler both reach a row's mission through
 * getShownEntry, so what is shown is also what a tap acts on. Claims pass through MissionClaimRule
 * for selection and confirmation, then through reqGetReward, whose reply books the rewards,
 * rebuilds the rows and runs the completion. Pointers and references to entries last just until
 * the next rebuild.
 */
#include "Dialog/Mission/BeginnerMissionDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Data/BeginnerMissionInfo.h"
#include "Dialog/Option/OptionBeginnerTutorialPageDialog.h"
#include "Dialog/Option/OptionTutorialPageDialog.h"
#include "Http/HttpData.h"
#include "Http/HttpInfo.h"
#include "Master/BeginnerMissionMast.h"
#include "Master/BeginnerMissionRewardMast.h"
#include "UI/CommonDialog.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr const char* LAYOUT = "dlg_pomu_challenge_dlg_pomucha_1";
constexpr const char* GET_ALL = "button_all_get_all";
constexpr const char* GUIDE = "button_pomu_challenge_tuto_1";
constexpr const char* GET = "button_all_get_1";
constexpr int REWARD_SLOTS = 3;
constexpr int COMMODITY_CHARACTER = 801;
const engine::Color3B TEXT_COLOR(124, 97, 74);

// The rows, shared by the dialog and its row source; one beginner list is open at a time.
std::vector<BeginnerMissionDialog::Row> s_rows;

const BeginnerMissionInfo::BeginnerMissionRewardList* rewardRows(int missionId)
{
    return BeginnerMissionInfo::getInstance()->GetBeginnerMissionRewardMast(missionId);
}

// A mission without reward rows gives an empty list, so callers need no null test of their own.
std::vector<RewardData> rewardsOf(int missionId)
{
    std::vector<RewardData> rewards;
    if (const auto* rows = rewardRows(missionId)) {
        for (const auto& row : *rows) {
            RewardData reward;
            reward.set(row->commodityId, row->paramId, row->amount);
            rewards.push_back(reward);
        }
    }
    return rewards;
}

/// The rows of the beginner list: each shows its shown entry with its text, count, state and rewards.
class MissionDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(s_rows.size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(580, 140); }
    std::string getDataKey() override { return "ui_menu_pomuchallenge"; }
    std::string getAnmName() override { return "set_pomu_challenge/set_pomu_challenge"; }
    void getBtnVec(std::vector<std::string>& parts) override { parts.insert(parts.end(), {GUIDE, GET}); }
    // Parts are switched off as well as on, so a player that showed another mission before keeps
    // none of its marks.
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        const BeginnerMissionDialog::Entry* entry = BeginnerMissionDialog::getShownEntry(static_cast<size_t>(idx));
        if (!entry || !entry->mast)
            return;
        const BeginnerMissionMast& mast = *entry->mast;
        player->setPartVisible("ui_dialog_subbase_black", false);
        player->setSystemText("ui_systemfont_1", mast.missionText, 21, TEXT_COLOR, 0, 1);
        player->setPartVisible("ui_pomuchallenge_img_none", !entry->isAchieved());
        player->setPartVisible("ui_pomuchallenge_img_done", entry->isAchieved() && entry->isReceived());
        player->setPartVisible(GET, entry->isClaimable());
        // The guide button appears just for missions whose guide page is above 0, the same test
        // openGuide makes before it opens one.
        player->setPartVisible(GUIDE, BeginnerMissionDialog::guidePage(*entry) > 0);
        // The current count shows as it is, also past the target.
        player->setSystemText("ui_systemfont_2",
                              CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_ACHIEVEMENT"),
                                                     {entry->currentCount, mast.count}),
                              21, TEXT_COLOR, 2, 1);
        const auto* rewards = rewardRows(mast.beginnerMissionId);
        const int count = rewards ? static_cast<int>(rewards->size()) : 0;
        // A mission with two rewards fills slots 1 and 2 and hides slot 3. Slots count from 1 and
        // the reward list from 0, hence the k - 1 below.
        for (int k = 1; k <= REWARD_SLOTS; ++k) {
            const std::string part = "ui_gift_" + std::to_string(k);
            player->setPartVisible(part, k <= count);
            AnimationPlayer* slot = player->spriteOfPart(part) ? player->playerOfPart(part) : nullptr;
            if (!slot)
                continue;
            slot->setPartVisible("ui_badge_clear", entry->isAchieved());
            if (k <= count) {
                const BeginnerMissionRewardMast& reward = *(*rewards)[static_cast<size_t>(k - 1)];
                // Each slot holds two gift layouts. Commodity 801 uses the pomu_1 layout and other
                // rewards use set_gift_3, so the one not needed is hidden to keep the two from
                // overlapping.
                const bool character = reward.commodityId == COMMODITY_CHARACTER;
                const char* shown = character ? "layout_set_gift_set_gift_pomu_1" : "layout_set_gift_set_gift_3";
                slot->setPartVisible(character ? "layout_set_gift_set_gift_3" : "layout_set_gift_set_gift_pomu_1",
                                     false);
                if (slot->spriteOfPart(shown))
                    CommonUtil::changeGiftIcon(slot->playerOfPart(shown), reward.commodityId, reward.amount,
                                               reward.paramId);
            }
            slot->animeResume();
        }
    }
};

} // namespace

// Reaching the target exactly is enough: 5 of 5 is achieved, 4 of 5 is not. An entry without a
// master never counts as achieved.
bool BeginnerMissionDialog::Entry::isAchieved() const
{
    return mast && currentCount >= mast->count;
}

BeginnerMissionDialog* BeginnerMissionDialog::create()
{
    auto* dialog = new BeginnerMissionDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

BeginnerMissionDialog::~BeginnerMissionDialog()
{
    s_rows.clear();
}

bool BeginnerMissionDialog::init()
{
    // The rows are filled before the base init, so they are ready when the list is created. There
    // is no list to refresh yet, hence false.
    setListData(false);
    if (!UiListBaseDialog::init())
        return false;
    if (AnimationPlayer* layout = getLayout())
        makeButton(layout, GET_ALL, [this](AnimationPartSprite*) {
            // Mission id 0 asks getReward for claim-all.
            if (isTapable())
                getReward(0);
        });
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

void BeginnerMissionDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

AnimationPlayer* BeginnerMissionDialog::getLayout()
{
    return _mainPlayer && _mainPlayer->spriteOfPart(LAYOUT) ? _mainPlayer->playerOfPart(LAYOUT) : nullptr;
}

const std::vector<BeginnerMissionDialog::Row>& BeginnerMissionDialog::getRows()
{
    return s_rows;
}

// Picks the first mission of the row that is still unfinished or unclaimed, and the last one when
// the whole row is done. A negative cell index turns into a huge size_t and gives null through the
// range test. The pointer leads into s_rows and must not be kept across setListData.
const BeginnerMissionDialog::Entry* BeginnerMissionDialog::getShownEntry(size_t row)
{
    if (row >= s_rows.size() || s_rows[row].empty())
        return nullptr;
    for (const Entry& entry : s_rows[row])
        if (!entry.isAchieved() || !entry.isReceived())
            return &entry;
    return &s_rows[row].back();
}

// atoi reads the leading digits, so "12" gives page 12, while text that starts with a letter gives
// 0, which stands for no guide.
int BeginnerMissionDialog::guidePage(const Entry& entry)
{
    return entry.mast ? std::atoi(entry.mast->tutorialImageName.c_str()) : 0;
}

// Collects the missions, sorts them and folds them into rows. For one type with targets 5, 10 and
// 20, where 5 is received, 10 is claimable and 20 is open, the order becomes 10, 5, 20. The rows
// are then 10 alone, and 5 with 20, of which getShownEntry picks 20.
void BeginnerMissionDialog::setListData(bool refresh)
{
    s_rows.clear();
    BeginnerMissionInfo* missions = BeginnerMissionInfo::getInstance();
    std::vector<Entry> entries;
    for (const auto& [id, progress] : missions->getBeginnerMissionProgressMap()) {
        const BeginnerMissionMast* mast = missions->GetBeginnerMissionMast(id);
        // Entries without a master are left out here, which is why the sorting and grouping below
        // can use mast without a test.
        if (mast && progress)
            entries.push_back({mast, progress->getCurrentCount(), progress->getIsReceivedReward()});
    }
    // The type comes first so that a chain stays together, then claimable missions, then the
    // smaller target. Ties keep the order of the progress map.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.mast->missionType != b.mast->missionType)
            return a.mast->missionType < b.mast->missionType;
        if (a.isClaimable() != b.isClaimable())
            return a.isClaimable();
        return a.mast->count < b.mast->count;
    });
    // Every claimable mission stands alone; the rest of a chain shares one row.
    const Entry* previous = nullptr;
    for (const Entry& entry : entries) {
        // An entry joins the last row when it has the same type and neither it nor the entry
        // before it is claimable. The test on the previous entry keeps others from being added to
        // a claimable mission's row.
        const bool joins = !s_rows.empty() && s_rows.back().front().mast->missionType == entry.mast->missionType &&
                           !entry.isClaimable() && previous && !previous->isClaimable();
        if (joins)
            s_rows.back().push_back(entry);
        else
            s_rows.push_back({entry});
        // Taken anew after each push, because push_back may move the stored entries and leave an
        // older pointer dangling.
        previous = &s_rows.back().back();
    }
    if (refresh && _list)
        static_cast<ListLayer*>(_list)->updateData();
}

engine::ui::TableView* BeginnerMissionDialog::makeListLayer()
{
    AnimationPlayer* layout = getLayout();
    if (!layout)
        return nullptr;
    return createListLayer(this, new MissionDataSource(), engine::ui::ScrollView::Direction::VERTICAL, layout);
}

void BeginnerMissionDialog::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* cell)
{
    auto* row = dynamic_cast<ListViewCell*>(cell);
    if (!row)
        return;
    const std::string button = row->getTouchedButton();
    // Cleared right after reading, so the same button name does not answer a later touch on this
    // cell.
    row->setTouchedButton("");
    const Entry* entry = getShownEntry(static_cast<size_t>(cell->getIdx()));
    if (!entry || !isTapable())
        return;
    if (button == GUIDE)
        openGuide(*entry);
    else if (button == GET)
        getReward(entry->mast->beginnerMissionId);
}

void BeginnerMissionDialog::openGuide(const Entry& entry)
{
    const int page = guidePage(entry);
    if (page <= 0)
        return;
    // Copied out because entry refers into s_rows, which may have been rebuilt by the time the
    // guide page closes and the callback needs the type.
    const int missionType = entry.mast->missionType;
    // The challenge button (close 0) leads on to the mission; these two kinds have nowhere to lead, so their
    // page is the plain one.
    BaseDialog* guide = missionType == 9401 || missionType == 9403
                            ? static_cast<BaseDialog*>(OptionTutorialPageDialog::createWithPage(page))
                            : OptionBeginnerTutorialPageDialog::createWithPage(page);
    openDialogToFrontIfTapable(guide,
                               [this, missionType](EResultCode code) {
                                   if (code == E_RESULT_OK)
                                       goToMission(missionType);
                               });
}

// Id 0 claims what the BEGINNER rule selects from the whole progress map, after asking; another id
// claims that single mission after a confirmation. Both ways send the request from a callback, so
// nothing is claimed before the question is answered.
void BeginnerMissionDialog::getReward(int missionId)
{
    PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (!me)
        return;
    if (missionId == 0) {
        std::vector<MissionClaimRule::Mission> missions;
        BeginnerMissionInfo* info = BeginnerMissionInfo::getInstance();
        for (const auto& [id, progress] : info->getBeginnerMissionProgressMap()) {
            const BeginnerMissionMast* mast = info->GetBeginnerMissionMast(id);
            MissionClaimRule::Mission mission;
            mission.missionId = id;
            // A progress record whose master is unknown is handed over with exists false and a
            // target of 0, leaving the decision to the claim rule.
            mission.exists = mast != nullptr;
            mission.currentCount = progress ? progress->getCurrentCount() : 0;
            mission.count = mast ? mast->count : 0;
            mission.received = progress && progress->getIsReceivedReward() != 0;
            mission.rewards = rewardsOf(id);
            missions.push_back(std::move(mission));
        }
        MissionClaimRule::askClaimAll(
            this, MissionClaimRule::selectClaimAll(MissionClaimRule::ERule::BEGINNER, missions, *me),
            [this](const std::vector<int>& ids) {
                reqGetReward(ids, [this] { MissionClaimRule::showClaimAllResult(this, _received); });
            });
        return;
    }
    const std::vector<RewardData> rewards = rewardsOf(missionId);
    // Worked out before the claim, because reqGetReward adds the rewards to the same player data.
    // The code is carried along in the callbacks until the result is shown.
    const int code = MissionClaimRule::singleClaimResultCode(rewards, *me);
    MissionClaimRule::confirmSingleClaim(this, rewards, [this, missionId, code] {
        reqGetReward({missionId}, [this, code] { MissionClaimRule::showSingleClaimResult(this, code, _received.first()); });
    });
}

// Taps stay off while the request runs. The reply is applied just when the dialog still lives and
// data has come; the weak handle is tested first, as this may be gone by then.
void BeginnerMissionDialog::reqGetReward(const std::vector<int>& missionIds, const std::function<void()>& completion)
{
    setTapable(false);
    HttpInfo::getInstance()->reqGetBeginnerMissionReward(
        [this, alive = std::weak_ptr<bool>(getAliveHandle()), missionIds, completion](HttpData* data) {
            if (alive.expired() || !data)
                return;
            // Emptied for each reply, so the result windows show this claim and nothing from an
            // earlier one.
            _received.clear();
            PlayerData* me = GameManager::getInstance()->getMyPlayerData();
            for (const int id : missionIds) {
                // The amounts come from the reward masters, not from the reply. A mission with
                // several rewards books them one by one, and _received merges them for the result.
                for (const RewardData& reward : rewardsOf(id)) {
                    if (me)
                        me->addCommodity(reward.getCommodityId(), reward.getAmount());
                    _received.merge(reward.getCommodityId(), reward.getParamId(), reward.getAmount());
                }
            }
            setListData(true);
            checkCompleted();
            if (completion)
                completion();
        },
        missionIds);
}

// Does nothing while a beginner mission still has progress to show. After that the dialog closes
// once the message is dismissed, or immediately when the message cannot be made.
void BeginnerMissionDialog::checkCompleted()
{
    if (BeginnerMissionInfo::getInstance()->hasBeginnerMissionProgress())
        return;
    CommonDialog* message = CommonDialog::createWithMessage(
        getLocalizedString("LS_MSG_COMPLETED"), getLocalizedString("LS_TEXT_LETS_POMUPOMU"), CommonDialog::TYPE_CLOSE);
    if (!message) {
        close(E_RESULT_CANCEL);
        return;
    }
    openDialogToFront(message, [this](EResultCode) { close(E_RESULT_CANCEL); });
}

// The type is stored in GameManager before an event goes out, so the screen that opens can look up
// which mission it was opened for. For stage info and friend search this dialog closes itself; the
// book and gacha events are sent without a close here.
void BeginnerMissionDialog::goToMission(int missionType)
{
    GameManager::getInstance()->setBeginnerMissionType(missionType);
    switch (missionType) {
    case 100:
    case 101:
    case 600:
    case 700:
    case 800:
    case 900:
    case 9402:
        EventManager::dispatch(EventName::EVENT_OPEN_STAGE_INFO);
        close(E_RESULT_CANCEL);
        return;
    case 820:
    case 1000:
    case 9404:
    case 9405:
    case 9406:
    case 9408:
        EventManager::dispatch(EventName::EVENT_CLOSE_MAP_AND_OPEN_BOOK);
        return;
    case 1201:
    case 1202:
        EventManager::dispatch(EventName::EVENT_CLOSE_MAP_AND_OPEN_GACHA);
        return;
    case 9407:
        EventManager::dispatch(EventName::EVENT_OPEN_FRIEND_SEARCH);
        close(E_RESULT_CANCEL);
        return;
    // A type without a case, 9401 and 9403 among them, leaves the dialog open and just the stored
    // type changed.
    default:
        return;
    }
}
