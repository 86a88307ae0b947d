/*
 * Turns a side-button record into a working button and keeps its time display, badges and reward
 * glow up to date. makeButton picks the animation part from the kind, decides visibility, and
 * creates the time parts; it also stores the part name, without which getButtonPlayer finds
 * nothing. update then reads the clock and the event data, and touches only the parts that exist.
 * The stored reward state drives the glow and the animation, while the visible flag can hold the
 * glow back. Buttons also influence each other through one event-list flag kept in EventInfo.
 */
#include "Wnd/Map/EventButtonInfo.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/LocalizedManager.h"
#include "Core/ResourcesManager.h"
#include "Core/UserDefaultKey.h"
#include "Data/BeginnerMissionInfo.h"
#include "Data/CraftInfo.h"
#include "Data/EventInfo.h"
#include "Data/EventRainbowFlagData.h"
#include "Data/GogoPomuInfo.h"
#include "Master/EventFesDetailMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "UI/Player/SSFontData.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>
#include <utility>

using commonutil::nestedPlayer;
using commonutil::partName;

namespace {

constexpr int64_t DAY_MS = 86400000;
constexpr int64_t MINUTE_MS = 60000;
constexpr int NUMBER_STYLE_TIME = 5;
constexpr const char* TIME_NUMBER_PART = "num_time_num_time_mission_1";
constexpr const char* TIME_TEXT_PART = "num_time_num_time_event_1";
constexpr const char* END_MARK_PART = "ui_txt_event_end";
constexpr const char* EVENT_PICTURE_PART = "button_event_event_dummy_1";
// The reward-glow parts of a button.
constexpr const char* GLOW_PARTS[] = {"eff_flare_rot_2_eff_flare_rot_2", "effect_1"};
// The highest clear-count badge; the badges run from 0 to 7, and larger counts share the last one.
constexpr int GOGO_BADGE_TOP = 7;

// The button part of each kind; the gogo-Pomu mission's follows its kind.
std::string buttonPartOf(EventButtonInfo::EVENT_BUTTON_TYPE type, int work)
{
    switch (type) {
    case EventButtonInfo::BEGINNER_RUBY_SALE:
        return "button_beginner_rubysale";
    case EventButtonInfo::KOTOBUKI:
        return "button_specialshop";
    case EventButtonInfo::KIMAGURE:
        return "button_kimagure_kimagure_1";
    case EventButtonInfo::RETURN:
        return "";
    case EventButtonInfo::RAINBOW:
        return "button_rainbow_rainbow_1";
    case EventButtonInfo::OFFER_WALL:
        return "button_offer_area_offer_area_1";
    case EventButtonInfo::FEST:
        return "button_fes_fes_1";
    case EventButtonInfo::REVIVAL:
        return "button_event_revival";
    case EventButtonInfo::GA_MISSION:
        return "button_ga-mission";
    case EventButtonInfo::CRAFT:
        return "button_craft";
    case EventButtonInfo::ITEM_RANKING:
        return "button_itemrank";
    case EventButtonInfo::CONTINUE_CP:
        return "button_continue_cp_continue_cp_1";
    case EventButtonInfo::POWER_DAILY_MISSION:
    case EventButtonInfo::BEGINNER_MISSION:
        return "button_mission_daily";
    case EventButtonInfo::COLLABO:
        return "button_collabomission";
    case EventButtonInfo::GOGO_POMU:
        // Any work value other than 2 or 3 gives the "a" part, including the initial 0. The part
        // is chosen during makeButton, so setWork has to come before it.
        return work == 2 ? "button_gogo_pomupomu_b" : work == 3 ? "button_gogo_pomupomu_c" : "button_gogo_pomupomu_a";
    case EventButtonInfo::DRUM_PARTY:
        return "button_dramparty";
    case EventButtonInfo::EVENT_LIST:
        return "button_more_event_more_1";
    case EventButtonInfo::GREE_ADS:
        return "button_gree_ads_gree_ads_1";
    default:
        // The kinds that bring their own pictures all end up here and share one part, which
        // putPictures fills.
        return EVENT_PICTURE_PART;
    }
}

bool isEventPictureType(int type)
{
    // makeButton uses this list twice: these kinds depend on the split download for showing, and
    // take their pictures by the mission event's resource id. HAPPY_LOGIN is absent because its
    // frame names are built differently.
    switch (type) {
    case EventButtonInfo::EVENT:
    case EventButtonInfo::EVENT_MAP:
    case EventButtonInfo::MISSION_EVENT:
    case EventButtonInfo::EVENT_9:
    case EventButtonInfo::REAL_GOODS:
    case EventButtonInfo::SUGOROKU:
        return true;
    default:
        return false;
    }
}

// The three pictures of a button (normal, tap, disable) as child nodes of its part, each only when cached.
void putPictures(AnimationPlayer* player, const std::string& part, const std::string& prefix,
                 const std::string& suffix)
{
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    const std::pair<const char*, const char*> kinds[] = {{"normal", "_n.png"}, {"tap", "_t.png"}, {"disable", "_d.png"}};
    for (const auto& [name, ending] : kinds) {
        const std::string frame = prefix + suffix + ending;
        // Skipping before the removal keeps a picture that is already in place when its
        // replacement is not cached.
        if (!frames->getSpriteFrameByName(frame))
            continue;
        // Removing the old child first lets makeButton run again without stacking a second node
        // under the same name.
        player->removeChildNodeByName(part, name);
        player->addChildNodeByName(part, engine::Sprite::createWithSpriteFrameName(frame), 0, name);
    }
}

} // namespace

