/*
 * Presents a level-up from copies of the received rewards, adjusted for display and kept in a
 * static list that the row data source reads. init collects them before the base dialog is built,
 * then fills in the old and new deliverable, the name and the scroll bar. While copying it notes
 * which rewards need a notice, and opened shows those notices. Closing empties the list before
 * telling the rest of the game.
 */
#include "Dialog/Craft/CraftRankupDialog.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Data/CraftInfo.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Dialog/Collection/CraftRewardListDataSource.h"
#include "Dialog/Craft/CraftParts.h"
#include "Dialog/Profile/ProfilePictureRewardGetDialog.h"
#include "UI/CommonDialog.h"
#include "UI/ListLayer.h"
#include "UI/ScrollBarView.h"

using craftparts::partPlayer;

namespace {

constexpr const char* LIST_PART = "dlg_craft_reward_rankup";
constexpr const char* CLOSE_BUTTON = "button_common_close";
constexpr int COMMODITY_MEDAL = 1501;
constexpr int COMMODITY_PICTURE = 1502;
constexpr float NAME_SIZE = 36.0f;
const engine::Color3B NAME_COLOR(124, 97, 74);

// Picks the animation and the motion alike, so both name the same layout: the complete one at the
// highest level, the ordinary one below it.
bool toTheTop()
{
    return CraftInfo::getInstance()->isMaxCraftLevel();
}

// The level-up's rewards, drawn as the ranking rewards are.
class CraftRunkupRewardListDataSource : public CraftRewardListDataSource
{
  public:
    // Reads the static list, which has to be filled before this is constructed.
    CraftRunkupRewardListDataSource() : CraftRewardListDataSource(CraftRankupDialog::getRewardList()) {}
};

} // namespace

std::vector<CraftRewardData> CraftRankupDialog::s_rewards;

CraftRankupDialog* CraftRankupDialog::create()
{
    auto* dialog = new CraftRankupDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

std::string CraftRankupDialog::getSsaeName()
{
    return toTheTop() ? "anm_dlg_craft_rankup_complete" : "anm_dlg_craft_rankup";
}

std::string CraftRankupDialog::getMotionName()
{
    return toTheTop() ? "dlg_craft_rankup_complete" : "dlg_craft_rankup";
}

void CraftRankupDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, CLOSE_BUTTON, E_RESULT_OK});
}

bool CraftRankupDialog::init()
{
    // The list is shared by all instances, so rewards of an earlier dialog are removed first.
    s_rewards.clear();
    for (const CraftRewardData* reward : CraftInfo::getInstance()->getCraftGetRewardList(REWARD_TYPE_LEVEL_UP)) {
        // A fresh copy is changed instead of the received reward, so raising an amount for display
        // leaves the holder's data alone.
        CraftRewardData shown;
        shown.set(reward->getRewardType(), reward->getCommodityId(), reward->getParamId(), reward->getAmount());
        // A medal with amount 0 is shown as 1 and clears the flag, which asks for the notice; a
        // medal with amount 5 passes unchanged and asks for none.
        if (shown.getCommodityId() == COMMODITY_MEDAL && shown.getAmount() == 0) {
            shown.setAmount(1);
            _noRubyChangeNotice = false;
        } else if (shown.getCommodityId() == COMMODITY_PICTURE && shown.getAmount() == 0) {
            shown.setAmount(1);
            _noPictureNotice = false;
        }
        s_rewards.push_back(shown);
    }
    // Comes after the rewards are collected, so they are in place whenever makeListLayer builds
    // its data source.
    if (!UiListBaseDialog::init())
        return false;

    const CraftInfo* craft = CraftInfo::getInstance();
    // The old level goes to the first cell and the new one to the second cell and its glow.
    const int previous = craft->getPreDeliverablesLevel();
    const int level = craft->getDeliverablesLevel();
    craftparts::showDeliverableTexture(_mainPlayer);
    CommonUtil::setCraftCell(_mainPlayer, "ui_ev000_cr1", previous);
    CommonUtil::setCraftCell(_mainPlayer, "ui_ev000_cr2", level);
    CommonUtil::setCraftGlowCell(_mainPlayer, "ui_ev000_cr2_glow", level);

    const EventData* event = EventInfo::getInstance()->getActiveEventData(EventData::EVENT_TYPE_CRAFT, true);
    // Without an active craft event a fixed id is used, so the name lookup still gets an id.
    _eventId = event ? event->getEventId() : "ev000";
    craftparts::putLabel(partPlayer(_mainPlayer, LIST_PART), "ui_systemfont_name", craft->getCraftName(_eventId, level),
                         NAME_SIZE, NAME_COLOR);

    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    // The cast also covers a missing list: null stays null and the reload is skipped.
    if (auto* list = dynamic_cast<ListLayer*>(_list))
        list->reloadData();
    if (_scrollBar)
        _scrollBar->refresh();
    return true;
}

engine::ui::TableView* CraftRankupDialog::makeListLayer()
{
    AnimationPlayer* panel = partPlayer(_mainPlayer, LIST_PART);
    // No list part means no list, and init then goes on without list or scroll bar.
    if (!panel)
        return nullptr;
    return createListLayer(this, new CraftRunkupRewardListDataSource(), engine::ui::ScrollView::Direction::VERTICAL,
                           panel);
}

void CraftRankupDialog::opened()
{
    UiListBaseDialog::opened();
    // The flags are inverted: false means a notice is due. Both notices can open in one go, the
    // ruby one first.
    if (!_noRubyChangeNotice)
        CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_CHANGE_RUBY"),
                                        getLocalizedString("LS_TEXT_CHANGE_RUBY"), CommonDialog::TYPE_CLOSE, nullptr);
    if (!_noPictureNotice)
        openDialogToFront(ProfilePictureRewardGetDialog::createWithPictureId(0, 0), nullptr);
    // Set after the base has opened, so the close button ends up fully opaque at this position.
    if (AnimationPartSprite* close = _mainPlayer ? _mainPlayer->spriteOfPart(CLOSE_BUTTON) : nullptr) {
        close->setOpacity(255);
        close->setPosition(engine::Vec2(0, 15));
    }
}

void CraftRankupDialog::closed()
{
    UiListBaseDialog::closed();
    s_rewards.clear();
    // The level-up update goes out first, and the ranking rewards are checked only afterwards, so
    // their event follows it.
    EventManager::dispatch(EventName::EVENT_CRAFT_LEVEL_UP_UPDATE);
    if (!CraftInfo::getInstance()->getCraftGetRewardList(REWARD_TYPE_RANKING).empty())
        EventManager::dispatch(EventName::EVENT_CRAFT_GET_RANKING_REWARD);
}
