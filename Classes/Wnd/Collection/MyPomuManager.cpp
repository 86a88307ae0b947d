/*
 * Manages the player's chosen companions: a row of slots in _boxes, of which the first _count are
 * filled, and a map of list badges keyed by companion id. Slots are registered with addMyPomuBox()
 * before companions are put in them. A drag, from the list or from a slot, runs through began,
 * moved and ended calls that share _dropTarget, the slot under the finger; a drag from a slot also
 * keeps its origin in _draggedSlot. The slot nodes stay where they are, and filling, swapping or
 * removing changes the ids they show.
 */
#include "Wnd/Collection/MyPomuManager.h"

#include "App/GameManager.h"
#include "App/MyPomuData.h"
#include "App/PlayerData.h"
#include "App/PlayerPomuData.h"
#include "Core/AudioManager.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/PomuInfo.h"
#include "Game/Pomu/Pomu.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/UIManager.h"

#include "engine/Event.h"

#include <algorithm>

namespace {

// The room view's set area and a slot's hit box (points).
const engine::Vec2 SET_AREA_CENTER(375.0f, 955.0f);
const engine::Size SET_AREA_SIZE(621.0f, 475.2f);
const engine::Size SLOT_HIT_SIZE(160.0f, 114.0f);
// The finger's box while dragging.
const engine::Size FINGER_SIZE(25.0f, 30.0f);

PlayerData* me() { return GameManager::getInstance()->getMyPlayerData(); }

// Turns a centre and a size into a rect, which is built from its corner.
engine::Rect centred(const engine::Vec2& centre, const engine::Size& size)
{
    return {centre.x - size.width / 2.0f, centre.y - size.height / 2.0f, size.width, size.height};
}

// Changes the companion a node shows and keeps the node's gimmick id; a null node is ignored.
void showPomu(Pomu* pomu, int pomuId)
{
    if (pomu)
        pomu->setPomuId(pomuId, pomu->getGimmickId());
}

} // namespace

_PomuBoxData::_PomuBoxData(Pomu* node, AnimationPlayer* slot, AnimationPlayer* status, AnimationPlayer* effect)
    : pomu(node), slotPlayer(slot), effectPlayer(effect)
{
    // Without a status player there is no statusBox, so the other methods test for it before use.
    if (!status)
        return;
    statusBox = std::make_unique<PomuStatusBox>();
    statusBox->setBox(status);
    const PlayerData* mine = me();
    if (node && mine && mine->isMyPomu(node->getPomuId()))
        statusBox->setPomu(node);
}

// Brings a filled slot up to date. The effect player is the mark of an empty slot, so it is hidden
// here and shown by hideStatus().
void _PomuBoxData::refreshStatus()
{
    if (statusBox)
        statusBox->setPomu(pomu.get());
    if (effectPlayer)
        effectPlayer->setVisible(false);
}

// Empties the slot's display but leaves _count and the badges alone; callers adjust those
// themselves.
void _PomuBoxData::hideStatus()
{
    showPomu(pomu.get(), PomuInfo::POMU_ID_INVALID);
    if (statusBox)
        statusBox->unsetPomu();
    if (effectPlayer)
        effectPlayer->setVisible(true);
}

_MyPomuData::_MyPomuData(Pomu* node, AnimationPlayer* cellPlayer) : _PomuBoxData(node, cellPlayer, nullptr, nullptr) {}

void _MyPomuData::setMyPomu()
{
    if (slotPlayer)
        slotPlayer->setPartVisible(_badgePart, true);
    // Kept even when there is no cell player, as isMyPomu() answers from this flag.
    _shown = true;
}

void _MyPomuData::unsetMyPomu()
{
    if (slotPlayer)
        slotPlayer->setPartVisible(_badgePart, false);
    _shown = false;
}

MyPomuManager::MyPomuManager() { makeOtomosetAreaRect(); }

MyPomuManager::~MyPomuManager()
{
    *_alive = false;
}

// Gives x from 64.5 to 685.5 and y from 717.4 to 1192.6.
void MyPomuManager::makeOtomosetAreaRect() { _setArea = centred(SET_AREA_CENTER, SET_AREA_SIZE); }

