/*
 * Works out from the last stage and the running events which bonuses are at stake, and draws them
 * as animated panels. checkReward() writes one flag per Reward into an array shared by the whole
 * file; isReward() and fillReminderContents() read that array, so they answer for the last check
 * and not for the present moment. init() runs the check before the base builds the dialog, so that
 * code called during the build finds fresh flags. The methods that fill a panel take no numbers
 * from the check: they ask the managers again.
 */
#include "Dialog/Stage/RemindDialog.h"

#include "App/GameData.h"
#include "App/GameLogData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/ResourcesManager.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/GogoPomuInfo.h"
#include "Data/PomuInfo.h"
#include "Dialog/Stage/StageRecordHolder.h"
#include "Master/GogoPomuRewardMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "engine/Label.h"

#include <algorithm>
#include <array>

namespace {

// Indexed by Reward. It belongs to no dialog, because the static checkReward() can be called with
// none open; a new check changes what every dialog of the family reads.
std::array<bool, RemindDialog::REWARD_COUNT> rewardFlags{};

constexpr int CLEAR_CP_SHOWN_MAX = 999;
// Both the clear campaign's tiers and the drum party's fever levels are drawn with parts numbered
// from 1 to this.
constexpr int BONUS_TIERS = 5;
const engine::Color3B TEXT_COLOR(255, 255, 255);
const engine::Color4B OUTLINE_COLOR(163, 93, 47, 255);
constexpr int OUTLINE_WIDTH = 3;

GameManager* manager()
{
    return GameManager::getInstance();
}

// The drum party running for the last stage. Null on trial stages and on maps other than normal
// and dojo; callers also test the result on those two, where no event may be running.
const EventData* drumPartyEvent()
{
    const GameData* game = manager()->getGameData();
    if (game->getIsTrialStage() || !(game->isNormalMap() || game->isDojoMap()))
        return nullptr;
    return manager()->getEventInfo()->getActiveEventDrumPartyData(game->getLastStageId());
}

// Of "<prefix>1" to "<prefix>5", only the tier of the count shows (the fifth for anything above 4).
void showBonusTier(AnimationPlayer* player, const std::string& prefix, int count)
{
    if (!player)
        return;
    // Count 3 shows tier 3 alone; count 7 equals no tier but is above 4, so tier 5 shows; count 0
    // hides all five.
    for (int tier = 1; tier <= BONUS_TIERS; ++tier) {
        const bool shown = tier == BONUS_TIERS ? count > BONUS_TIERS - 1 : count == tier;
        player->setPartVisible(prefix + std::to_string(tier), shown);
    }
}

} // namespace

bool RemindDialog::checkReward()
{
    rewardFlags.fill(false);
    GameManager* gm = manager();
    const GameData* game = gm->getGameData();
    const int lastStage = game->getLastStageId();

    // A campaign without points yet has nothing to lose, so it leaves the flag unset.
    const EventData* campaign = getContinueClearCpEventData();
    rewardFlags[CLEAR_CP] = campaign && campaign->getPoint() > 0;

    const GogoPomuInfo* gogo = gm->getGogoPomuInfo();
    rewardFlags[GOGO_POMU] = game->isNormalMap() && gogo && gogo->isOpenMission() && gogo->isTargetStage(lastStage) &&
                             gogo->getSerialClearCount() > 0;

    const PomuInfo* pomu = gm->getPomuInfo();
    // Both times are in milliseconds; the mission is over from the very millisecond of its end
    // date.
    const bool missionRuns = pomu && pomu->getOtomoPomuMissionEndDate() > gm->getRealCurrentTimeInMillisec();
    // The mission's own switch is asked on normal maps only; an event map qualifies without it.
    const bool missionMap = (game->isNormalMap() && pomu && pomu->getIsOtomoPomuMissionNormalMapValid()) ||
                            game->isEventMap();
    rewardFlags[OTOMO_MISSION] = missionRuns && missionMap && lastStage == stagerecords::progressStageId();

    const EventData* drum = drumPartyEvent();
    rewardFlags[DRUM_PARTY_FEVER] = drum && drum->getMaxPoint() > 0;
    // Points depend on the fever flag: without fever they are not flagged, even when above zero.
    rewardFlags[DRUM_PARTY_POINT] = rewardFlags[DRUM_PARTY_FEVER] && game->getEventDramPartyPoint() > 0;

    return std::any_of(rewardFlags.begin(), rewardFlags.end(), [](bool set) { return set; });
}

bool RemindDialog::isReward(Reward reward)
{
    // REWARD_COUNT is a legal enum value but one past the array's end, hence the range test before
    // the index.
    return reward >= 0 && reward < REWARD_COUNT && rewardFlags[reward];
}

const EventData* RemindDialog::getContinueClearCpEventData()
{
    const GameData* game = manager()->getGameData();
    if (game->isEventMap() || game->isDinnerMap() || game->getIsTrialStage() || game->isFestMap() ||
        game->isDojoMap() || game->isCraftMap())
        return nullptr;
    return manager()->getEventInfo()->getActiveEventSerialCountData(game->getLastStageId());
}

bool RemindDialog::init()
{
    checkReward();
    return BaseDialog::init();
}

