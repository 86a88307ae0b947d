/*
 * Lists the contents of a reward bag in a table, under a title chosen from the commodities in it.
 * initWithRewardBagData copies the rewards, runs the base init, then asks the coin and ruby
 * headers to refresh and adds title and scroll bar. The data source made in makeListLayer reads
 * the copied rewards through a pointer, so they are shared between dialog and rows.
 */
#include "Dialog/Reward/RewardBagGetListDialog.h"

#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Dialog/Reward/RewardBagListDataSource.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"
#include "UI/ScrollBarView.h"

#include "engine/Label.h"

#include <algorithm>

namespace {

constexpr const char* LAYOUT_PART = "dlg_rewardbag_get";
constexpr int COMMODITY_TICKET = 920;
constexpr int COMMODITY_MEDAL = 1501;
constexpr int COMMODITY_PICTURE = 1502;

// A single medal has a title of its own, a single picture none; a ticket among the rewards names them.
std::string titleKeyOf(const std::vector<RewardBagData>& rewards)
{
    // The size is tested first, so front() is not reached on an empty list. One 1501 alone gets
    // its own title, 1501 with 920 gets the ticket title, and two of 1501 get the general one, as
    // does an empty list.
    if (rewards.size() == 1 && rewards.front().getRewardCommodityId() == COMMODITY_MEDAL)
        return "LS_MSG_REWARDBAG_GET_TITLE";
    if (rewards.size() == 1 && rewards.front().getRewardCommodityId() == COMMODITY_PICTURE)
        return "";
    const bool ticket = std::any_of(rewards.begin(), rewards.end(), [](const RewardBagData& reward) {
        return reward.getRewardCommodityId() == COMMODITY_TICKET;
    });
    return ticket ? "LS_MSG_REWARDBAG_GET_TICKET" : "LS_MSG_REWARDBAG_GET";
}

} // namespace

RewardBagGetListDialog* RewardBagGetListDialog::createWithRewardBagData(const std::vector<RewardBagData>& rewards)
{
    auto* dialog = new RewardBagGetListDialog();
    if (!dialog->initWithRewardBagData(rewards)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool RewardBagGetListDialog::initWithRewardBagData(const std::vector<RewardBagData>& rewards)
{
    // Copied before the base init, because the list's data source is given the address of this
    // member and not of the argument.
    _rewards = rewards;
    // The rows' own animation file is added ahead of init, so it is there when the list is built.
    AnimationResourceManager::getInstance()->addData("ui/ui_menu_giftlist.ssbp");
    if (!UiListBaseDialog::init())
        return false;
    if (_list)
        _list->setBounceable(false);
    // Sent only after init has succeeded, so a dialog that could not be made refreshes no header.
    EventManager::dispatch(EventName::EVENT_UPDATE_COIN);
    EventManager::dispatch(EventName::EVENT_UPDATE_RUBY);
    _titleKey = titleKeyOf(_rewards);
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(LAYOUT_PART) : nullptr;
    // An empty key, as for a single picture, means no label at all.
    if (layout && !_titleKey.empty())
        if (engine::Label* label = CommonUtil::MakeLabel(getLocalizedString(_titleKey.c_str()), engine::Vec2(0.5f, 0.5f), 30,
                                                         engine::Color3B(176, 122, 76)))
            layout->addChildNode("systemfont_1", label, 0);
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

void RewardBagGetListDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

engine::ui::TableView* RewardBagGetListDialog::makeListLayer()
{
    AnimationPlayer* layout =
        _mainPlayer && _mainPlayer->spriteOfPart(LAYOUT_PART) ? _mainPlayer->playerOfPart(LAYOUT_PART) : nullptr;
    if (!layout)
        return nullptr;
    // The vector must stay in place and unchanged in size while the list is in use, since the
    // source holds only its address.
    return createListLayer(this, new RewardBagListDataSource(&_rewards), engine::ui::ScrollView::Direction::VERTICAL,
                           layout);
}
