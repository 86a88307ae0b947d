#include "Dialog/BoardGame/SugorokuPointGetListDialog.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Dialog/BoardGame/SugorokuPointGetListDataSource.h"
#include "Dialog/BoardGame/SugorokuRewardGetListDialog.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

namespace {
constexpr const char* LIST_PART = "dlg_sugoroku_point_get";
}

SugorokuPointGetListDialog* SugorokuPointGetListDialog::createWithRewardDataList(const std::vector<RewardData>& rewards)
{
    auto* dialog = new SugorokuPointGetListDialog();
    if (!dialog->initWithRewardDataList(rewards)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool SugorokuPointGetListDialog::initWithRewardDataList(const std::vector<RewardData>& rewards)
{
    SugorokuRewardGetListDialog::setRewardList(rewards);
    if (!init())
        return false;
    EventManager::dispatch(EventName::EVENT_UPDATE_COIN);
    EventManager::dispatch(EventName::EVENT_UPDATE_RUBY);
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

engine::ui::TableView* SugorokuPointGetListDialog::makeListLayer()
{
    AnimationPlayer* panel =
        _mainPlayer && _mainPlayer->spriteOfPart(LIST_PART) ? _mainPlayer->playerOfPart(LIST_PART) : nullptr;
    if (!panel)
        return nullptr;
    return createListLayer(this, new SugorokuPointGetListDataSource(), engine::ui::ScrollView::Direction::VERTICAL,
                           panel);
}
