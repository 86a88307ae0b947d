/*
 * Presents the finished dojo season: the player's card with place, rank and belt, and a list with
 * the reward. init stores the season result first, because the card and the list's data source
 * both read from it, and shows the list last.
 */
#include "Dialog/Dojo/DojoGetRewardDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Data/FriendInfo.h"
#include "Dialog/Dojo/DojoGetRewardDataSource.h"
#include "Dialog/Dojo/DojoRankParts.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr const char* LIST_PART = "dlg_dojo_reward";
constexpr float NAME_SIZE = 22.0f;
constexpr float RANK_SIZE_EN = 24.0f;
constexpr float RANK_SIZE = 26.0f;

} // namespace

DojoGetRewardDialog* DojoGetRewardDialog::create()
{
    auto* dialog = new DojoGetRewardDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool DojoGetRewardDialog::init()
{
    _result = DojoInfo::getInstance()->getDojoSeasonFinishResult();
    // Without a finished season to report, init fails and create returns null, so callers must
    // expect that.
    if (!_result.flag)
        return false;
    if (!UiListBaseDialog::init())
        return false;

    AnimationPlayer* card = getPanel("set_user_dojo-rank");
    // Place, picture and names need both the card and the player's data; the rank label and belt
    // below depend only on the result.
    if (const PlayerData* me = GameManager::getInstance()->getMyPlayerData(); card && me) {
        DojoRankParts::setPlace(card, _result.rank);
        CommonUtil::setPicture(card, GameManager::getInstance()->getMyPlayerId(), me->getPictureId(),
                               me->getPictureIdFlg(), me->getTitleId(), "set_usericon_usericon_1", nullptr,
                               FriendInfo::FACEBOOK_FLG_OFF, false);
        CommonUtil::setUserName(card, me->getUserName(), engine::Vec2(0, 0.5f), NAME_SIZE);
        CommonUtil::setTitleName(card, me->getTitleId());
        CommonUtil::setOtomoPomu(card, me->getMyPomuData().getMyPomuIdList());
    }
    DojoRankParts::putLabel(card, "systemfont_dojo-rank", DojoRankParts::rankText(_result.dojoLevel),
                            DojoRankParts::isEnglish() ? RANK_SIZE_EN : RANK_SIZE);
    CommonUtil::setDojoBelt(card, _result.dojoLevel);

    showList();
    return true;
}

engine::ui::TableView* DojoGetRewardDialog::makeListLayer()
{
    // The source gets this dialog and reads the reward through getResult, so the result must be
    // stored before a row is drawn.
    return makeListIn(LIST_PART, new DojoGetRewardDataSource(this));
}
