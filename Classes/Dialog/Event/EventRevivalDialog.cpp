/*
 * Lists the revived events and lays out a button for each, with its completion and special
 * rewards. The init gathers and sorts the open events, then lays the list out at once or, when the
 * set differs from the previous opening's, after the player's event info has been fetched. For
 * each button the rewards are counted and the special ones noted in a shared scratch list, which
 * is drawn and emptied before the next button. The previous ids outlive the dialog, so reopening
 * with the same events sends no request. A tap stores the chosen event before closing.
 */
#include "Dialog/Event/EventRevivalDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/ResourcesManager.h"
#include "Data/EventAllAreaMissionData.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/MapInfo.h"
#include "Http/HttpInfo.h"
#include "Master/EventAreaMissionMast.h"
#include "Master/EventRewardMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/GaugeSprite.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* PAGE = "dlg_event_revival";
// Added to an event's end, so it stays listed for a day longer.
constexpr int64_t DAY_MS = 86'400'000;
constexpr int COMMODITY_POMU = 801;
constexpr int COMMODITY_MEDAL = 1501;
constexpr int COMMODITY_PICTURE = 1502;
// The map's code for the event map.
constexpr int CLOSE_EVENT_MAP = 402;

// The events of the previous opening: the player's event info is fetched again only when they change.
std::vector<std::string> g_previousEventIds;

bool isIconReward(int commodityId)
{
    return commodityId == COMMODITY_POMU || commodityId == COMMODITY_MEDAL || commodityId == COMMODITY_PICTURE;
}

// Formats one int into a name; the format must take exactly one, and a result over 63 characters
// is cut off.
std::string numbered(const char* format, int n)
{
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

const EventData* revivalOf(const std::string& eventId)
{
    return EventInfo::getInstance()->getEventData(eventId, EventInfo::SubId(1));
}

} // namespace

