#include "Dialog/Reward/RewardGetListDialog.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Dialog/Reward/RewardGetListDataSource.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

RewardGetListDialog* RewardGetListDialog::createWithCommodityId(const std::vector<RewardData*>& rows)
{
    auto* dialog = new RewardGetListDialog();
    if (!dialog->initWithCommodityId(rows)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool RewardGetListDialog::initWithCommodityId(const std::vector<RewardData*>& rows)
{
    std::vector<RewardData> copies;
    for (const RewardData* row : rows)
        if (row)
            copies.push_back(*row);
    return initWithRows(std::move(copies));
}

bool RewardGetListDialog::initWithRows(std::vector<RewardData> rows)
{
    _rows = std::move(rows);
    if (!UiListBaseDialog::init())
        return false;
    if (_list)
        _list->setBounceable(false);
    if (dispatchesUpdateEvents()) {
        EventManager::dispatch(EventName::EVENT_UPDATE_COIN);
        EventManager::dispatch(EventName::EVENT_UPDATE_RUBY);
    }
    setVisibleText();
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

AnimationPlayer* RewardGetListDialog::getLayout() const
{
    return _mainPlayer && _mainPlayer->spriteOfPart(getLayoutName()) ? _mainPlayer->playerOfPart(getLayoutName())
                                                                     : nullptr;
}

engine::ui::TableView* RewardGetListDialog::makeListLayer()
{
    AnimationPlayer* layout = getLayout();
    if (!layout)
        return nullptr;
    return createListLayer(this, makeDataSource(), engine::ui::ScrollView::Direction::VERTICAL, layout);
}

ListDataSource* RewardGetListDialog::makeDataSource()
{
    return new RewardGetListDataSource(&_rows);
}

void RewardGetListDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

void RewardGetListDialog::setVisibleText()
{
    AnimationPlayer* layout = getLayout();
    if (!layout)
        return;
    layout->setPartVisible("ui_txt_giftget_all", true);
    layout->setPartVisible("ui_dialog_txt_webstore_1", false);
    layout->setPartVisible("ui_dialog_txt_webstore_2", false);
    layout->setPartVisible("ui_dialog_txt_webstore_6", false);
}
