/*
 * Holds one lottery's dates and rows; set() replaces the whole state and sorts its own copies.
 */
#include "Data/GachaLineupData.h"

#include <algorithm>

GachaLineupData::~GachaLineupData() = default;

void GachaLineupData::set(int gachaId, int gachaType, int64_t beginDate, int64_t endDate,
                          int64_t expirationDate, const std::vector<GachaLineupMast>& lineup)
{
    _gachaId = gachaId;
    _gachaType = gachaType;
    _beginDate = beginDate;
    _endDate = endDate;
    _expirationDate = expirationDate;
    // Frees the old rows, so row pointers taken before this call dangle.
    _lineup.clear();
    for (const GachaLineupMast& row : lineup)
        _lineup.push_back(std::make_unique<GachaLineupMast>(row));
    // Rows equal in both keys keep the order they arrived in.
    std::stable_sort(_lineup.begin(), _lineup.end(), [](const auto& a, const auto& b) {
        if (a->badgeFlg != b->badgeFlg)
            return a->badgeFlg > b->badgeFlg;
        return a->pomuId < b->pomuId;
    });
}