EventButtonInfo::EventButtonInfo(EVENT_BUTTON_TYPE type, std::string eventId, int dispOrder, int64_t startDate,
                                 int64_t endDate, AnimationPlayer* player, Callback callback)
    : _type(type), _eventId(std::move(eventId)), _dispOrder(dispOrder), _startDate(startDate),
      _endDate(endDate), _player(player), _callback(std::move(callback))
{
}

// The assignment does the real copying; the initialisers cover the members that have no default.
// _timeText is already null from its declaration, which the delete inside the assignment relies
// on.
EventButtonInfo::EventButtonInfo(const EventButtonInfo& other)
    : _type(other._type), _dispOrder(other._dispOrder), _startDate(other._startDate), _endDate(other._endDate)
{
    *this = other;
}

EventButtonInfo& EventButtonInfo::operator=(const EventButtonInfo& other)
{
    // Without this check a self-assignment would drop the record's own player and time text.
    if (this == &other)
        return *this;
    _type = other._type;
    _eventId = other._eventId;
    _dispOrder = other._dispOrder;
    _startDate = other._startDate;
    _endDate = other._endDate;
    _getItem = other._getItem;
    _buttonName = other._buttonName;
    _visibleFlg = other._visibleFlg;
    _work = other._work;
    _callback = other._callback;
    // The copy draws on a player of its own.
    _player = nullptr;
    // The number cell is only forgotten because the button's player owns it, while the text was
    // created by this record and has to be deleted here.
    _timeNumber = nullptr;
    delete _timeText;
    _timeText = nullptr;
    return *this;
}

EventButtonInfo::~EventButtonInfo()
{
    // This body runs before the members are destroyed, so the text goes while _player still holds
    // the animation the text points into.
    delete _timeText;
}

bool EventButtonInfo::isGetItemType(int type)
{
    // Kinds outside this list get false from currentGetItem without any query. EVENT_LIST is one
    // of them, yet it can still glow, since update reads a separate flag for it.
    switch (type) {
    case KOTOBUKI:
    case EVENT_MAP:
    case MISSION_EVENT:
    case KIMAGURE:
    case RETURN:
    case RAINBOW:
    case EVENT_9:
    case FEST:
    case GA_MISSION:
    case CRAFT:
    case ITEM_RANKING:
    case BEGINNER_MISSION:
    case SUGOROKU:
    case COLLABO:
    case DRUM_PARTY:
    case GREE_ADS:
        return true;
    default:
        return false;
    }
}

void EventButtonInfo::setPlayer(AnimationPlayer* player)
{
    // Passing the same player again keeps the time cell and text. After a real change both are
    // null, and update skips them until makeButton has run on the new player.
    if (player == _player.get())
        return;
    // The new one is held before the old one goes; its time parts are the new player's to make.
    _player = engine::RefPtr<AnimationPlayer>(player);
    _timeNumber = nullptr;
    delete _timeText;
    _timeText = nullptr;
}

AnimationPlayer* EventButtonInfo::getButtonPlayer() const
{
    return _player && !_buttonName.empty() ? nestedPlayer(_player.get(), _buttonName) : nullptr;
}

