/*
 * Runs the ranking and the tappable state of a dialog that frames a stage. initWithStageId empties
 * the shared row lists, draws the stage number and sets how many steps must finish before taps are
 * accepted. In the ordinary modes it also requests the stage's scores; on the reply updateList
 * refills the rows from the stage holder, reloads the list and moves it to my row, and
 * checkAndSetTappable counts the step off. tableCellTouched turns a cell index back into an entry
 * of those same rows, so the list and the rows must keep one order.
 */
#include "Dialog/Stage/UiStageBaseDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/EventName.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "Data/StageInfo.h"
#include "Dialog/Map/PresentBaseDialog.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "Dialog/Profile/ProfileOtherDialog.h"
#include "Dialog/Stage/RewardRankingDataSource.h"
#include "Dialog/Stage/StageDinnerRankingDataSource.h"
#include "Dialog/Stage/StageRankingDataSource.h"
#include "Master/StageMast.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"

#include <algorithm>

namespace {
constexpr const char* RANKING_PART = "scroll_ranking";
constexpr const char* STAGE_NUMBER_PART = "num_set_l_num_prepare_stage_1";
constexpr int STAGE_NUMBER_TYPE = 5;
} // namespace

std::vector<ScoreRankData>& UiStageBaseDialog::getRankingRows()
{
    static std::vector<ScoreRankData> rows;
    return rows;
}

std::vector<int>& UiStageBaseDialog::getFestRewardRankRows()
{
    static std::vector<int> rows;
    return rows;
}

AnimationPlayer* UiStageBaseDialog::getRankingPlayer()
{
    return _mainPlayer ? _mainPlayer->playerOfPart(RANKING_PART) : nullptr;
}

bool UiStageBaseDialog::initWithStageId(int stageId, ECreateCode code)
{
    // Emptied first, or the rows of an earlier stage dialog would still be there until this
    // stage's reply arrives.
    getRankingRows().clear();
    getFestRewardRankRows().clear();
    // Set ahead of the base init, because makeListLayer and the subclasses' name getters can read
    // the id while the dialog is being built.
    _stageId = stageId;
    if (!UiListBaseDialog::initWithCode(code))
        return false;
    GameManager* manager = GameManager::getInstance();

    if (!isFestMode() && !isDojoMode() && !isCraftMode() && !isSugorokuMode()) {
        int number = 0;
        // A trial stage shows the player's own trial number for it. Without player data, or
        // without a master row in the normal case, the number drawn is 0.
        if (isTrialMode()) {
            const PlayerData* me = manager->getMyPlayerData();
            number = me ? me->getTrialPlayerStageNo(stageId) : 0;
        } else if (const StageMast* row = manager->getStageMast(stageId)) {
            number = row->stageNumber;
        }
        AnimationPlayer* layout = getLayout();
        if (layout && layout->spriteOfPart(STAGE_NUMBER_PART))
            CommonUtil::SetNumberCellCenter(layout->playerOfPart(STAGE_NUMBER_PART), number, STAGE_NUMBER_TYPE);
    }

    // A boss mission or a retry hides the ranking and requests none, so the opening is the one
    // step left to wait for.
    if (manager->hasBossMission(stageId) || isSendResultRetry()) {
        _pendingLoadCount = 1;
        if (_mainPlayer)
            _mainPlayer->setPartVisible(RANKING_PART, false);
        return true;
    }
    if (isTrialMode() || isFestMode() || isDojoMode() || isCraftMode() || isSugorokuMode()) {
        _pendingLoadCount = 1;
    } else {
        // Two steps finish in either order, the opening and the ranking reply. The count is set
        // before the request so that even an immediate reply would find it in place.
        _pendingLoadCount = 2;
        std::weak_ptr<bool> alive = getAliveHandle();
        manager->reqStageScoreRanking(
            [this, alive](HttpData*) {
                // The reply can arrive after the dialog is gone, so the handle is tested before
                // any member is touched.
                if (alive.expired())
                    return;
                updateList();
                checkAndSetTappable();
            },
            stageId);
        if (_mainPlayer && _mainPlayer->spriteOfPart(RANKING_PART)) {
            AnimationPlayer* ranking = getRankingPlayer();
            makeButton(ranking, "button_rank_rank_scroll_l_1", [this](AnimationPartSprite*) { scrollRankingLeft(); });
            makeButton(ranking, "button_rank_rank_scroll_r_1", [this](AnimationPartSprite*) { scrollRankingRight(); });
        }
    }
    _eventManager.addListener(EventName::EVENT_UPDATE_FRIEND, [this](engine::EventCustom*) { updateList(); });
    return true;
}

