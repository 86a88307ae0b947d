// The reward bags of the map-pouch offers: one per offered stage, hung on the
// map while its area is built, counting down its offer, and opened after the
// play that won it.

#include "Wnd/Map/MapWndNormal.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Data/EventInfo.h"
#include "Data/MapPouchData.h"
#include "Data/MapPouchGetData.h"
#include "Data/MapPouchStageData.h"
#include "Data/RewardBagData.h"
#include "Dialog/Reward/RewardBagGetListDialog.h"
#include "Dialog/Reward/RewardBagListDialog.h"
#include "Master/StageMast.h"
#include "UI/Player/NumberSpriteCell.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "Wnd/Map/MapBagButton.h"

#include <algorithm>

using commonutil::hasPart;

namespace {

constexpr const char* BAG_DATA_KEY = "ui_menu_main";
constexpr int BEGINNER_BAG = 2;
// Also the fallback type for a record whose pouch cannot be found, so such a bag still gets an
// animation and a dialog of the plain kind.
constexpr int PLAIN_BAG = 1;
constexpr int TIME_CELL_STYLE = 5;
constexpr int DAYS_CELL_STYLE = 7;

// Copies each reward's commodity id, parameter id and amount in the given order. Equal rewards
// stay separate rows, and an empty list gives no rows.
std::vector<RewardBagData> bagRows(const std::vector<RewardData>& rewards)
{
    std::vector<RewardBagData> rows;
    for (const RewardData& reward : rewards) {
        RewardBagData row;
        row.set(reward.getCommodityId(), reward.getParamId(), reward.getAmount());
        rows.push_back(row);
    }
    return rows;
}

// Makes a number cell that starts at 0 and hidden, on the nested player of the named part. A bag
// without that part yields null, and makeMapBag hands that null on to the button unchanged.
NumberSpriteCell* hiddenCell(AnimationPlayer* bag, const char* part, int style)
{
    if (!hasPart(bag, part))
        return nullptr;
    NumberSpriteCell* cell = CommonUtil::SetNumberSpriteCell(bag->playerOfPart(part), style, 0);
    if (cell)
        cell->setVisible(false);
    return cell;
}

} // namespace

// --- where the offers come from ---

const MapPouchData* MapWndNormal::runningPouch() const
{
    return EventInfo::getInstance()->getMapPouchData();
}

const MapPouchData* MapWndNormal::pouchOf(int64_t seq) const
{
    return EventInfo::getInstance()->getMapPouchData(seq);
}

const std::map<int, std::unique_ptr<MapPouchStageData>>& MapWndNormal::pouchStages() const
{
    return EventInfo::getInstance()->getMapPouchStageDataList();
}

const MapPouchStageData* MapWndNormal::validPouchStage(int stageId) const
{
    return EventInfo::getInstance()->getValidMapPouchStageData(stageId);
}

const MapPouchGetData* MapWndNormal::pouchGot(int stageId) const
{
    return EventInfo::getInstance()->getMapPouchGetData(stageId);
}

int MapWndNormal::bagStageAfterPlay() const
{
    // A bag stands on the stage after the one whose clear wins it.
    return GameManager::getInstance()->getGameData()->getLastStageId() + 1;
}

int MapWndNormal::bagListStageValue(int stageId) const
{
    // The value belongs to the stage whose clear wins the bag, so for a bag on stage 12 it is the
    // number of stage 11. Without a row for that stage it is 0.
    const StageMast* before = GameManager::getInstance()->getStageMast(stageId - 1);
    return before ? before->stageNumber : 0;
}

int MapWndNormal::areaOfStage(int stageId) const
{
    const StageMast* row = GameManager::getInstance()->getStageMast(stageId);
    return row ? row->mapId : 0;
}

// --- the bags ---

MapBagButton* MapWndNormal::getMapBag(int stageId) const
{
    const auto found = _mapBags.find(stageId);
    return found == _mapBags.end() ? nullptr : found->second.get();
}