bool EventButtonInfo::makeButton()
{
    // Visibility is worked out afresh on each run, so a value set earlier through setVisibleFlg is
    // lost. Without a player the answer is true and nothing is built.
    _visibleFlg = true;
    AnimationPlayer* player = _player.get();
    if (!player)
        return _visibleFlg;
    const std::string part = buttonPartOf(_type, _work);
    const bool splitDownload = GameManager::getInstance()->isValidSplitDownload();
    if (_type == HAPPY_LOGIN || _type == ITEM_RANKING || isEventPictureType(_type))
        _visibleFlg = splitDownload;
    // This kind needs loaded player data and map 2 unlocked; missing player data hides it.
    if (_type == CONTINUE_CP) {
        const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
        _visibleFlg = me && me->isUnlockedMap(2);
    }
    if (_type == HAPPY_LOGIN)
        putPictures(player, EVENT_PICTURE_PART, "ui_lg" + _eventId, "_button_event");
    else if (isEventPictureType(_type))
        putPictures(player, EVENT_PICTURE_PART,
                    "ui_" + ResourcesManager::getInstance()->getMissionEventResourcesId(_eventId), "_button_mission");

    player->setVisible(_visibleFlg);
    // The button keeps its own copy of the callback and no pointer to this record, so it can
    // outlive the record. A later setCallback reaches the button only after another makeButton.
    const Callback callback = _callback;
    player->makeButton(part, [callback](AnimationPartSprite* sprite) {
        if (callback)
            callback(sprite);
    });
    player->setPartVisible(part, _visibleFlg);
    // The glow depends on _visibleFlg, so this has to follow the visibility checks above.
    showGlow(_getItem);
    if (_getItem)
        player->play(0);
    else
        player->animePause(0);

    _buttonName = part;
    if (AnimationPlayer* inner = nestedPlayer(player, part)) {
        // These three kinds show no remaining time: their cell and text are not created here, and
        // the number part is hidden instead.
        if (_type != BEGINNER_MISSION && _type != EVENT_LIST && _type != GREE_ADS) {
            if (inner->indexOfPart(TIME_NUMBER_PART) >= 0) {
                _timeNumber =
                    CommonUtil::SetNumberSpriteCell(nestedPlayer(inner, TIME_NUMBER_PART), NUMBER_STYLE_TIME, 0);
                if (_timeNumber)
                    _timeNumber->setVisible(false);
            }
            // A repeated makeButton replaces the text, and deleting the old one first avoids a
            // leak.
            delete _timeText;
            _timeText = new SSFontData();
            _timeText->initPivotX(inner, "ui_dummy_systemfont");
            _timeText->player = inner;
            _timeText->partName = TIME_TEXT_PART;
            const bool english = LocalizedManager::getInstance()->getCurrentLanguage() == engine::LanguageType::ENGLISH;
            _timeText->fontSize = english ? 16 : 21;
            _timeText->fontColor = engine::Color3B(255, 255, 255);
            _timeText->setTTFText("");
        } else {
            inner->setPartVisible(TIME_NUMBER_PART, false);
        }
        inner->setPartVisible(END_MARK_PART, false);
        inner->animePause();
    }
    return _visibleFlg;
}

void EventButtonInfo::showGlow(bool glow)
{
    if (!_player)
        return;
    // Both conditions must hold, so a waiting reward does not light up a hidden button.
    for (const char* part : GLOW_PARTS)
        _player->setPartVisible(part, _visibleFlg && glow);
}

// Besides computing the milliseconds left, this sets the badges that belong to the kind. FEST and
// COLLABO take their end from the event data; the other kinds use _endDate. The result may be
// negative, which update treats as over.
int64_t EventButtonInfo::remainingTime(int64_t now, AnimationPlayer* inner) const
{
    EventInfo* events = EventInfo::getInstance();
    switch (_type) {
    case FEST: {
        int64_t end = events->getCurrentTermEndDate(_eventId);
        int stage = 4;
        // Outside aggregation the countdown runs to the start of the aggregation, not to the end
        // of the term: with 30 minutes of aggregation the end moves 1800000 ms earlier. Stage 4
        // stands for aggregation, and 0, used when no term is found, shows none of the four
        // badges.
        if (events->getFestStatus(_eventId) != EventInfo::FEST_STATUS_AGGREGATE) {
            end -= static_cast<int64_t>(events->getFestAggregateTime()) * MINUTE_MS;
            const EventFesDetailMast* term = events->getCurrentFestDetailMast(_eventId);
            stage = term ? term->stageId : 0;
        }
        if (inner) {
            inner->setPartVisible("ui_badge_fes_stageA", stage == 1);
            inner->setPartVisible("ui_badge_fes_stageB", stage == 2);
            inner->setPartVisible("ui_badge_fes_stageC", stage == 3);
            inner->setPartVisible("ui_badge_fes_calculate", stage == 4);
        }
        return end - now;
    }
    case CRAFT:
        if (inner)
            inner->setPartVisible("ui_badge_craft_calculate", CraftInfo::getInstance()->isAggregateTime());
        break;
    case ITEM_RANKING:
        if (inner)
            inner->setPartVisible("ui_badge_craft_calculate", events->isUseItemCntRankingAggregateTime());
        break;
    case DRUM_PARTY:
        if (inner)
            inner->setPartVisible("ui_badge_fes_calculate", events->isDrumPartyRankingAggregateTime());
        break;
    case COLLABO: {
        const EventData* event = events->getEventData(_eventId, EventData::EVENT_TYPE_ALL_AREA_MISSION_9);
        // With no event data the answer is 0, so the button shows the end mark.
        return event ? event->getEndDate() - now : 0;
    }
    case GOGO_POMU:
        if (inner) {
            const int count = GogoPomuInfo::getInstance()->getSerialClearCount();
            // The count is held between 0 and 7: -1 gives 0, 3 stays 3 and 9 gives 7. The loop
            // then shows that badge and hides the other seven.
            const int shown = count < 1 ? 0 : std::min(count, GOGO_BADGE_TOP);
            for (int number = 0; number <= GOGO_BADGE_TOP; ++number)
                inner->setPartVisible(partName("ui_badge_main_gogo_clearcount_%d", number), number == shown);
        }
        break;
    default:
        break;
    }
    // An open end never runs out.
    if (_endDate == END_DATE_OPEN)
        return END_DATE_OPEN;
    return _endDate - now;
}

