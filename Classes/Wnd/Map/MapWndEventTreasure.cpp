// The event map's reward objects: treasure boxes paying a reward a day, reward bags paying once and the
// great-flag box, their states, taps and claims.
#include "Wnd/Map/MapWndEvent.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/EventManager.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/EventStageInfo.h"
#include "Data/RewardBagData.h"
#include "Dialog/Event/EventFlagChallengeMissionDialog.h"
#include "Dialog/Event/EventTreasureBoxDialog.h"
#include "Dialog/Reward/RewardBagGetListDialog.h"
#include "Dialog/Reward/RewardBagListDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "Game/Pomu/Pomu.h"
#include "Http/HttpInfo.h"
#include "Master/EventAreaOpenMast.h"
#include "Master/EventRewardMast.h"
#include "Master/StageMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "Wnd/Map/EventTreasureBagData.h"

#include "engine/Sprite.h"

#include <algorithm>

using commonutil::nestedPlayer;
using commonutil::partName;

// Received state of the reward bags, shared beyond one window. makeTreasureBag adds an entry per
// bag, reqGetReward marks it as received, and the bag's stateGetter reads it; initWithCode empties
// the list for a new map.
std::vector<std::unique_ptr<EventTreasureBagData>> treasureBagDataList;

namespace {

// The server's answer to a claim made after the event has ended.
constexpr int RESULT_EVENT_ENDED = 10902;
constexpr int COMMODITY_CHARACTER = 801;
// Stands in for the day count of a re-opened event, so that rewards with an index up to 99 are no
// longer held back by the date.
constexpr int DAY_REOPENED = 99;
// Cannot collide with another object in _treasureButtons: placeRewardObjects skips id 0 for boxes
// and ids up to 1 for bags.
constexpr int FLAG_BOX_KEY = 0;
// The event kind of reward bags paying once.
constexpr int EVENT_TYPE_REWARD_BAG = 8;
constexpr const char* EVENT_VISIBLE_TREASURE_FLAG_BOX = "event_VisibleTreasureFlagBox";

// Indexed by the state number of TreasureButton, so the order of the names has to follow the
// numbering of the states.
const char* const BOX_ANIMATIONS[] = {"locked", "unlock", "short", "ready", "opened", "end"};

GameData* play()
{
    return GameManager::getInstance()->getGameData();
}

// Sub id, box id and index together identify a bag. Null means that no such bag was placed on this
// map.
EventTreasureBagData* findBag(int subId, int treasureId, int index)
{
    for (const auto& bag : treasureBagDataList)
        if (bag->getEventSubId() == subId && bag->getTreasureId() == treasureId && bag->getIndex() == index)
            return bag.get();
    return nullptr;
}

bool isResultCode(ECreateCode code)
{
    return static_cast<int>(code) == 104 || static_cast<int>(code) == 105;
}

} // namespace

TreasureButton* MapWndEvent::getTreasureButton(int rewardBoxId) const
{
    const auto found = _treasureButtons.find(rewardBoxId);
    return found == _treasureButtons.end() ? nullptr : found->second.get();
}

// Gives the index after the highest one received: with 1 and 2 received it is 3. If nothing was
// received yet it is the index of the box's first row, or 0 without rows. The result may lie past
// the last row, so callers look the row up and handle null.
int MapWndEvent::getCurrentTreasureIndex(int eventType, int rewardBoxId) const
{
    const EventData* data = eventData(eventType);
    if (!data)
        return 0;
    const std::vector<EventData::AlreadyGetIndex> received = data->getAlreadyGetIndexList(rewardBoxId);
    if (received.empty()) {
        const auto rows = EventInfo::getInstance()->getEventRewardMastFromRewardBoxId(getEventId(),
                                                                                     data->getEventSubId(), rewardBoxId);
        return rows.empty() ? 0 : rows.front()->index;
    }
    int highest = 0;
    for (const EventData::AlreadyGetIndex& entry : received)
        highest = std::max(highest, entry.getIndex());
    return highest + 1;
}

