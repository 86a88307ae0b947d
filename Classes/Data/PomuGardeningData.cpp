/*
 * Overwrites all three values of a flowerbed cell record together.
 */
#include "Data/PomuGardeningData.h"

PomuGardeningData::~PomuGardeningData() = default;

void PomuGardeningData::set(int pomuId, int lineNo, int stepNo)
{
    _pomuId = pomuId;
    _lineNo = lineNo;
    _stepNo = stepNo;
}
