#include "Dialog/Stage/StageRankingDataSource.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "Data/StageInfo.h"
#include "Dialog/Stage/UiStageBaseDialog.h"
#include "UI/Player/AnimationPlayer.h"
#include "engine/ui/EditBox.h"

#include <algorithm>

namespace {

constexpr int RANK_SHOWN_MAX = 999;
constexpr int RANK_BADGE_MAX = 3;
constexpr float NAME_FONT_SIZE = 19.0f;
const engine::Color3B NAME_COLOR(240, 230, 200);

const ScoreRankData* rowAt(ssize_t idx)
{
    const std::vector<ScoreRankData>& rows = UiStageBaseDialog::getRankingRows();
    if (idx < 0 || static_cast<size_t>(idx) >= rows.size())
        return nullptr;
    return &rows[static_cast<size_t>(idx)];
}

} // namespace

engine::Size StageRankingDataSource::tableCellSizeForIndex(engine::ui::TableView*, ssize_t)
{
    return engine::Size(UiStageBaseDialog::RANKING_CELL_WIDTH, UiStageBaseDialog::RANKING_CELL_HEIGHT);
}

ssize_t StageRankingDataSource::numberOfCellsInTableView(engine::ui::TableView*)
{
    return static_cast<ssize_t>(UiStageBaseDialog::getRankingRows().size());
}

std::string StageRankingDataSource::getAnmName(ssize_t idx)
{
    const ScoreRankData* row = rowAt(idx);
    const int type = row ? row->getWorldRecordType() : UiStageBaseDialog::RANK_FRIEND;
    if (type == UiStageBaseDialog::RANK_MONTHLY_RECORD)
        return "set_user_1/set_user_monthly";
    if (type == UiStageBaseDialog::RANK_WORLD_RECORD)
        return "set_user_1/set_user_king";
    return "set_user_1/set_user_1";
}

void StageRankingDataSource::getBtnVec(std::vector<std::string>& parts, ssize_t idx)
{
    // The row in front is a record holder's, who is sent nothing; but without holders it is the first
    // friend's, who is sent clovers like every other friend.
    const ScoreRankData* row = rowAt(idx);
    if (idx != 0 || (row && row->getWorldRecordType() == UiStageBaseDialog::RANK_FRIEND))
        parts.emplace_back(UiStageBaseDialog::CLOVER_BUTTON);
    parts.emplace_back(UiStageBaseDialog::PROFILE_BUTTON);
}

void StageRankingDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    const ScoreRankData* row = rowAt(idx);
    if (!player || !row)
        return;
    FriendInfo* friends = FriendInfo::getInstance();
    const FriendData* friendData = friends->getFriendData(row->getPlayerId());
    const std::string& name = friendData ? friendData->getUserName() : row->getUserName();
    if (engine::ui::EditBox* box = CommonUtil::MakeEditBox(name, engine::Vec2(0.5f, 0.5f), NAME_FONT_SIZE, NAME_COLOR))
        player->addChildNode("systemfont", box, 0);
    CommonUtil::SetNumberCellRight(player->playerOfPart("num_set_right_num_ranking_scor_1"), row->getScore(), 4);

    const StageInfo* stages = GameManager::getInstance()->getStageInfo();
    switch (row->getWorldRecordType()) {
    case UiStageBaseDialog::RANK_FRIEND: {
        CommonUtil::HideParts(player, "ui_badge_rank_%d", 1, RANK_BADGE_MAX);
        const int rank = std::min(row->getRank(), RANK_SHOWN_MAX);
        if (rank >= 1 && rank <= RANK_BADGE_MAX) {
            player->setPartVisible("ui_badge_rank_none", false);
            player->setPartVisible("num_set_center_num_rank_1", false);
            player->setPartVisible("ui_badge_rank_" + std::to_string(rank), true);
        } else {
            CommonUtil::SetNumberCellCenter(player->playerOfPart("num_set_center_num_rank_1"), rank, 4);
        }
        if (GameManager::getInstance()->isMyPlayerId(row->getPlayerId())) {
            player->setPartVisible(UiStageBaseDialog::CLOVER_BUTTON, false);
            player->setPartVisible("set_usericon_usericon_2", false);
        } else {
            if (!friends->checkPresentClover(row->getPlayerId()))
                player->enabledButtonForce(UiStageBaseDialog::CLOVER_BUTTON, false);
            player->setPartVisible("set_usericon_usericon_1", false);
        }
        if (friendData)
            CommonUtil::setPicture(player, friendData, nullptr);
        break;
    }
    case UiStageBaseDialog::RANK_WORLD_RECORD:
        if (const WorldRecordPlayerData* holder = stages->getWorldRecordPlayer())
            CommonUtil::setPicture(player, holder, nullptr);
        break;
    case UiStageBaseDialog::RANK_MONTHLY_RECORD:
        if (const WorldRecordPlayerData* holder = stages->getMonthlyBestScorePlayer())
            CommonUtil::setPicture(player, holder, nullptr);
        break;
    default:
        break;
    }
}