// The start day counts as day 1: no day elapsed gives 1, two days elapsed give 3. Reward indexes
// are compared with this number, so index 3 becomes available on the third day.
int MapWndEvent::treasureDay() const
{
    const EventData* point = eventData(EventData::EVENT_TYPE_POINT);
    if (!point)
        return 0;
    if (point->getReOpenFlag() == 1)
        return DAY_REOPENED;
    return CommonUtil::getDaysElapsed(point->getStartDate()) + 1;
}

// Each object works out its state anew through its stateGetter, so this can be called after any
// change in points, stars or received rewards.
void MapWndEvent::updateTreasureButton()
{
    for (const auto& [id, button] : _treasureButtons)
        button->animateCurrent(nullptr);
}

// A character is drawn as a sprite in the "ch" part with the gift icon hidden, anything else by
// changing the gift icon. The box and bag animators empty "ch" beforehand, so that a former
// character does not remain beneath the new one.
void MapWndEvent::showReward(AnimationPlayer* player, int commodityId, int paramId)
{
    if (commodityId == COMMODITY_CHARACTER) {
        player->setPartVisible("ui_gifticon_dummy", false);
        if (engine::Sprite* sprite = Pomu::makePomuSpriteWithDirection(paramId, true))
            player->addChildNode("ch", sprite, 0);
        return;
    }
    CommonUtil::changeGiftIcon(player, commodityId, 0, paramId);
}

void MapWndEvent::makeTreasureTapButton(AnimationPlayer* player, TreasureButton* button)
{
    // The handler is read at tap time, not copied here. The raw pointer relies on _treasureButtons
    // owning the object for as long as the window lives.
    makeButtonScroll(player, "button_hit_area", [this, button](AnimationPartSprite*) {
        if (_tapable && button->tapHandler)
            button->tapHandler();
    });
}

// --- placement ---