// Works in two passes. The first makes a button for each offered bag not yet received, whatever
// its area, and the second puts those of this area on the map. Calling it again is harmless: bags
// already made are kept, and bags already hanging are just moved to their stage.
void MapWndNormal::updateMapBag(int mapId)
{
    if (!runningPouch() || !_mapNode)
        return;
    for (const auto& [stageId, record] : pouchStages()) {
        if (record && !record->getReceivedFlag() && !getMapBag(stageId))
            makeMapBag(stageId);
    }
    int index = 0;
    for (int stageId : stageIdsOf(mapId)) {
        // The index advances before any stage is skipped, so a stage's z order depends on its
        // place in the area and not on which other stages have a bag.
        const int z = bagZ(index++);
        const auto record = pouchStages().find(stageId);
        MapBagButton* bag = getMapBag(stageId);
        engine::Vec2 at;
        // The record is tested again here because makeMapBag can refuse a stage, and because a
        // received bag still has its entry in _mapBags.
        if (record == pouchStages().end() || !record->second || record->second->getReceivedFlag() || !bag ||
            !bag->getPlayer() || !bagPosition(stageId, at))
            continue;
        AnimationPlayer* player = bag->getPlayer();
        player->setPosition(at);
        // Removing without cleanup keeps the player's running actions and schedules when it
        // changes parents.
        if (player->getParent() != _mapNode) {
            player->removeFromParentAndCleanup(false);
            _mapNode->addChild(player, z);
        }
    }
}

// Writes the position into the out parameter only when it returns true. The button's position is
// relative to its own parent, so it passes through world space to reach the map node's space.
bool MapWndNormal::bagPosition(int stageId, engine::Vec2& at) const
{
    const AnimationPlayer* button = getStageButton(stageId);
    if (!button || !button->getParent() || !_mapNode)
        return false;
    at = _mapNode->convertToNodeSpace(button->getParent()->convertToWorldSpace(button->getPosition()));
    return true;
}

AnimationPlayer* MapWndNormal::makeMapBag(int stageId)
{
    // Looks the record up as a valid one, which can give null for a stage that updateMapBag found
    // in the list. The stage then simply has no bag.
    const MapPouchStageData* record = validPouchStage(stageId);
    if (!record)
        return nullptr;
    AnimationPlayer* player = AnimationPlayer::create(BAG_DATA_KEY);
    if (!player)
        return nullptr;
    if (hasPart(player, "ch"))
        player->removeAllChildNode("ch");
    const MapPouchData* pouch = pouchOf(record->getMapPouchEventSeq());
    const int type = pouch ? pouch->getEventType() : PLAIN_BAG;
    player->ss::Player::play(type == BEGINNER_BAG ? "ma_rewardbag_be/wait_stage_be" : "ma_rewardbag/wait_stage", 0, 0);
    player->setPartVisible("ch_0000_r", false);
    // The first reward alone gives the bag its icon. With an empty list the picture of the
    // animation stays.
    if (!record->getRewardList().empty()) {
        const RewardData& first = record->getRewardList().front();
        CommonUtil::changeGiftIcon(player, first.getCommodityId(), first.getAmount(), first.getParamId());
    }
    auto bag = std::make_unique<MapBagButton>();
    bag->setPlayer(player);
    bag->setTimeCell(hiddenCell(player, "num_time_num_time_mission_1", TIME_CELL_STYLE));
    bag->setDaysCell(hiddenCell(player, "num_time_num_time_event_1", DAYS_CELL_STYLE));
    // The handler keeps the stage id and not the record, so onBagTapped looks the record up at the
    // time of the tap.
    makeButtonScroll(player, "button_hit_area", [this, stageId](AnimationPartSprite*) { onBagTapped(stageId); });
    bag->setEndDate(record->getLimitDate());
    bag->update();
    bag->setBlinkFlg(bagBlinks());
    // Replaces and destroys an earlier button of the same stage. The player is not on the map yet;
    // updateMapBag hangs it there.
    _mapBags[stageId] = std::move(bag);
    return player;
}

