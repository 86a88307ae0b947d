/*
 * Draws the ranking rows from the static player ids of SugorokuRankingDialog. Each id is looked up
 * again in the ranking and friend holders when its cell is set, so a redraw picks up changed
 * records. Setting my own row also reports its index back to the dialog, which needs it to redraw
 * that row alone.
 */
#include "Dialog/BoardGame/SugorokuRankingDataSource.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "Data/SugorokuInfo.h"
#include "Dialog/BoardGame/SugorokuRankingDialog.h"
#include "UI/Player/AnimationPlayer.h"

#include <algorithm>

namespace {

constexpr int MAX_SHOWN_RANK = 999;

// Points into the dialog's rows, so it holds until the list is next rebuilt; null when the index
// is out of range.
const std::string* rowId(ssize_t idx)
{
    const auto& rows = SugorokuRankingDialog::getRows();
    return idx >= 0 && static_cast<size_t>(idx) < rows.size() ? &rows[static_cast<size_t>(idx)] : nullptr;
}

} // namespace

ssize_t SugorokuRankingDataSource::numberOfCellsInTableView(engine::ui::TableView* /*table*/)
{
    return static_cast<ssize_t>(SugorokuRankingDialog::getRows().size());
}

std::string SugorokuRankingDataSource::getAnmName(ssize_t idx)
{
    const std::string* id = rowId(idx);
    return id && GameManager::getInstance()->isMyPlayerId(*id)
               ? "set_user_sugorokurank/set_user_sugorokurank_own"
               : "set_user_sugorokurank/set_user_sugorokurank";
}

void SugorokuRankingDataSource::getBtnVec(std::vector<std::string>& parts)
{
    parts.emplace_back(SugorokuRankingDialog::CLOVER_BUTTON);
    parts.emplace_back(SugorokuRankingDialog::PROFILE_BUTTON);
}

void SugorokuRankingDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    const std::string* id = rowId(idx);
    if (!player || !id)
        return;
    const SugorokuPointRankingData* entry = SugorokuInfo::getInstance()->getSugorokuPointRankingData(*id);
    const FriendData* summary = FriendInfo::getInstance()->getFriendData(*id);
    // Both records are needed: the ranking gives rank and laps, the friend record the picture,
    // name, title and companions.
    if (!entry || !summary)
        return;
    const bool mine = GameManager::getInstance()->isMyPlayerId(*id);
    if (mine) {
        player->setPartVisible("set_usericon_usericon_2", false);
        // The dialog learns my row's index here and nowhere else; until my row has been drawn,
        // redrawMyRow does nothing.
        SugorokuRankingDialog::setMyRowIndex(idx);
    } else {
        player->setPartVisible("set_usericon_usericon_1", false);
    }
    CommonUtil::setPicture(player, summary, nullptr);
    CommonUtil::setUserName(player, summary->getUserName(), engine::Vec2(0, 0.5f), 22);
    CommonUtil::setTitleName(player, summary->getTitleId());
    CommonUtil::setOtomoPomu(player, summary->getMyPomuIdList());
    // Ranks above 999 are shown as 999, so 1500 reads 999; the order of the rows still goes by the
    // real rank.
    if (player->spriteOfPart("set_rank"))
        CommonUtil::setFestRank(player->playerOfPart("set_rank"), std::min(entry->getRank(), MAX_SHOWN_RANK));
    player->setSystemText("systemfont_goal_count",
                          CommonUtil::formatText(getLocalizedString("LS_MSG_FORMAT_CURRENTLY_ON_GOAL"),
                                                 {entry->getSugorokuLap()}),
                          20, engine::Color3B(124, 97, 74), 0);
    // My own row has no clover button at all, while a friend who can't be sent one now keeps it
    // disabled.
    if (mine)
        player->setPartVisible(SugorokuRankingDialog::CLOVER_BUTTON, false);
    else if (!FriendInfo::getInstance()->checkPresentClover(*id))
        player->enabledButtonForce(SugorokuRankingDialog::CLOVER_BUTTON, false);
}
