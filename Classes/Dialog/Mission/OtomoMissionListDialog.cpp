/*
 * Shows the companion mission chain and the current mission's progress, reward and remaining time.
 * init first decides the state, which picks the motion and the nested layout that everything else
 * is drawn into. It then copies the current mission's id and counts into file-level variables, and
 * updateListData fills the shared rows. The list's data source reads those same variables to
 * choose each row's look, so they must be set before the list is refreshed. While the dialog is in
 * the scene, update refreshes the time once a second.
 */
#include "Dialog/Mission/OtomoMissionListDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/ResourcesManager.h"
#include "Data/DinnerInfo.h"
#include "Data/EventStageInfo.h"
#include "Data/MissionInfo.h"
#include "Data/PomuInfo.h"
#include "Master/OtomoPomuMissionMast.h"
#include "Master/StageMast.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/GaugeSprite.h"
#include "UI/Player/NumberSpriteCell.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

#include <algorithm>

using commonutil::nestedPlayer;

namespace {

constexpr float ROW_HEIGHT = 166.0f;
constexpr int NUMBER_TYPE = 5;
constexpr int TIME_STYLE = 5;
constexpr int TIME_DIGITS = 6;
const engine::Color3B WHITE(255, 255, 255);

// What the dialog's source file shares with its rows; one companion list is open at a time.
std::vector<std::pair<int, const OtomoPomuMissionMast*>> s_rows;
// These three describe the current mission for the row data source, which has no pointer to the
// dialog. They outlive a dialog, so init sets them anew each time.
int s_currentMissionId = 0;
int s_currentCount = 0;
int s_targetCount = 0;

// Without player data the texture is asked for with companion id 0.
engine::Texture2D* firstCompanionTexture()
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return ResourcesManager::getInstance()->getPomuTexture(me ? me->getFirstMyPomuId() : 0, false);
}

/// The chain's rows: each mission's place in the chain, look by its state and its reward.
class EventListButtonDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(s_rows.size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(580, ROW_HEIGHT); }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getAnmName(ssize_t idx) override
    {
        // The normal look also serves an index outside the rows and a row without a mission.
        if (idx < 0 || static_cast<size_t>(idx) >= s_rows.size() || !s_rows[static_cast<size_t>(idx)].second)
            return "set_otomo_mission/set_mission_normal";
        const int id = s_rows[static_cast<size_t>(idx)].second->otomoPomuMissionId;
        if (id == s_currentMissionId) {
            // The complete look needs both the target reached and the chain's final mission. With
            // 10 of 10 on mission 3 of 5 the row still uses the active look.
            const bool last = static_cast<size_t>(idx) + 1 == s_rows.size();
            return s_currentCount >= s_targetCount && last ? "set_otomo_mission/set_mission_complete"
                                                           : "set_otomo_mission/set_mission_act";
        }
        // Comparing ids stands in for comparing places, so the ids must rise along the chain: with
        // mission 12 current, 11 looks ended and 13 not yet reached.
        return id < s_currentMissionId ? "set_otomo_mission/set_mission_end" : "set_otomo_mission/set_mission_normal";
    }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        if (idx < 0 || static_cast<size_t>(idx) >= s_rows.size())
            return;
        const auto& [number, mission] = s_rows[static_cast<size_t>(idx)];
        CommonUtil::SetNumberCellCenter(nestedPlayer(player, "num_set_center_num_move_1"), number, NUMBER_TYPE);
        // A row without a mission falls through to the ordinary icon with commodity 0.
        const int commodityId = mission ? mission->rewardCommodityId : 0;
        if (commodityId == OtomoMissionListDialog::COMMODITY_OTOMO_BOOST) {
            player->setPartVisible("ui_gifticon_dummy", false);
            OtomoMissionListDialog::showBoostIcon(nestedPlayer(player, "set_gift_otomo_boost_icon_l"));
            return;
        }
        player->setPartVisible("set_gift_otomo_boost_icon_l", false);
        CommonUtil::changeItemIcon(player, "ui_gifticon_dummy", commodityId, 0, true, false, true);
    }
};

} // namespace

