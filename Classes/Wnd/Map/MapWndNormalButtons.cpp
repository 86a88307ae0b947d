// The main world's two buttons beyond its stages: the skip airship over the
// area a trial lets me skip from, and the dojo button above the top end piece
// with its drum-party looks.

#include "Wnd/Map/MapWndNormal.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "App/PlayerTrialStageData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtilParts.h"
#include "Data/DojoInfo.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Dialog/Map/SkipMenuDialog.h"
#include "Dialog/Stage/TrialStageInfoDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"

#include <algorithm>

using commonutil::nestedPlayer;
using commonutil::partName;

namespace {

constexpr int CODE_AFTER_BOSS_CLEAR = 104;
constexpr int CODE_BACK_FROM_TRIAL = 106;
constexpr int DOJO_TAG = 99999;
constexpr int DOJO_Z = 10000;
constexpr float DOJO_X = 100.0f;
constexpr float DOJO_ABOVE_AREAS = 400.0f;
constexpr int DOJO_EVENT_KIND = 16;
constexpr int DOJO_PLAYING = 2;
constexpr int MOST_DRUM_COUNT = 5;
constexpr float DRUM_CHECK_SECONDS = 5.0f;
constexpr AudioManager::SE SE_DOJO = 154;
constexpr AudioManager::BGM BGM_DOJO = 6;
// The result code the window closes with when the dojo button is tapped.
constexpr EResultCode CLOSE_DOJO = static_cast<EResultCode>(405);
constexpr const char* DRUM_COUNT_PARTS[] = {"ui_dramparty_map_count_n", "ui_dramparty_map_count_t",
                                            "ui_dramparty_map_count_t_1"};

} // namespace

// --- the skip airship ---

AnimationPlayer* MapWndNormal::makeSkipAirShip(int mapId)
{
    // The result is null unless this is the one area the airship stands over, so the caller can
    // ask for each area in turn.
    const PlayerData* player = GameManager::getInstance()->getMyPlayerData();
    if (!player || !hasWorldButtons())
        return nullptr;
    const int code = static_cast<int>(_createCode);
    // Normally the ship stands over the current trial's area. The create code can switch it to the
    // old trial's area, and after a boss clear that also needs a boss mission on the stage
    // following the cleared one.
    int shipArea = player->getTrialMapId();
    // Just past a boss or back from a trial, the airship still stands where the player skipped from.
    if ((code == CODE_AFTER_BOSS_CLEAR && GameManager::getInstance()->hasBossMission(player->getClearedStageId() + 1)) ||
        code == CODE_BACK_FROM_TRIAL)
        shipArea = player->getOldTrialMapId();
    if (mapId != shipArea)
        return nullptr;
    AnimationResourceManager::getInstance()->addData("ui/ui_skip.ssbp");
    AnimationPlayer* ship = AnimationPlayer::create("ui_skip");
    if (!ship)
        return nullptr;
    ship->ss::Player::play("anm_skip-airship/wait", 0, 0);
    makeButtonScroll(ship, "button_skip-airship", [this](AnimationPartSprite*) { onSkipAirShipTapped(); });
    return ship;
}

void MapWndNormal::onSkipAirShipTapped()
{
    const PlayerData* player = GameManager::getInstance()->getMyPlayerData();
    // A trial area below 1 means there is no trial to skip to, so the tap does nothing.
    if (!_tapable || !player || player->getTrialMapId() < 1)
        return;
    SkipMenuDialog* menu = SkipMenuDialog::create();
    if (!menu)
        return;
    // The menu gives a trial number, not a stage, so the number is looked up among the player's
    // trials. If none has it, no dialog opens.
    openDialogToFront(menu, [this, menu](EResultCode code) {
        const PlayerData* mine = GameManager::getInstance()->getMyPlayerData();
        if (code != E_RESULT_OK || !mine)
            return;
        for (const PlayerTrialStageData& trial : mine->getTrialStages()) {
            if (trial.no == menu->getSelectNo()) {
                openTrialStageDialog(trial.stageId);
                return;
            }
        }
    });
}

void MapWndNormal::openTrialStageDialog(int stageId)
{
    openDialogUnderHeader(TrialStageInfoDialog::createWithStageId(stageId),
                          [this, stageId](EResultCode code) { onCloseStageDialog(stageId, code); });
}

