// The companion mission display and the footer actions with the companion-add effect.
#include "Wnd/Map/MapBaseWnd.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/ResourcesManager.h"
#include "Data/DinnerInfo.h"
#include "Data/EventStageInfo.h"
#include "Data/GachaInfo.h"
#include "Data/MapInfo.h"
#include "Data/MissionInfo.h"
#include "Data/PomuInfo.h"
#include "Data/TutorialInfo.h"
#include "Dialog/Friend/FriendDialog.h"
#include "Dialog/Mission/OtomoMissionListDialog.h"
#include "Dialog/Mission/OtomoMissionRewardGetDialog.h"
#include "Dialog/Shop/PomukatuListDialog.h"
#include "Master/OtomoPomuMissionMast.h"
#include "Master/StageMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/GaugeSprite.h"
#include "UI/Player/NumberSpriteCell.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

#include <algorithm>
#include <cmath>

using commonutil::nestedPlayer;

namespace {

// The reward that has its own nested icon with the companion's face instead of the common item
// icon.
constexpr int COMMODITY_OTOMO_BOOST = 8000;
// closeAndOpenGacha() tests this tutorial and, if it is still open, logs it as completed on the
// way to the gacha.
constexpr int TUTORIAL_GACHA_LOG = 11;
constexpr int TUTORIAL_LOG_COMPLETED = 2;
// Wait before the gauge starts to move. It applies again to the second pass after a completed
// mission.
constexpr int GAUGE_DELAY_FRAMES = 62;
constexpr float GAUGE_RATE = 0.033333335f;
constexpr int POMU_ADD_MOVE_FRAMES = 18;
// Used twice: added to the start height of the flying companion, and, negated, as the height where
// its flight ends.
constexpr float POMU_ADD_RISE = 184.0f;
constexpr EResultCode CLOSE_NORMAL_MAP = static_cast<EResultCode>(401);
constexpr EResultCode CLOSE_GACHA = static_cast<EResultCode>(255);
const engine::Color3B WHITE(255, 255, 255);

// Can be null; the callers here test it and fall back to 0 or do nothing.
PlayerData* me()
{
    return GameManager::getInstance()->getMyPlayerData();
}

// Null when there is no row for the id, for instance without a mission. The callers use 0 as
// target or reward then, or leave out the count.
const OtomoPomuMissionMast* missionRow(int missionId)
{
    return MissionInfo::getInstance()->GetOtomoPomuMissionMast(missionId);
}

engine::Texture2D* firstCompanionTexture()
{
    const PlayerData* player = me();
    return ResourcesManager::getInstance()->getPomuTexture(player ? player->getFirstMyPomuId() : 0, false);
}

// Share of the target reached, kept within 0 and 1: 3 of 12 gives 0.25, 15 of 12 gives 1. A target
// of 0 gives 0, so there is no division by zero.
float fillOf(int current, int target)
{
    return current < 1 || target < 1 ? 0.0f : std::min(1.0f, static_cast<float>(current) / static_cast<float>(target));
}

/// A gauge made from the companion mission cells, hung in place of the part; null when the cells are missing.
GaugeSprite* makeMissionGauge(AnimationPlayer* player, float fill)
{
    GaugeSprite* gauge = GaugeSprite::createWithCell("ui_menu_main", "ui_otomo_mission", "ui_map_otomo_mission_gauge",
                                                     "ui_map_otomo_mission_gauge_mask");
    // Returns before the part is replaced, so the animation's own part stays in place when the
    // gauge cannot be made.
    if (!gauge)
        return nullptr;
    CommonUtil::ReplaceRef(player, "ui_map_otomo_mission_gauge", gauge);
    gauge->setGauge(fill);
    return gauge;
}

} // namespace

// --- the companion mission display ---