void MapWndEvent::placeRewardObjects(AnimationPlayer* area, int mapId)
{
    EventInfo* events = EventInfo::getInstance();
    EventStageInfo* stages = EventStageInfo::getInstance();
    const auto stageNumber = [stages](int stageId) {
        const StageMast* row = stages->GetStageMast(stageId);
        return row ? row->stageNumber : 0;
    };

    if (eventData(EventData::EVENT_TYPE_POINT)) {
        if (const EventInfo::EventRewardList* rows = events->getEventRewardMastList(getEventId())) {
            for (const auto& row : *rows) {
                const int id = row->rewardBoxId;
                // A box has one row per reward, so its id comes up repeatedly; just the first row
                // leads to a box.
                if (id == 0 || _treasureButtons.count(id))
                    continue;
                // The id may be a stage id or the plain number of a part. A known stage gives its
                // stage number, and an id of 7 without a stage leads to treasure_7 directly.
                const int number = stages->GetStageMast(id) ? stageNumber(id) : id;
                const std::string part = partName("treasure_%d", number);
                if (area->indexOfPart(part) >= 0) {
                    if (AnimationPlayer* box = makeTreasureBox(id))
                        area->addChildNode(part, box, 0);
                }
                // Hides the chest drawn in the area animation, also where no box could be placed.
                area->setPartVisible(partName("treasurechest_%d", number), false);
            }
        }
    }

    // Shared by both kinds of bags. A bag needs a stage, since its part is named by the stage
    // number; rows without one, or without a matching part in this area, are left out.
    const auto placeBags = [&](int eventType, const std::vector<const EventRewardMast*>& rows) {
        for (const EventRewardMast* row : rows) {
            const int id = row->rewardBoxId;
            if (id <= 1 || !stages->GetStageMast(id) || _treasureButtons.count(id))
                continue;
            const std::string part = partName("rewardbag_%d", stageNumber(id));
            if (area->indexOfPart(part) < 0)
                continue;
            if (AnimationPlayer* bag = makeTreasureBag(id, eventType))
                area->addChildNode(part, bag, 0);
            // The placeholder goes even if makeTreasureBag returned null, so no empty dummy is
            // left on the map.
            area->setPartVisible("dummy_" + part, false);
        }
    };
    // This kind offers the rows of the whole event, whereas the boost bags below are limited to
    // the rows of their own sub id.
    if (eventData(EVENT_TYPE_REWARD_BAG)) {
        std::vector<const EventRewardMast*> rows;
        if (const EventInfo::EventRewardList* all = events->getEventRewardMastList(getEventId()))
            for (const auto& row : *all)
                rows.push_back(row.get());
        placeBags(EVENT_TYPE_REWARD_BAG, rows);
    }
    if (eventData(EventData::EVENT_TYPE_EVENT_BOOST))
        placeBags(EventData::EVENT_TYPE_EVENT_BOOST,
                  events->getEventRewardMastList(getEventId(), subIdOf(EventData::EVENT_TYPE_EVENT_BOOST)));

    const int greatSub = subIdOf(EventData::EVENT_TYPE_GREAT_FLAG_CHALLENGE);
    if (eventData(EventData::EVENT_TYPE_GREAT_FLAG_CHALLENGE) &&
        !events->getEventRewardMastList(getEventId(), greatSub).empty()) {
        area->setPartVisible("dummy_treasurechest_great_flag", false);
        // Null until all flags of the map are completed; then the placeholder is hidden and
        // nothing takes its place.
        AnimationPlayer* box = makeTreasureFlagBox(FLAG_BOX_KEY);
        AnimationPartSprite* holder = area->spriteOfPart("treasurechest_great_flag");
        if (box && holder) {
            holder->addChild(box);
            const int last = play()->getLastStageId();
            // The last play has just brought the stage to three stars, for example from 2 to 3,
            // and the flags are complete. The box is then held back, so that its arrival can be
            // shown when the event asks for it.
            if (play()->getLastNumStar() < getStageStarCount(last) && getStageStarCount(last) == 3 &&
                stages->isFlagCompleted(mapId)) {
                box->setVisible(false);
                // The listener runs later, so it holds references of its own to box and part and
                // does not depend on the area keeping them until then.
                engine::RefPtr<AnimationPlayer> keepBox(box);
                engine::RefPtr<AnimationPartSprite> keepHolder(holder);
                getEventManager().addListener(EVENT_VISIBLE_TREASURE_FLAG_BOX,
                                              [keepBox, keepHolder](engine::EventCustom*) {
                                                  AnimationPlayer* deploy = AnimationPlayer::create("ma_common");
                                                  // If the arrival effect cannot be made, the box
                                                  // appears directly; it must not stay hidden.
                                                  if (!deploy) {
                                                      keepBox->setVisible(true);
                                                      return;
                                                  }
                                                  keepHolder->addChild(deploy);
                                                  deploy->setPlayEndCallback([keepBox](ss::Player* self) {
                                                      keepBox->setVisible(true);
                                                      self->setPlayEndCallback(nullptr);
                                                      self->removeFromParent();
                                                  });
                                                  deploy->ss::Player::play("ma_deploy_treasure/ma_deploy_treasure", 1,
                                                                           0);
                                              });
            }
        }
    }
}

// --- the treasure box ---

