/*
 * Lets numbered jellies and macarons be deleted in ascending order by comparing each one's number
 * with a current number held by GimmickInfo. Jellies and macarons have separate counters there. A
 * deletion reports its number to the counter, so the answers of isDeletable and isNeverDeletable
 * can change while the gimmick itself does not.
 */
#include "Game/Gimmick/PomuGimmickNumber.h"

#include "Data/GimmickInfo.h"

namespace {

GimmickInfo* numbers() { return GimmickInfo::getInstance(); }

} // namespace

// --- number jelly ------------------------------------------------------------------------------------------

bool PomuGimmickNumberJelly::initWithGimmickId(GimmickId id, int pomuId, GimmickId insideId)
{
    // Id 5263 gives number 3; it is set before the base init, so it is in place should that ask
    // for it.
    _number = id - 5260;
    return PomuGimmick::initWithGimmickId(id, pomuId, insideId);
}

bool PomuGimmickNumberJelly::isNeverDeletable() const { return _number != numbers()->getCurrentNumberJelly(); }

bool PomuGimmickNumberJelly::isDeletable(const PomuCell* cell) const
{
    if (_number != numbers()->getCurrentNumberJelly())
        return false;
    return PomuGimmick::isDeletable(cell);
}

void PomuGimmickNumberJelly::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    // The counter is told at once, not after delayFrames, and before the base deletion begins.
    numbers()->countUpCurrentNumberJelly(_number);
    PomuGimmick::deleteGimmick(std::move(fn), delayFrames);
}

void PomuGimmickNumberJelly::changePartCell(EAnimeType) { hideJellyCoverParts(); }

// --- number macaron ----------------------------------------------------------------------------------------

bool PomuGimmickNumberMacaron::initWithGimmickId(GimmickId id, int pomuId, GimmickId insideId)
{
    _number = id - 2800;
    return PomuGimmick::initWithGimmickId(id, pomuId, insideId);
}

bool PomuGimmickNumberMacaron::isCurrent() const { return _number == numbers()->getCurrentNumberMacaron(); }

bool PomuGimmickNumberMacaron::isNeverDeletable() const { return !isCurrent(); }

bool PomuGimmickNumberMacaron::isDeletable(const PomuCell*) const
{
    // A cover that blocks and cannot itself be deleted protects the macaron even when its number
    // is current.
    if (isOuterBlocking() && !isOuterBlockingButDeletable())
        return false;
    return isCurrent();
}

bool PomuGimmickNumberMacaron::isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*, const PomuCell*) const
{
    // Unlike isDeletable, this test for a neighbour's deletion does not ask about the cover.
    return isCurrent();
}

void PomuGimmickNumberMacaron::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    numbers()->countUpCurrentNumberMacaron(_number);
    PomuGimmick::deleteGimmick(std::move(fn), delayFrames);
}