void MyPomuManager::setFormationId(int formationId)
{
    // Formation ids 1 to 4 become rows 0 to 3, so 3 gives 2. Anything else, such as 0 or 7, falls
    // back to row 0.
    _formationRow = formationId >= 1 && formationId <= 4 ? formationId - 1 : 0;
}

void MyPomuManager::clearManageData() { _badges.clear(); }

void MyPomuManager::addPomu(Pomu* image, AnimationPlayer* cellPlayer)
{
    // The first cell registered for an id keeps it; later ones with the same id are ignored.
    if (!image || _badges.count(image->getPomuId()))
        return;
    _badges[image->getPomuId()] = std::make_unique<_MyPomuData>(image, cellPlayer);
}

void MyPomuManager::setMyPomuBadge(int pomuId)
{
    auto it = _badges.find(pomuId);
    if (it != _badges.end())
        it->second->setMyPomu();
}

void MyPomuManager::clearMyPomuBadge()
{
    for (auto& entry : _badges)
        entry.second->unsetMyPomu();
}

// Answers from the badge, not from the slots, so an id that was never registered with addPomu() is
// false.
bool MyPomuManager::isMyPomu(int pomuId) const
{
    auto it = _badges.find(pomuId);
    return it != _badges.end() && it->second->isShown();
}

void MyPomuManager::addMyPomuBox(Pomu* node, AnimationPlayer* slot, AnimationPlayer* status, AnimationPlayer* effect)
{
    auto box = std::make_unique<_PomuBoxData>(node, slot, status, effect);
    // A new slot starts out empty whatever its node was showing. The order of these calls fixes
    // the slot indexes.
    box->hideStatus();
    if (status)
        status->animeResume();
    _boxes.push_back(std::move(box));
}

void MyPomuManager::clearMyPomu()
{
    for (auto& box : _boxes) {
        box->hideStatus();
        if (box->pomu)
            box->pomu->removeFromParent();
    }
    _boxes.clear();
    // Both point at nodes of the boxes just cleared, so they must not be kept. The badges are left
    // as they were.
    _dropTarget = nullptr;
    _draggedSlot = nullptr;
    _count = 0;
}

void MyPomuManager::addMyPomu(int pomuId)
{
    if (_count >= getCapacity())
        return;
    // The filled slots have no gaps, so _count is also the index of the first empty one. A full
    // row ignores the request.
    _PomuBoxData* box = _boxes[static_cast<size_t>(_count)].get();
    showPomu(box->pomu.get(), pomuId);
    // Counted before the animation starts, because playMyPomuAnime() looks at _count: with it
    // still 0, the first companion would get the third animation type instead of the first.
    ++_count;
    playMyPomuSet(box->pomu.get());
    box->refreshStatus();
    setMyPomuBadge(pomuId);
}

void MyPomuManager::changeMyPomu(int oldId, int newId)
{
    auto it = _badges.find(oldId);
    // The old badge goes off before the new one comes on, so when both ids are the same, as after
    // a drop into an empty slot, the badge ends up shown.
    if (it != _badges.end())
        it->second->unsetMyPomu();
    setMyPomuBadge(newId);
    for (int n = 0; n < _count && n < getCapacity(); ++n) {
        _PomuBoxData* box = _boxes[static_cast<size_t>(n)].get();
        if (!box->pomu || box->pomu->getPomuId() != oldId)
            continue;
        showPomu(box->pomu.get(), newId);
        playMyPomuSet(box->pomu.get());
        box->refreshStatus();
        break;
    }
    // Sent even when no filled slot showed oldId.
    EventManager::dispatch(EventName::EVENT_CHANGE_MY_POMU);
}

// Finds a companion only if the player owns it and it stands in a filled slot; otherwise null.
Pomu* MyPomuManager::getMyPomu(int pomuId) const
{
    const PlayerData* mine = me();
    if (!mine || !mine->getPlayerPomuData(pomuId))
        return nullptr;
    for (int n = 0; n < _count && n < getCapacity(); ++n) {
        Pomu* node = _boxes[static_cast<size_t>(n)]->pomu.get();
        if (node && node->getPomuId() == pomuId)
            return node;
    }
    return nullptr;
}

