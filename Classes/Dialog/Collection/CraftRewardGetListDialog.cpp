/*
 * Shows the ranking rewards received, then tells the player about those already owned.
 * initWithRank builds the dialog, copies the holder's rewards into a static list while noting
 * owned medals and pictures in two flags, and reloads the table. opened turns the flags into
 * notices, and closed empties the list. That list is one for all instances, so each build starts
 * by clearing it.
 */
#include "Dialog/Collection/CraftRewardGetListDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Core/ResourcesManager.h"
#include "Data/CraftInfo.h"
#include "Dialog/Collection/CraftRewardListDataSource.h"
#include "Dialog/Profile/ProfilePictureRewardGetDialog.h"
#include "UI/CommonDialog.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

namespace {

constexpr const char* LIST_PART = "dlg_craftreward_get";

} // namespace

std::vector<CraftRewardData> CraftRewardGetListDialog::s_rewards;

CraftRewardGetListDialog* CraftRewardGetListDialog::createWithRank(int craftItemId, int rank)
{
    auto* dialog = new CraftRewardGetListDialog();
    if (!dialog->initWithRank(craftItemId, rank)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void CraftRewardGetListDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

bool CraftRewardGetListDialog::initWithRank(int craftItemId, int rank)
{
    // Without game data the event id stays empty and the build goes on.
    if (const GameData* play = GameManager::getInstance()->getGameData())
        _eventId = play->getLastEventId();
    _craftItemId = craftItemId;
    _rank = rank;
    if (!init())
        return false;
    if (_list)
        _list->setBounceable(false);

    // Copies: the amounts shown are this dialog's, the holder keeps what the server sent.
    s_rewards.clear();
    for (const CraftRewardData* reward :
         CraftInfo::getInstance()->getCraftGetRewardList(REWARD_TYPE_RANKING)) {
        CraftRewardData shown;
        shown.set(reward->getRewardType(), reward->getCommodityId(), reward->getParamId(),
                  reward->getAmount());
        // Commodity 1502 with amount 0 is stored as 1 and turns _pictureNew false; with amount 1
        // it passes unchanged and the flag stays true. Any other commodity keeps its 0.
        if (shown.getAmount() == 0 && shown.getCommodityId() == COMMODITY_MEDAL) {
            shown.setAmount(1);
            _medalNew = false;
        } else if (shown.getAmount() == 0 && shown.getCommodityId() == COMMODITY_PICTURE) {
            shown.setAmount(1);
            _pictureNew = false;
        }
        s_rewards.push_back(shown);
    }

    if (AnimationPlayer* panel = _mainPlayer && _mainPlayer->spriteOfPart(LIST_PART)
                                     ? _mainPlayer->playerOfPart(LIST_PART)
                                     : nullptr) {
        if (engine::Texture2D* texture = ResourcesManager::getInstance()->getCraftItTexture())
            panel->changeCellMapTexture("ui_dummy_craft_it", texture);
        if (panel->spriteOfPart("set_rank"))
            CommonUtil::setFestRank(panel->playerOfPart("set_rank"), rank);
    }
    // The list was made before the rewards were copied, so it has to count its rows again.
    if (auto* list = dynamic_cast<ListLayer*>(_list))
        list->updateData();
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

// Null when the panel part is absent; initWithRank then carries on without a list or scroll bar.
engine::ui::TableView* CraftRewardGetListDialog::makeListLayer()
{
    AnimationPlayer* panel =
        _mainPlayer && _mainPlayer->spriteOfPart(LIST_PART) ? _mainPlayer->playerOfPart(LIST_PART) : nullptr;
    if (!panel)
        return nullptr;
    // The source keeps a pointer to the static list, so it can be made while that list is still
    // empty.
    return createListLayer(this, new CraftRewardListDataSource(), engine::ui::ScrollView::Direction::VERTICAL,
                           panel);
}

void CraftRewardGetListDialog::opened()
{
    UiListBaseDialog::opened();
    // A flag records only that some owned medal came, so several of them still give one notice.
    // Both notices can follow one opening, the medal's being requested first.
    if (!_medalNew)
        CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_CHANGE_RUBY"),
                                        getLocalizedString("LS_TEXT_CHANGE_RUBY"), CommonDialog::TYPE_CLOSE,
                                        nullptr);
    if (!_pictureNew)
        openDialogToFront(ProfilePictureRewardGetDialog::createWithPictureId(0, 0), nullptr);
}

void CraftRewardGetListDialog::closed()
{
    UiListBaseDialog::closed();
    // Emptied but not destroyed: the source's pointer stays valid and it reports 0 rows from here
    // on.
    s_rewards.clear();
}
