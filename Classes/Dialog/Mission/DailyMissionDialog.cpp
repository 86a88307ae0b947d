/*
 * Shows one daily mission record in a look that depends on its progress and on whether the day's
 * first view is over. Both factories end in initWithData, which stores the record, settles the
 * look, runs the base init and then fills the layout. The look has to be settled first, because
 * getMotionName and getContent both read it. Between onEnter and onExit a per-frame update
 * rewrites the time cell about once a second until no time is left.
 */
#include "Dialog/Mission/DailyMissionDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/UserDefaultKey.h"
#include "Data/BannerData.h"
#include "Data/DinnerMissionInfo.h"
#include "Data/ItemInfo.h"
#include "Data/MissionInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/PomuInfo.h"
#include "Dialog/Mission/MissionRowView.h"
#include "Master/DailyMissionMast.h"
#include "Master/DinnerDailyMissionMast.h"
#include "Master/PomuMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"

#include "engine/UserDefault.h"

#include <algorithm>
#include <cstdlib>

using commonutil::nestedPlayer;

namespace {

constexpr int SE_CLEAR = 53;
constexpr int COMMODITY_COIN = 511;
constexpr int MISSION_TYPE_CHARACTER = 310;
constexpr int MISSION_TYPE_COMMODITY = 810;
constexpr int TIME_STYLE = 6;
constexpr int TIME_DIGITS = 6;

/// The fields of the day's mission row of either map kind.
struct MissionRow
{
    std::string missionText;
    int missionType = 0;
    int rewardCommodityId = 0;
    int rewardAmount = 0;
};

// One template serves both master types, which need only share these four field names. The values
// fill MissionRow by position, so their order must follow its members; two swapped ints would
// still compile.
template <typename Mast> MissionRow rowFrom(const Mast& mast)
{
    return {mast.missionText, mast.missionType, mast.rewardCommodityId, mast.rewardAmount};
}

// DINNER looks the id up in the dinner master, other kinds in the common one. On a miss the result
// is false and out stays as it was, so test the result before reading out.
bool missionRowOf(MapInfo::EMapType mapType, int dailyMissionId, MissionRow& out)
{
    if (mapType == MapInfo::DINNER) {
        const DinnerDailyMissionMast* mast = DinnerMissionInfo::getInstance()->GetDinnerDailyMissionMast(dailyMissionId);
        if (mast)
            out = rowFrom(*mast);
        return mast != nullptr;
    }
    const DailyMissionMast* mast = MissionInfo::getInstance()->GetDailyMissionMast(dailyMissionId);
    if (mast)
        out = rowFrom(*mast);
    return mast != nullptr;
}

// Cut down to whole seconds, the unit of the stored first-view limit: 5999 ms gives 5.
int64_t nowSeconds()
{
    return GameManager::getInstance()->getRealCurrentTimeInMillisec() / 1000;
}

} // namespace

