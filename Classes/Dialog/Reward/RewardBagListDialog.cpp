/*
 * Builds the dialog that lists a reward bag's contents above or beside a text naming a stage
 * number. The kind picks the animation, the motion and the layout part, and that layout part then
 * carries both the list and the text. Init stores the inputs, lets the base class build the
 * dialog, works out the number to show and only then writes the text. The list's data source reads
 * the dialog's own copy of the rewards.
 */
#include "Dialog/Reward/RewardBagListDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Data/EventStageInfo.h"
#include "Dialog/Reward/RewardBagListDataSource.h"
#include "Master/EventStageMast.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"
#include "UI/ScrollBarView.h"

#include "engine/Label.h"

namespace {

constexpr int SECOND_DESIGN = 2;

} // namespace

RewardBagListDialog* RewardBagListDialog::createWithRewardBagData(int kind, int stageValue,
                                                                  const std::vector<RewardBagData>& rewards)
{
    // A failed init deletes the dialog here, since it is not yet in the autorelease pool; only a
    // finished one is autoreleased.
    auto* dialog = new RewardBagListDialog();
    if (!dialog->initWithRewardBagData(kind, stageValue, rewards)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool RewardBagListDialog::initWithRewardBagData(int kind, int stageValue, const std::vector<RewardBagData>& rewards)
{
    // The fields are set before the base init because the animation and motion names depend on
    // _kind, and makeListLayer gives the data source the address of _rewards.
    _kind = kind;
    _stageValue = stageValue;
    _shownStageValue = stageValue;
    _rewards = rewards;
    // The rows come from the gift list's file, which stays loaded.
    AnimationResourceManager::getInstance()->addData("ui/ui_menu_giftlist.ssbp");
    if (!UiListBaseDialog::init())
        return false;
    if (_list)
        _list->setBounceable(false);
    const GameData* play = GameManager::getInstance()->getGameData();
    // On an event map a stage value of 1203 whose row has stageNumber 7 is shown as 7. Without a
    // row, or off an event map, the given value is shown unchanged.
    if (play && play->isEventMap())
        if (const EventStageMast* row = EventStageInfo::getInstance()->GetEventStageMast(stageValue))
            _shownStageValue = row->stageNumber;
    showText();
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

const char* RewardBagListDialog::getLayoutName() const
{
    return _kind == SECOND_DESIGN ? "dlg_rewardbag_be" : "dlg_rewardbag_list";
}

std::string RewardBagListDialog::getSsaeName()
{
    return _kind == SECOND_DESIGN ? "anm_dlg_rewardbag_be" : "anm_dlg_rewardbag";
}

std::string RewardBagListDialog::getMotionName()
{
    return _kind == SECOND_DESIGN ? "dlg_rewardbag_list_be" : "dlg_rewardbag_list";
}

void RewardBagListDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

engine::ui::TableView* RewardBagListDialog::makeListLayer()
{
    AnimationPlayer* layout =
        _mainPlayer && _mainPlayer->spriteOfPart(getLayoutName()) ? _mainPlayer->playerOfPart(getLayoutName()) : nullptr;
    // Without the layout part there is no list to build, which is one reason init tests _list
    // before using it.
    if (!layout)
        return nullptr;
    return createListLayer(this, new RewardBagListDataSource(&_rewards), engine::ui::ScrollView::Direction::VERTICAL,
                           layout);
}

void RewardBagListDialog::showText()
{
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(getLayoutName()) : nullptr;
    if (!layout)
        return;
    const GameData* play = GameManager::getInstance()->getGameData();
    const bool eventMap = play && play->isEventMap();
    const char* format = "LS_MSG_FORMAT_REWARDBAG_NORMAL";
    // Only the first design has the two map-dependent parts: an event map hides the "no" part,
    // other maps hide the "ev" part. The second design keeps the normal format on both kinds of
    // map.
    if (_kind != SECOND_DESIGN) {
        layout->setPartVisible(eventMap ? "ui_event_rewardbag_no" : "ui_event_rewardbag_ev", false);
        if (eventMap)
            format = "LS_MSG_FORMAT_REWARDBAG_EVENT";
    }
    const std::string text = CommonUtil::formatText(getLocalizedString(format), {_shownStageValue});
    if (engine::Label* label = CommonUtil::MakeLabel(text, engine::Vec2(0.5f, 0.5f), 30, engine::Color3B(176, 122, 76)))
        layout->addChildNode("systemfont_1", label, 0);
}