// Searches empty slots as well as filled ones. Not found is reported as getCapacity(), not -1, so
// callers compare against that before indexing.
int MyPomuManager::getMyPomuIndex(int pomuId) const
{
    for (int n = 0; n < getCapacity(); ++n) {
        const Pomu* node = _boxes[static_cast<size_t>(n)]->pomu.get();
        if (node && node->getPomuId() == pomuId)
            return n;
    }
    return getCapacity();
}

int MyPomuManager::getMyPomuIndex(const engine::Node* node) const
{
    for (int n = 0; n < getCapacity(); ++n) {
        if (node && _boxes[static_cast<size_t>(n)]->pomu.get() == node)
            return n;
    }
    return getCapacity();
}

// The cast selects the overload that compares nodes rather than ids. A node outside the row, such
// as one dragged from the list, gives getCapacity().
int MyPomuManager::indexOfBox(const Pomu* node) const { return getMyPomuIndex(static_cast<const engine::Node*>(node)); }

std::vector<int> MyPomuManager::getMyPomuIdList() const
{
    std::vector<int> ids;
    for (int n = 0; n < _count && n < getCapacity(); ++n) {
        const Pomu* node = _boxes[static_cast<size_t>(n)]->pomu.get();
        if (node)
            ids.push_back(node->getPomuId());
    }
    return ids;
}

void MyPomuManager::refreshMyPomuStatus(int pomuId)
{
    const int n = getMyPomuIndex(pomuId);
    if (n < getCapacity())
        _boxes[static_cast<size_t>(n)]->refreshStatus();
}

void MyPomuManager::refreshMyPomuStatus(const engine::Node* node)
{
    const int n = getMyPomuIndex(node);
    if (n < getCapacity())
        _boxes[static_cast<size_t>(n)]->refreshStatus();
}

void MyPomuManager::setBtnEnabled(bool enabled)
{
    for (auto& box : _boxes) {
        if (box->statusBox && box->statusBox->getStatus())
            box->statusBox->getStatus()->setBtnEnabled(enabled);
    }
}

bool MyPomuManager::setOmakase()
{
    const PlayerData* mine = me();
    if (!mine)
        return false;
    const std::vector<const PlayerPomuData*> best = mine->getPomuListOrderedByScoreDesc();
    const int capacity = getCapacity();
    // A full row is compared with the best list slot by slot, so order counts: a row of 7, 5, 3
    // against a best list of 5, 7, 3 is laid out again. False means nothing was changed and no
    // event or sound went out.
    if (_count >= capacity) {
        bool same = true;
        for (int n = 0; n < _count && n < capacity && static_cast<size_t>(n) < best.size(); ++n) {
            const Pomu* node = _boxes[static_cast<size_t>(n)]->pomu.get();
            if (!node || node->getPomuId() != best[static_cast<size_t>(n)]->pomuId)
                same = false;
        }
        if (same)
            return false;
    }
    // The slots past the new set are emptied too, so a shorter list leaves no stale companion.
    for (auto& box : _boxes)
        box->hideStatus();
    // addMyPomu() fills from _count, so the row has to be reset to empty before the loop.
    _count = 0;
    clearMyPomuBadge();
    for (size_t n = 0; n < best.size() && static_cast<int>(n) < capacity; ++n)
        addMyPomu(best[n]->pomuId);
    EventManager::dispatch(EventName::EVENT_EDIT_PMLST_MY_POMU);
    AudioManager::getInstance()->playSE(SE_SET);
    return true;
}

bool MyPomuManager::isIntersectsMyPomu(const engine::Rect& rect, const _PomuBoxData* box) const
{
    if (!box || !box->slotPlayer)
        return false;
    const engine::Node* slot = box->slotPlayer;
    // The finger's box is in world space, so the slot's centre is converted to match. The boxes
    // overlap while the centres are less than 92.5 points apart sideways (80 + 12.5) and 72
    // upwards (57 + 15).
    const engine::Vec2 centre =
        slot->getParent() ? slot->getParent()->convertToWorldSpace(slot->getPosition()) : slot->getPosition();
    return rect.intersectsRect(centred(centre, SLOT_HIT_SIZE));
}

_PomuBoxData* MyPomuManager::getBox(int index) const
{
    return index >= 0 && index < getCapacity() ? _boxes[static_cast<size_t>(index)].get() : nullptr;
}

void MyPomuManager::onPomuTouchBegan()
{
    _dropTarget = nullptr;
    playMyPomuStop();
}

