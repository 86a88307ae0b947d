/*
 * Opens a list dialog over a copy of the given rewards. Creation leads through initWithCommodityId
 * to initWithRewards, which stores the list, runs init and then gives the list its scroll bar;
 * makeListLayer joins the panel and the row source, either of which a subclass can swap.
 */
#include "Dialog/BoardGame/SugorokuRewardGetListDialog.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Dialog/BoardGame/SugorokuRewardGetListDataSource.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

std::vector<RewardData> SugorokuRewardGetListDialog::s_rewards;

SugorokuRewardGetListDialog*
SugorokuRewardGetListDialog::createWithCommodityId(const std::vector<RewardData>& rewards)
{
    auto* dialog = new SugorokuRewardGetListDialog();
    if (!dialog->initWithCommodityId(rewards)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool SugorokuRewardGetListDialog::initWithCommodityId(const std::vector<RewardData>& rewards)
{
    return initWithRewards(rewards);
}

bool SugorokuRewardGetListDialog::initWithRewards(const std::vector<RewardData>& rewards)
{
    // The rewards go in before init, because the source reads its rows from the static list as
    // soon as a table asks.
    setRewardList(rewards);
    if (!init())
        return false;
    EventManager::dispatch(EventName::EVENT_UPDATE_COIN);
    EventManager::dispatch(EventName::EVENT_UPDATE_RUBY);
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

_ListDataSource* SugorokuRewardGetListDialog::makeDataSource()
{
    return new SugorokuRewardGetListDataSource();
}

engine::ui::TableView* SugorokuRewardGetListDialog::makeListLayer()
{
    // Without its panel there is no list, and no source is created either.
    AnimationPlayer* panel = settingPlayer(getListPart());
    if (!panel)
        return nullptr;
    return createListLayer(this, makeDataSource(), engine::ui::ScrollView::Direction::VERTICAL, panel);
}
