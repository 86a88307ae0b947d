/*
 * Turns a reward's commodity id and param id into a display name by looking in one of three master
 * tables.
 */
#include "Data/ItemInfo.h"

#include "Data/CommodityInfo.h"
#include "Data/GardeningInfo.h"
#include "Data/PomuInfo.h"
#include "Master/CommodityMast.h"
#include "Master/GardeningMaterialMast.h"
#include "Master/PomuMast.h"

namespace {

constexpr int GARDENING_MATERIAL_COMMODITY_ID = 1101;
constexpr int POMU_COMMODITY_ID = 801;

} // namespace

ItemInfo::~ItemInfo() = default;

const std::string& ItemInfo::getItemName(int commodityId, int paramId)
{
    // Returning a reference needs text that outlives the call, hence the static.
    static const std::string EMPTY;
    if (commodityId == GARDENING_MATERIAL_COMMODITY_ID) {
        const GardeningMaterialMast* row = GardeningInfo::getInstance()->GetGardeningMaterialMast(paramId);
        return row ? row->materialName : EMPTY;
    }
    if (commodityId == POMU_COMMODITY_ID) {
        const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(paramId);
        return row ? row->pomuName : EMPTY;
    }
    // The param id plays no part here: commodity 5 gives the same name with param 1 or 2.
    const CommodityMast* row = CommodityInfo::getInstance()->GetCommodityMast(commodityId);
    return row ? row->name : EMPTY;
}