AnimationPlayer* MapWndEvent::makeTreasureBox(int rewardBoxId)
{
    AnimationPlayer* player = AnimationPlayer::create(getDataKey());
    if (!player)
        return nullptr;
    auto owned = std::make_unique<TreasureButton>();
    TreasureButton* button = owned.get();
    button->setTreasureId(rewardBoxId);
    button->setPlayer(player);
    const int id = rewardBoxId;
    // Nothing but the id is fixed here. Day, received rewards and points are read on each call, so
    // the state follows a claim or a new day without rebuilding the box.
    button->stateGetter = [this, id] {
        EventInfo* events = EventInfo::getInstance();
        const int sub = subIdOf(EventData::EVENT_TYPE_POINT);
        const int day = treasureDay();
        const int next = getCurrentTreasureIndex(EventData::EVENT_TYPE_POINT, id);
        const auto rows = events->getEventRewardMastFromRewardBoxId(getEventId(), sub, id);
        const int first = rows.empty() ? 0 : rows.front()->index;
        // Kept as the rule stands: a box opens at exactly three stars.
        if (getStageStarCount(id) != 3 || !EventStageInfo::getInstance()->getPlayerClearedStageData(id) || day < first)
            return static_cast<int>(TreasureButton::STATE_LOCKED);
        // After a play, the box of the stage just played stays locked until playFlagOnStageBtn has
        // noted the stage, so that it does not stand open before its unlock animation.
        if (isResultCode(_code) && id == play()->getLastStageId() && !_unlockPlayedStages.count(id))
            return static_cast<int>(TreasureButton::STATE_LOCKED);
        const EventRewardMast* nextRow = events->getEventRewardMast(getEventId(), sub, id, next);
        // The next reward belongs to a later day. With index 2 received on day 2 the next is 3: if
        // row 3 exists the box is opened and waits, otherwise it has ended.
        if (day < next)
            return static_cast<int>(nextRow ? TreasureButton::STATE_OPENED : TreasureButton::STATE_END);
        const EventData* point = eventData(EventData::EVENT_TYPE_POINT);
        // The day has come, so the points decide: a reward that needs 50 is ready at 50 and short
        // at 49.
        if (!nextRow || (point && point->getPoint() >= nextRow->needPoint))
            return static_cast<int>(TreasureButton::STATE_READY);
        return static_cast<int>(TreasureButton::STATE_SHORT);
    };
    button->stateAnimator = [this, button, id](int state, const TreasureButton::Completion& completion) {
        AnimationPlayer* box = button->getPlayer();
        if (!box)
            return;
        // Set on each call, also to null, so that a completion from an earlier animation does not
        // run again at the end of this one.
        if (completion)
            box->setPlayEndCallback([completion](ss::Player*) { completion(); });
        else
            box->setPlayEndCallback(nullptr);
        // The animation is replayed on the same player, so the character from the last time has to
        // go first.
        box->removeAllChildNode("ch");
        const int next = getCurrentTreasureIndex(EventData::EVENT_TYPE_POINT, id);
        const EventRewardMast* row = EventInfo::getInstance()->getEventRewardMast(
            getEventId(), subIdOf(EventData::EVENT_TYPE_POINT), id, next);
        if (row) {
            // Unlock and end play through once; the other states loop until the next change.
            const bool once = state == TreasureButton::STATE_UNLOCK || state == TreasureButton::STATE_END;
            // Keeps an unexpected state number inside the six animation names.
            const int shown = std::clamp(state, 0, 5);
            box->ss::Player::play(std::string("ma_treasure/") + BOX_ANIMATIONS[shown], once ? 1 : 0, 0);
            box->setPartVisible("ch_0000_r", false);
            showReward(box, row->commodityId, row->paramId);
            box->animeResume();
            if (state == TreasureButton::STATE_LOCKED || state == TreasureButton::STATE_OPENED) {
                // Clouds cover a reward whose day is still to come: on day 2 index 3 is clouded,
                // on day 3 it is not. In a locked box this separates waiting for the day from
                // missing stars.
                const bool cloud = treasureDay() < row->index;
                box->setPartVisible("ma_ev_treasure_cloud_2", cloud);
                box->setPartVisible("ma_ev_treasure_cloud_3", cloud);
            }
        } else {
            // No reward is left to display, so both the gift icon and the character part are
            // hidden.
            box->ss::Player::play("ma_treasure/end", 0, 0);
            box->setPartVisible("ui_gifticon_dummy", false);
            box->setPartVisible("ch_0000_r", false);
        }
        // Made again after each play, because the hit area is a part of the animation that is now
        // running.
        makeTreasureTapButton(box, button);
    };
    button->tapHandler = [this, button] {
        openDialogUnderHeader(EventTreasureBoxDialog::createWithTreasureId(getEventId(), button->getTreasureId()),
                              [this, button](EResultCode code) {
                                  if (code != E_RESULT_OK)
                                      return;
                                  // The box plays its own change first, and the other objects
                                  // follow when it is done. One claim can change them too, as they
                                  // look at the same points.
                                  button->animateCurrent(whileAlive([this] { updateTreasureButton(); }));
                              });
    };
    _treasureButtons[rewardBoxId] = std::move(owned);
    // Called once the three functions are in place, as it needs the getter and the animator.
    button->animateCurrent(nullptr);
    return player;
}

// --- reward bags ---

