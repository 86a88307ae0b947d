#include "Game/Pomu/PomuMatrix.h"

#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuGroup.h"

#include <algorithm>
#include <ctime>
#include <random>

PomuMatrix* PomuMatrix::create()
{
    auto* board = new PomuMatrix();
    if (!board->init()) {
        delete board;
        return nullptr;
    }
    board->autorelease();
    return board;
}

PomuMatrix::~PomuMatrix() { clearBoard(); }

PomuCell* PomuMatrix::addCell(int x, int y)
{
    if (PomuCell* existing = findMatrix(x, y); existing != nullptr)
        return existing;
    auto* cell = new PomuCell();
    cell->initWithIndex(x, y, this);
    _cells.push_back(cell);
    _cellsByIndex[indexKey(x, y)] = cell;
    return cell;
}

void PomuMatrix::linkCells()
{
    for (PomuCell* c : _cells) {
        const int x = c->getIndex().x, y = c->getIndex().y;
        if (PomuCell* f = findMatrix(x + 1, y + 1); f != nullptr && c->getFront() == nullptr) {
            c->setFront(f);
            f->setBack(c);
        }
        if (PomuCell* f = findMatrix(x + 1, y); f != nullptr && c->getLeftFront() == nullptr) {
            c->setLeftFront(f);
            f->setRightBack(c);
        }
        if (PomuCell* f = findMatrix(x, y + 1); f != nullptr && c->getRightFront() == nullptr) {
            c->setRightFront(f);
            f->setLeftBack(c);
        }
        if (PomuCell* f = findMatrix(x - 1, y + 1); f != nullptr && c->getRight() == nullptr) {
            c->setRight(f);
            f->setLeft(c);
        }
    }
}

void PomuMatrix::clearBoard()
{
    // The pieces point at their cells while they leave, so the cells go last.
    removeAllChildren();
    _gimmickChangeableCellList.clear();
    _outerGimmickChangeableCellList.clear();
    _targetedCellList.clear();
    _disabledCountGimmick.clear();
    for (PomuCell* c : _cells)
        delete c;
    _cells.clear();
    _cellsByIndex.clear();
}

uint64_t PomuMatrix::indexKey(int x, int y)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
}

PomuCell* PomuMatrix::findMatrix(int x, int y) const
{
    auto it = _cellsByIndex.find(indexKey(x, y));
    return it == _cellsByIndex.end() ? nullptr : it->second;
}

PomuGimmick* PomuMatrix::addGimmick(PomuCell* cell, int gimmickId, int value)
{
    if (cell == nullptr)
        return nullptr;
    PomuGimmick* g = PomuGimmick::createWithVariables(gimmickId, value, 0);
    if (g == nullptr)
        return nullptr;
    cell->addGimmick(g);
    return g;
}

void PomuMatrix::changePomu(PomuCell* cell, int gimmickId, int pomuId, std::function<void()> fn)
{
    if (cell != nullptr) {
        // Both leave at once, with no animation: the new piece takes their place in this step.
        for (PomuBase* o : {static_cast<PomuBase*>(cell->getPomu()), static_cast<PomuBase*>(cell->getInnerGimmick())})
            if (o != nullptr)
                o->removeFromCell();
        cell->setPomu(nullptr);
        cell->setInnerGimmick(nullptr);
        cell->addPomu(nullptr, nullptr, nullptr, gimmickId, pomuId);
    }
    if (fn)
        fn();
}

void PomuMatrix::addDrum(PomuCell* cell, int gimmickId, std::function<void()> fn)
{
    changePomu(cell, gimmickId, 0, std::move(fn));
}

int PomuMatrix::disableCountGimmick(const PomuGimmick* gimmick)
{
    if (gimmick == nullptr)
        return 0;
    const int id = gimmick->getGimmickId();
    const bool counted = id == 801 || id == 5001 || id == 5270 || (id >= 5301 && id <= 5304) || gimmick->isDango()
        || gimmick->isMitarashiDango();
    if (!counted)
        return 0;
    return ++_disabledCountGimmick[id];
}

int PomuMatrix::getDisabledCountGimmick(int gimmickId) const
{
    auto it = _disabledCountGimmick.find(gimmickId);
    return it == _disabledCountGimmick.end() ? 0 : it->second;
}

void PomuMatrix::addFillPomu(const FillPomu& entry) { _fillPomuList.push_back(entry); }

const PomuMatrix::FillPomu* PomuMatrix::getFillPomu(bool take)
{
    if (_fillPomuIndex < _fillPomuList.size()) {
        const FillPomu* entry = &_fillPomuList[_fillPomuIndex];
        if (take)
            ++_fillPomuIndex;
        return entry;
    }
    _spentFillPomu = FillPomu{};
    return &_spentFillPomu;
}