DailyMissionDialog* DailyMissionDialog::createWithMapType(MapInfo::EMapType mapType)
{
    auto* dialog = new DailyMissionDialog();
    // Until init succeeds the dialog is owned here and must be deleted by hand. After autorelease
    // that duty is gone, and a caller that keeps the pointer relies on something else retaining
    // it.
    if (!dialog->initWithMapType(mapType)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

DailyMissionDialog* DailyMissionDialog::createWithData(MapInfo::EMapType mapType, const DailyMissionData& data)
{
    auto* dialog = new DailyMissionDialog();
    if (!dialog->initWithData(mapType, data)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool DailyMissionDialog::initWithMapType(MapInfo::EMapType mapType)
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    // Without player data a default record stands in, so init goes on instead of failing here.
    return initWithData(mapType, me ? me->getDailyMissionData(mapType == MapInfo::DINNER) : DailyMissionData());
}

bool DailyMissionDialog::initWithData(MapInfo::EMapType mapType, const DailyMissionData& data)
{
    _mapType = mapType;
    _data = data;
    // A goal of 0 is ruled out first, or a record at 0 of 0 would pass as achieved. 3 of 3 and 4
    // of 3 both do.
    if (_data.count != 0 && _data.currentCount >= _data.count) {
        _look = LOOK_CLEAR;
        AudioManager::getInstance()->playSE(static_cast<AudioManager::SE>(SE_CLEAR));
    } else {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        // A missing key reads as "0", a moment long past, so the very first opening gets
        // LOOK_FIRST.
        const int64_t firstViewUntil =
            std::strtoll(store->getStringForKey(UserDefaultKey::FIRST_TIME_KEY, "0").c_str(), nullptr, 10);
        // With a stored limit of 1000, second 999 still gives the normal look and second 1000 the
        // first-view look.
        if (nowSeconds() < firstViewUntil) {
            _look = LOOK_NORMAL;
        } else {
            _look = LOOK_FIRST;
            // Moving the limit here makes the next opening before it a normal one. The achieved
            // look does not touch the limit.
            store->setStringForKey(UserDefaultKey::FIRST_TIME_KEY, UserDefaultKey::getTomorrowStringInSec());
        }
    }
    if (!BaseDialog::init())
        return false;
    setLayout();
    return true;
}

std::string DailyMissionDialog::getMotionName()
{
    switch (_look) {
    case LOOK_CLEAR:
        return "dlg_mission_daily_clear";
    case LOOK_FIRST:
        return "dlg_mission_daily_first";
    default:
        return "dlg_mission_daily_normal";
    }
}

void DailyMissionDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.insert(settings.end(), {{nullptr, "button_common_ok", E_RESULT_OK},
                                     {nullptr, "button_common_close2", E_RESULT_CANCEL}});
}

// The achieved look keeps its parts under a nested player of its own; the other two looks share
// one.
AnimationPlayer* DailyMissionDialog::getContent()
{
    return nestedPlayer(_mainPlayer, _look == LOOK_CLEAR ? "dlg_mission_clear" : "dlg_mission_normal");
}

// Without the content part nothing is written. A missing master row or gift part skips just its
// own step, and the time and banner steps still run.
void DailyMissionDialog::setLayout()
{
    AnimationPlayer* content = getContent();
    if (!content)
        return;
    // A non-null event record for this map kind swaps the gift to the fixed coin reward and is
    // also the condition for the banner.
    const bool rewardUp = MissionInfo::getInstance()->getValidDailyMissionRewardEventData(_mapType) != nullptr;
    MissionRow row;
    if (missionRowOf(_mapType, _data.dailyMissionId, row)) {
        if (AnimationPlayer* gift = nestedPlayer(content, "layout_set_gift_set_gift_2")) {
            if (rewardUp)
                CommonUtil::changeGiftIcon(gift, COMMODITY_COIN, REWARD_UP_COINS, 0);
            else
                CommonUtil::changeGiftIcon(gift, row.rewardCommodityId, row.rewardAmount, 0);
        }
        std::string name;
        // A target id of -1 names no target. The name then stays empty, as it does for other
        // mission types and for a character without a master row.
        if (_data.targetId != -1 && row.missionType == MISSION_TYPE_CHARACTER) {
            if (const PomuMast* pomu = PomuInfo::getInstance()->GetPomuMast(_data.targetId))
                name = pomu->pomuName;
        } else if (_data.targetId != -1 && row.missionType == MISSION_TYPE_COMMODITY) {
            name = ItemInfo::getItemName(_data.targetId, 0);
        }
        const std::string text = MissionInfo::getDailyMissionText(row.missionText, name, _data.count);
        // Progress is capped at the goal, so 7 of 5 is shown as 5 of 5.
        MissionRowView::showTexts(content, text, std::min(_data.count, _data.currentCount), _data.count, 30);
    }
    // The achieved look has no countdown, so _timeCell stays null there and setTime has to allow
    // for that.
    if (_look != LOOK_CLEAR) {
        _timeCell = CommonUtil::SetNumberSpriteCell(nestedPlayer(content, "num_time_num_time_daily_1"), TIME_STYLE, 0);
        if (_timeCell)
            _timeCell->setMinDigits(TIME_DIGITS);
        setTime();
    }
    const BannerData* banner =
        rewardUp ? NoticeInfo::getInstance()->getBannerDataFromBannerKeyward("bn_event_daily_rewardup_s.png") : nullptr;
    if (banner)
        content->setPartVisible("ui_banner_shop_dummy",
                                CommonUtil::setShopBanner(content, banner->getBannerUrl(), banner->getBannerPath(),
                                                          "ui_dummy_systemfont_4", false));
    else
        content->setPartVisible("ui_banner_shop_dummy", false);
}

void DailyMissionDialog::setTime()
{
    const int left = CommonUtil::getTimeLeft();
    if (_timeCell)
        _timeCell->setNumber(left < 1 ? 0 : left);
    // setLayout calls this before onEnter has started the tick; _ticking keeps that early call
    // from unscheduling anything.
    if (left < 1 && _ticking) {
        unscheduleUpdate();
        _ticking = false;
    }
}

void DailyMissionDialog::onEnter()
{
    BaseDialog::onEnter();
    // No tick is started when there is nothing to count down. setLayout has already written the
    // first value, so the first refresh can wait a second.
    if (_look == LOOK_CLEAR || CommonUtil::getTimeLeft() < 1)
        return;
    _elapsed = 0;
    _ticking = true;
    scheduleUpdate();
}

void DailyMissionDialog::onExit()
{
    unscheduleUpdate();
    _ticking = false;
    BaseDialog::onExit();
}

// Frame times add up to at least one second and the rest is dropped: frames of 0.4 s refresh at
// 1.2 s and count from 0 again. The shown time does not drift, as setTime asks for the time left
// anew.
void DailyMissionDialog::update(float dt)
{
    _elapsed += dt;
    if (_elapsed < 1.0f)
        return;
    _elapsed = 0;
    setTime();
}

// The event goes out after the base has done its own closing work.
void DailyMissionDialog::closed()
{
    BaseDialog::closed();
    EventManager::dispatch(EventName::EVENT_CLOSE_DIALOG_OPTION);
}