void MyPomuManager::onPomuTouchMoved(engine::Touch* touch, Pomu* dragged)
{
    // Undoes the previous move's highlight before looking for a new target. The slot the drag came
    // from turns invisible again, a filled slot stops, and an empty slot that was previewing the
    // dragged companion is hidden and loses its id.
    if (_dropTarget) {
        const int at = indexOfBox(_dropTarget);
        if (_dropTarget == _draggedSlot) {
            playMyPomuInvisible(_dropTarget);
        } else if (at < _count) {
            playMyPomuStop(_dropTarget);
        } else {
            playMyPomuHide(_dropTarget);
            showPomu(_dropTarget, PomuInfo::POMU_ID_INVALID);
        }
        _dropTarget = nullptr;
    }
    if (!touch || !dragged)
        return;
    const engine::Rect finger = centred(touch->getLocation(), FINGER_SIZE);
    const int capacity = getCapacity();
    // Below _count for a drag from a filled slot; getCapacity() for a companion dragged from the
    // list.
    const int k = indexOfBox(dragged);
    int candidate = -1;
    // For a drag from the list, anywhere in the set area offers the first empty slot. A direct hit
    // on a slot in the loop below replaces that choice.
    if (_count < capacity && k >= _count && finger.intersectsRect(_setArea))
        candidate = _count;
    for (int n = 0; n < std::min(capacity, _count + 1); ++n) {
        // A companion already in the row cannot move to the empty slot. With two of three slots
        // filled, a drag from slot 1 tests slots 0 and 1, while a drag from the list also tests
        // slot 2.
        if (n == _count && k < _count)
            continue;
        if (isIntersectsMyPomu(finger, _boxes[static_cast<size_t>(n)].get()))
            candidate = n;
    }
    if (candidate < 0)
        return;
    _dropTarget = _boxes[static_cast<size_t>(candidate)]->pomu.get();
    // The empty slot previews the dragged companion. onPomuTouchEnded() later passes this id to
    // changeMyPomu() to find the slot.
    if (candidate >= _count)
        showPomu(_dropTarget, dragged->getPomuId());
    playMyPomuSelect(_dropTarget);
}

void MyPomuManager::onPomuTouchEnded(int draggedId)
{
    if (!_dropTarget) {
        playMyPomuWait();
        return;
    }
    Pomu* target = _dropTarget;
    _dropTarget = nullptr;
    // A drop on the previewed empty slot fills it. The count goes up first because changeMyPomu()
    // searches only the first _count slots: with two filled, slot 2 is found only once _count is
    // 3.
    if (indexOfBox(target) >= _count)
        ++_count;
    changeMyPomu(target->getPomuId(), draggedId);
    EventManager::dispatch(EventName::EVENT_EDIT_PMLST_MY_POMU);
    AudioManager::getInstance()->playSE(SE_SET);
}

void MyPomuManager::onMyPomuTouchBegan(Pomu* node)
{
    // The slot starts as its own target, so a release without any movement counts as putting the
    // companion back.
    _dropTarget = node;
    _draggedSlot = node;
    playMyPomuStop();
    playMyPomuSelect(node);
}

void MyPomuManager::onMyPomuTouchMoved(engine::Touch* touch) { onPomuTouchMoved(touch, _draggedSlot); }