namespace {

bool holdsDeletableNormalPomu(const PomuCell* cell, int pomuId)
{
    const Pomu* p = cell->getPomu();
    return p != nullptr && p->isEqualNormalPomuId(pomuId) && p->isDeletable(nullptr);
}

bool holdsDeletableNormal(const PomuCell* cell)
{
    const Pomu* p = cell->getPomu();
    return p != nullptr && p->getGimmickId() == 1 && p->isDeletable(nullptr);
}

} // namespace

bool PomuMatrix::checkSkillUse(const std::function<bool(const PomuCell*)>& predicate) const
{
    if (!predicate)
        return false;
    return std::any_of(_cells.begin(), _cells.end(), [&predicate](const PomuCell* c) { return predicate(c); });
}

bool PomuMatrix::checkSkillTargetGather(const PomuCell* cell, int pomuId, int kind) const
{
    if (cell == nullptr || !holdsDeletableNormalPomu(cell, pomuId))
        return false;
    // The centre's group of the gathered kind, walls ignored; any piece of the kind counts.
    engine::RefPtr<PomuGroup> group = PomuGroup::create();
    PomuCell* centre = const_cast<PomuCell*>(cell);
    group->add(centre);
    group->scanCellChain(
        centre, [kind](PomuCell* c) { return c->getPomu() != nullptr && c->getPomu()->isEqualNormalPomuId(kind); },
        false);
    auto open = [&group](PomuCell* c) {
        if (group->contains(c))
            return false;
        return holdsDeletableNormal(c) || (c->getInner() == nullptr && !c->isGoalTypeCell());
    };
    for (PomuCell* member : group->getCells()) {
        if (member->getNeighborCellList(open, false).empty())
            continue;
        return std::any_of(_cells.begin(), _cells.end(), [&group, kind](PomuCell* c) {
            return !group->contains(c) && holdsDeletableNormalPomu(c, kind);
        });
    }
    return false;
}

bool PomuMatrix::checkSkillTargetChangeChain(const PomuCell* cell, int pomuId) const
{
    if (cell == nullptr || !holdsDeletableNormalPomu(cell, pomuId))
        return false;
    for (const PomuCell* n : cell->getNeighborCellList(nullptr, true))
        if (holdsDeletableNormal(n) && !n->getPomu()->isEqualPomuId(pomuId))
            return true;
    return false;
}

void PomuMatrix::setGimmickChangeableCellList()
{
    std::vector<PomuCell*> shuffled = _cells;
    // A fresh generator from the clock in whole seconds, as every board shuffle.
    std::mt19937 gen(static_cast<uint32_t>(std::time(nullptr)));
    std::shuffle(shuffled.begin(), shuffled.end(), gen);
    auto holdsSpecial = [](PomuCell* c) { return c->getPomu() != nullptr && c->getPomu()->isSuperPomu(); };
    _gimmickChangeableCellList.clear();
    for (bool special : {true, false})
        for (PomuCell* c : shuffled)
            if (c->isChangeableGimmick([&](PomuCell* cell) { return holdsSpecial(cell) == special; }))
                _gimmickChangeableCellList.push_back(c);
}

PomuCell* PomuMatrix::getGimmickChangeableCell(PomuCell* cell)
{
    std::vector<PomuCell*>& list = _gimmickChangeableCellList;
    if (cell == nullptr) {
        if (list.empty())
            return nullptr;
        PomuCell* last = list.back();
        list.pop_back();
        return last;
    }
    auto it = std::find(list.begin(), list.end(), cell);
    if (it == list.end())
        return nullptr;
    list.erase(it);
    return cell;
}

void PomuMatrix::setOuterGimmickChangeableCellList()
{
    std::vector<PomuCell*> shuffled = _cells;
    std::mt19937 gen(static_cast<uint32_t>(std::time(nullptr)));
    std::shuffle(shuffled.begin(), shuffled.end(), gen);
    _outerGimmickChangeableCellList.clear();
    for (PomuCell* c : shuffled)
        if (c->isAddableGimmickJelly())
            _outerGimmickChangeableCellList.push_back(c);
}

PomuCell* PomuMatrix::getOuterGimmickChangeableCell()
{
    if (_outerGimmickChangeableCellList.empty())
        return nullptr;
    PomuCell* last = _outerGimmickChangeableCellList.back();
    _outerGimmickChangeableCellList.pop_back();
    return last;
}