engine::ui::TableView* UiStageBaseDialog::makeListLayer()
{
    ListDataSource* source = nullptr;
    // The order matters: a festival takes its reward rows before the boss check is reached, and
    // the dinner map is asked about only after both.
    if (isFestMode())
        source = new RewardRankingDataSource();
    else if (GameManager::getInstance()->hasBossMission(_stageId))
        return nullptr;
    else if (GameManager::getInstance()->getGameData()->isDinnerMap())
        source = new StageDinnerRankingDataSource();
    else
        source = new StageRankingDataSource();
    AnimationPlayer* ranking = _mainPlayer && _mainPlayer->spriteOfPart(RANKING_PART) ? getRankingPlayer() : nullptr;
    if (!ranking) {
        // No list takes the source over on this path, so it is deleted here.
        delete source;
        return nullptr;
    }
    return createListLayer(this, source, engine::ui::ScrollView::Direction::HORIZONTAL, ranking);
}

void UiStageBaseDialog::updateList()
{
    std::vector<ScoreRankData>& rows = getRankingRows();
    // Rebuilt from nothing on each call, so a friend update that follows the ranking reply adds no
    // row twice.
    rows.clear();
    const StageInfo* stages = GameManager::getInstance()->getStageInfo();
    const std::pair<const WorldRecordPlayerData*, ERankType> holders[] = {
        {stages->getWorldRecordPlayer(), RANK_WORLD_RECORD},
        {stages->getMonthlyBestScorePlayer(), RANK_MONTHLY_RECORD}};
    for (const auto& [holder, type] : holders) {
        if (!holder)
            continue;
        ScoreRankData row;
        // Both record holders get rank 1 and stand before the friends, world record first. The
        // name is kept in the row because a holder need not be a friend.
        row.set(type, holder->getPlayerId(), holder->getScore(), 1);
        row.setUserName(holder->getUserName());
        rows.push_back(row);
    }
    FriendInfo* friends = FriendInfo::getInstance();
    for (const auto& entry : stages->getFriendRankingList()) {
        // An entry whose player the friend holder cannot find gets no row.
        if (!entry || !friends->getFriendData(entry->getPlayerId()))
            continue;
        ScoreRankData row;
        row.set(RANK_FRIEND, entry->getPlayerId(), entry->getScore(), entry->getRank());
        rows.push_back(row);
    }
    if (rows.empty()) {
        if (_mainPlayer)
            _mainPlayer->setPartVisible(RANKING_PART, false);
        return;
    }
    if (auto* list = dynamic_cast<ListLayer*>(_list)) {
        // Reloaded first, because the offset is worked out from the positions of the new rows.
        list->reloadData();
        setOffsetMyScoreRight();
    }
}

void UiStageBaseDialog::setOffsetMyScoreRight()
{
    auto* list = dynamic_cast<ListLayer*>(_list);
    if (!list)
        return;
    const std::vector<ScoreRankData>& rows = getRankingRows();
    GameManager* manager = GameManager::getInstance();
    const auto mine = std::find_if(rows.begin(), rows.end(),
                                   [manager](const ScoreRankData& row) { return manager->isMyPlayerId(row.getPlayerId()); });
    if (mine == rows.end())
        return;
    const float start = list->getOffsetFromIndex(mine - rows.begin()).x;
    // In a view 588 wide, a row starting at 784 gives 588 - 784 - 196 = -392, which puts its right
    // edge on the view's. A row starting at 196 gives 196, which is cut to 0 below so that no gap
    // opens on the left.
    const float x = list->getViewSize().width - start - RANKING_CELL_WIDTH;
    list->setContentOffset(engine::Vec2(std::min(x, 0.0f), 0), false);
}