void MapBaseWnd::dispOtomoMission(bool hide, bool force)
{
    if (!_mapPlayer)
        return;
    // Everything is hidden first. The early returns below then leave no display behind, and a
    // change of state does not leave the previous panel showing beside the new one.
    for (const char* part : {"menu_otomo_mission_gauge", "menu_otomo_mission_gauge_clear",
                             "menu_otomo_mission_gauge_complet", "button_common_info_1"})
        _mapPlayer->setPartVisible(part, false);
    PomuInfo* pomus = PomuInfo::getInstance();
    const bool normalMap = getMapType() == MapInfo::NORMAL;
    // No display when the caller hides it, when the normal map has no valid mission, or when the
    // end date, in milliseconds, has passed.
    if (hide || (normalMap && !pomus->getIsOtomoPomuMissionNormalMapValid()) ||
        pomus->getOtomoPomuMissionEndDate() < GameManager::getInstance()->getRealCurrentTimeInMillisec())
        return;

    // The row may be null here; that alone does not stop the display, it only leaves out the count
    // and gauge at the end.
    const OtomoPomuMissionMast* row = missionRow(pomus->getOtomoPomuMissionId());
    int progress = 0;
    int cleared = 0;
    // Event and dinner maps keep their own progress. Other kinds use the player's, and both ids
    // stay 0 without player data.
    if (getMapType() == MapInfo::EVENT) {
        progress = EventStageInfo::getInstance()->getProgressStageId();
        cleared = EventStageInfo::getInstance()->getClearedStageId();
    } else if (getMapType() == MapInfo::DINNER) {
        progress = DinnerInfo::getInstance()->getProgressStageId();
        cleared = DinnerInfo::getInstance()->getClearedStageId();
    } else if (const PlayerData* player = me()) {
        progress = player->getProgressStageId();
        cleared = player->getClearedStageId();
    }
    _otomoTargetStage = progress;
    _otomoState = OTOMO_RUNNING;
    const int deleted = pomus->getOtomoPomuDelCount();
    // Equal ids mean that there is no further stage to play. A count still waiting for the add
    // effect keeps the panel out of the cleared state, so the effect has a running gauge to work
    // on.
    if (cleared == progress && deleted < 1) {
        _otomoState = OTOMO_CLEARED;
        // Only the normal map looks beyond its last stage. If stage 40 ends map 4 and map 5 has a
        // row and stages, the mission keeps running with stage 41 as its target.
        const StageMast* stage = normalMap ? GameManager::getInstance()->getStageMast(progress) : nullptr;
        if (stage && MapInfo::getInstance()->GetMapMast(stage->mapId + 1) &&
            !GameManager::getInstance()->getStageMastList(stage->mapId + 1).empty()) {
            // The next map is there to play: the mission goes on with its first stage.
            _otomoState = OTOMO_RUNNING;
            _otomoTargetStage = progress + 1;
        }
    } else if (!row) {
        _otomoState = OTOMO_COMPLETED;
    }
    // A cleared or completed panel appears only when forced or while an add effect is waiting.
    // Otherwise the display stays hidden, button included.
    if (!force && _otomoState != OTOMO_RUNNING && deleted < 1)
        return;

    // _tapable is read at the moment of the tap, so the button is dead while a chain has the map
    // locked.
    makeButton(_mapPlayer, "button_common_info_1", [this](AnimationPartSprite*) {
        if (_tapable)
            openDialogToFront(OtomoMissionListDialog::create(), nullptr);
    });
    _mapPlayer->setPartVisible("button_common_info_1", true);
    _mapPlayer->setButtonFrame("button_common_info_1", 0);

    // Indexed by _otomoState, so the order must match the enumerators: running, cleared,
    // completed.
    static const char* const PANELS[] = {"menu_otomo_mission_gauge", "menu_otomo_mission_gauge_clear",
                                         "menu_otomo_mission_gauge_complet"};
    const char* panel = PANELS[_otomoState];
    _mapPlayer->setPartVisible(panel, true);
    // Kept as a field because effectAddOtomoPomu() hides this panel during its effect and skips
    // the effect when there is none.
    _otomoMissionPlayer = nestedPlayer(_mapPlayer, panel);
    AnimationPlayer* mission = _otomoMissionPlayer;
    if (!mission)
        return;
    // These parts belong to the add effect and must not show while the panel is at rest.
    for (const char* part : {"eff_otomo_mission_gauge_up", "eff_otomo_mission_gauge_full", "eff_otomo_add"})
        mission->setPartVisible(part, false);
    if (_otomoState == OTOMO_RUNNING)
        dispOtomoMissionStageId(mission);
    dispOtomoMissionFirstMyPomu(mission);
    dispOtomoMissionReward(mission, true);
    _otomoTimeCell = CommonUtil::MakeNumberSpriteCell(nestedPlayer(mission, "num_time_mission"), 5, 0, 6);
    if (_otomoTimeCell)
        _otomoTimeCell->addToOwnPlayer("");
    updateOtomoMissionTime(_otomoTimeCell);

    // Without a row there is no target, so the count and gauge are left out; the companion, reward
    // and time are already set.
    if (!row)
        return;
    const int current = pomus->getOtomoPomuMissionCurrentCount();
    setOtomoPomuMissionCountText(mission, current, row->targetCount);
    // The gauge of an earlier call is removed before a new one is hung, so that redraws do not
    // pile up.
    if (_otomoGauge)
        _otomoGauge->removeFromParentAndCleanup(true);
    _otomoGauge = makeMissionGauge(mission, fillOf(current, row->targetCount));
}

