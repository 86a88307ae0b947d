/*
 * Writes a material's id and held count together, without checking either.
 */
#include "Data/GardeningMaterialData.h"

GardeningMaterialData::~GardeningMaterialData() = default;

void GardeningMaterialData::set(int materialId, int materialCount)
{
    _materialId = materialId;
    _materialCount = materialCount;
}