EventRevivalDialog* EventRevivalDialog::create()
{
    // A dialog whose init fails is deleted here; otherwise the autorelease pool holds it, and a
    // caller that keeps it must retain it or add it to a parent.
    auto* dialog = new EventRevivalDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void EventRevivalDialog::showMessageDialog(const Callback& callback)
{
    EventRevivalDialog* dialog = create();
    if (!dialog) {
        // With nothing to show, the callback still runs, with the close button's code, so a caller
        // waiting for it goes on.
        if (callback)
            callback(E_RESULT_OK);
        return;
    }
    BaseDialog::openDialog(dialog, callback, 0);
}

void EventRevivalDialog::resetPreviousEventIds()
{
    // An empty list never equals the next opening's, because init gives up on an empty one before
    // it compares.
    g_previousEventIds.clear();
}

bool EventRevivalDialog::isValidEventData(const EventData* event)
{
    if (!event || event->getEndDate() == 0)
        return false;
    const int64_t now = GameManager::getInstance()->getRealCurrentTimeInMillisec();
    // Both bounds are strict: with an end at 1,000,000,000 ms the last valid moment is
    // 1,086,399,999.
    return event->getStartDate() < now && now < event->getEndDate() + DAY_MS && event->getEventSubId() == 1 &&
           event->getReOpenFlag() == 1;
}

bool EventRevivalDialog::isValidEventId(const std::string& eventId)
{
    return isValidEventData(revivalOf(eventId));
}

bool EventRevivalDialog::init()
{
    // The base comes first, as page() below needs the main player.
    if (!BaseDialog::init())
        return false;
    _eventIds.clear();
    for (const auto& [eventId, records] : EventInfo::getInstance()->getAllEventData())
        for (const auto& record : records)
            if (isValidEventData(record.get()))
                _eventIds.push_back(eventId);
    // Equal ends fall back to the id, which gives one fixed order. The comparison with the
    // previous opening is by position, so a changing order would look like changed events. The
    // ends are read without a null test: an id is listed only if a sub-event 1 record of it was
    // valid.
    std::sort(_eventIds.begin(), _eventIds.end(), [](const std::string& a, const std::string& b) {
        const int64_t endA = revivalOf(a)->getEndDate();
        const int64_t endB = revivalOf(b)->getEndDate();
        return endA != endB ? endA < endB : a < b;
    });
    AnimationPlayer* layout = page();
    // Failing here makes create() return null, and it also guards the back() below.
    if (_eventIds.empty() || !layout)
        return false;
    // The last id has the latest end, so the date shown is that of the event closing last.
    CommonUtil::setEndDateToDialog(layout, revivalOf(_eventIds.back())->getEndDate(), nullptr, 28);
    // The buttons stay hidden while a request runs; setList shows those it fills.
    CommonUtil::HideParts(layout, "button_event_list_%d", 1, MAX_EVENT_BUTTONS);
    if (_eventIds == g_previousEventIds) {
        setList();
        return true;
    }
    g_previousEventIds = _eventIds;
    // The reply can come after the dialog is gone, so the callback checks this handle before it
    // touches the dialog.
    const std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqGetPlayerEventInfo([this, alive](HttpData*) {
        if (!alive.expired())
            setList();
    });
    return true;
}

void EventRevivalDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

AnimationPlayer* EventRevivalDialog::page() const
{
    // Null when the main player or its page part is missing; callers test for it.
    return _mainPlayer && _mainPlayer->spriteOfPart(PAGE) ? _mainPlayer->playerOfPart(PAGE) : nullptr;
}

void EventRevivalDialog::setList()
{
    AnimationPlayer* layout = page();
    if (!layout)
        return;
    // Counts buttons filled, not ids visited, so a skipped event leaves no gap: if the first of
    // three has expired, the second takes button 1.
    int shown = 0;
    for (const std::string& eventId : _eventIds) {
        // The layout holds three buttons; later events have none.
        if (shown == MAX_EVENT_BUTTONS)
            break;
        // Tested again because an event can run out between init and the reply.
        if (!isValidEventId(eventId))
            continue;
        ++shown;
        // Done before setEventButton looks up the event's head picture.
        ResourcesManager::getInstance()->loadMissionEventWndTexture(eventId);
        const std::string part = numbered("button_event_list_%d", shown);
        layout->setPartVisible(part, true);
        // The id is captured by copy, as the button's function outlives this loop.
        makeButton(layout, part, [this, eventId](AnimationPartSprite*) { onEventTap(eventId); });
        layout->enabledButton(part, true);
        if (layout->spriteOfPart(part))
            setEventButton(layout->playerOfPart(part), eventId);
    }
}

void EventRevivalDialog::setEventButton(AnimationPlayer* button, const std::string& eventId)
{
    if (!button)
        return;
    const std::string head = "ui_" + eventId + "_revival_head.png";
    // Without a head frame for the event, the layout's own picture stays.
    if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(head)) {
        button->changeNullPart("ui_ev000_revival_head");
        if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(head)) {
            picture->setCascadeOpacityEnabled(true);
            button->addChildNode("ui_ev000_revival_head", picture, 0);
        }
    }
    const EventInfo* events = EventInfo::getInstance();
    int total = 0;
    int received = 0;
    for (const EventAreaMissionMast* mission : events->getEventAreaMissionMast_all(eventId, 1)) {
        ++total;
        // A mission with no progress record counts as not received.
        const EventAllAreaMissionData* progress = events->getEventAreaMissionData(mission->eventAreaMissionId);
        const int done = progress && progress->getIsReceivedReward() != 0 ? 1 : 0;
        received += done;
        if (isIconReward(mission->rewardCommodityId))
            addIconRewardData(mission->rewardCommodityId, mission->rewardParamId, done);
    }
    if (const EventInfo::EventRewardList* rewards = events->getEventRewardMastList(eventId)) {
        for (const auto& reward : *rewards) {
            // Rewards with box 0 stay out of both the total and the icons.
            if (reward->rewardBoxId == 0)
                continue;
            ++total;
            const int done =
                events->isAlreadyRewardItem(eventId, reward->eventSubId, reward->rewardBoxId, reward->index) ? 1 : 0;
            received += done;
            if (isIconReward(reward->commodityId))
                addIconRewardData(reward->commodityId, reward->paramId, done);
        }
    }
    // Rounded down, so 2 of 3 gives 66 and 299 of 300 gives 99; 100 means everything was received.
    // An event with no rewards shows 0 instead of dividing by zero.
    const int percent = total > 0 ? received * 100 / total : 0;
    // Has to follow both loops, since each of them notes icons.
    showIconRewards(button);

    button->setSystemText("ui_systemfont_level", numbered("%d%%", percent), 24, engine::Color3B(115, 90, 67), 0, 1);
    // The layout's gauge part is hidden for good; below 100 percent a gauge sprite is added on the
    // base part in its place.
    button->setPartVisible("ui_revival_guage", false);
    button->setPartVisible("ui_revival_guage_complete", percent > 99);
    if (percent > 99)
        return;
    if (GaugeSprite* gauge = GaugeSprite::createWithCell("ui_event_revival", "ui_revival", "ui_revival_guage",
                                                         "ui_revival_guage_mask")) {
        gauge->setPercent(static_cast<float>(percent));
        gauge->setPosition(125, 15);
        button->addChildNode("ui_revival_guage_base", gauge, 0);
    }
}