AnimationPlayer* MapWndEvent::makeTreasureBag(int rewardBoxId, int eventType)
{
    // Fixed for the life of the bag and captured below. A bag pays once, so after the claim it
    // must still look at the reward just received; asking again would give the following index.
    const int index = getCurrentTreasureIndex(eventType, rewardBoxId);
    auto owned = std::make_unique<TreasureButton>();
    TreasureButton* button = owned.get();
    button->setTreasureId(rewardBoxId);
    const int id = rewardBoxId;
    button->stateGetter = [this, id, eventType, index] {
        if (!eventData(eventType))
            return static_cast<int>(TreasureButton::STATE_END);
        if (getStageStarCount(id) < 3)
            return static_cast<int>(TreasureButton::STATE_LOCKED);
        const EventTreasureBagData* bag = findBag(subIdOf(eventType), id, index);
        // A bag without an entry in the shared list counts as finished, which is why the entry is
        // added before the first animateCurrent.
        if (!bag || bag->getReceivedReward() == 1)
            return static_cast<int>(TreasureButton::STATE_END);
        return static_cast<int>(TreasureButton::STATE_READY);
    };
    button->stateAnimator = [this, button, id, eventType, index](int state,
                                                                  const TreasureButton::Completion& completion) {
        // Bags have no unlock animation, so the completion runs at once and a waiting sequence
        // goes on.
        if (state == TreasureButton::STATE_UNLOCK) {
            if (completion)
                completion();
            return;
        }
        AnimationPlayer* bag = button->getPlayer();
        if (bag) {
            bag->setPlayEndCallback(nullptr);
            bag->removeAllChildNode("ch");
            const EventRewardMast* row =
                EventInfo::getInstance()->getEventRewardMast(getEventId(), subIdOf(eventType), id, index);
            if (row) {
                // Only a bag ready to be claimed gets the lively animation; locked ones use the
                // waiting one.
                bag->ss::Player::play(state == TreasureButton::STATE_READY ? "ma_rewardbag/ready" : "ma_rewardbag/wait",
                                      0, 0);
                bag->setPartVisible("ch_0000_r", false);
                showReward(bag, row->commodityId, row->paramId);
                if (state == TreasureButton::STATE_LOCKED || state == TreasureButton::STATE_OPENED) {
                    const bool cloud = treasureDay() < row->index;
                    bag->setPartVisible("ma_ev_treasure_cloud_2", cloud);
                    bag->setPartVisible("ma_ev_treasure_cloud_3", cloud);
                }
            } else {
                bag->ss::Player::play("ma_rewardbag/wait", 0, 0);
                bag->setPartVisible("ui_gifticon_dummy", false);
                bag->setPartVisible("ch_0000_r", false);
            }
            // A received bag disappears from the map but stays registered, so placeRewardObjects
            // does not make it again.
            bag->setVisible(state != TreasureButton::STATE_END);
            makeTreasureTapButton(bag, button);
        }
        // Runs right after the change, also without a player, since the looping animations are not
        // waited for.
        if (completion)
            completion();
    };
    // The list of contents is built on each tap from all rows of the box, and both dialogs use it.
    button->tapHandler = [this, button, id, eventType, index] {
        std::vector<RewardBagData> rewards;
        for (const EventRewardMast* row :
             EventInfo::getInstance()->getEventRewardMastFromRewardBoxId(getEventId(), subIdOf(eventType), id)) {
            RewardBagData reward;
            reward.set(row->commodityId, row->paramId, row->amount);
            rewards.push_back(reward);
        }
        // Before it can be claimed, a tap merely shows what the bag holds.
        if (button->getState() != TreasureButton::STATE_READY) {
            openDialogToFront(RewardBagListDialog::createWithRewardBagData(1, id, rewards), nullptr);
            return;
        }
        // The claim has marked the bag as received by the time this completion runs, so the
        // refresh already hides it, and the dialog with the received rewards opens afterwards.
        reqGetReward({EventGetRewardData(subIdOf(eventType), id, index)}, eventType, [this, button, rewards] {
            updateTreasureButton();
            openUnderHeaderOrGoOn(RewardBagGetListDialog::createWithRewardBagData(rewards),
                                  [button](EResultCode) { button->animateCurrent(nullptr); });
        });
    };

    // Registered before the checks that may return null. In those cases the button exists without
    // a player, which its animator allows for.
    _treasureButtons[rewardBoxId] = std::move(owned);
    const EventData* data = eventData(eventType);
    const EventRewardMast* row = data ? EventInfo::getInstance()->getEventRewardMast(getEventId(), data->getEventSubId(),
                                                                                    id, index)
                                      : nullptr;
    if (!row)
        return nullptr;
    AnimationPlayer* player = AnimationPlayer::create(getDataKey());
    if (!player)
        return nullptr;
    const int sub = data->getEventSubId();
    // The entry starts with what EventInfo knows, so a bag received in an earlier session begins
    // as ended and hidden.
    treasureBagDataList.push_back(std::make_unique<EventTreasureBagData>(
        sub, id, index, EventInfo::getInstance()->isAlreadyRewardItem(getEventId(), sub, id, index) ? 1 : 0));
    button->setPlayer(player);
    button->animateCurrent(nullptr);
    return player;
}

