/*
 * Overwrites one draw result in a single call, storing the six values as given, with no range
 * checks.
 */
#include "Data/GachaSerialData.h"

GachaSerialData::~GachaSerialData() = default;

void GachaSerialData::set(int resultIndex, int myPomuIndex, int level, int pomuId, int skillLevel,
                          bool boostTargetFlag)
{
    _resultIndex = resultIndex;
    _myPomuIndex = myPomuIndex;
    _level = level;
    _pomuId = pomuId;
    _skillLevel = skillLevel;
    _boostTargetFlag = boostTargetFlag;
}