void MyPomuManager::onMyPomuTouchEnded()
{
    // Both members are taken and reset before anything is dispatched, so the drag is already over
    // when the event goes out.
    Pomu* dragged = _draggedSlot;
    _draggedSlot = nullptr;
    Pomu* target = _dropTarget;
    _dropTarget = nullptr;
    if (!dragged) {
        playMyPomuWait();
        return;
    }
    // Put back on its own slot: the set animation plays, with no event or sound.
    if (target == dragged) {
        playMyPomuSet(dragged);
        return;
    }
    if (target) {
        const int a = indexOfBox(dragged);
        const int b = indexOfBox(target);
        // Saved first, because the next line overwrites the dragged node's id. Both companions
        // stay in the row, so their badges need no change.
        const int idA = dragged->getPomuId();
        showPomu(dragged, target->getPomuId());
        showPomu(target, idA);
        for (int n : {a, b}) {
            if (_PomuBoxData* box = getBox(n)) {
                playMyPomuSet(box->pomu.get());
                box->refreshStatus();
            }
        }
        EventManager::dispatch(EventName::EVENT_EDIT_PMLST_MY_POMU);
        AudioManager::getInstance()->playSE(SE_SET);
        return;
    }
    // Released outside every slot: the companion leaves and the later ones close the gap.
    auto badge = _badges.find(dragged->getPomuId());
    // Looked up by the dragged node's id before the loop below gives that node the next
    // companion's id.
    if (badge != _badges.end())
        badge->second->unsetMyPomu();
    // Ids move down one slot while the nodes stay. With ids 10, 20, 30 and slot 0 dragged out,
    // slots 0 and 1 become 20 and 30 and slot 2 is emptied.
    for (int n = indexOfBox(dragged); n + 1 < _count; ++n) {
        showPomu(_boxes[static_cast<size_t>(n)]->pomu.get(), _boxes[static_cast<size_t>(n + 1)]->pomu->getPomuId());
        _boxes[static_cast<size_t>(n)]->refreshStatus();
    }
    if (_count > 0)
        _boxes[static_cast<size_t>(_count - 1)]->hideStatus();
    // Lowered only after the last slot has been emptied through the old count, and before
    // playMyPomuWait(), which then gives that slot the hide animation.
    --_count;
    playMyPomuWait();
    EventManager::dispatch(EventName::EVENT_EDIT_PMLST_MY_POMU);
    AudioManager::getInstance()->playSE(SE_REMOVE);
}

void MyPomuManager::playMyPomuAnime(Pomu* node, Kinds kinds, bool loop, const std::function<void()>& fn)
{
    if (!node)
        return;
    PomuBase::EAnimeType a{}, b{}, c{};
    kinds(_formationRow, a, b, c);
    const int n = indexOfBox(node);
    // Slot 0 takes the first type of the formation row, slot 1 the second and later ones the
    // third. A slot not yet counted as filled, or a node outside the row, also gets the third.
    const PomuBase::EAnimeType kind = n == 0 && _count > 0 ? a : n == 1 && _count > 1 ? b : c;
    std::weak_ptr<bool> alive = _alive;
    node->playPmlistAnime(kind, loop, [alive, fn](engine::Node*) {
        // The animation can end after this manager is gone, and fn may capture it, so the handle
        // is checked first.
        if (!alive.expired() && fn)
            fn();
    });
}

void MyPomuManager::playMyPomuAnime(Kinds kinds, bool loop)
{
    PomuBase::EAnimeType k[3]{};
    kinds(_formationRow, k[0], k[1], k[2]);
    for (int n = 0; n < getCapacity(); ++n) {
        Pomu* node = _boxes[static_cast<size_t>(n)]->pomu.get();
        if (!node)
            continue;
        // Filled slots from index 2 on share the third type; empty slots get the hide animation.
        node->playPmlistAnime(n < _count ? k[std::min(n, 2)] : HIDE_ANIME, loop, nullptr);
    }
}

void MyPomuManager::playMyPomuSet(Pomu* node)
{
    // When the set animation ends, the whole row goes back to waiting, not just this node.
    playMyPomuAnime(node, UIManager::getPomuSetAnimeType, false, [this] { playMyPomuWait(); });
}

void MyPomuManager::playMyPomuStop(Pomu* node) { playMyPomuAnime(node, UIManager::getPomuStopAnimeType, false, nullptr); }

void MyPomuManager::playMyPomuStop() { playMyPomuAnime(UIManager::getPomuStopAnimeType, false); }

void MyPomuManager::playMyPomuSelect(Pomu* node)
{
    playMyPomuAnime(node, UIManager::getPomuSelectedAnimeType, false, nullptr);
}

void MyPomuManager::playMyPomuInvisible(Pomu* node)
{
    playMyPomuAnime(node, UIManager::getPomuInbisibleAnimeType, false, nullptr);
}

void MyPomuManager::playMyPomuWait() { playMyPomuAnime(UIManager::getPomuWaitAnimeType, true); }

// Uses the fixed hide animation, whatever the formation or the slot.
void MyPomuManager::playMyPomuHide(Pomu* node)
{
    if (node)
        node->playPmlistAnime(HIDE_ANIME, false, nullptr);
}