void MapBaseWnd::dispOtomoMissionStageId(AnimationPlayer* player)
{
    if (!player)
        return;
    // Shows the row's stage number, which can differ from the id; the id itself stands in when
    // there is no row.
    const StageMast* row = GameManager::getInstance()->getStageMast(_otomoTargetStage);
    CommonUtil::SetNumberCellCenter(nestedPlayer(player, "num_set_l_num_prepare_stage_1"),
                                    row ? row->stageNumber : _otomoTargetStage, 5);
}

void MapBaseWnd::dispOtomoMissionFirstMyPomu(AnimationPlayer* player)
{
    if (!player)
        return;
    player->changeAllPlayerCellMapTexture("ch_dummy", firstCompanionTexture());
    player->update(0);
}

void MapBaseWnd::dispOtomoMissionReward(AnimationPlayer* player, bool visible)
{
    // The reward has two parts, the boost icon and the common one. One is shown according to
    // visible and the other is always hidden, so a change of mission leaves no old icon.
    AnimationPlayer* reward = nestedPlayer(player, "otomo_mission_map_reward");
    if (!reward)
        return;
    const OtomoPomuMissionMast* row = missionRow(PomuInfo::getInstance()->getOtomoPomuMissionId());
    const int commodityId = row ? row->rewardCommodityId : 0;
    if (commodityId == COMMODITY_OTOMO_BOOST) {
        // Of the four boost icons only the 30m one is shown, with the first companion's face put
        // in.
        if (AnimationPlayer* boost = nestedPlayer(reward, "set_gift_otomo_boost_icon")) {
            for (const char* part : {"ui_gifticon_otomo_boost_5m", "ui_gifticon_otomo_boost_15m",
                                     "ui_gifticon_otomo_boost_1h"})
                boost->setPartVisible(part, false);
            boost->setPartVisible("ui_gifticon_otomo_boost_30m", true);
            boost->changeAllPlayerCellMapTexture("ch_dummy", firstCompanionTexture());
        }
        reward->setPartVisible("set_gift_otomo_boost_icon", visible);
        reward->setPartVisible("ui_gifticon_dummy", false);
        return;
    }
    CommonUtil::changeItemIcon(reward, "ui_gifticon_dummy", commodityId, 0, false, false, false);
    reward->setPartVisible("set_gift_otomo_boost_icon", false);
    reward->setPartVisible("ui_gifticon_dummy", visible);
}

void MapBaseWnd::updateOtomoMissionTime(NumberSpriteCell* cell)
{
    // After the end date the time left would be negative, so it is held at 0.
    if (cell)
        cell->setNumber(std::max(0, CommonUtil::getTimeLeft(PomuInfo::getInstance()->getOtomoPomuMissionEndDate())));
}

void MapBaseWnd::setOtomoPomuMissionCountText(AnimationPlayer* player, int current, int target)
{
    if (!player)
        return;
    // For 3 of 12 the text is "3/12".
    player->setSystemText("ui_systemfont_count", CommonUtil::separate(current) + "/" + CommonUtil::separate(target),
                          20, WHITE);
}

void MapBaseWnd::setOtomoPomuMissionCountText(AnimationPlayer* player)
{
    // Takes the values from PomuInfo, which during the effect still holds the count from before
    // the play; the target is 0 without a row.
    PomuInfo* pomus = PomuInfo::getInstance();
    const OtomoPomuMissionMast* row = missionRow(pomus->getOtomoPomuMissionId());
    setOtomoPomuMissionCountText(player, pomus->getOtomoPomuMissionCurrentCount(), row ? row->targetCount : 0);
}

void MapBaseWnd::afterDispOtomoMission()
{
    // Makes the values after the play the current ones, then redraws. The gauge effect compares
    // the two sets, so this must not run before it has made that comparison.
    PomuInfo* pomus = PomuInfo::getInstance();
    pomus->setOtomoPomuMissionId(pomus->getAfterOtomoPomuMissionId());
    pomus->setOtomoPomuMissionCurrentCount(pomus->getAfterOtomoPomuMissionCurrentCount());
    dispOtomoMission(false, false);
}

