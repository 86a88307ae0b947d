/*
 * Draws ranks, places and user details onto whichever animation player is handed in, and keeps no
 * state of its own. setRankingRow is the composite: it fills a whole row through setPlace,
 * rankText and putLabel, while the dialogs also call the smaller helpers directly. The drawing
 * functions accept a null player and then do nothing.
 */
#include "Dialog/Dojo/DojoRankParts.h"

#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/LocalizedManager.h"
#include "Data/DojoRankingData.h"
#include "Data/FriendData.h"
#include "UI/PictureIconSprite.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Label.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int LANG_ENGLISH = 2;
constexpr int NUMBER_RANK = 7;
constexpr int NUMBER_PLACE = 4;
constexpr float NAME_SIZE = 22.0f;
constexpr float ROW_RANK_SIZE_EN = 24.0f;
constexpr float ROW_RANK_SIZE = 26.0f;
const char* const PLACE_BADGES[] = {"ui_badge_rank_1", "ui_badge_rank_2", "ui_badge_rank_3"};

} // namespace

bool DojoRankParts::isEnglish()
{
    return LocalizedManager::getInstance()->getLangId() == LANG_ENGLISH;
}

// Outside English only the first rank has a word of its own: 1 gives "初段" and 5 gives "5段".
// English has no such exception, so 1 gives "1 rank".
std::string DojoRankParts::rankText(int dojoLevel)
{
    if (isEnglish())
        return commonutil::partName("%d rank", dojoLevel);
    return dojoLevel == 1 ? "初段" : commonutil::partName("%d段", dojoLevel);
}

std::string DojoRankParts::seasonText(const std::string& round)
{
    return CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_DOJO_SEASON"), {round});
}

engine::Label* DojoRankParts::putLabel(AnimationPlayer* player, const std::string& part, const std::string& text,
                                       float size, const engine::Color3B& color)
{
    AnimationPartSprite* sprite = player ? player->spriteOfPart(part) : nullptr;
    if (!sprite)
        return nullptr;
    engine::Label* label = CommonUtil::MakeLabel(text, engine::Vec2(0.5f, 0.5f), size, color);
    if (label)
        sprite->addChild(label);
    return label;
}

void DojoRankParts::setRank(AnimationPlayer* player, int dojoLevel)
{
    if (!player)
        return;
    // Each part is set to shown or hidden, so a second call on the same player leaves nothing of
    // the earlier rank. Rank 5 shows the number and the unit and hides both texts.
    player->setPartVisible("ui_dojo_txt_rank-entry", dojoLevel < 1);
    player->setPartVisible("ui_dojo_txt_rank-first-jp", dojoLevel == 1);
    player->setPartVisible("num_set_dojo_rank", dojoLevel >= 2);
    player->setPartVisible("ui_dojo_txt_unit", dojoLevel >= 1);
    if (dojoLevel >= 2)
        CommonUtil::SetNumberCellCenter(player->playerOfPart("num_set_dojo_rank"), dojoLevel, NUMBER_RANK);
}

void DojoRankParts::setUserIcon(AnimationPlayer* player, int pictureId, int pictureIdFlg, int titleId)
{
    if (!player)
        return;
    if (engine::Sprite* picture = PictureIconSprite::createProfilePictureSprite(pictureId, pictureIdFlg)) {
        player->changeNullPart("usericon");
        player->addChildNode("usericon", picture, 0);
    }
    // The dummy is hidden even when no picture could be made.
    player->setPartVisible("ui_usericon_dummy", false);
    CommonUtil::setTitleMedal(player, titleId);
}

void DojoRankParts::setPlace(AnimationPlayer* player, int place)
{
    if (!player)
        return;
    const bool badge = place >= 1 && place <= 3;
    // All three badges are set on each call, so a player used again for another place drops its
    // old badge.
    for (int n = 1; n <= 3; ++n)
        player->setPartVisible(PLACE_BADGES[n - 1], place == n);
    player->setPartVisible("num_rank", !badge);
    player->setPartVisible("ui_badge_rank_none", !badge);
    // Place 2 shows its badge and skips this; 57 is passed on as 57, and 1500 as 999. Only the
    // upper end is limited, so a place of 0 goes through as 0.
    if (!badge)
        CommonUtil::SetNumberCellCenter(player->playerOfPart("num_set_center_num_rank_1"),
                                        std::min(place, MAX_SHOWN_PLACE), NUMBER_PLACE);
}

void DojoRankParts::setRankingRow(AnimationPlayer* player, const DojoRankingData& entry, const FriendData* summary)
{
    if (!player)
        return;
    setPlace(player, entry.getRank());
    std::string name;
    int titleId = 0;
    std::vector<int> companions;
    // Only the picture is drawn inside this branch. Name, title and companions are just collected
    // here and drawn below, with or without a summary.
    if (summary) {
        // A deleted account loses only its name here; its title, companions and picture are still
        // used.
        name = summary->getDeleteAccountFlag() != 0 ? getLocalizedString("LS_TEXT_NO_RELEVANT_ACCOUNTS")
                                                   : summary->getUserName();
        titleId = summary->getTitleId();
        companions = summary->getMyPomuIdList();
        CommonUtil::setPicture(player, summary, nullptr);
    }
    CommonUtil::setUserName(player, name, engine::Vec2(0, 0.5f), NAME_SIZE);
    CommonUtil::setTitleName(player, titleId);
    CommonUtil::setOtomoPomu(player, companions);
    // Rank and belt come from the ranking entry, not the summary, so they are drawn for a player
    // without one too.
    putLabel(player, "systemfont_dojo-rank", rankText(entry.getDojoLevel()),
             isEnglish() ? ROW_RANK_SIZE_EN : ROW_RANK_SIZE);
    CommonUtil::setDojoBelt(player, entry.getDojoLevel());
}