void EventRevivalDialog::addIconRewardData(int commodityId, int paramId, int received)
{
    for (const auto& icon : _iconRewards) {
        if (icon->commodityId == commodityId && icon->paramId == paramId) {
            // The mark only goes from 0 to 1: a reward listed twice and received once shows as
            // received, whichever came first.
            if (received == 1)
                icon->received = 1;
            return;
        }
    }
    // IconReward has no constructor of its own, so a braced temporary is handed to make_unique.
    _iconRewards.push_back(std::make_unique<IconReward>(IconReward{commodityId, paramId, received}));
}

void EventRevivalDialog::showIconRewards(AnimationPlayer* button)
{
    // Puts 801 before 1501 and 1502, while rewards of one commodity keep the order they were noted
    // in. Anything past the fourth is not drawn.
    std::stable_sort(_iconRewards.begin(), _iconRewards.end(),
                     [](const auto& a, const auto& b) { return a->commodityId < b->commodityId; });
    for (int slot = 1; slot <= MAX_ICON_REWARDS; ++slot) {
        const std::string pomuPart = numbered("reward_pomu_%d", slot);
        const std::string itemPart = numbered("reward_item_%d", slot);
        const size_t index = static_cast<size_t>(slot - 1);
        if (index >= _iconRewards.size()) {
            button->setPartVisible(pomuPart, false);
            button->setPartVisible(itemPart, false);
            continue;
        }
        const IconReward& icon = *_iconRewards[index];
        // Each slot has a character part and an item part at the same number; the one not needed
        // is hidden.
        const bool pomu = icon.commodityId == COMMODITY_POMU;
        const std::string& used = pomu ? pomuPart : itemPart;
        button->setPartVisible(pomu ? itemPart : pomuPart, false);
        if (!button->spriteOfPart(used))
            continue;
        AnimationPlayer* cell = button->playerOfPart(used);
        CommonUtil::changeGiftIcon(cell, icon.commodityId, 1, icon.paramId);
        if (cell) {
            cell->animeResume();
            cell->setPartVisible("ui_badge_clear", icon.received == 1);
        }
    }
    // The list is shared by all buttons; left filled, it would carry this event's rewards into the
    // next one.
    _iconRewards.clear();
}

void EventRevivalDialog::onEventTap(const std::string& eventId)
{
    if (!isTapable())
        return;
    // Blocks a second tap while the dialog closes.
    setTapable(false);
    GameData* play = GameManager::getInstance()->getGameData();
    // The event is already the current one, so nothing is stored and the map need not switch.
    if (eventId == play->getLastEventId()) {
        close(E_RESULT_OK);
        return;
    }
    // The event may have run out while the list was open.
    if (!isValidEventId(eventId)) {
        close(E_RESULT_OK);
        return;
    }
    // Both are stored before the close, so they are in place when the callback gets 402.
    play->setLastStageId(MapInfo::EVENT, 0);
    play->setLastEventId(eventId);
    close(static_cast<EResultCode>(CLOSE_EVENT_MAP));
}