// --- footer actions ---

void MapBaseWnd::openLatestStageInfo()
{
    if (getMapType() == MapInfo::NORMAL) {
        const PlayerData* player = me();
        // Without player data nothing opens.
        if (player)
            dispStageDialog(player->getNextStageId(player->getLastClearedStageId()));
        return;
    }
    // The normal map opens it once it is shown again.
    GameManager::getInstance()->setOpenLatestStageInfo(true);
    // The flag is raised before closing, since the next map window reads it in its opening chain.
    close(CLOSE_NORMAL_MAP);
}

void MapBaseWnd::openFriendSearch()
{
    // The invite badge is refreshed on the way in, the clover badge when the dialog has closed.
    updateBadgeInvite();
    openDialogToFront(FriendDialog::create(), [this](EResultCode) { updateBadgeClover(); });
}

void MapBaseWnd::closeAndOpenGacha()
{
    // Leaving waits for the gacha line-up, so the window closes only when the request calls back,
    // and not at all if it is already gone.
    const std::function<void()> leave = whileAlive([this] { close(CLOSE_GACHA); });
    // The line-up is requested directly without split download or with the tutorial already
    // completed. Otherwise the tutorial log is sent first and its reply leads to the same request.
    if (!GameManager::getInstance()->isValidSplitDownload() ||
        TutorialInfo::getInstance()->isCompletedTutorial(TUTORIAL_GACHA_LOG)) {
        GachaInfo::getInstance()->reqGetGachaLineup(leave);
        return;
    }
    GameManager::getInstance()->reqSetTutorialLog(
        [leave](HttpData*) {
            // The line-up is fetched afresh for the gacha the tutorial leads to.
            GachaInfo::getInstance()->setGachaLineupFetchTime(0);
            GachaInfo::getInstance()->reqGetGachaLineup(leave);
        },
        TUTORIAL_GACHA_LOG, TUTORIAL_LOG_COMPLETED);
}

void MapBaseWnd::openPomukatuListDialog()
{
    // The ticket display is refreshed on closing, as tickets may have changed in the dialog.
    openDialogToFront(PomukatuListDialog::create(), [this](EResultCode) { updatePomukatuTicket(); });
}

// --- the companion-add effect ---