void MapWndNormal::onBagTapped(int stageId)
{
    if (!_tapable)
        return;
    const auto record = pouchStages().find(stageId);
    if (record == pouchStages().end() || !record->second)
        return;
    const MapPouchData* pouch = pouchOf(record->second->getMapPouchEventSeq());
    const int type = pouch ? pouch->getEventType() : PLAIN_BAG;
    openDialogToFront(RewardBagListDialog::createWithRewardBagData(type, bagListStageValue(stageId),
                                                                   bagRows(record->second->getRewardList())),
                      nullptr);
    // The stage dialog is opened after the bag's list, and just when the area holding the bag's
    // stage is unlocked.
    if (bagOpensStage() && isAreaUnlocked(areaOfStage(stageId)))
        dispStageDialog(stageId);
}

void MapWndNormal::playFlagOnStageBtn(const Continuation& next)
{
    // The bag opens after the base class has finished its flag animation, and the caller's
    // continuation is handed on to run after the bag.
    MapWnd::playFlagOnStageBtn(whileAlive([this, next] { dispOpenMapBag(next); }));
}

void MapWndNormal::dispOpenMapBag(const Continuation& done)
{
    const int stageId = bagStageAfterPlay();
    const MapPouchGetData* got = pouchGot(stageId);
    const auto record = pouchStages().find(stageId);
    // Without both a won reward and its record there is nothing to open, and the map's sequence
    // goes on at once. Whoever adds another early exit must call done there too, or the sequence
    // stalls.
    if (!got || record == pouchStages().end() || !record->second) {
        if (done)
            done();
        return;
    }
    // Marked before the animation starts, so an updateMapBag or updateFriendIcon in the meantime
    // already treats the bag as taken.
    record->second->setReceivedFlag(true);
    if (MapBagButton* bag = getMapBag(stageId); bag && bag->getPlayer())
        bag->getPlayer()->removeFromParentAndCleanup(false);
    const int area = areaOfStage(stageId);
    // updateFriendIcon hides a friend's icon while a bag is to be taken on its stage. With the bag
    // gone, the icon is shown again here.
    if (const auto icons = _friendIcons.find(area); icons != _friendIcons.end()) {
        if (const auto icon = icons->second.find(stageId); icon != icons->second.end() && icon->second->player)
            icon->second->player->setVisible(true);
    }
    const MapPouchData* pouch = pouchOf(record->second->getMapPouchEventSeq());
    const bool beginner = pouch && pouch->getEventType() == BEGINNER_BAG;
    // The rows come from what was got, not from the list of the offer, and are copied so that the
    // callback can use them later.
    const std::vector<RewardBagData> rows = bagRows(got->getRewardList());
    AnimationPlayer* opening = AnimationPlayer::create(BAG_DATA_KEY);
    if (!opening) {
        if (done)
            done();
        return;
    }
    addChild(opening);
    opening->setPlayEndCallback([this, rows, done](ss::Player* ended) {
        ended->setPlayEndCallback(nullptr);
        // Retains the opened bag so that it stays behind the list until finish removes it. If no
        // list can be made, finish runs directly and the sequence still goes on.
        engine::RefPtr<AnimationPlayer> shown(static_cast<AnimationPlayer*>(ended));
        const auto finish = [shown, done](EResultCode) {
            shown->removeFromParent();
            if (done)
                done();
        };
        RewardBagGetListDialog* list = RewardBagGetListDialog::createWithRewardBagData(rows);
        if (!list) {
            finish(E_RESULT_OK);
            return;
        }
        openDialogToFront(list, finish);
    });
    opening->ss::Player::play(beginner ? "anm_rewardbag_be/open_beginner" : "anm_rewardbag/open_normal", 1, 0);
}