// Until autorelease is called the dialog belongs to this method, so a failed init deletes it
// directly. Afterwards the caller must retain it or add it to a parent, not delete it.
OtomoMissionListDialog* OtomoMissionListDialog::create()
{
    auto* dialog = new OtomoMissionListDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

OtomoMissionListDialog::~OtomoMissionListDialog()
{
    // The rows are static and would otherwise outlive the dialog; clearing drops the pointers
    // without deleting the missions.
    s_rows.clear();
}

const std::vector<std::pair<int, const OtomoPomuMissionMast*>>& OtomoMissionListDialog::getRows()
{
    return s_rows;
}

void OtomoMissionListDialog::showBoostIcon(AnimationPlayer* boost)
{
    if (!boost)
        return;
    // The duration icons share one place, so the others are hidden before the 30-minute one is
    // shown.
    for (const char* part : {"ui_gifticon_otomo_boost_5m", "ui_gifticon_otomo_boost_15m", "ui_gifticon_otomo_boost_1h"})
        boost->setPartVisible(part, false);
    boost->setPartVisible("ui_gifticon_otomo_boost_30m", true);
    boost->changeAllPlayerCellMapTexture("ch_dummy", firstCompanionTexture());
    boost->update(0);
}

// Picks the progress and cleared stage ids from the event, the dinner or the player, depending on
// the map, then derives the state from them. If none of the three applies, both ids stay 0 and
// count as equal.
void OtomoMissionListDialog::decideState()
{
    GameManager* manager = GameManager::getInstance();
    const GameData* play = manager->getGameData();
    int progress = 0;
    int cleared = 0;
    if (play && play->isEventMap()) {
        progress = EventStageInfo::getInstance()->getProgressStageId();
        cleared = EventStageInfo::getInstance()->getClearedStageId();
    } else if (play && play->isDinnerMap()) {
        progress = DinnerInfo::getInstance()->getProgressStageId();
        cleared = DinnerInfo::getInstance()->getClearedStageId();
    } else if (const PlayerData* me = manager->getMyPlayerData()) {
        progress = me->getProgressStageId();
        cleared = me->getClearedStageId();
    }
    _stageId = progress;
    if (progress == cleared) {
        _state = STATE_STAGE_CLEAR;
        // Missing game data counts as the normal map, matching the fallback to the player's own
        // stage ids above.
        const bool normal = !play || play->isNormalMap();
        const StageMast* stage = normal ? manager->getStageMast(progress) : nullptr;
        // On the normal map a cleared frontier is no dead end if the following map has stages.
        // With progress and cleared both 40 and such a map present, the dialog offers stage 41;
        // otherwise it stays on the stage-clear look.
        if (stage && !manager->getStageMastList(stage->mapId + 1).empty()) {
            _state = STATE_NEXT_STAGE;
            _stageId = progress + 1;
        }
        return;
    }
    // With a stage still open, the state depends on the chain: no master row for the current
    // mission id means the chain is done.
    _state = MissionInfo::getInstance()->GetOtomoPomuMissionMast(PomuInfo::getInstance()->getOtomoPomuMissionId())
                 ? STATE_NEXT_STAGE
                 : STATE_COMPLETE;
}

std::string OtomoMissionListDialog::getMotionName()
{
    switch (_state) {
    case STATE_STAGE_CLEAR:
        return "dlg_mission_list_stage_clear";
    case STATE_COMPLETE:
        return "dlg_mission_list_complete";
    default:
        return "dlg_mission_list";
    }
}

// Must name the layout belonging to the motion getMotionName picks for the same state, since
// getLayout looks for it inside the main player.
std::string OtomoMissionListDialog::getLayoutName() const
{
    switch (_state) {
    case STATE_STAGE_CLEAR:
        return "dlg_otomo_mission_stage_clear";
    case STATE_COMPLETE:
        return "dlg_otomo_mission_complete";
    default:
        return "dlg_otomo_mission";
    }
}

AnimationPlayer* OtomoMissionListDialog::getLayout()
{
    return nestedPlayer(_mainPlayer, getLayoutName());
}

void OtomoMissionListDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}