bool EventButtonInfo::currentGetItem() const
{
    if (!isGetItemType(_type))
        return false;
    EventInfo* events = EventInfo::getInstance();
    switch (_type) {
    case BEGINNER_MISSION:
        return BeginnerMissionInfo::getInstance()->isExistMissionReward();
    case SUGOROKU:
        return events->isExistAreaMissionReward(_eventId, EventData::EVENT_TYPE_SUGOROKU);
    case COLLABO:
        return events->isCollabMissionClear();
    case GREE_ADS:
        return events->getGreeAdsRewardFlg();
    default:
        // One true answer is enough, and the queries after it are not made.
        return events->isExistGetItem(_eventId) ||
               events->isExistAreaMissionReward(_eventId, EventData::EVENT_TYPE_AREA) ||
               events->isExistAllAreaMissionReward(_eventId) || events->isFestRankingRewardNoticeFlag(_eventId) ||
               events->isUseItemCntRankingRewardNoticeFlag(_eventId) ||
               events->isDrumPartyRankingRewardNoticeFlag(_eventId);
    }
}

void EventButtonInfo::update()
{
    // The inner player may be null; the time parts and badges are then skipped, but the reward
    // state is still refreshed.
    AnimationPlayer* inner = getButtonPlayer();
    const int64_t now = GameManager::getInstance()->getRealCurrentTimeInMillisec();
    const int64_t remaining = remainingTime(now, inner);
    // A full day or more shows as text, 1 to 86399999 ms as a clock, and 0 or less as the end
    // mark. Each branch sets all three displays, so a changed end date leaves nothing stale.
    if (remaining >= DAY_MS) {
        int days = 0;
        CommonUtil::TimeDecode(remaining, [&days](int d, int, int, int) { days = d; });
        if (_timeText)
            _timeText->setTTFText(CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_REMAINING_DAY"), {days}));
        if (_timeNumber)
            _timeNumber->setVisible(false);
        if (inner)
            inner->setPartVisible(END_MARK_PART, false);
    } else if (remaining <= 0) {
        if (_timeText)
            _timeText->setTTFText("");
        if (_timeNumber)
            _timeNumber->setVisible(false);
        if (inner)
            inner->setPartVisible(END_MARK_PART, true);
    } else {
        if (_timeText)
            _timeText->setTTFText("");
        if (_timeNumber) {
            _timeNumber->setVisible(true);
            // Whole seconds only: with 999 ms left the clock gets 0, and the end mark follows once
            // nothing remains.
            _timeNumber->setNumber(CommonUtil::getTimeFormat(remaining / 1000));
        }
        if (inner)
            inner->setPartVisible(END_MARK_PART, false);
    }

    EventInfo* events = EventInfo::getInstance();
    bool getItem = false;
    // The list button has no reward of its own; it glows when another button's update has raised
    // the shared flag.
    if (_type == EVENT_LIST)
        getItem = events->getEventListBtnEffectFlg();
    else
        getItem = currentGetItem();
    // Acting only on a change keeps play(0) from restarting the animation on every refresh while a
    // reward waits.
    if (getItem != _getItem) {
        _getItem = getItem;
        showGlow(getItem);
        if (_player) {
            if (getItem)
                _player->play(0);
            else
                _player->animePause(0);
        }
    }
    // The flag is only raised here, not cleared, so one button without a reward cannot cancel
    // another's. The list button is left out because it reads this flag.
    if (getItem && _type != EVENT_LIST)
        events->setEventListBtnEffectFlg(true);

    if (inner) {
        // Only RAINBOW can turn the badge on, and only with its event data present; for the other
        // kinds it is hidden on each refresh.
        bool badge = false;
        if (_type == RAINBOW) {
            const EventRainbowFlagData* rainbow = events->getRainbowFlagEventData();
            badge = rainbow && UserDefaultKey::isBadgeNewRainbowFlag(rainbow->getRainbowFlagEventSeq(),
                                                                     events->getRainbowFlagChallengeStageId());
        }
        inner->setPartVisible("badge_icon_new", badge);
    }
}
