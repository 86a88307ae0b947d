/*
 * Shows what a finished lap brought, choosing one of six looks from two facts: whether rewards
 * were given or a next bonus remains, and whether the second board is open. All part and motion
 * names are worked out before init, because the base reads them through overrides while it builds
 * the dialog. After init the state part is filled with the lap counts and the dates. The reward
 * rows are shared with SugorokuRewardGetListDialog through its static list.
 */
#include "Dialog/BoardGame/SugorokuGoalRewardListDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/SugorokuInfo.h"
#include "Dialog/BoardGame/SugorokuLapRewards.h"
#include "Dialog/BoardGame/SugorokuRewardGetListDataSource.h"
#include "Dialog/BoardGame/SugorokuRewardGetListDialog.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

using commonutil::partName;

SugorokuGoalRewardListDialog*
SugorokuGoalRewardListDialog::createWithRewardList(const std::vector<RewardData>& rewards, int unused)
{
    auto* dialog = new SugorokuGoalRewardListDialog();
    if (!dialog->initWithRewardList(rewards, unused)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool SugorokuGoalRewardListDialog::initWithRewardList(const std::vector<RewardData>& rewards, int /*unused*/)
{
    // The rows go into a static list and not into this object, so they must be set before init
    // builds the list, and they replace those of an earlier dialog.
    SugorokuRewardGetListDialog::setRewardList(rewards);
    const int laps = SugorokuInfo::getInstance()->getSugorokuData().getSugorokuLap();
    _lapsToNext = SugorokuLapRewards::getLapsToNextBonus(
        GameManager::getInstance()->getGameData()->getLastEventId(), laps);
    const bool open = SugorokuLapRewards::isSecondBoardOpen();
    const bool given = !rewards.empty();
    // Looks 1, 3, 5 with the second map open, 2, 4, 6 before: rewards got, none but a next bonus, neither.
    const int look = (given ? 1 : _lapsToNext > 0 ? 3 : 5) + (open ? 0 : 1);
    _statePart = partName("dlg_sugoroku_point_reward_get_bonus_rewad_%d", look);
    _motion = partName("dlg_point_bonus_get_%d", look);
    // The list panel always comes from look 1 or 2. With rewards that is the state part itself;
    // without them the state part is a different one.
    _listPart = partName("dlg_sugoroku_point_reward_get_bonus_rewad_%d", open ? 1 : 2);
    if (!init())
        return false;
    // There is no list when its panel is missing, and then no scroll bar either.
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);

    AnimationPlayer* state = settingPlayer(_statePart.c_str());
    if (!state)
        return true;
    const EventData* event =
        EventInfo::getInstance()->getActiveEventData(EventData::EVENT_TYPE_SUGOROKU, true);
    if (event)
        CommonUtil::setEndDateToDialog(state, event->getEndDate(), nullptr, 28);
    // The same three cases as the look, without the board's part in it: looks 1 and 2 use set 1,
    // looks 3 and 4 set 2, looks 5 and 6 set 3.
    const int set = given ? 1 : _lapsToNext > 0 ? 2 : 3;
    for (int n = 1; n <= 3; ++n)
        state->setPartVisible(partName("set_sugoroku_goal_count_%d", n), n == set);
    if (AnimationPlayer* count = state->playerOfPart(partName("set_sugoroku_goal_count_%d", set))) {
        // Only set 2 counts down to a next bonus; the laps done are written in whichever set is
        // shown.
        if (set == 2)
            CommonUtil::SetNumberCellRight(count->playerOfPart("num_set_right_num_2digit_1"), _lapsToNext, 4);
        CommonUtil::SetNumberCellRight(count->playerOfPart("num_set_right_num_4digit_3"), laps, 4);
    }
    int64_t openDate = 0;
    // The opening date is written only while the event is active, the second board is closed and a
    // date is known.
    if (event && !open && SugorokuLapRewards::getSecondBoardOpenDate(openDate))
        state->setSystemText("ui_systemfont_date_1", CommonUtil::timeToSmartString(openDate), 25,
                             engine::Color3B(118, 90, 67));
    return true;
}

engine::ui::TableView* SugorokuGoalRewardListDialog::makeListLayer()
{
    // Uses _listPart, which initWithRewardList must have set before the base asks for the list.
    AnimationPlayer* panel = settingPlayer(_listPart.c_str());
    if (!panel)
        return nullptr;
    return createListLayer(this, new SugorokuRewardGetListDataSource(),
                           engine::ui::ScrollView::Direction::VERTICAL, "anc_list_item_1", "scroll_area_1",
                           panel, 0.0f);
}
