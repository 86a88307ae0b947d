#include "Dialog/Dojo/DojoGetRewardDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Data/FriendInfo.h"
#include "Dialog/Dojo/DojoGetRewardDataSource.h"
#include "Dialog/Dojo/DojoRankParts.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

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

void DojoGetRewardDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

bool DojoGetRewardDialog::init()
{
    _result = DojoInfo::getInstance()->getDojoSeasonFinishResult();
    if (!_result.flag)
        return false;
    if (!UiListBaseDialog::init())
        return false;

    AnimationPlayer* card = _mainPlayer && _mainPlayer->spriteOfPart("set_user_dojo-rank")
                                ? _mainPlayer->playerOfPart("set_user_dojo-rank")
                                : nullptr;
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

    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    if (auto* list = dynamic_cast<ListLayer*>(_list))
        list->updateData();
    if (_scrollBar)
        _scrollBar->refresh();
    return true;
}

engine::ui::TableView* DojoGetRewardDialog::makeListLayer()
{
    AnimationPlayer* panel =
        _mainPlayer && _mainPlayer->spriteOfPart(LIST_PART) ? _mainPlayer->playerOfPart(LIST_PART) : nullptr;
    if (!panel)
        return nullptr;
    return createListLayer(this, new DojoGetRewardDataSource(this), engine::ui::ScrollView::Direction::VERTICAL,
                           panel);
}
