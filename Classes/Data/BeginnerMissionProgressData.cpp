/*
 * Holds the out-of-line destructor, the class's only non-inline member.
 */
#include "Data/BeginnerMissionProgressData.h"

BeginnerMissionProgressData::~BeginnerMissionProgressData() = default;
