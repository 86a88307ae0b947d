#include "Dialog/Map/CompUnlockDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/LocalizedManager.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "Data/MapInfo.h"
#include "Data/PlayerMapUnlockKeyData.h"
#include "Dialog/Map/MapUnlockDialog.h"
#include "Dialog/Map/PresentBaseDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

using commonutil::nestedPlayer;
using commonutil::partName;

namespace {

constexpr const char* LAYOUT = "dlg_maplock_2";
constexpr int KEY_SLOTS = 3;
constexpr float NAME_SIZE = 18.0f;
const engine::Color3B WHITE(255, 255, 255);

} // namespace

CompUnlockDialog* CompUnlockDialog::createWithMapId(int mapId)
{
    auto* dialog = new CompUnlockDialog();
    if (!dialog->initWithMapId(mapId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool CompUnlockDialog::initWithMapId(int mapId)
{
    _mapId = mapId;
    // An area the master data does not know has nothing to unlock.
    if (!MapInfo::getInstance()->GetMapMast(mapId) || !init())
        return false;
    AnimationPlayer* layout = getMainPlayer() ? getMainPlayer()->playerOfPart(LAYOUT) : nullptr;
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    const std::vector<const PlayerMapUnlockKeyData*> keys =
        me ? me->getMapUnlockKey(mapId) : std::vector<const PlayerMapUnlockKeyData*>();
    const std::string& myId = GameManager::getInstance()->getMyPlayerId();
    for (int slot = 1; slot <= KEY_SLOTS && layout; ++slot) {
        if (AnimationPlayer* key = nestedPlayer(layout, partName("maplock_key_key_on_2_%d", slot)))
            key->setCascadeOpacityEnabled(true);
        AnimationPlayer* holder = layout->playerOfPart(partName("set_user_8_set_user_%d", slot + 7));
        if (holder) {
            holder->setCascadeOpacityEnabled(true);
            holder->setPartVisible("ui_medal_dummy", true);
        }
        const std::string thank = partName("button_all_clover_thank_%d", slot);
        const PlayerMapUnlockKeyData* record =
            slot <= static_cast<int>(keys.size()) ? keys[static_cast<size_t>(slot - 1)] : nullptr;
        bool thankable = false;
        const bool videoKey = record && record->playerId == MapUnlockDialog::watchVideoDummyPlayerId;
        if (!record || record->playerId == myId) {
            if (holder) {
                holder->setPartCell("set_usericon_usericon_2", "ui_usericon", "ui_usericon_pomugami");
                holder->setSystemText("systemfont", getLocalizedString("LS_TEXT_POMUGAMI_NAME"), NAME_SIZE, WHITE);
            }
        } else if (videoKey) {
            // The video's marker is no player: nothing to thank and no profile to show.
            if (holder) {
                holder->setPartVisible("set_usericon_usericon_2", false);
                holder->setPartVisible("medal", false);
                holder->setPartVisible("ui_icon_video", true);
            }
        } else if (FriendData* giver = FriendInfo::getInstance()->getFriendData(record->playerId)) {
            if (holder) {
                CommonUtil::setPicture(holder, giver, "set_usericon_usericon_2", nullptr, -1);
                holder->setSystemText("systemfont", giver->getUserName(), NAME_SIZE, WHITE);
            }
            thankable = FriendInfo::getInstance()->checkReplyRequestMapUnlock(record->playerId, mapId);
        } else if (holder) {
            holder->setPartVisible("ui_usericon_dummy", true);
            holder->setSystemText("systemfont", "unknown", NAME_SIZE, WHITE);
        }
        if (!record || videoKey || record->playerId == myId) {
            makeButton(layout, thank, nullptr);
            layout->enabledButton(thank, false);
            continue;
        }
        const int mapOfKey = record->mapId;
        const std::string giverId = record->playerId;
        makeButton(layout, thank, [this, layout, thank, mapOfKey, giverId](AnimationPartSprite*) {
            const PlayerData* player = GameManager::getInstance()->getMyPlayerData();
            if (!player)
                return;
            for (const PlayerMapUnlockKeyData* key : player->getMapUnlockKey(mapOfKey)) {
                if (key->playerId != giverId)
                    continue;
                engine::RefPtr<AnimationPlayer> keep(layout);
                FriendInfo::getInstance()->reqReplyGiftMapUnlock(key, [this, keep, thank](int) {
                    keep->enabledButton(thank, false);
                    openDialogToFront(CloverReplyDoneDialog::create(), nullptr);
                });
                return;
            }
        });
        layout->enabledButton(thank, thankable);
    }
    makeButton(layout, "button_all_bridge_1", [this](AnimationPartSprite*) {
        const PlayerData* player = GameManager::getInstance()->getMyPlayerData();
        const bool keysComplete = player && player->isMapUnlockKeyCompleted(_mapId);
        close(static_cast<EResultCode>(keysComplete ? 503 : 501));
    });
    return true;
}

void CompUnlockDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

engine::Node* CompUnlockDialog::getTutorialFocusPart(int /*tutorialId*/, EFocusAnime& anime)
{
    anime = FOCUS_ANIME_LARGE;
    AnimationPlayer* layout = getMainPlayer() ? getMainPlayer()->playerOfPart(LAYOUT) : nullptr;
    return layout ? layout->spriteOfPart("button_all_bridge_1") : nullptr;
}