void RemindDialog::fillReminderContents(AnimationPlayer* player, int kinds)
{
    if (!player)
        return;
    // Counts the contents filled, not the kinds tried, so there is no gap: with just GOGO_POMU and
    // DRUM_PARTY_FEVER set and `kinds` 4, they land in content_1 and content_2; with `kinds` 3
    // only the first is drawn.
    int filled = 0;
    // The cap at REWARD_COUNT keeps the index inside the array; zero or a negative `kinds` fills
    // nothing.
    for (int kind = 0; kind < std::min<int>(kinds, REWARD_COUNT) && filled < 2; ++kind) {
        if (!rewardFlags[kind])
            continue;
        ++filled;
        engine::Node* node = player->spriteOfPart("content_" + std::to_string(filled));
        switch (kind) {
        case CLEAR_CP:
            setBonusClearCp(node);
            break;
        case GOGO_POMU:
            setBonusGogoPomu(node);
            break;
        case OTOMO_MISSION:
            setBonusOtomoMission(node);
            break;
        case DRUM_PARTY_FEVER:
            setDramPartyFever(node);
            break;
        // Only DRUM_PARTY_POINT gets here, as the loop ends below REWARD_COUNT.
        default:
            setDramPartyEventPoint(node);
            break;
        }
    }
}

AnimationPlayer* RemindDialog::addContent(engine::Node* node, const std::string& animation)
{
    if (!node)
        return nullptr;
    AnimationPlayer* content = AnimationPlayer::create(getDataKey());
    if (!content)
        return nullptr;
    content->ss::Player::play(animation, 1);
    node->addChild(content);
    return content;
}

void RemindDialog::setContentText(AnimationPlayer* content, const std::string& part, const std::string& text,
                                  float size)
{
    engine::Label* label =
        content->setTTFText(part, text, AnimationPlayer::getLanguageFont(), size, TEXT_COLOR, 1, 1);
    if (label)
        label->enableOutline(OUTLINE_COLOR, OUTLINE_WIDTH);
}

void RemindDialog::setBonusClearCp(engine::Node* node)
{
    AnimationPlayer* content = addContent(node, "layout_continue_content_rakuraku/rakuraku");
    if (!content)
        return;
    const EventData* campaign = getContinueClearCpEventData();
    // No campaign counts as 0, and 1200 shows as 999. The tier below is taken from the same
    // clamped count.
    const int count = std::clamp(campaign ? campaign->getPoint() : 0, 0, CLEAR_CP_SHOWN_MAX);
    CommonUtil::SetNumberCellCenter(content->playerOfPart("num_set_center_clearcp"), count, 5);
    showBonusTier(content, "layout_clearcp_bonus_", count);
}

void RemindDialog::setBonusGogoPomu(engine::Node* node)
{
    AnimationPlayer* content = addContent(node, "layout_continue_content_gogo/gogo");
    const GogoPomuInfo* gogo = manager()->getGogoPomuInfo();
    if (!content || !gogo)
        return;
    CommonUtil::SetNumberCellCenter(content->playerOfPart("num_set_center_clearcp"), gogo->getSerialClearCount(), 5);
    setContentText(content, "ui_systemfont_participant", std::to_string(gogo->getPlayerNum()), 28);
    setContentText(content, "ui_systemfont_failure", std::to_string(gogo->getFailedPlayerNum()), 28);
    const int type = gogo->getGogoPomuType();
    if (AnimationPlayer* reward = content->playerOfPart("layout_gogo_reward")) {
        static const char* const CELLS[] = {"ui_dialog_continue_reward_a", "ui_dialog_continue_reward_b",
                                            "ui_dialog_continue_reward_c"};
        // The type counts from 1 and the array from 0, so type 2 picks the "_b" cell. A type
        // outside 1 to 3 leaves the part's cell as it is.
        if (type >= 1 && type <= 3)
            reward->setPartCell("ui_dialog_continue_reward_b", "ui_continue_renewal", CELLS[type - 1]);
        // Types 1 and 2 carry an amount, shown as 0 when the master row is missing; type 3 shows
        // the gardening text instead.
        if (type == 1 || type == 2) {
            const GogoPomuRewardMast* row = gogo->getGogoPomuRewardMastOne(type);
            setContentText(reward, "ui_systemfont_reward", CommonUtil::separate(row ? row->amount : 0), 19);
        }
    }
    content->setPartVisible("ui_txt_continue_gogo_gardening", type == 3);
}

void RemindDialog::setBonusOtomoMission(engine::Node* node)
{
    AnimationPlayer* content = addContent(node, "layout_continue_content_otomo/otomo");
    if (!content)
        return;
    const PlayerData* me = manager()->getMyPlayerData();
    // Without player data or a picture the placeholder texture stays.
    if (engine::Texture2D* picture =
            me ? ResourcesManager::getInstance()->getPomuTexture(me->getFirstMyPomuId(), false) : nullptr)
        content->changeAllPlayerCellMapTexture("ch_dummy", picture);
    setContentText(content, "ui_systemfont_otomo_count",
                   CommonUtil::separate(manager()->getGameLogData()->getDeleteFirstMyPomuCount()), 46);
}

void RemindDialog::setDramPartyFever(engine::Node* node)
{
    AnimationPlayer* content = addContent(node, "layout_continue_content_dramparty/dramparty_fever");
    if (!content)
        return;
    const EventData* drum = drumPartyEvent();
    const int fever = drum ? drum->getMaxPoint() : 0;
    // An exact match, unlike showBonusTier(): a fever of 0 or above 5 shows no level at all.
    for (int level = 1; level <= BONUS_TIERS; ++level)
        content->setPartVisible("layout_dramfever_" + std::to_string(level), fever == level);
}

void RemindDialog::setDramPartyEventPoint(engine::Node* node)
{
    AnimationPlayer* content = addContent(node, "layout_continue_content_dramparty/dramparty_point");
    if (!content)
        return;
    // The event is asked for again, so points still held by the game data read 0 once no drum
    // party runs.
    const int points = drumPartyEvent() ? manager()->getGameData()->getEventDramPartyPoint() : 0;
    setContentText(content, "ui_systemfont_dramparty_point", CommonUtil::separate(points), 46);
}