void MapBaseWnd::effectAddOtomoPomu(const Continuation& done)
{
    // Shows the added companions flying to a copy of the mission panel, then hands the copy's
    // gauge to effectAddOtomoPomuGauge(). The real panel is hidden meanwhile and comes back with
    // the new values.
    PomuInfo* pomus = PomuInfo::getInstance();
    const int added = pomus->getOtomoPomuDelCount();
    // Taken and cleared in one go, so the effect plays once for a play, and the redraw at the end
    // sees no waiting count.
    pomus->setOtomoPomuDelCount(0);
    // With nothing to add or no panel to show it on, the caller's chain simply goes on.
    if (added <= 0 || !_otomoMissionPlayer) {
        if (done)
            done();
        return;
    }
    engine::Texture2D* face = firstCompanionTexture();
    AnimationPlayer* effect = AnimationPlayer::create("ui_menu_main");
    effect->ss::Player::play("anm_map_otomo_mission_eff/otomo_add", 1, 0);
    effect->changeAllPlayerCellMapTexture("ch_dummy", face);
    CommonUtil::SetNumberCellCenter(nestedPlayer(effect, "num_set_center_num_move_1"), added, 5);
    // Added to the window before the start point is worked out, because converting from world
    // space depends on the node's parents.
    addChild(effect);
    // The info button of the effect only keeps taps from reaching the map.
    effect->makeButton("button_common_info_1", nullptr);

    if (AnimationPartSprite* position = effect->spriteOfPart("otomo_add_position")) {
        AnimationPlayer* pomu = AnimationPlayer::create("ui_menu_main");
        int cleared = 0;
        if (getMapType() == MapInfo::EVENT)
            cleared = EventStageInfo::getInstance()->getClearedStageId();
        else if (getMapType() == MapInfo::DINNER)
            cleared = DinnerInfo::getInstance()->getClearedStageId();
        else if (const PlayerData* player = me())
            cleared = player->getClearedStageId();
        // Start used when the cleared stage has no button to fly from.
        engine::Vec2 start(0, -500);
        if (AnimationPlayer* button = getStageButton(cleared); button && button->getParent()) {
            // The button's position is in its parent's space, so it goes through world space into
            // that of the position part. Only the height is used, which makes the flight vertical.
            // A converted y of -600 gives a start of -416, and the companion rises 232 to -184.
            const engine::Vec2 world = button->getParent()->convertToWorldSpace(button->getPosition());
            start = engine::Vec2(0, position->convertToNodeSpace(world).y + POMU_ADD_RISE);
        }
        pomu->setPosition(start);
        pomu->ss::Player::play("anm_otomo_gauge_pomu_add/otomo_pomu_add_2", 1, 0);
        pomu->changeAllPlayerCellMapTexture("ch_dummy", face);
        position->addChild(pomu);
        pomu->runAction(engine::Sequence::create(
            engine::MoveTo::create(CommonUtil::FrameToSec(POMU_ADD_MOVE_FRAMES), engine::Vec2(0, -POMU_ADD_RISE)),
            engine::RemoveSelf::create()));
    }

    // May be null; the gauge effect then skips the drawing and still runs its callbacks.
    AnimationPlayer* gaugePlayer = nestedPlayer(effect, "menu_otomo_mission_gauge");
    GaugeSprite* gauge = nullptr;
    if (gaugePlayer) {
        gaugePlayer->setPartVisible("eff_otomo_mission_gauge_up", false);
        gaugePlayer->setPartVisible("eff_otomo_mission_gauge_full", false);
        dispOtomoMissionStageId(gaugePlayer);
        dispOtomoMissionFirstMyPomu(gaugePlayer);
        dispOtomoMissionReward(gaugePlayer, true);
        setOtomoPomuMissionCountText(gaugePlayer);
        const OtomoPomuMissionMast* row = missionRow(pomus->getOtomoPomuMissionId());
        // PomuInfo still holds the id and count from before the play, so the copy starts where the
        // real gauge stood.
        gauge = makeMissionGauge(gaugePlayer,
                                 fillOf(pomus->getOtomoPomuMissionCurrentCount(), row ? row->targetCount : 0));
        NumberSpriteCell* time = CommonUtil::MakeNumberSpriteCell(nestedPlayer(gaugePlayer, "num_time_mission"), 5, 0, 6);
        if (time)
            time->addToOwnPlayer("");
        updateOtomoMissionTime(time);
    }

    // The copy takes the panel's place, and the map's info button goes with it; the callback below
    // brings both back.
    _otomoMissionPlayer->setVisible(false);
    _mapPlayer->setPartVisible("button_common_info_1", false);
    // The callback runs many frames later and still uses the effect, so it holds a reference to it
    // until then.
    engine::RefPtr<AnimationPlayer> keep(effect);
    effectAddOtomoPomuGauge(gaugePlayer, gauge, [this, keep, done] {
        if (_otomoMissionPlayer)
            _otomoMissionPlayer->setVisible(true);
        _mapPlayer->setPartVisible("button_common_info_1", true);
        afterDispOtomoMission();
        keep->setVisible(false);
        if (done)
            done();
    });
}