// Plays the leaving animation once on each airship standing on a built area. The players are not
// removed here.
void MapWndNormal::leaveSkipAirShip()
{
    for (const auto& [areaId, record] : _areaPlayers) {
        if (record && record->airshipPlayer)
            record->airshipPlayer->ss::Player::play("anm_skip-airship/leave", 1, 0);
    }
}

// --- the dojo button ---

AnimationPlayer* MapWndNormal::getDojoButton() const
{
    // The button is found by its tag and not kept in a member, so there is no pointer that could
    // outlive the map node. The result is null before makeDojoButton has run.
    return _mapNode ? dynamic_cast<AnimationPlayer*>(_mapNode->getChildByTag(DOJO_TAG)) : nullptr;
}

void MapWndNormal::makeDojoButton()
{
    // The tag test makes a repeated call keep the button that already hangs on the map.
    if (!_mapNode || !hasWorldButtons() || _mapNode->getChildByTag(DOJO_TAG))
        return;
    AnimationResourceManager::getInstance()->addData("ui/ui_menu_dojo_button.ssbp");
    AnimationPlayer* dojo = AnimationPlayer::create("ui_menu_dojo_button");
    if (!dojo)
        return;
    // Placed above the topmost area: with 3 areas the height is 3 times AREA_HEIGHT plus 400.
    dojo->setPosition(DOJO_X, static_cast<float>(_areaCount) * AREA_HEIGHT + DOJO_ABOVE_AREAS);
    _mapNode->addChild(dojo, DOJO_Z, DOJO_TAG);

    EventInfo* events = EventInfo::getInstance();
    const bool open = events->getActiveEventData(DOJO_EVENT_KIND, false) != nullptr;
    // The same part name serves the drum counts, the later check and the tap, so all three work on
    // the button that the open or reserve animation shows.
    const char* part = open ? "button_dojo" : "button_dojo_reserve";
    // While the dojo is played and the drum party's ranking is not being counted, the button wears its look.
    const EventData* drum = DojoInfo::getInstance()->getDojoPlayStatus() == DOJO_PLAYING &&
                                    !events->isDrumPartyRankingAggregateTime()
                                ? events->getActiveEventDrumPartyData(0)
                                : nullptr;
    if (!drum) {
        dojo->ss::Player::play(open ? "anm_button_dojo/wait" : "anm_button_dojo/reserve", 0, 0);
    } else {
        dojo->ss::Player::play(open ? "anm_button_dojo_dramfever/wait" : "anm_button_dojo_dramfever/reserve", 0, 0);
        // Limits the points to the pictures there are: 7 points give 5 and the cell
        // ui_dramparty_map_count_5, while 0 uses the name without a number.
        const int count = std::clamp(drum->getMaxPoint(), 0, MOST_DRUM_COUNT);
        const std::string cell = count == 0 ? "ui_dramparty_map_count" : partName("ui_dramparty_map_count_%d", count);
        if (AnimationPlayer* button = nestedPlayer(dojo, part)) {
            for (const char* countPart : DRUM_COUNT_PARTS)
                button->setPartCell(countPart, "ui_dramparty", cell);
        }
        const std::string buttonPart = part;
        // The check is scheduled on the button itself and so ends with it. Every 5 seconds it asks
        // whether the ranking is being counted; once it is, the check hides the count parts and
        // unschedules itself. The animation chosen above keeps playing.
        dojo->schedule(
            [dojo, buttonPart](float) {
                if (!EventInfo::getInstance()->isDrumPartyRankingAggregateTime())
                    return;
                if (AnimationPlayer* button = nestedPlayer(dojo, buttonPart)) {
                    for (const char* countPart : DRUM_COUNT_PARTS)
                        button->setPartVisible(countPart, false);
                }
                dojo->unschedule("dramparty");
            },
            DRUM_CHECK_SECONDS, "dramparty");
    }
    // The tap works on the open and the reserve button alike, and closes the window with the
    // dojo's code for its opener to act on.
    makeButtonScroll(dojo, part, [this](AnimationPartSprite*) {
        if (!_tapable)
            return;
        AudioManager::getInstance()->playSE(SE_DOJO);
        AudioManager::getInstance()->playBgm(BGM_DOJO, true);
        close(CLOSE_DOJO);
    });
}
