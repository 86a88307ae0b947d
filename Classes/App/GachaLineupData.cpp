/*
 * Replaces the lottery's values and rebuilds the record's own sorted copies of the rows on each
 * call.
 */
#include "App/GachaLineupData.h"

#include "Master/GachaLineupMast.h"

#include <algorithm>

// Defined where GachaLineupMast is complete, since the list's unique_ptr elements need the full
// type to delete it.
GachaLineupData::GachaLineupData() = default;
GachaLineupData::~GachaLineupData() = default;

void GachaLineupData::set(int gachaId, int gachaType, int64_t beginTime, int64_t endTime,
                          int64_t expirationTime, const std::vector<const GachaLineupMast*>& lineup)
{
    _gachaId = gachaId;
    _gachaType = gachaType;
    _beginTime = beginTime;
    _endTime = endTime;
    _expirationTime = expirationTime;
    // Destroys the rows of an earlier call; pointers taken from them end here.
    _lineup.clear();
    for (const GachaLineupMast* row : lineup) {
        if (!row)
            continue;
        auto copy = std::make_unique<GachaLineupMast>();
        copy->set(row->gachaId, row->pomuId, row->outOfLineupDate, row->weight, row->badgeFlg, row->rate,
                  row->order);
        _lineup.push_back(std::move(copy));
    }
    // Flag and id pairs (0, 3), (1, 9), (1, 4) become (1, 4), (1, 9), (0, 3); equal pairs keep the
    // input order.
    std::stable_sort(_lineup.begin(), _lineup.end(), [](const auto& a, const auto& b) {
        if (a->badgeFlg != b->badgeFlg)
            return a->badgeFlg > b->badgeFlg;
        return a->pomuId < b->pomuId;
    });
}