bool OtomoMissionListDialog::init()
{
    // Has to run before the base init, because the motion and layout names both depend on the
    // state.
    decideState();
    if (!UiListBaseDialog::init())
        return false;
    AnimationPlayer* layout = getLayout();
    PomuInfo* pomus = PomuInfo::getInstance();
    s_currentMissionId = pomus->getOtomoPomuMissionId();
    s_currentCount = 0;
    s_targetCount = 0;
    if (layout) {
        _timeCell = CommonUtil::SetNumberSpriteCell(nestedPlayer(layout, "num_time_treasure_num_time_mis_1"),
                                                    TIME_STYLE, 0);
        // The minimum digits are set before the first time is written just below.
        if (_timeCell)
            _timeCell->setMinDigits(TIME_DIGITS);
        updateOtomoMissionTime();
        layout->changeAllPlayerCellMapTexture("ch_dummy", firstCompanionTexture());
        if (_state == STATE_NEXT_STAGE) {
            const StageMast* stage = GameManager::getInstance()->getStageMast(_stageId);
            // Shows the stage's number from its master row, or the plain id when there is no such
            // row.
            CommonUtil::SetNumberCellCenter(nestedPlayer(layout, "num_set_l_num_prepare_stage_1"),
                                            stage ? stage->stageNumber : _stageId, NUMBER_TYPE);
        }
        // Without a current mission the counts stay 0, and the count text, gauge and reward icon
        // are left untouched.
        if (const OtomoPomuMissionMast* mission = MissionInfo::getInstance()->GetOtomoPomuMissionMast(s_currentMissionId)) {
            s_currentCount = pomus->getOtomoPomuMissionCurrentCount();
            s_targetCount = mission->targetCount;
            layout->setSystemText("ui_systemfont_count",
                                  CommonUtil::separate(s_currentCount) + "/" + CommonUtil::separate(s_targetCount), 20,
                                  WHITE);
            if (GaugeSprite* gauge = GaugeSprite::createWithCell("ui_menu_main", "ui_otomo_mission",
                                                                 "ui_dlg_otomo_mission_gauge",
                                                                 "ui_dlg_otomo_mission_gauge_mask")) {
                layout->addChildNode("ui_dlg_otomo_mission_gauge", gauge, 0);
                // The cast avoids integer division: 3 of 12 gives 0.25, not 0. A count or target
                // below 1 gives an empty gauge, which also rules out dividing by zero.
                gauge->setGauge(s_currentCount < 1 || s_targetCount < 1
                                    ? 0.0f
                                    : static_cast<float>(s_currentCount) / static_cast<float>(s_targetCount));
            }
            if (mission->rewardCommodityId == COMMODITY_OTOMO_BOOST) {
                layout->setPartVisible("set_gift_otomo_boost_icon", true);
                layout->setPartVisible("ui_gifticon_dummy", false);
                showBoostIcon(nestedPlayer(layout, "set_gift_otomo_boost_icon"));
            } else {
                layout->setPartVisible("set_gift_otomo_boost_icon", false);
                layout->setPartVisible("ui_gifticon_dummy", true);
                CommonUtil::changeItemIcon(layout, "ui_gifticon_dummy", mission->rewardCommodityId, 0, true, false,
                                           false);
            }
        }
    }
    if (_list)
        _list->setBounceable(false);
    // Comes after the current mission id and counts are set, as both the row looks and the
    // centring use them.
    updateListData();
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

engine::ui::TableView* OtomoMissionListDialog::makeListLayer()
{
    AnimationPlayer* layout = getLayout();
    if (!layout)
        return nullptr;
    return createListLayer(this, new EventListButtonDataSource(), engine::ui::ScrollView::Direction::VERTICAL, layout);
}

void OtomoMissionListDialog::updateOtomoMissionTime()
{
    if (!_timeCell)
        return;
    // The time left is worked out afresh from the end date on each call, and a passed date shows
    // 0.
    const int left = CommonUtil::getTimeLeft(PomuInfo::getInstance()->getOtomoPomuMissionEndDate());
    _timeCell->setNumber(left < 1 ? 0 : left);
}

void OtomoMissionListDialog::updateListData()
{
    s_rows.clear();
    const std::vector<const OtomoPomuMissionMast*> chain = MissionInfo::getInstance()->getActiveOtomoPomuMissionMastList();
    const int count = static_cast<int>(chain.size());
    // Walks the chain backwards while keeping each place number: missions A, B, C become (3, C),
    // (2, B), (1, A).
    for (int i = count - 1; i >= 0; --i)
        s_rows.emplace_back(i + 1, chain[static_cast<size_t>(i)]);
    // The rows are rebuilt even without a list, so getRows still answers.
    if (!_list)
        return;
    static_cast<ListLayer*>(_list)->updateData();
    // If no mission matches the current id, the position stays one past the last chain index.
    int position = count;
    for (int i = 0; i < count; ++i)
        if (chain[static_cast<size_t>(i)]->otomoPomuMissionId == s_currentMissionId)
            position = i;
    const float view = _list->getViewSize().height;
    // A mission at chain index i has i rows below it, so its centre lies i * 166 + 83 above the
    // content's bottom. The offset brings that point to the middle of the view: for a height of
    // 500 and index 2 it is 250 - 332 - 83 = -165.
    _list->setContentOffset(engine::Vec2(0, view * 0.5f - static_cast<float>(position) * ROW_HEIGHT - ROW_HEIGHT * 0.5f));
}

void OtomoMissionListDialog::onEnter()
{
    UiListBaseDialog::onEnter();
    // Starting from zero makes the first tick come a full second after entering.
    _elapsed = 0;
    scheduleUpdate();
}

void OtomoMissionListDialog::onExit()
{
    unscheduleUpdate();
    UiListBaseDialog::onExit();
}

void OtomoMissionListDialog::update(float dt)
{
    _elapsed += dt;
    if (_elapsed < 1.0f)
        return;
    // The excess over one second is dropped; the shown time doesn't drift, since it comes from the
    // end date and not from counted ticks.
    _elapsed = 0;
    updateOtomoMissionTime();
}