// --- the great-flag box ---

AnimationPlayer* MapWndEvent::makeTreasureFlagBox(int key)
{
    EventStageInfo* stages = EventStageInfo::getInstance();
    const int mapId = areaMapId();
    // Nothing is registered before the flags are complete, so getTreasureButton gives null for the
    // flag box until then.
    if (!stages->isFlagCompleted(mapId))
        return nullptr;
    AnimationPlayer* player = AnimationPlayer::create(getDataKey());
    if (!player)
        return nullptr;
    auto owned = std::make_unique<TreasureButton>();
    TreasureButton* button = owned.get();
    button->setTreasureId(key);
    button->setPlayer(player);
    // One mission achieved but not received makes the box ready, whatever the others are. Failing
    // that, a mission still open gives the unlock state, and with each one achieved and received
    // the box has ended. For received, open, claimable the loop passes the first two and returns
    // ready at the third.
    button->stateGetter = [this, mapId] {
        EventInfo* events = EventInfo::getInstance();
        const int sub = subIdOf(EventData::EVENT_TYPE_GREAT_FLAG_CHALLENGE);
        int state = TreasureButton::STATE_END;
        for (const EventRewardMast* row : events->getEventRewardMastList(getEventId(), sub)) {
            if (!EventStageInfo::getInstance()->isFlagChallengeMissionAchievement(row->rewardBoxId, mapId)) {
                state = TreasureButton::STATE_UNLOCK;
                continue;
            }
            if (!events->isAlreadyRewardItem(getEventId(), sub, row->rewardBoxId, row->index))
                return static_cast<int>(TreasureButton::STATE_READY);
        }
        return state;
    };
    button->stateAnimator = [this, button](int state, const TreasureButton::Completion& completion) {
        AnimationPlayer* box = button->getPlayer();
        if (!box)
            return;
        // Three animations cover the states: those other than ready and end, such as unlock with
        // missions still open, use the waiting one.
        const char* name = state == TreasureButton::STATE_READY ? "ready" : state == TreasureButton::STATE_END ? "end"
                                                                                                               : "wait";
        box->ss::Player::play(std::string("ma_treasure_event_flag/") + name, 0, 0);
        if (completion)
            box->setPlayEndCallback([completion](ss::Player*) { completion(); });
        else
            box->setPlayEndCallback(nullptr);
        // The hit area is a part of the animation just played.
        makeTreasureTapButton(box, button);
    };
    button->tapHandler = [this, button] {
        openDialogToFront(EventFlagChallengeMissionDialog::createWithEventId(getEventId()),
                          // The list closes with 1 after claims too: re-animate whatever its code.
                          [this, button](EResultCode) {
                              button->animateCurrent(nullptr);
                              updateTreasureButton();
                          });
    };
    _treasureButtons[key] = std::move(owned);
    button->animateCurrent(nullptr);
    return player;
}

// --- claims ---