void MapBaseWnd::effectAddOtomoPomuGauge(AnimationPlayer* gaugePlayer, GaugeSprite* gauge, const Continuation& next)
{
    // The references keep the player and gauge alive over the delay, even if they leave the scene
    // before it ends.
    engine::RefPtr<AnimationPlayer> keepPlayer(gaugePlayer);
    engine::RefPtr<GaugeSprite> keepGauge(gauge);
    CommonUtil::DelayFrame(
        this,
        [this, keepPlayer, keepGauge, next] {
            AnimationPlayer* player = keepPlayer.get();
            GaugeSprite* bar = keepGauge.get();
            PomuInfo* pomus = PomuInfo::getInstance();
            // Looked up after the delay, not before it. On the second pass this gives the next
            // mission's row, because refillOtomoGauge() has changed the id by then.
            const OtomoPomuMissionMast* row = missionRow(pomus->getOtomoPomuMissionId());
            const int target = row ? row->targetCount : 0;
            // The bar follows the count; without the bar's cells the fill lands at once.
            const auto fill = [bar, player, this, target](float to, const std::function<void(float)>& end) {
                // Turns the moving fill back into a count for the text: 0.5 of 12 gives 6.
                // Rounding keeps a value such as 5.9999 from showing as 5.
                const auto step = [this, player, target](float value) {
                    setOtomoPomuMissionCountText(player, static_cast<int>(std::lround(value * target)), target);
                };
                if (!bar) {
                    end(to);
                    return;
                }
                bar->setGauge(to, GAUGE_RATE, end, step);
            };
            const auto playEffect = [player](const std::string& animation, float x,
                                             const std::function<void()>& end) {
                // Without a player the end is called directly, so the chain does not hang on an
                // effect that cannot be shown.
                if (!player) {
                    end();
                    return;
                }
                AnimationPlayer* glow = AnimationPlayer::create("ui_menu_main");
                glow->setPosition(x, 0);
                glow->setPlayEndCallback([end](ss::Player* ended) {
                    // The callback is taken off first so it cannot fire again. The node is removed
                    // last, after the follow-up has run.
                    ended->setPlayEndCallback(nullptr);
                    end();
                    ended->removeFromParent();
                });
                player->addChild(glow);
                glow->ss::Player::play(animation, 1, 0);
            };

            // The same id before and after means that the count only rose within one mission. A
            // different id means that the mission was completed in the play.
            if (pomus->getOtomoPomuMissionId() == pomus->getAfterOtomoPomuMissionId()) {
                const int current = pomus->getAfterOtomoPomuMissionCurrentCount();
                // With no row, no target or no count there is nothing to fill: the bar is set to
                // empty and next runs without an effect.
                if (!row || current < 1 || target < 1) {
                    if (bar)
                        bar->setGauge(0.0f);
                    if (next)
                        next();
                    return;
                }
                fill(fillOf(current, target), [this, player, current, target, playEffect, next](float value) {
                    // Sets the exact count, because the moving text is worked out from a fill that
                    // stops at 1: 15 of 12 would otherwise end as 12.
                    setOtomoPomuMissionCountText(player, current, target);
                    // Places the glow at the tip of the bar: the fill runs from -100 to 100, so
                    // 0.25 gives -50.
                    playEffect("eff_otomo_mission_gauge/otomo_gauge_up", value * 200 - 100,
                               whileAlive([this, next] {
                                   if (next)
                                       next();
                                   afterDispOtomoMission();
                               }));
                });
                return;
            }
            // The mission was completed in the play: full, its reward, then the next mission from empty.
            const int reward = row ? row->rewardCommodityId : 0;
            // The reward id was read from the finished mission's row above and travels by value,
            // since the mission id has moved on once the refill starts.
            fill(1.0f, [this, player, bar, target, reward, playEffect, next](float) {
                setOtomoPomuMissionCountText(player, target, target);
                playEffect("eff_otomo_mission_gauge_full/gauge_full", 0,
                           whileAlive([this, player, bar, reward, next] {
                               dispOtomoMissionReward(player, true);
                               auto* dialog = OtomoMissionRewardGetDialog::createWithCommodityId(reward);
                               // Without a dialog the refill follows at once, so next is still
                               // reached.
                               if (!dialog) {
                                   refillOtomoGauge(player, bar, next);
                                   return;
                               }
                               // The dialog can stay open for any length of time, so the player
                               // and gauge are held by reference until it closes.
                               engine::RefPtr<AnimationPlayer> keepPlayer(player);
                               engine::RefPtr<GaugeSprite> keepGauge(bar);
                               openDialogToFront(dialog, [this, keepPlayer, keepGauge, next](EResultCode) {
                                   refillOtomoGauge(keepPlayer, keepGauge, next);
                               });
                           }));
            });
        },
        GAUGE_DELAY_FRAMES);
}

void MapBaseWnd::refillOtomoGauge(AnimationPlayer* gaugePlayer, GaugeSprite* gauge, const Continuation& next)
{
    // Starts the second pass. The current id becomes the later one, so the next run takes the
    // same-mission path and the recursion ends. If 9 of 10 was completed and the next mission
    // stands at 2, the bar fills, empties, then climbs from 0 to 2.
    PomuInfo* pomus = PomuInfo::getInstance();
    if (gauge)
        gauge->setGauge(0.0f);
    pomus->setOtomoPomuMissionId(pomus->getAfterOtomoPomuMissionId());
    // The new mission is shown from empty; its real count stays in the later values, where the
    // second pass reads it.
    pomus->setOtomoPomuMissionCurrentCount(0);
    effectAddOtomoPomuGauge(gaugePlayer, gauge, next);
}