void UiStageBaseDialog::scrollRankingLeft()
{
    if (!_list)
        return;
    // Drops what is left of a drag's scroll distance, so that it does not work against the timed
    // move.
    _list->setScrollDistance(engine::Vec2(0, 0));
    // Offset 0 is the left end: from -100 one step would give 96, so the move stops at 0.
    const float x = std::min(_list->getContentOffset().x + RANKING_CELL_WIDTH, 0.0f);
    _list->setContentOffsetInDuration(engine::Vec2(x, 0), CommonUtil::FrameToSec(SCROLL_FRAMES));
}

void UiStageBaseDialog::scrollRankingRight()
{
    if (!_list)
        return;
    _list->setScrollDistance(engine::Vec2(0, 0));
    const float containerWidth = _list->getContainer() ? _list->getContainer()->getContentSize().width : 0.0f;
    // The right end is the most negative offset: a view of 588 over a container of 980 gives -392,
    // so steps from 0 go to -196, then -392, and stay there. Content narrower than the view gives
    // 0 and does not move.
    const float end = std::min(_list->getViewSize().width - containerWidth, 0.0f);
    const float x = std::max(_list->getContentOffset().x - RANKING_CELL_WIDTH, end);
    _list->setContentOffsetInDuration(engine::Vec2(x, 0), CommonUtil::FrameToSec(SCROLL_FRAMES));
}

void UiStageBaseDialog::checkAndSetTappable()
{
    // The check keeps an extra call from taking the count below zero; such a call just makes the
    // dialog tappable again.
    if (_pendingLoadCount > 0)
        --_pendingLoadCount;
    if (_pendingLoadCount == 0)
        setTapable(true);
}

void UiStageBaseDialog::setEnabledAllButtonAction(bool enabled)
{
    UiListBaseDialog::setEnabledAllButtonAction(enabled);
    // Remembered because the clover button of a row is handled in tableCellTouched, which reads
    // this flag itself.
    _buttonsActionEnabled = enabled;
    if (!_list)
        return;
    if (enabled)
        _list->resume();
    else
        _list->pause();
}

void UiStageBaseDialog::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell* cell)
{
    auto* row = dynamic_cast<ListViewCell*>(cell);
    if (!row)
        return;
    const std::string touched = row->getTouchedButton();
    // Cleared as soon as it is read, before the early returns, so that a later touch of the cell
    // does not find an old button name.
    row->setTouchedButton("");
    const std::vector<ScoreRankData>& rows = getRankingRows();
    const ssize_t idx = cell->getIdx();
    // The shared rows can shrink between the drawing of a cell and its touch, so the index is
    // checked against their present size.
    if (!isTapable() || idx < 0 || static_cast<size_t>(idx) >= rows.size())
        return;
    // A copy, so that the entry stays valid if the shared rows are rebuilt.
    const ScoreRankData rank = rows[static_cast<size_t>(idx)];
    FriendInfo* friends = FriendInfo::getInstance();
    const FriendData* friendData = friends->getFriendData(rank.getPlayerId());

    if (touched == CLOVER_BUTTON && _buttonsActionEnabled) {
        if (!friendData)
            return;
        std::weak_ptr<bool> alive = getAliveHandle();
        friends->reqPresentClover(friendData->getPlayerId(), [this, alive, idx] {
            if (alive.expired())
                return;
            openDialogToFront(CloverPresentDoneDialog::create(), [this, idx](EResultCode) {
                // The row's player is looked up only when the dialog closes, and may be null by
                // then; if present, its clover button is switched off.
                if (AnimationPlayer* player = getDataSourcePlayer(idx))
                    player->enabledButtonForce(CLOVER_BUTTON, false);
            });
        });
        return;
    }
    if (touched != PROFILE_BUTTON)
        return;
    const StageInfo* stages = GameManager::getInstance()->getStageInfo();
    BaseDialog* profile = nullptr;
    if (GameManager::getInstance()->isMyPlayerId(rank.getPlayerId()))
        profile = ProfileDialog::create();
    else if (rank.getWorldRecordType() == RANK_MONTHLY_RECORD)
        profile = ProfileOtherDialog::createWithSimplePlayerData(stages->getMonthlyBestScorePlayer());
    else if (rank.getWorldRecordType() == RANK_WORLD_RECORD)
        profile = ProfileOtherDialog::createWithSimplePlayerData(stages->getWorldRecordPlayer());
    else if (friendData)
        profile = ProfileFriendDialog::createWithFriendData(friendData);
    if (profile)
        openDialogToFrontIfTapable(profile, nullptr);
}
