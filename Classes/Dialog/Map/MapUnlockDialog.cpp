/*
 * Builds the choice between unlocking an area by flags, rubies or friends, and turns the outcome
 * into a close code. initWithMapId stores the area, runs the base init, hides the key slots, then
 * has displayMapUnlockKeyInfo light the collected ones and displayFlagNnum fill in the flag
 * number. Both display methods are virtual, so a subclass can change what is shown and keep the
 * buttons. Each way opens a second dialog in front, and only a confirming result there closes this
 * one.
 */
#include "Dialog/Map/MapUnlockDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Data/CommodityInfo.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "Data/MapInfo.h"
#include "Data/PlayerMapUnlockKeyData.h"
#include "Dialog/Friend/FriendAskDialog.h"
#include "Dialog/Map/FlagUnlockDialog.h"
#include "Dialog/Map/RubyUnlockDialog.h"
#include "Dialog/Stage/RubyLackDialog.h"
#include "Master/CommodityMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

using commonutil::partName;

namespace {

// The layout numbers its parts from 1, so the slots are effect_1 to effect_3 with the matching key
// parts.
constexpr int KEY_SLOTS = 3;
constexpr EResultCode CLOSE_FLAGS = static_cast<EResultCode>(505);
constexpr EResultCode CLOSE_RUBIES = static_cast<EResultCode>(502);
constexpr EResultCode CLOSE_FRIENDS = static_cast<EResultCode>(201);

} // namespace

MapUnlockDialog* MapUnlockDialog::createWithMapId(int mapId)
{
    auto* dialog = new MapUnlockDialog();
    if (!dialog->initWithMapId(mapId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

int MapUnlockDialog::getUnlockPrice()
{
    const CommodityMast* row = CommodityInfo::getInstance()->GetCommodityMast(UNLOCK_COMMODITY_ID);
    return row ? row->price : 0;
}

int MapUnlockDialog::getFlagValue(int mapId)
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    const int stages = static_cast<int>(GameManager::getInstance()->getStageMastList(mapId).size());
    // Packs two numbers into one: 12 stages with enough flags out of 15 give 1215. They stay apart
    // only while an area has fewer than 100 stages.
    return (me ? me->getFlagCount(mapId, 3) : 0) * 100 + stages;
}

bool MapUnlockDialog::initWithMapId(int mapId)
{
    _mapId = mapId;
    // An area the master data does not know has nothing to unlock.
    if (!MapInfo::getInstance()->GetMapMast(mapId) || !init())
        return false;
    AnimationPlayer* motion = getMotionPlayer();
    // All slots start hidden because displayMapUnlockKeyInfo only turns parts on; it has to run
    // after these two calls.
    CommonUtil::HideParts(motion, effectKeyFmt, 1, KEY_SLOTS);
    CommonUtil::HideParts(motion, maplockKeyFmt, 1, KEY_SLOTS);
    displayMapUnlockKeyInfo();
    makeButton(motion, "button_all_unlock_stage", [this](AnimationPartSprite*) {
        // Cancelling the confirmation leaves this dialog open, so another way can still be chosen.
        openDialogToFront(FlagUnlockDialog::createWithMapId(_mapId), [this](EResultCode code) {
            if (code == E_RESULT_OK)
                close(CLOSE_FLAGS);
        });
    });
    makeButton(motion, "button_num_ruby_change_2", [this](AnimationPartSprite*) {
        openDialogToFront(RubyUnlockDialog::createWithMapId(_mapId), [this](EResultCode code) {
            if (code != E_RESULT_OK)
                return;
            // The balance is read when the player confirms, not when the dialog opens, so rubies
            // gained or spent in between count. A balance equal to the price is enough.
            const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
            // Short of rubies the shop takes over; the dialog stays for another choice.
            if (!me || me->getRuby() < getUnlockPrice()) {
                RubyLackDialog::doRubyLack(this, nullptr, nullptr);
                return;
            }
            close(CLOSE_RUBIES);
        });
    });
    makeButton(motion, "button_all_unlock_friend_1", [this](AnimationPartSprite*) {
        // Asking friends ends in the friends dialog the map opens.
        openDialogToFront(FriendAskDialog::createWithMapId(_mapId), [this](EResultCode code) {
            if (code == CLOSE_FRIENDS)
                close(CLOSE_FRIENDS);
        });
    });
    displayFlagNnum();
    CommonUtil::SetNumberCellPriceButton(commonutil::nestedPlayer(motion, "button_num_ruby_change_2"), 2,
                                         getUnlockPrice());
    return true;
}

void MapUnlockDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

AnimationPlayer* MapUnlockDialog::getMotionPlayer()
{
    AnimationPlayer* main = getMainPlayer();
    AnimationPlayer* motion = main ? main->playerOfPart(getMotionName()) : nullptr;
    // Without the motion part the lookups fall back to the main player; the result is null only
    // when there is no main player either.
    return motion ? motion : main;
}

void MapUnlockDialog::displayMapUnlockKeyInfo()
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (!me)
        return;
    AnimationPlayer* motion = getMotionPlayer();
    int slot = 0;
    for (const PlayerMapUnlockKeyData* key : me->getMapUnlockKey(_mapId)) {
        // The slot is counted up before the test, so the first three keys take slots 1 to 3 and a
        // fourth ends the loop.
        if (++slot > KEY_SLOTS)
            break;
        motion->setPartVisible(partName(effectKeyFmt, slot), true);
        const std::string keyPart = partName(maplockKeyFmt, slot);
        motion->setPartVisible(keyPart, true);
        AnimationPlayer* holder = commonutil::nestedPlayer(motion, keyPart);
        // The slot is already lit here; without a nested player only the giver's picture is left
        // out.
        if (!holder)
            continue;
        holder->setCascadeOpacityEnabled(true);
        holder->setPartVisible("ui_medal_dummy", true);
        // The video marker is tested first, as it belongs to no player. A giver who is neither the
        // marker, me nor a known friend leaves the user icon as the layout has it.
        if (key->playerId == watchVideoDummyPlayerId) {
            holder->setPartVisible("set_usericon_usericon_2", false);
            holder->setPartVisible("medal", false);
            holder->setPartVisible("ui_icon_video_1", true);
        } else if (key->playerId == GameManager::getInstance()->getMyPlayerId()) {
            holder->setPartCell("set_usericon_usericon_2", "ui_usericon", "ui_usericon_pomugami");
        } else if (FriendData* giver = FriendInfo::getInstance()->getFriendData(key->playerId)) {
            CommonUtil::setPicture(holder, giver, "set_usericon_usericon_2", nullptr, -1);
        }
    }
}

void MapUnlockDialog::displayFlagNnum()
{
    CommonUtil::SetNumberSpriteCell(commonutil::nestedPlayer(getMotionPlayer(), "num_flag_num_flag_1"), 7,
                                    getFlagValue(_mapId - 1));
}
