/*
 * Turns a server reply into a save summary and draws such a summary onto an animation part.
 * readSummary fills a ProfileData, and drawSummary puts its values as texts on the null parts of
 * the nested player. Both work only on what they are handed, so a caller can read several
 * summaries and draw each into a part of its own.
 */
#include "Dialog/Profile/ProfileConnectBaseDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/JsonUtil.h"
#include "Data/StageInfo.h"
#include "Master/StageMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Label.h"
#include "engine/ui/EditBox.h"

namespace {

const engine::Color3B SUMMARY_COLOR(124, 97, 74);

// A part the animation does not have, or a text that is null, is passed over, so one gap does not
// stop the texts after it.
void putText(AnimationPlayer* summary, const std::string& part, engine::Node* text)
{
    AnimationPartSprite* holder = summary->getNullPartSprite(part);
    if (holder && text)
        holder->addChild(text);
}

} // namespace

PlayerData* ProfileConnectBaseDialog::myPlayer()
{
    return GameManager::getInstance()->getMyPlayerData();
}

// Each field is read with a fallback of 0 or an empty name; the profile fields not read here keep
// their defaults.
ProfileData ProfileConnectBaseDialog::readSummary(const rapidjson::Value& object)
{
    ProfileData summary;
    summary.totalLoginDays = JsonUtil::ExtractInt(object, "totalLoginDays", 0);
    summary.stageId = JsonUtil::ExtractInt(object, "stageId", 0);
    summary.stageFlagCount = JsonUtil::ExtractInt(object, "stageFlagCount", 0);
    summary.stageGreatFlagCount = JsonUtil::ExtractInt(object, "stageGreatFlagCount", 0);
    summary.stageRainbowFlagCount = JsonUtil::ExtractInt(object, "stageRainbowFlagCount", 0);
    summary.ruby = JsonUtil::ExtractInt(object, "ruby", 0);
    summary.coin = JsonUtil::ExtractInt(object, "coin", 0);
    summary.userName = JsonUtil::ExtractString(object, "userName", "");
    return summary;
}

void ProfileConnectBaseDialog::drawSummary(AnimationPlayer* player, const std::string& part,
                                           const ProfileData& summary)
{
    AnimationPlayer* target = player ? player->playerOfPart(part) : nullptr;
    if (!target)
        return;
    const engine::Vec2 left(0, 0.5f);
    const auto label = [&left](int value) {
        return CommonUtil::MakeLabel(std::to_string(value), left, SUMMARY_FONT_SIZE, SUMMARY_COLOR);
    };
    putText(target, "systemfont_name", CommonUtil::MakeEditBox(summary.userName, left, SUMMARY_FONT_SIZE, SUMMARY_COLOR));
    putText(target, "systemfont_coin", label(summary.coin));
    putText(target, "systemfont_ruby", label(summary.ruby));
    putText(target, "systemfont_login", label(summary.totalLoginDays));
    // A stage id without master data is drawn as stage 0 rather than read through a null pointer.
    const StageMast* stage = StageInfo::getInstance()->GetStageMast(summary.stageId);
    putText(target, "systemfont_stage", label(stage ? stage->stageNumber : 0));
    // One figure stands for all three counts: 3 flags, 2 great flags and 1 rainbow flag show as 6.
    putText(target, "systemfont_flag",
            label(summary.stageFlagCount + summary.stageGreatFlagCount + summary.stageRainbowFlagCount));
}