void MapWndEvent::reqGetReward(const std::vector<EventGetRewardData>& targets, int eventType,
                               const Continuation& completion)
{
    // Blocks taps while the answer is pending, so the same reward is not claimed twice.
    setTapable(false);
    HttpInfo::getInstance()->reqEventGetReward(
        [this, alive = std::weak_ptr<bool>(getAliveHandle()), targets, eventType, completion](HttpData* data) {
            // The answer can arrive after the window was closed. The weak handle is checked before
            // anything else because each later line uses the window.
            if (alive.expired())
                return;
            if (data && data->systemResultCode == RESULT_EVENT_ENDED) {
                // The server refused the claim: nothing is shown or stored as received.
                openToFrontOrGoOn(EventEndDialog::create(), [this](EResultCode) {
                    updateTreasureButton();
                    setTapable(true);
                });
                return;
            }
            // The event part may have vanished while the request was out. The completion still
            // runs, just without marking or animation.
            if (!eventData(eventType)) {
                if (completion)
                    completion();
                return;
            }
            // Updates the local entries, so bags show as received without reloading the event
            // data. Targets without an entry, such as the flag challenge with box id 0, are passed
            // over.
            for (const EventGetRewardData& target : targets)
                if (EventTreasureBagData* bag = findBag(target.getEventSubId(), target.getRewardBoxId(), target.getIndex()))
                    bag->setReceivedReward(1);
            AnimationPlayer* open = AnimationPlayer::create(getDataKey());
            // Without the animation the completion runs directly, so the caller's dialog still
            // appears.
            if (!open) {
                if (completion)
                    completion();
                return;
            }
            addChild(open, getZOrderForOpenShopDialog());
            open->setPlayEndCallback([completion](ss::Player* self) {
                self->setPlayEndCallback(nullptr);
                self->removeFromParent();
                if (completion)
                    completion();
            });
            open->ss::Player::play("anm_rewardbag/open_event", 1, 0);
        },
        getEventId(), targets);
}

// Claims the reward of the flag challenge, started by OK in its dialog. Of the boost rows it takes
// the first with box id 0 and a character as its reward, then returns, so one call sends at most
// one claim.
void MapWndEvent::claimFlagChallenge()
{
    const EventData* boost = eventData(EventData::EVENT_TYPE_EVENT_BOOST);
    if (!boost)
        return;
    const int sub = boost->getEventSubId();
    for (const EventRewardMast* row : EventInfo::getInstance()->getEventRewardMastList(getEventId(), sub)) {
        if (row->rewardBoxId != 0 || row->commodityId != COMMODITY_CHARACTER)
            continue;
        RewardBagData reward;
        reward.set(row->commodityId, row->paramId, row->amount);
        const int index = row->index;
        reqGetReward({EventGetRewardData(sub, 0, index)}, EventData::EVENT_TYPE_EVENT_BOOST, [this, sub, index, reward] {
            // Box id 0 has no entry in the bag list, so the receipt is noted in EventInfo. This
            // happens in the completion, after the claim has gone through.
            EventInfo::getInstance()->addAlreadyRewardItem(getEventId(), sub, 0, index);
            openToFrontOrGoOn(RewardBagGetListDialog::createWithRewardBagData({reward}), nullptr);
        });
        return;
    }
}

void MapWndEvent::playFlagOnStageBtn(const Continuation& next)
{
    // The unlock follows the base's flag animation; whileAlive drops it if the window is gone by
    // then.
    MapWnd::playFlagOnStageBtn(whileAlive([this, next] {
        const int last = play()->getLastStageId();
        TreasureButton* button = getTreasureButton(last);
        bool hasRow = false;
        if (const EventInfo::EventRewardList* rows = EventInfo::getInstance()->getEventRewardMastList(getEventId()))
            hasRow = std::any_of(rows->begin(), rows->end(), [last](const auto& row) { return row->rewardBoxId == last; });
        // The last play must have raised the stage to three stars, and the stage must own a box
        // with a reward. Going from 2 to 3 unlocks it; a replay that already had 3 goes straight
        // on to next.
        if (button && hasRow && play()->getLastNumStar() < getStageStarCount(last) && getStageStarCount(last) == 3) {
            // Noted before the animation, because the box's stateGetter reports it as locked until
            // the stage is in this map. A refresh during or after the unlock then gives the real
            // state.
            _unlockPlayedStages[last] = true;
            button->animate(TreasureButton::STATE_UNLOCK, next);
            return;
        }
        if (next)
            next();
    }));
}
